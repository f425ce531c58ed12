#pragma once
// The options of a whole report: orientation, job name, the page header's parts, the footer,
// page margins, header and footer heights and fonts, copies laid out on a sheet for cutting, and
// the layout trace. LireProps and EcrireProps keep the persisted ones under their stored keys
// (docs/formats.md, "Print settings").

#include "printing/options/Marges.h"
#include "printing/options/PoliceImpression.h"
#include "printing/plateforme/Imprimantes.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace orv {

class TProprietes;

class TOptionsRapport
{
public:
    TOptionsRapport();
    virtual ~TOptionsRapport() = default;
    TOptionsRapport(const TOptionsRapport&) = default;
    TOptionsRapport& operator=(const TOptionsRapport&) = default;

    TPrinterOrientation Orientation = TPrinterOrientation::poLandscape;
    QString NomDuJob;
    bool AvecDate = true;
    bool AvecPage = true;
    bool AvecBase = false;
    bool AvecEtab = true;
    // The establishment's name, set by the caller.
    QString EnteteGauche;
    bool AvecPied = true;
    QStringList Pied;
    TMarges MargesPage;
    // Heights of the header (Haut) and of the footer (Bas).
    TMargesHautEtBas TaillesEnteteEtPied;
    TPoliceImpression PoliceEntete;
    TPoliceImpression PolicePied;
    TMargeVerticale MargePiedPage;
    QString NomBase;
    int32_t NbRepetitionsPourMassicotage = 1;
    TGouttieres GouttieresMassicotage;
    bool DebugTrace = false;

    // Whether the page header shows anything: the date or the page number, else a base name or
    // an establishment name that is not blank.
    bool EnTetePagePresente() const;

    // Reads the keys the tree holds, in the order they are written; a value of another type
    // raises and leaves the fields read before it.
    virtual void LireProps(const TProprietes& AProps);
    virtual void EcrireProps(TProprietes& AProps) const;
};

} // namespace orv
