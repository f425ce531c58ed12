/*
 * Rebuilds a list's selection row by row from 1; with no rows it ends up empty.
 */
#include "screens/absences/SelectionAbsences.h"

#include "controls/listeskinnee/SXSkinListe.h"

namespace orv {

void SelectionnerToutesLesLignes(TSXSkinListe& AListe, uint32_t ANombreLignes)
{
    AListe.DeselectionnerLignes();
    for (uint32_t r = 1; r <= ANombreLignes; ++r)
        AListe.AjouterSelection(r);
}

} // namespace orv
