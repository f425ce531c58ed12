#pragma once
// The figures of the course sheet window in one record: its outline, its title band, its
// columns, the off-screen margin and the hit zone of its bottom edge. The window and its plain
// layout functions read them from here, so a test or a bench can change one and see the effect.

#include <QList>

#include <cstdint>

namespace orv {

struct TParametresFicheCours
{
    // The outline: corner radius, flat edge beside the rounded joints, height of the title band
    // before the first header filling.
    int32_t RayonCourbure = 14;
    int32_t PlatArrondi = 3;
    int32_t HauteurTitre = 60;
    // The label column is never narrower than this.
    int32_t LargeurLibelleMin = 106;
    // Initial widths of the label and marker columns (computed at each show), width of the
    // week column shown when the sheet is expanded.
    int32_t LargeurColonneLibelle = 85;
    int32_t LargeurColonneMarques = 120;
    int32_t LargeurColonneSemaines = 423;
    int32_t HauteurLigne = 15;
    // The marker column: at least this wide, then this much per marker plus a margin.
    int32_t LargeurDiagnosticMin = 30;
    int32_t LargeurParMarque = 10;
    // A sheet that shows less than this many pixels on its monitor comes back inside.
    int32_t MargeEcran = 20;
    // The bottom edge sizes the sheet within this many pixels of it.
    int32_t ToleranceBordBas = 7;
    // Width added to the widest information line and margin of the title band.
    int32_t MargeInfos = 21;
    int32_t MargeLargeur = 11;
    // The resize grip under the lists.
    int32_t LargeurPoignee = 21;
    int32_t HauteurPoignee = 9;
    // The groups of the program's general context-menu items the sheet's menu offers.
    QList<uint32_t> GroupesMenuGeneral{11, 15, 30, 32, 36, 38, 48, 50};
};

} // namespace orv
