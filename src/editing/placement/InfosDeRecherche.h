#pragma once
// A place chosen on a grid for a course: the place of the week, the duration asked (0: the
// course's own) and the weeks — on input the weeks the user fixed (empty: none), on output the
// weeks the course would take there.

#include "values/temps/Domaine.h"

#include <cstdint>

namespace orv {

struct TypeInfosDeRecherche
{
    uint32_t PlaceDeRecherche = 0;
    uint32_t DureeDeRecherche = 0;
    TypeDomaine DomaineDeRecherche;
};

} // namespace orv
