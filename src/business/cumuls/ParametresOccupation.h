#pragma once
// The connected user's settings that the occupation figures read: whether public holidays and
// unplaced courses count, the total mode, the weeks shown and the places of the week left out
// of every occupancy figure. The users layer keeps them with the user's preferences and copies
// them here when a user connects or changes them; until then they hold a new user's values.
//
// Threads: process-wide, the user-interface thread only; reset with the base's globals.

#include "values/numerique/BitSet.h"
#include "values/temps/Domaine.h"

#include <cstdint>

class QIODevice;

namespace orv {

// The size of the record of the places left out in the user's settings stream: one byte per
// place of the largest week.
inline constexpr uint32_t TaillePlacesExclues = 1008;

struct TParametresOccupation
{
    // Public holidays count as available time and their courses count.
    bool FOccupationCompterJoursFeries = false;
    // Courses not placed count in the volumes.
    bool FOccupationCompterCoursNonPlaces = true;
    // The available time is every place not left out.
    bool FOccupationTotale = true;
    // The weeks shown.
    TypeDomaine FDomaineAffichage = DomainePlein;
    // One bit per place of the week (place number from 0 within the week); a set bit leaves that
    // place out of every occupancy figure. Empty or all clear: no place left out.
    TypeOccupation FDisponibiliteTauxOccupationSalle;
};

TParametresOccupation& ParametresOccupation();
// Back to a new user's values.
void ReinitialiserParametresOccupation();

// Reads the record of the places left out from the user's settings stream: a 4-byte size (1008
// expected), then 1008 bytes, one per place of the week (non-zero: left out; only the first
// APlacesParSemaine count), into a place set of as many words as a week of APlacesParSemaine
// places needs (BitsetsParSemaine). True when the 1008 bytes were read; otherwise, when the size was
// 1008, the stream is moved past the record and the answer is whether that move succeeded.
[[nodiscard]] bool LirePlacesExcluesTauxOccupation(QIODevice& AFlux, uint32_t APlacesParSemaine);

} // namespace orv
