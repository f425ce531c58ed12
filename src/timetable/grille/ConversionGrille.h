#pragma once
// The process-wide state of a conversion of a base to another time grid: the target grid chosen
// by the user (working days, places per day, hours per day) and the former grid recorded by the
// reader of the parameter section (places per day, places per hour, working days), which the
// stored tables read to move places from the former grid to the new one.
//
//   TConversionGrilleHoraire& c = ConversionGrilleHoraire();
//   c.NouvellesPlacesParJour = 40; c.NouvellesHeuresParJour = 10; ...   // before reading
//   ... the base is read in the state ebEnConversionGrilleHoraire ...
//   c.Reinitialiser();                                                  // once converted
//
// Threads: one thread, the one that reads the base; tests reset it in their fixtures.

#include "domain/temps/JoursOuvres.h"

#include <cstdint>

namespace orv {

class TParametresTemps;

class TConversionGrilleHoraire
{
public:
    // Back to no conversion: every number 0, Monday to Saturday worked.
    void Reinitialiser() { *this = TConversionGrilleHoraire(); }

    // The grid the base is converted to.
    TypeEnsembleJoursOV NouveauxJoursOuvres = JoursLundiASamedi;
    uint32_t NouvellesPlacesParJour = 0;
    uint32_t NouvellesHeuresParJour = 0;

    // The grid the base was written in, recorded while it is read.
    uint32_t AnciennesPlacesParJour = 0;
    uint32_t AnciennesPlacesParHeure = 0;
    TJoursOuvres AnciensJoursOuvres;
};

TConversionGrilleHoraire& ConversionGrilleHoraire();

// Moves the interval of former-grid places AAnciennePlaceDebut..AAnciennePlaceFin (changed in
// place) to the same days and times of the new grid held by AParametresTemps. The start moves
// forward to the first day of the interval still worked (to its first place when the time is
// past the new day), the end back to the last day still worked (to its last place). False when
// nothing of the interval survives (or the former grid is unknown): the places are then left
// as far as the conversion got.
[[nodiscard]] bool ConvertirIntervalleGrille(uint32_t& APlaceDebut, uint32_t& APlaceFin,
                                             const TParametresTemps& AParametresTemps);

} // namespace orv
