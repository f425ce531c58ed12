#include "screens/planning/emploidutemps/FrameGrilleOZMDemandeReservation.h"

#include "screens/planning/emploidutemps/FournisseurPopupGrilleOZMCours.h"

#include "screens/planning/grille/InfoGrilleCoursEmploiJour.h"

namespace orv {

TFrameGrilleOZMDemandeReservation::TFrameGrilleOZMDemandeReservation(TFrameEnsembleGrille* AOwner,
                                                                     TypeGenreElementGrille AGenreElementGrille)
    : TFrameGrilleOZM(AOwner, AGenreElementGrille, TSansGrille{})
{
    CreerGrille();
}

std::unique_ptr<TInfoGrille> TFrameGrilleOZMDemandeReservation::CreerInfoGrille(TInfoCommuneGrilleCours* AInfoCommune)
{
    return std::make_unique<TInfoGrilleCoursEmploiJourReservation>(AInfoCommune);
}

IPtr<IFournisseurPopupGrille> TFrameGrilleOZMDemandeReservation::CreerFournisseurMenu()
{
    return CreerPartage<TFournisseurPopupGrilleOZMDemandeReservationCours>(this);
}

void TFrameGrilleOZMDemandeReservation::DeterminerBoutonsRessourceLiee(const std::vector<TypeRessourceEx>& ARessources,
                                                                       uint8_t& AVisibles, uint8_t& AActifs) const
{
    TFrameGrilleOZM::DeterminerBoutonsRessourceLiee(ARessources, AVisibles, AActifs);
    AVisibles &= uint8_t(~cBoutonSalleAjoutDemande);
    AActifs &= uint8_t(~cBoutonSalleAjoutDemande);
}

} // namespace orv
