#pragma once
// test::TMondeExportAutoEssai: the export dialog's automatic world for tests: each slot's
// settings kept in memory (what is stored is read back), every storing recorded, a refusal the
// test sets answered instead of storing, the runs asked recorded, and the folder chooser's
// answers queued.

#include "exchange/dialogues/export/MondeExportAutomatique.h"

#include <QList>
#include <QStringList>

#include <array>
#include <deque>
#include <optional>
#include <utility>

namespace orv::test {

class TMondeExportAutoEssai : public IMondeExportAutomatique
{
public:
    TParametresExportAutoASCII ParametresExportAuto(TypeExportAsciiAutomatique ASlot) const override
    {
        return Slots[size_t(ASlot)];
    }
    TStatut EnregistrerParametresExportAuto(TypeExportAsciiAutomatique ASlot,
                                            const TParametresExportAutoASCII& AParametres) override
    {
        Enregistrements.append({ASlot, AParametres});
        if (Refus)
            return TStatut::Echec(*Refus);
        Slots[size_t(ASlot)] = AParametres;
        return TStatut::Succes();
    }
    bool ExporterMaintenant(TypeExportAsciiAutomatique ASlot) override
    {
        Executions.append(ASlot);
        return true;
    }
    bool ChoisirRepertoireExport(QString& ADossier, const QString&, const QString&) override
    {
        DossiersProposes << ADossier;
        if (Dossiers.empty())
            return false;
        ADossier = Dossiers.front();
        Dossiers.pop_front();
        return true;
    }

    std::array<TParametresExportAutoASCII, NombreExportsAscii> Slots{};
    QList<std::pair<TypeExportAsciiAutomatique, TParametresExportAutoASCII>> Enregistrements;
    // The service's reason when it refuses; none: stored.
    std::optional<QString> Refus;
    QList<TypeExportAsciiAutomatique> Executions;
    std::deque<QString> Dossiers;
    QStringList DossiersProposes;
};

} // namespace orv::test
