/*
 * Converts between resource numbers and the relation numbers that the collection stores:
 * RelationDeRessource goes one way, RessourcesDesRelations the other, through RelationsOrdonnees
 * for the order. Number 0 means none, and numbers that no longer match a record are dropped
 * without an error.
 */
#include "screens/planning/plannings/RelationsPlanningGeneral.h"

#include "domain/ressources/Ressource.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesRessources.h"
#include "timetable/tables/RelationRessources.h"

#include <algorithm>
#include <utility>

namespace orv {

uint32_t RelationDeRessource(TBaseXiOV& ABase, uint32_t ARessource)
{
    TypeRessource r;
    if (ARessource == 0 || !ABase.XiRessource()->TryGet(ARessource, r))
        return 0;
    const uint32_t mere = ABase.RequetesRessources()->NumeroMere(ARessource);
    TypeRessource m;
    // The mother must exist as well, since the relation is looked up from the pair mother and
    // resource.
    if (mere == 0 || !ABase.XiRessource()->TryGet(mere, m))
        return 0;
    return ABase.RequetesRessources()->NumeroRelationRessources(mere, ARessource);
}

std::vector<uint32_t> RelationsOrdonnees(TBaseXiOV& ABase, const std::set<uint32_t>& ARelations)
{
    TXiRelationRessources* relations = ABase.XiRelationRessources();
    std::vector<std::pair<uint32_t, uint32_t>> parRang;
    parRang.reserve(ARelations.size());
    for (uint32_t n : ARelations) {
        // Rank 0 marks a number that the index does not hold. Sorting on the rank gives the
        // index's order: relations 5 and 9 at ranks 2 and 1 come out as 9, 5.
        const uint32_t rang = n != 0 ? relations->FIndexParGenre1Nom1Genre2EtNom2->RangDuNumero(n) : 0;
        if (rang != 0)
            parRang.emplace_back(rang, n);
    }
    std::sort(parRang.begin(), parRang.end());
    std::vector<uint32_t> r;
    r.reserve(parRang.size());
    for (const auto& [rang, n] : parRang)
        r.push_back(n);
    return r;
}

std::vector<TypeRessourceEx> RessourcesDesRelations(TBaseXiOV& ABase, const std::set<uint32_t>& ARelations)
{
    std::vector<TypeRessourceEx> r;
    TXiRelationRessources* relations = ABase.XiRelationRessources();
    for (uint32_t n : RelationsOrdonnees(ABase, ARelations)) {
        TypeRelationRessources rel;
        TypeRessource ressource;
        // A relation whose second resource is gone is skipped too, so the result can be shorter
        // than the collection.
        if (relations->TryGet(n, rel) && ABase.XiRessource()->TryGet(rel.NumeroRessource2, ressource))
            r.push_back(ABase.XiRessource()->GetRessourceEx(rel.NumeroRessource2));
    }
    return r;
}

} // namespace orv
