/*
 * Reads a stored travel time by its sign and value, giving a unit and a count; the lookup between
 * two sites goes through the same conversion.
 */
#include "timetable/tables/DureeTrajetSite.h"

#include "timetable/tables/TrajetSite.h"

namespace orv {

TypeDureeTrajetSite ConvertirDureeTrajet(int32_t ADureeTrajet, int32_t APlacesParHeure)
{
    using U = TypeUniteDureeTrajetSite;
    if (ADureeTrajet == 0)
        return {};
    if (ADureeTrajet > 0)
    {
        // 64 bits: a long duration times the places per hour must not overflow.
        const int64_t produit = int64_t(ADureeTrajet) * APlacesParHeure;
        // Rounds up: 50 minutes at 4 places an hour give 200, so 3 whole places and a remainder,
        // hence 4.
        return {U::cDureeEnPlaces, int32_t(produit / 60 + (produit % 60 != 0 ? 1 : 0))};
    }
    // The reserved values come before the general case, or two weeks would read as 2147483646
    // days.
    switch (ADureeTrajet)
    {
    case cDureeTrajetUneSemaine: return {U::cDureeEnSemaines, 1};
    case cDureeTrajetDeuxSemaines: return {U::cDureeEnSemaines, 2};
    case cDureeTrajetQuatreSemaines: return {U::cDureeEnSemaines, 4};
    default: break;
    }
    // -2147483648 has no positive counterpart: it reads as the longest count of days.
    return {U::cDureeEnJours, ADureeTrajet == INT32_MIN ? INT32_MAX : -ADureeTrajet};
}

TypeDureeTrajetSite DureeTrajetEntreSites(TXiTrajetSite& ATrajets, uint32_t ANumeroSiteA,
                                          uint32_t ANumeroSiteB, int32_t APlacesParHeure)
{
    // The order of the sites matters, and article number 0 means that no entry was found.
    const uint32_t n = ATrajets.NumeroArticleDeSiteAEtSiteB(ANumeroSiteA, ANumeroSiteB);
    return n == 0 ? TypeDureeTrajetSite{} : ConvertirDureeTrajet(ATrajets.DureeTrajetSite(n), APlacesParHeure);
}

bool ContientSiteDistant(const TXiTrajetSite& ATrajets)
{
    for (uint32_t n : ATrajets.NumerosArticles())
        if (ATrajets.DureeTrajetSite(n) < 0)
            return true;
    return false;
}

} // namespace orv
