#pragma once
// How a stored travel time reads: 0 none, n > 0 minutes, three reserved negative values for a
// distant site 1, 2 or 4 weeks away, any other -n a distant site n days away. Minutes become
// places of the time grid, rounded up.

#include <cstdint>

namespace orv {

class TXiTrajetSite;

enum class TypeUniteDureeTrajetSite : uint8_t { cDureeAucune, cDureeEnPlaces, cDureeEnJours, cDureeEnSemaines };

struct TypeDureeTrajetSite
{
    TypeUniteDureeTrajetSite Unite = TypeUniteDureeTrajetSite::cDureeAucune;
    int32_t Duree = 0;

    friend bool operator==(const TypeDureeTrajetSite&, const TypeDureeTrajetSite&) = default;
};

inline constexpr int32_t cDureeTrajetUneSemaine = -2147483647;
inline constexpr int32_t cDureeTrajetDeuxSemaines = -2147483646;
inline constexpr int32_t cDureeTrajetQuatreSemaines = -2147483645;

// The reading of a stored duration on a grid of APlacesParHeure places an hour.
TypeDureeTrajetSite ConvertirDureeTrajet(int32_t ADureeTrajet, int32_t APlacesParHeure);
// The duration from site A to site B (none when no entry joins them in that direction).
TypeDureeTrajetSite DureeTrajetEntreSites(TXiTrajetSite& ATrajets, uint32_t ANumeroSiteA,
                                          uint32_t ANumeroSiteB, int32_t APlacesParHeure);
// Whether at least one entry has a negative duration.
bool ContientSiteDistant(const TXiTrajetSite& ATrajets);

} // namespace orv
