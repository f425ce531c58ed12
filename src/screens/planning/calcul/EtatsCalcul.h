#pragma once
// What the calculation window shows before and during an automatic placement: the hours of
// teaching of the working weeks by course state, for all counted courses and for the extracted
// ones, in numbers of places. Parent courses and courses that cannot be placed are not counted,
// nor a course with no potential week left in the working weeks once the locked weeks are out.
//
//   TTableEtatsCalcul t = CompterEtatsCalcul(base, semaines, fractionnerFixes);
//   t.Durees[1][size_t(TypeEtatCours::APoser)];   // extracted, still to place
//
// The courses are read in the base handed in.
// Threads: the user-interface thread only.

#include "values/temps/Domaine.h"

#include <array>
#include <cstdint>

namespace orv {

class TBaseXiOV;

struct TTableEtatsCalcul
{
    // Row 0 every counted course, row 1 the extracted ones; columns by TypeEtatCours.
    std::array<std::array<uint32_t, 5>, 2> Durees{};
    uint32_t DureeTotaleExtraite = 0;
    // At least one extracted course was counted.
    bool AvecExtraits = false;
};

TTableEtatsCalcul CompterEtatsCalcul(TBaseXiOV& ABase, const TypeDomaine& ADomaineTravail, bool AFractionnerCoursFixes);

} // namespace orv
