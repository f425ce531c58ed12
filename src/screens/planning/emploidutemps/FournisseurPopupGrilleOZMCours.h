#pragma once
// TFournisseurPopupGrilleOZMCours: the pop-up menus of the timetable grids: the course grid
// menus, and on a cell two questions before the menu's last two items: which placed courses
// could go to that cell (always offered), and which unplaced courses of the cell's resource
// could (only when the cell has a resource; enabled when that resource, with the linked
// resources the user's setting adds, has a failed or to-place course in the grid's weeks).
// TFournisseurPopupGrilleOZMDemandeReservationCours: the booking-request grid has no menu on a
// cell.
//
// Threads: the user-interface thread only.

#include "screens/planning/grille/FournisseurPopupGrilleCours.h"

namespace orv {

class TFrameGrille;

class TFournisseurPopupGrilleOZMCours : public TFournisseurPopupGrilleCours
{
public:
    // AFrame holds the view and outlives the provider.
    explicit TFournisseurPopupGrilleOZMCours(TFrameGrille* AFrame);

    TSXPopupMenu* GetPopupGrille(TSXGrille* ASender, const TypeCelluleMaster& ACellule) override;

private:
    TFrameGrille* FFrame;
};

class TFournisseurPopupGrilleOZMDemandeReservationCours : public TFournisseurPopupGrilleCours
{
public:
    using TFournisseurPopupGrilleCours::TFournisseurPopupGrilleCours;

    TSXPopupMenu* GetPopupGrille(TSXGrille* ASender, const TypeCelluleMaster& ACellule) override;
};

} // namespace orv
