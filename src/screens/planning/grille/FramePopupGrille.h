#pragma once
// IFrameGrillePopup: what the course grid menus (FournisseurPopupGrilleCours.h) ask of the grid
// frame that owns the view: the frame's handlers and the state they read. Apart from the menus so
// that the frames, on the floor above, answer it without the menu machinery in their header.
//
// Threads: the user-interface thread only.

#include "values/conteneurs/RessourceEx.h"
#include "values/temps/Domaine.h"

#include <cstdint>

namespace orv {

class TMenuItemGrilleOV;

// What the menus ask of the grid frame that owns the view.
class IFrameGrillePopup
{
public:
    virtual ~IFrameGrillePopup() = default;
    virtual void SelectionnerTousLesCoursClick(TMenuItemGrilleOV* AItem) = 0;
    virtual bool SelectionnerTousLesCoursEnabled() const = 0;
    virtual void AfficherCoursNonPlaceClick(TMenuItemGrilleOV* AItem) = 0;
    // The resource has unplaced courses to show over the weeks (with the linked resources the
    // frame set's settings add).
    virtual bool CoursNonPlacesAAfficher(const TypeRessourceEx& ARessource, const TypeDomaine& ASemaines) const = 0;
    virtual void ConfigurationClick(TMenuItemGrilleOV* AItem) = 0;
    virtual void CoursPermutableClick(TMenuItemGrilleOV* AItem) = 0;
    // The frame set's selection is partial.
    virtual bool CoursEnSelectionPartiel() const = 0;
    virtual void PlacerClick(TMenuItemGrilleOV* AItem) = 0;
    // The course is tied to a booking request.
    virtual bool EstLieAUneDemandeDeReservation(uint32_t ACours) const = 0;
};

} // namespace orv
