#pragma once
// What the resource load tests share: the check that a resource just created is of the kind the
// service was asked for (a creation that gave nothing or another kind is "Contexte d'appel
// incorrect", which the run writes as that iteration's failure), and the lists of non-empty
// resources of one kind the modifications draw from.
// Threads: the user-interface thread only.

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TBaseXiOV;
enum class TypeGenreRessource : uint8_t;

// The identity of resource ANumero and its name; raises "Contexte d'appel incorrect" when there
// is no such resource or it is of another kind.
uint32_t IdentRessourceCreeDeGenre(TBaseXiOV& ABase, uint32_t ANumero, TypeGenreRessource AGenre, QString& ANom);

// The non-empty resources of that kind, in ascending numbers.
std::vector<uint32_t> RessourcesNonVidesDeGenre(TBaseXiOV& ABase, TypeGenreRessource AGenre);

} // namespace orv
