#pragma once
// Place-and-arrange and the rearrangement of placed courses.
//
// PlacerEtAmenagerCours puts a course at the place the user chose and moves the courses in the
// way, with the best-place search at depths 2, 3, … 11 until one succeeds or a search no longer
// reaches its depth limit, all inside one transaction of the base handed in: nothing survives a
// failure or an interruption.
//
// AmenagerCoursPlaces ends an automatic placement: every placed course moves to its best place
// as long as moves keep improving things (never back to a place and weeks it held or was moved
// to during the run), then the failed courses are tried once more.
//
//   uint32_t cours = 12;
//   if (PlacerEtAmenagerCours(base, fenetre, cours, place, semaines)) ... // cours: the course to show
//
// Threads: the user-interface thread only.

#include "core/objet/IPtr.h"
#include "solver/placement/InterfacesCalculateur.h"
#include "values/temps/Domaine.h"

#include <cstdint>
#include <set>
#include <tuple>

namespace orv {

class TBaseXiOV;

[[nodiscard]] bool PlacerEtAmenagerCours(TBaseXiOV& ABase, const IPtr<IProgressionOptimiseur>& AInterface,
                                         uint32_t& ACours, uint32_t APlace, const TypeDomaine& ADomaine);

// The (course, place, weeks) triples already taken during one rearrangement.
class TPlacesTraitees
{
public:
    // False when the triple is already there; otherwise it is recorded.
    bool MarquerPlaceTraitee(uint32_t ANumeroCours, uint32_t APlace, const TypeDomaine& ADomaine);

private:
    std::set<std::tuple<uint32_t, uint32_t, uint64_t>> FPlaces;
};

void AmenagerCoursPlaces(TBaseXiOV& ABase, const IPtr<IProgressionCalculCours>& AProgression,
                         const TypeDomaine& ADomaine);
// One move of the rearrangement: the courses sharing a resource with a course that moved join
// ACoursAReexaminer and AModifie becomes true.
void DeplacerVersMeilleurePlace(TBaseXiOV& ABase, uint32_t ACours, const TypeDomaine& ADomaine,
                                std::set<uint32_t>& ACoursAReexaminer, bool& AModifie,
                                TPlacesTraitees& APlacesTraitees);

} // namespace orv
