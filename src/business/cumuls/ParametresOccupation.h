#pragma once
// The connected user's settings that the occupation figures read: whether public holidays and
// unplaced courses count, the total mode, the weeks shown and the places of the week left out
// of every occupancy figure. Each base holds its own, attached to it on first use with a new
// user's values: the users layer keeps them with the user's preferences of that base and copies
// them into it when a user connects or changes them, and puts them back to a new user's values
// when it frees them. A base counted while another is open is counted with its own settings.
//
//   ParametresOccupation(base).FOccupationTotale = false;
//
// Threads: the user-interface thread only.

#include "core/objet/ObjetInterfacable.h"
#include "values/numerique/BitSet.h"
#include "values/temps/Domaine.h"

#include <cstdint>

class QIODevice;

namespace orv {

class TBaseXiOV;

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

// What a base holds of them.
struct IParametresOccupationBase : virtual IInterface
{
    ORV_INTERFACE("{105EAAA2-230A-4195-93AC-A05D7FED8EA8}")
    virtual TParametresOccupation& Valeurs() = 0;
};

// The settings of the base, attached to it on first use.
TParametresOccupation& ParametresOccupation(TBaseXiOV& ABase);
// The same, counted: for whoever may outlive the base (the users layer frees its settings after
// the bases at a reset of the process).
IPtr<IParametresOccupationBase> PartageParametresOccupation(TBaseXiOV& ABase);

// Reads the record of the places left out of ABase's settings from the user's settings stream: a 4-byte size (1008
// expected), then 1008 bytes, one per place of the week (non-zero: left out; only the first
// APlacesParSemaine count), into a place set of as many words as a week of APlacesParSemaine
// places needs (BitsetsParSemaine). True when the 1008 bytes were read; otherwise, when the size was
// 1008, the stream is moved past the record and the answer is whether that move succeeded.
[[nodiscard]] bool LirePlacesExcluesTauxOccupation(TBaseXiOV& ABase, QIODevice& AFlux, uint32_t APlacesParSemaine);

} // namespace orv
