/*
 * Moves an interval of places from a former time grid to a new one, using the process-wide record
 * of the former grid and the time parameters passed in. A place is split into a day and a rank in
 * that day, the rank is scaled by the places per hour, and days no longer worked are skipped
 * inwards from both ends.
 */
#include "timetable/grille/ConversionGrille.h"

#include "domain/temps/ParametresTemps.h"

#include <algorithm>

namespace orv {

TConversionGrilleHoraire& ConversionGrilleHoraire()
{
    static TConversionGrilleHoraire conversion;
    return conversion;
}

bool ConvertirIntervalleGrille(uint32_t& APlaceDebut, uint32_t& APlaceFin, const TParametresTemps& AParametresTemps)
{
    const TConversionGrilleHoraire& c = ConversionGrilleHoraire();
    const uint32_t n = c.AnciennesPlacesParJour;
    const uint32_t h = c.AnciennesPlacesParHeure;
    const int32_t joursAnciens = c.AnciensJoursOuvres.Count();
    const uint32_t placesParJour = AParametresTemps.PlacesParJour();
    const uint32_t placesParHeure = AParametresTemps.PlacesParHeure();
    if (n == 0 || h == 0 || placesParJour == 0 || joursAnciens <= 0)
        return false;
    // Places beyond the former week belong to no day.
    if (APlaceDebut / n >= uint32_t(joursAnciens) || APlaceFin / n >= uint32_t(joursAnciens))
        return false;
    const TJoursOuvres& nouveaux = AParametresTemps.JoursOuvres();
    const uint32_t derniere = placesParJour - 1;
    const auto jourGrille = [&](uint32_t AJour) {
        return uint32_t(nouveaux.IJourOVEnIJourDansLaGrille(TypeJourOV(AJour), JourLundi));
    };

    uint32_t j = c.AnciensJoursOuvres.IJourDansLaGrilleEnIJourOV(int32_t(APlaceDebut / n));
    uint32_t i = c.AnciensJoursOuvres.IJourDansLaGrilleEnIJourOV(int32_t(APlaceFin / n));
    // At 2 places an hour before and 4 now, rank 3 becomes 4 * 3 / 2 = 6; the product is taken in
    // 64 bits so that it cannot overflow.
    uint32_t g = uint32_t((uint64_t(placesParHeure) * (APlaceDebut % n)) / h);
    while ((!nouveaux.EstUnJourOuvre(TypeJourOV(j)) || g > derniere) && j < i) {
        g = 0;
        ++j;
    }
    if (!nouveaux.EstUnJourOuvre(TypeJourOV(j)))
        return false;
    APlaceDebut = g + jourGrille(j) * placesParJour;

    const uint64_t produit = uint64_t(placesParHeure) * (APlaceFin % n);
    uint32_t t = uint32_t(std::min<uint64_t>(produit / h, derniere));
    // When the places per hour change, an end on the first place of a day moves to the last place
    // of the day before; if the start is already on that day, nothing is left.
    if (placesParHeure != h && produit % h == 0 && t == 0) {
        if (j == i)
            return false;
        t = derniere;
        --i;
    }
    while (!nouveaux.EstUnJourOuvre(TypeJourOV(i)) && j < i) {
        t = derniere;
        --i;
    }
    if (!nouveaux.EstUnJourOuvre(TypeJourOV(i)))
        return false;
    APlaceFin = t + jourGrille(i) * placesParJour;
    // When the start is past the new day and no later day remains, g stays above derniere while t
    // is capped, so the end falls before the start and the interval is refused.
    return APlaceFin >= APlaceDebut;
}

} // namespace orv
