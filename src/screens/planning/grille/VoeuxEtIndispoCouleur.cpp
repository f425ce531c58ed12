/*
 * Turns the wishes and unavailabilities read through the base class into one colour kind per day
 * and hour. The strongest case is tested first, so an unavailability hides a wish and a total one
 * hides a partial one.
 */
#include "screens/planning/grille/VoeuxEtIndispoCouleur.h"

#include "domain/temps/JoursOuvres.h"
#include "domain/temps/ParametresTemps.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

TVoeuxEtIndispoCouleur::TVoeuxEtIndispoCouleur(const TBaseXiOV& AXiB) : TVoeuxEtIndispo(AXiB), FXiB(AXiB) {}

int32_t TVoeuxEtIndispoCouleur::GetCouleurIndispo(TypeJourOV AJour, int32_t AHoraire) const
{
    const TJoursOuvres& jours = FXiB.ParametresTemps()->JoursOuvres();
    // Must come before the unsigned conversions below, where an hour of -1 would become a huge
    // place.
    if (AHoraire < 0 || !jours.EstUnJourOuvre(AJour))
        return -1;
    const int32_t ligne = jours.IJourOVEnIJourDansLaGrille(AJour, JourLundi);
    const TypeVoeuxEtIndispo v = VoeuxIndispoJourPlace(uint32_t(ligne), uint32_t(AHoraire));
    if (v.IndispSurToutLeDomaine)
        return cIndispoPeriodeTotale;
    if (v.EstIndisponible)
        return cIndispoPeriodePartielle;
    if (v.AvecVoeux && v.VoeuxSurToutLeDomaine)
        return cIndispoVoeuxTotale;
    if (v.AvecVoeux)
        return cIndispoVoeuxPartielle;
    return -1;
}

} // namespace orv
