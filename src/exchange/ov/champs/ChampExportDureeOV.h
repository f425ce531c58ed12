#pragma once
// TChampExportDureeOV: a duration of the base, given in places of the time grid or in
// centi-hours, written as the engine writes durations; with AAvecTexteSiDefaut the default
// duration is written as an empty cell.
//
//   champ.SetEnNombreDePlaces(3, 2);       // three half-hour places: 1h30

#include "exchange/champs/ChampExportDuree.h"

#include <cstdint>

namespace orv {

class TChampExportDureeOV : public TChampExportDuree
{
public:
    TChampExportDureeOV(const QString& ANom, const QString& ANomColonne, bool AAvecTexteSiDefaut = false);
    ~TChampExportDureeOV() override;

    void GetAs(const TOptionsFormatImportExport& AFormat, QVariant& AVal) override;

    // APlaces × 3600 s divided (whole division) by the grid's places per hour (1 for 0).
    void SetEnNombreDePlaces(int32_t APlaces, uint32_t APlacesParHeure);
    void SetEnCentiemeHeure(int32_t ACentiemes);

private:
    bool FAvecTexteSiDefaut;
};

} // namespace orv
