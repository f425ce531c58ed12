/*
 * Reuses the timetable frame with another day model and another menu provider, both picked up when
 * its constructor makes the grid, and takes one button out of the linked-resource set.
 */
#include "screens/planning/emploidutemps/FrameGrilleOZMDemandeReservation.h"

#include "screens/planning/emploidutemps/FournisseurPopupGrilleOZMCours.h"

#include "platform/rtl/Possede.h"
#include "screens/planning/grille/InfoGrilleCoursEmploiJour.h"

namespace orv {

TFrameGrilleOZMDemandeReservation::TFrameGrilleOZMDemandeReservation(TFrameEnsembleGrille* AOwner,
                                                                     TypeGenreElementGrille AGenreElementGrille)
    : TFrameGrilleOZM(AOwner, AGenreElementGrille, TSansGrille{})
{
    // Called here and not in the base constructor, where the virtual calls would still reach the
    // base's model and menus instead of the two overrides below.
    CreerGrille();
}

Possede<TInfoGrille> TFrameGrilleOZMDemandeReservation::CreerInfoGrille(TInfoCommuneGrilleCours* AInfoCommune)
{
    return FairePossede<TInfoGrilleCoursEmploiJourReservation>(AInfoCommune);
}

IPtr<IFournisseurPopupGrille> TFrameGrilleOZMDemandeReservation::CreerFournisseurMenu()
{
    return CreerPartage<TFournisseurPopupGrilleOZMDemandeReservationCours>(this);
}

void TFrameGrilleOZMDemandeReservation::DeterminerBoutonsRessourceLiee(const std::vector<TypeRessourceEx>& ARessources,
                                                                       uint8_t& AVisibles, uint8_t& AActifs) const
{
    // The inherited method fills both masks first; clearing the bit before it would be undone. The
    // bit leaves the visible and the active mask alike, and the other buttons keep their state.
    TFrameGrilleOZM::DeterminerBoutonsRessourceLiee(ARessources, AVisibles, AActifs);
    AVisibles &= uint8_t(~cBoutonSalleAjoutDemande);
    AActifs &= uint8_t(~cBoutonSalleAjoutDemande);
}

} // namespace orv
