/*
 * Computes on inclusive ranges of unsigned places and keeps nothing between calls. One function
 * splits two overlapping ranges around their common part; the other lays a rectangle of days and
 * daily places out as week ranges.
 */
#include "services/base/IntervallesPlaces.h"

#include <algorithm>

namespace orv {

TypeDecoupagePlaces DecouperPlaces(const TypeIntervallePlaces& ANouveau, const TypeIntervallePlaces& AStocke)
{
    const uint32_t a = ANouveau.Debut, b = ANouveau.Fin, c = AStocke.Debut, d = AStocke.Fin;
    TypeDecoupagePlaces r;
    r.Chevauchement = {std::max(a, c), std::min(b, d)};
    // Equal starts leave Gauche empty. Neither c - 1 nor a - 1 can wrap, as the larger start is at
    // least 1. For [10, 20] against [12, 18], both sides belong to the new range: [10, 11] and
    // [19, 20].
    if (a < c)
        r.Gauche = TypePartiePlaces{{a, c - 1}, true};
    else if (a > c)
        r.Gauche = TypePartiePlaces{{c, a - 1}, false};
    if (b > d)
        r.Droite = TypePartiePlaces{{d + 1, b}, true};
    else if (b < d)
        r.Droite = TypePartiePlaces{{b + 1, d}, false};
    return r;
}

std::vector<TypeIntervallePlaces> IntervallesRectangle(uint32_t APremierJour, uint32_t ADernierJour,
                                                       uint32_t APlaceJourDebut, uint32_t APlaceJourFin,
                                                       uint32_t APlacesParJour)
{
    std::vector<TypeIntervallePlaces> r;
    if (ADernierJour < APremierJour || APlaceJourFin < APlaceJourDebut)
        return r;
    // Whole days follow each other without a gap, so they form one range: with 10 places a day,
    // days 1..2 and places 0..9 give [10, 29], while places 2..3 give [12, 13] and [22, 23]. The
    // test for more than 0 places keeps the subtraction from wrapping.
    const bool journeesEntieres = APlaceJourDebut == 0 && APlacesParJour > 0 && APlaceJourFin == APlacesParJour - 1;
    if (APremierJour == ADernierJour || journeesEntieres) {
        r.push_back({APremierJour * APlacesParJour + APlaceJourDebut, ADernierJour * APlacesParJour + APlaceJourFin});
        return r;
    }
    for (uint32_t jour = APremierJour; jour <= ADernierJour; ++jour)
        r.push_back({jour * APlacesParJour + APlaceJourDebut, jour * APlacesParJour + APlaceJourFin});
    return r;
}

} // namespace orv
