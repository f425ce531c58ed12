#pragma once
// Groups: a group (genre Groupe) gathers classes, TD parts and options through resource
// relations from the group to each member. TGroupe is a holder of class operations (a
// namespace).
// Threads: the user-interface thread only.

#include "domain/enums/Enumerations.h"

#include <cstdint>
#include <vector>

namespace orv {

class TBaseXiOV;

namespace TGroupe {

// The members, ascending; empty when the resource is not a group (its own row never counts).
std::vector<uint32_t> ListeComposantesDeGroupeNumero(TBaseXiOV& ABase, uint32_t ANumeroGroupe);
// The same as TypeRessourceEx, sorted by genre and number.
TypeRessourceExDynArray ListeComposantesExDeGroupeEx(TBaseXiOV& ABase, const TypeRessourceEx& AGroupe);

} // namespace TGroupe

} // namespace orv
