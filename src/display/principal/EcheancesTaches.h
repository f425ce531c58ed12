#pragma once
// The dates of the base's two scheduled tasks, computed from the clock's "now".

#include "platform/rtl/DateTime.h"

#include <cstdint>

namespace orv {

// The lock of the elapsed weeks: 01:00 on the first day of the school week that follows the
// week of AMaintenant (weeks counted from the base's first date, week 1 before the year).
TDateTime DateClotureSuivante(TDateTime AMaintenant, TDateTime APremiereDate);

// The automatic save's period in days: AFrequence hours, or minutes with AEnMinutes. A
// frequency of 0 counts as 1, so that a base can never ask for a copy at every tick.
double PeriodeSauvegarde(uint32_t AFrequence, bool AEnMinutes);

} // namespace orv
