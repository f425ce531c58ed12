/*
 * Looks for a list entry's selected rows in the live display first, then in the published
 * selection, and turns them into numbers.
 */
#include "app/mondes/hote/SelectionListeProgramme.h"

namespace orv {

TEMPLATE_ENSEMBLE<uint32_t> SelectionDeLEntree(const TypeInfosListe& AEntree)
{
    TEMPLATE_ENSEMBLE<uint32_t> selection;
    if (AEntree.FInfosListe)
        selection = AEntree.FInfosListe->GetSelection();
    if (selection.Count() == 0)
        selection = AEntree.Selection;
    return selection;
}

std::vector<uint32_t> NumerosSelectionnesOuCourant(const TypeInfosListe& AEntree)
{
    std::vector<uint32_t> numeros;
    for (const uint32_t n : SelectionDeLEntree(AEntree))
        numeros.push_back(n);
    // 0 means no current element, so the result may still be empty.
    if (numeros.empty() && AEntree.NoElementSelectionne != 0)
        numeros.push_back(AEntree.NoElementSelectionne);
    return numeros;
}

} // namespace orv
