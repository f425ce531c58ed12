#pragma once
// A cousinage: course C (the cousin) occupies resource Q (the cousin resource), related to an
// evaluated resource R of the evaluated course, at a place during some weeks. The constraints
// of an evaluation read them to know what already stands on R; the place diagnoses name them as
// the blockers of their symptoms.
//
// Cousinages are carved from a block allocator owned by their evaluation context and live as
// long as it does; the application-level variant (TCousinageOV) adds the relation and a copy of
// the cousin's course record.

#include "solver/grille/Grille.h"
#include "values/temps/Domaine.h"

#include <cstdint>

namespace orv {

class TRessourceCousine;
class TRessourceEvaluee;

class TCousinage
{
public:
    TCousinage() = default;
    virtual ~TCousinage() = default;
    TCousinage(const TCousinage&) = delete;
    TCousinage& operator=(const TCousinage&) = delete;

    TRessourceEvaluee* RessourceEvaluee = nullptr;
    TRessourceCousine* RessourceCousine = nullptr;
    uint32_t NumeroCousin = 0;
    TypeDomaine DomaineCousinage;
    // The cousin's duration in places of the grid.
    int32_t DureeCousin = 0;
    // The cousin's place; the null coordinate when it is not placed.
    TypeCoordGrille CoordCousin = TypeCoordGrille::Nulle();
};

} // namespace orv
