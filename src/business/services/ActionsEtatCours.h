#pragma once
// The actions that change a course's state from the course list: unplace, lock, unlock, make
// not placeable, make placeable. The course operations run them and the course state dialog
// offers them; both read this one enumeration.

#include "domain/enums/EnsembleEnum.h"

#include <cstdint>

namespace orv {

enum class TypeModificationEtatCours : uint8_t
{
    MEC_Depositionner,
    MEC_Verrouiller,
    MEC_Deverrouiller,
    MEC_RendreNonPlacable,
    MEC_RendrePlacable,
};
using TypeSetModificationsEtatCours = TEnsembleEnum<TypeModificationEtatCours, 1>;

} // namespace orv
