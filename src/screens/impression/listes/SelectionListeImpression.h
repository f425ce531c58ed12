#pragma once
// What a resource list has selected when one of its prints asks: its resources in the order of
// its selection, the relations of its selected rows, and the resources it has selected under
// each sub-family while it shows them by family totals (may be null). A print under family
// totals selects the rows of its own display table from the last two, else from the first.
//
//   RemplirTableImpressionSalle(table, contexte, reglages, {salles, relations, parFamille}, choix, visibles);
//
// Threads: the user-interface thread only.

#include "business/familles/SelectionFamille.h"
#include "core/objet/IPtr.h"

#include <cstdint>
#include <vector>

namespace orv {

struct TSelectionListeImpression
{
    std::vector<uint32_t> Ressources;
    std::vector<uint32_t> Relations;
    IPtr<ISelectionFamille> ParFamille;
};

} // namespace orv
