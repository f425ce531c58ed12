#pragma once
// For tests and benches: a print-format service over a test base that keeps each format's file
// in memory. Rows are created, renamed and deleted in the base's table as the base's service
// does; a file can be made missing (its fetch raises and it is not synchronised) or given any
// bytes, and every operation can be refused. Each call is written to the journal.
//
//   test::TBaseEssaiVide f;
//   auto service = CreerPartage<test::TServiceFormatsEssai>(*f.Base);
//   TFormatsImpression formats(service->Contexte());
//
// Threads: one thread, the test's.

#include "core/objet/ObjetInterfacable.h"
#include "core/serialisation/FluxSerialisable.h"
#include "domain/documents/FormatImpression.h"
#include "domain/fichierexterne/FichierExterne.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Possede.h"
#include "printing/listes/FormatsImpression.h"
#include "services/referentiel/InterfacesReferentiel.h"
#include "timetable/base/BaseXiOV.h"

#include <QByteArray>
#include <QStringList>

#include <map>
#include <set>

namespace orv::test {

class TServiceFormatsEssai : public TObjetInterfacable, public virtual IServiceFormatImpression
{
public:
    ORV_INTERFACES(TObjetInterfacable, IServiceFormatImpression)
    explicit TServiceFormatsEssai(TBaseXiOV& ABase) : FBase(ABase) {}

    // The operations' context over this service, for the user (AGenre, AIdent).
    TContexteFormatsImpression Contexte(uint8_t AGenre = 1, uint32_t AIdent = 42)
    {
        TContexteFormatsImpression c;
        c.Table = FBase.XiFormatImpression();
        c.Service = [this] { return IPtr<IServiceFormatImpression>(this); };
        c.UtilisateurConnecte = [AGenre, AIdent](uint8_t& G, uint32_t& I) {
            G = AGenre;
            I = AIdent;
        };
        return c;
    }

    void Creer(const QString& ANom, TypeGenreFormatImpression AGenre, TFluxSerialisable* AFlux) override
    {
        Journal << QStringLiteral("Creer %1").arg(ANom);
        Refuser();
        TypeFichierExterne fichier;
        fichier.Genre = AGenre == TypeGenreFormatImpression::GFI_Modele ? 4 : 5;
        fichier.CheminRelatif = TXiFormatImpression::ConstruireNomFichier(ANom, AGenre);
        TypeFormatImpression f;
        f.NomDuFormat = ANom;
        f.GenreFormat = AGenre;
        f.NumeroFichierExterne = FBase.XiFichierExterne()->CreerCS(fichier);
        f.DateModification = ++FDate;
        const uint32_t numero = FBase.XiFormatImpression()->CreerCS(f);
        Fichiers[numero] = AFlux ? AFlux->Donnees() : QByteArray();
    }
    void ModifierNom(uint32_t ANumero, const QString& ANom) override
    {
        Journal << QStringLiteral("ModifierNom %1 %2").arg(ANumero).arg(ANom);
        Refuser();
        TypeFormatImpression f = FBase.XiFormatImpression()->Get(ANumero);
        f.NomDuFormat = ANom;
        f.DateModification = ++FDate;
        FBase.XiFormatImpression()->ModifierCS(ANumero, f);
    }
    void RecupererStreamFichier(uint32_t ANumero, Possede<TFluxSerialisable>& AFlux) override
    {
        Refuser();
        const auto it = Fichiers.find(ANumero);
        if (it == Fichiers.end() || Absents.count(ANumero) != 0)
            throw EFOpenError(QStringLiteral("Fichier introuvable"));
        AFlux = FairePossede<TFluxSerialisable>();
        AFlux->SetDonnees(it->second);
    }
    void ModifierStreamFichier(uint32_t ANumero, TFluxSerialisable* AFlux) override
    {
        Journal << QStringLiteral("ModifierStreamFichier %1").arg(ANumero);
        Refuser();
        TypeFormatImpression f = FBase.XiFormatImpression()->Get(ANumero);
        f.DateModification = ++FDate;
        FBase.XiFormatImpression()->ModifierCS(ANumero, f);
        Fichiers[ANumero] = AFlux ? AFlux->Donnees() : QByteArray();
        Absents.erase(ANumero);
    }
    void Supprimer(uint32_t ANumero) override
    {
        Journal << QStringLiteral("Supprimer %1").arg(ANumero);
        Refuser();
        FBase.XiFormatImpression()->DetruireCS(ANumero);
        Fichiers.erase(ANumero);
    }
    void VerifierStreamFichier(uint32_t ANumero, bool& ASynchrone) override
    {
        ASynchrone = false;
        Refuser();
        ASynchrone = Fichiers.count(ANumero) != 0 && Absents.count(ANumero) == 0;
    }

    // A template or personal format with that content, as if written earlier.
    uint32_t Format(const QString& ANom, const QByteArray& AContenu,
                    TypeGenreFormatImpression AGenre = TypeGenreFormatImpression::GFI_Modele)
    {
        TFluxSerialisable flux;
        flux.SetDonnees(AContenu);
        Creer(ANom, AGenre, &flux);
        return FBase.XiFormatImpression()->NumeroArticleDeGenreEtNomDuFormat(AGenre, ANom);
    }

    std::map<uint32_t, QByteArray> Fichiers;
    std::set<uint32_t> Absents;
    bool Refus = false;
    QStringList Journal;

private:
    void Refuser() const
    {
        if (Refus)
            throw EInvalidOperation(QStringLiteral("Refusé par le service"));
    }

    TBaseXiOV& FBase;
    double FDate = 46000;
};

} // namespace orv::test
