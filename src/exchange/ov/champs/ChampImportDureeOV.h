#pragma once
// TChampImportDureeOV: a duration of the time grid: the engine's duration on a step of one place
// (an hour divided by the grid's places per hour), read back as a number of places.
//
//   champ.DefinirPlacesParHeure(2);                      // half-hour places
//   champ.SetFrom(QStringLiteral("1h30"), options, false);
//   champ.GetEnNombreDePlaces();                        // 3

#include "exchange/champs/ChampImportDuree.h"

#include <cstdint>

namespace orv {

class TChampImportDureeOV : public TChampImportDuree
{
public:
    // The step of one place on a grid of APlacesParHeure places an hour (one hour for 0); a kind
    // sets it again from its base's time grid before its run (DefinirPlacesParHeure).
    TChampImportDureeOV(const QString& ANom, bool AEstObligatoire, uint32_t APlacesParHeure = 1);
    ~TChampImportDureeOV() override;

    void DefinirPlacesParHeure(uint32_t APlacesParHeure);
    // The value in places, to the nearest; 0 without a value or without a positive step.
    int32_t GetEnNombreDePlaces() const;
};

} // namespace orv
