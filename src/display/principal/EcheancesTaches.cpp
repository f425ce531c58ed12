/*
 * Both results are TDateTime day counts, where 1.0 is a day and 1.0 / 24.0 an hour.
 */
#include "display/principal/EcheancesTaches.h"

#include "values/temps/MethodesCalendrier.h"

#include <algorithm>

namespace orv {

TDateTime DateClotureSuivante(TDateTime AMaintenant, TDateTime APremiereDate)
{
    // With a first date of 31 August 2026 and a current week of 2, semaine is 3 and the lock falls
    // 14 days later, on 14 September at 01:00. The floor of 1 makes the first date the earliest
    // answer.
    const int32_t semaine = std::max(TMethodesCalendrier::NumeroSemaine(AMaintenant, APremiereDate, false) + 1, 1);
    const double premierJour = double(TMethodesCalendrier::JoursEntiers(APremiereDate)) + 7.0 * (semaine - 1);
    return TDateTime(premierJour + 1.0 / 24.0);
}

double PeriodeSauvegarde(uint32_t AFrequence, bool AEnMinutes)
{
    const double frequence = std::max<uint32_t>(AFrequence, 1);
    // 6 hours give 0.25 day, 90 minutes give 0.0625.
    return AEnMinutes ? frequence / 1440.0 : frequence / 24.0;
}

} // namespace orv
