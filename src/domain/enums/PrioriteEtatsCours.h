#pragma once
// The priority of course states when a parent takes the state of its children: the state of
// higher priority wins, the fold starting from NonPlacable. Highest first: EnEchec, APoser,
// Pose, Impose, NonPlacable.

#include "domain/enums/Enumerations.h"

#include <cstdint>

namespace orv {

// The priority of a state, higher wins; a value outside the enumeration has the lowest.
inline uint8_t PrioriteEtatCours(TypeEtatCours AEtat)
{
    switch (AEtat) {
    case TypeEtatCours::EnEchec: return 5;
    case TypeEtatCours::APoser: return 4;
    case TypeEtatCours::Pose: return 3;
    case TypeEtatCours::Impose: return 2;
    case TypeEtatCours::NonPlacable: return 1;
    }
    return 0;
}

} // namespace orv
