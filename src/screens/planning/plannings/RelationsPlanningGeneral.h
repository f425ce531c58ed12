#pragma once
// The general planning's collection of resources: each resource is kept as the resource relation
// (its mother → itself: a part's class, a room's room group, else the resource itself) that names
// it, and the collection is shown in the order of the relations sorted by kind and name of both
// resources. Relations that no longer exist are passed over.
//
//   const uint32_t relation = RelationDeRessource(base, prof);      // 0: none
//   frame->SetRessourcesEtDomaine(RessourcesDesRelations(base, collection), semaines);
//
// Threads: the user-interface thread only.

#include "values/conteneurs/RessourceEx.h"

#include <cstdint>
#include <set>
#include <vector>

namespace orv {

class TBaseXiOV;

// The relation naming the resource; 0 for a missing resource or a missing relation.
uint32_t RelationDeRessource(TBaseXiOV& ABase, uint32_t ARessource);
// The relations that exist, in the order of the index by kind and name of both resources.
std::vector<uint32_t> RelationsOrdonnees(TBaseXiOV& ABase, const std::set<uint32_t>& ARelations);
// The second resource of each relation that exists, in that order.
std::vector<TypeRessourceEx> RessourcesDesRelations(TBaseXiOV& ABase, const std::set<uint32_t>& ARelations);

} // namespace orv
