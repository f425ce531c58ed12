#pragma once
// IFournisseurPopupGrille: what a grid asks for the context menu of a cell, a tab group, a
// selection of blocks or a move template. Each answer is a menu the supplier keeps (it owns one
// menu at a time), or none, which lets the control use its own menu.

#include "controls/grillemodele/CelluleGrille.h"
#include "controls/grillemodele/InfoBloc.h"

#include "core/objet/Interface.h"

namespace orv {

class TSXControleGrille;
class TSXGrille;
class TSXGroupeOnglets;
class TSXPopupMenu;

struct IFournisseurPopupGrille : virtual IInterface
{
    ORV_INTERFACE("{0457121E-4648-46D9-B142-23964DA173A2}")
    virtual TSXPopupMenu* GetPopupGrille(TSXGrille* ASender, const TypeCelluleMaster& ACellule) = 0;
    virtual TSXPopupMenu* GetPopupOnglets(TSXGroupeOnglets* ASender) = 0;
    // ASelection: every block of the model marked selected.
    virtual TSXPopupMenu* GetPopupBlocs(TSXControleGrille* ASender, const TypeInfosBlocs& ASelection) = 0;
    virtual TSXPopupMenu* GetPopupGabaritDeplacement(TSXControleGrille* ASender) = 0;

protected:
    ~IFournisseurPopupGrille() = default;
};

} // namespace orv
