#pragma once
// The components of a group: the promotions, TDs and options taken whole into it, a promotion
// first, then its TDs grouped by partition and its options (the options partition has no name),
// promotions in the order of the user's sort texts.
//
//   const std::vector<TypeLigneComposante> lignes = ConstruireLignesComposantes(base, noms, groupe);
//
// Threads: the user-interface thread only.

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TBaseXiOV;
class TNomsRessources;

struct TypeLigneComposante
{
    // The promotion's two sort texts (the component's own, or its promotion's).
    QString ValeurTriPromo1, ValeurTriPromo2;
    // A TD or an option: its partition's name, and its own two sort texts; empty for a promotion.
    QString ValeurTriPartition, ValeurTriTD1, ValeurTriTD2;
    uint32_t NumeroRessource = 0;
};

// Empty when AGroupe is not a group of the base.
std::vector<TypeLigneComposante> ConstruireLignesComposantes(TBaseXiOV& ABase, const TNomsRessources& ANoms,
                                                             uint32_t AGroupe);

} // namespace orv
