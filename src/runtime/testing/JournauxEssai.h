#pragma once
// The event journals as the tests see them: every event traced is kept as "infos : detail". The
// guard installs a recorder as the process's journals and removes it when it goes, so a test
// leaves the journals as it found them.
//
//   TJournauxInstallesEssai journaux;
//   ... open a base ...
//   EXPECT_EQ(journaux->Traces.filter(QStringLiteral("rétablie")).size(), 1);

#include "core/objet/DictionnaireExtensions.h"
#include "runtime/application/JournauxEvenements.h"

#include <QStringList>

namespace orv::test {

class TJournauxEssai : public TObjetInterfacable, public virtual IJournauxEvenements
{
public:
    ORV_INTERFACES(TObjetInterfacable, IJournauxEvenements)
    void Initialiser() override {}
    void TracerEvenement(const QString&, const QString&, const QString& AInfos, const QString& ADetail,
                         uint32_t) override
    {
        Traces.append(AInfos + QStringLiteral(" : ") + ADetail);
    }
    void AjouterCategorie(const QString&, const QString&, const QString&, bool, uint32_t, uint32_t) override {}
    void ModifierNiveauActivation(const QString&, uint32_t) override {}
    void ModifierActivation(TypeGenreJournalEvenement, bool) override {}
    IPtr<IJournalEvenements> GetJournal(TypeGenreJournalEvenement) override { return {}; }
    QString GetNomFichier(TypeGenreJournalEvenement) override { return {}; }
    QIODevice* GetStream(TypeGenreJournalEvenement) override { return nullptr; }
    void Afficher(TypeGenreJournalEvenement) override {}

    QStringList Traces;
};

class TJournauxInstallesEssai
{
public:
    TJournauxInstallesEssai() : FJournaux(CreerPartage<TJournauxEssai>())
    {
        TSingletonDictionnaireExtensions::AjouterExtension(
            IJournauxEvenements::IID, IPtr<IInterface>(static_cast<IJournauxEvenements*>(FJournaux.get())));
    }
    ~TJournauxInstallesEssai() { TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID); }
    TJournauxInstallesEssai(const TJournauxInstallesEssai&) = delete;
    TJournauxInstallesEssai& operator=(const TJournauxInstallesEssai&) = delete;

    TJournauxEssai* operator->() const { return FJournaux.get(); }

private:
    IPtr<TJournauxEssai> FJournaux;
};

} // namespace orv::test
