#pragma once
// TActionneurGrilleVueOnglets: the selection controller of a tab group's expanded grid, in the
// source controller's selection mode. Deselecting everything there deselects the source grid
// too.

#include "controls/grillemodele/ActionneurGrilleSelec.h"

namespace orv {

class TActionneurGrilleVueOnglets : public TActionneurGrilleSelec
{
public:
    TActionneurGrilleVueOnglets(TActionneurGrilleSelec* AActionneurOrg, TInfoGrille* AInfoGrille);

    TActionneurGrilleSelec* ActionneurOrg() const { return FActionneurOrg; }
    // Deselects in the expanded grid, then in the source grid; answers the expanded grid's code.
    TypeMajGrille _Deselectionner() override;

private:
    TActionneurGrilleSelec* FActionneurOrg;
};

} // namespace orv
