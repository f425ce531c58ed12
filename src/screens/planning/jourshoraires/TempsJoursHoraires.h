#pragma once
// What the day-by-time grids read of the open base's time grid, in one plain record: places per
// hour and per day, working days, first date, the lunch break, the half-day and the pauses, and
// the hour labels. Screens fill it from the base (TempsJoursHorairesDeBase); tests build it by hand.

#include "domain/temps/JourOV.h"
#include "domain/temps/JoursOuvres.h"
#include "domain/temps/SemaineEtPlace.h"
#include "platform/rtl/DateTime.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>

namespace orv {

class TBaseXiOV;

struct TPauseJoursHoraires
{
    bool Active = false;
    uint32_t Place = 0;
};

struct TTempsJoursHoraires
{
    uint32_t PlacesParHeure = 2;
    uint32_t PlacesParJour = 20;
    TJoursOuvres JoursOuvres;
    TDateTime PremiereDate;

    // The lunch break: its first place and the place after its last, within the day.
    bool DemiPensionActive = false;
    uint32_t DebutDemiPension = 0;
    uint32_t FinDemiPension = 0;
    // The place at which the afternoon starts; 0 when none.
    uint32_t PlaceDemiJournee = 0;
    // Pauses 1 to 4 at indices 0 to 3.
    std::array<TPauseJoursHoraires, 4> Pauses{};

    // The hour label of a place boundary and whether it is shown on screen; empty and hidden
    // without labels.
    std::function<QString(TypePositionPlage, uint32_t)> LibelleHeure;
    std::function<bool(TypePositionPlage, uint32_t)> VisibleEcran;

    // The week-day of place APlace of a grid that begins on APremierJour.
    TypeJourOV JourDePlace(uint32_t APlace, TypeJourOV APremierJour) const;
};

// The record of the base's own parameters; the base outlives the label functions.
TTempsJoursHoraires TempsJoursHorairesDeBase(const TBaseXiOV& ABase);

} // namespace orv
