#pragma once
// TFournisseurPopupGrilleGeneralCours: the pop-up menus of the general planning's grids: those of
// every course grid, and on a cell of a resource's row one more item, "Enlever", that takes that
// resource out of the planning.
//
// Threads: the user-interface thread only.

#include "screens/planning/grille/FournisseurPopupGrilleCours.h"

#include <QPointer>

namespace orv {

class TFrameGrillePlanningGeneral;

class TFournisseurPopupGrilleGeneralCours : public TFournisseurPopupGrilleCours
{
public:
    explicit TFournisseurPopupGrilleGeneralCours(TFrameGrillePlanningGeneral* AFrame);

    TSXPopupMenu* GetPopupGrille(TSXGrille* ASender, const TypeCelluleMaster& ACellule) override;

private:
    QPointer<TFrameGrillePlanningGeneral> FFrame;
};

} // namespace orv
