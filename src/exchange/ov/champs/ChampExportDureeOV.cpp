/*
 * Turns grid places or centi-hours into a duration, and can write the default duration as an empty
 * cell.
 */
#include "exchange/ov/champs/ChampExportDureeOV.h"

namespace orv {

TChampExportDureeOV::TChampExportDureeOV(const QString& ANom, const QString& ANomColonne, bool AAvecTexteSiDefaut)
    : TChampExportDuree(ANom, ANomColonne, false), FAvecTexteSiDefaut(AAvecTexteSiDefaut)
{
}

TChampExportDureeOV::~TChampExportDureeOV() = default;

void TChampExportDureeOV::GetAs(const TOptionsFormatImportExport& AFormat, QVariant& AVal)
{
    // Compares values, so a duration explicitly set to the default is also written empty.
    if (FAvecTexteSiDefaut && Val() == ValDefaut()) {
        AVal = QString();
        return;
    }
    TChampExportDuree::GetAs(AFormat, AVal);
}

void TChampExportDureeOV::SetEnNombreDePlaces(int32_t APlaces, uint32_t APlacesParHeure)
{
    TypeDuree d;
    // Widened to 64 bits before multiplying, so a large APlaces can't overflow. 3 places at 2 per
    // hour give 10800 / 2 = 5400 seconds.
    d.DefinirEnUnites(TypeDuree::SecondesParJour, int64_t(APlaces) * 3600 / int64_t(APlacesParHeure == 0 ? 1 : APlacesParHeure));
    SetVal(d);
}

void TChampExportDureeOV::SetEnCentiemeHeure(int32_t ACentiemes)
{
    TypeDuree d;
    d.DefinirEnCentiemesDHeure(ACentiemes);
    SetVal(d);
}

} // namespace orv
