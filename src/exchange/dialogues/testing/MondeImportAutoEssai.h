#pragma once
// test::TMondeImportAutoEssai: the import dialog's automatic world for tests: each slot's
// settings kept in memory (what is stored is read back), every storing recorded, a refusal the
// test sets answered instead of storing, the runs asked recorded, and the file chooser's
// answers queued.

#include "exchange/dialogues/import/MondeImportAutomatique.h"

#include <QList>
#include <QStringList>

#include <array>
#include <deque>
#include <optional>
#include <utility>

namespace orv::test {

class TMondeImportAutoEssai : public IMondeImportAutomatique
{
public:
    TParametresImportAutoASCII ParametresImportAuto(TypeImportAsciiAutomatique ASlot) const override
    {
        return Slots[size_t(ASlot)];
    }
    TStatut EnregistrerParametresImportAuto(TypeImportAsciiAutomatique ASlot,
                                            const TParametresImportAutoASCII& AParametres) override
    {
        Enregistrements.append({ASlot, AParametres});
        if (Refus)
            return TStatut::Echec(*Refus);
        Slots[size_t(ASlot)] = AParametres;
        return TStatut::Succes();
    }
    bool ImporterMaintenant(TypeImportAsciiAutomatique ASlot) override
    {
        Executions.append(ASlot);
        return true;
    }
    bool ChoisirFichierImportAuto(QString& AChemin, const QString&, const QString&, const QString& ADossier,
                                  const QString&) override
    {
        FichiersProposes << AChemin;
        DossiersProposes << ADossier;
        if (Fichiers.empty())
            return false;
        AChemin = Fichiers.front();
        Fichiers.pop_front();
        return true;
    }

    std::array<TParametresImportAutoASCII, NombreImportsAscii> Slots{};
    QList<std::pair<TypeImportAsciiAutomatique, TParametresImportAutoASCII>> Enregistrements;
    // The service's reason when it refuses; none: stored.
    std::optional<QString> Refus;
    QList<TypeImportAsciiAutomatique> Executions;
    std::deque<QString> Fichiers;
    QStringList FichiersProposes;
    QStringList DossiersProposes;
};

} // namespace orv::test
