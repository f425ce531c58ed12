/*
 * Reads the source controller's mode at construction, so that controller may not be null, and
 * keeps a bare pointer that must stay valid for later deselections.
 */
#include "controls/grillevue/ActionneurGrilleVueOnglets.h"

namespace orv {

TActionneurGrilleVueOnglets::TActionneurGrilleVueOnglets(TActionneurGrilleSelec* AActionneurOrg, TInfoGrille* AInfoGrille)
    : TActionneurGrilleSelec(AInfoGrille, AActionneurOrg->ModeSelection()), FActionneurOrg(AActionneurOrg)
{
}

TypeMajGrille TActionneurGrilleVueOnglets::_Deselectionner()
{
    const TypeMajGrille r = TActionneurGrilleSelec::_Deselectionner();
    FActionneurOrg->_Deselectionner();
    return r;
}

} // namespace orv
