#pragma once
// TFrameGrilleOZMDemandeReservation: the timetable grid of the booking-request display: the day
// model that also shows, in a room's grid, the courses of the room's booking requests, no pop-up
// menu on a cell, and no button adding the requests to a room's courses (they always are).
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"
#include "screens/planning/emploidutemps/FrameGrilleOZM.h"

namespace orv {

class TFrameGrilleOZMDemandeReservation : public TFrameGrilleOZM
{
public:
    TFrameGrilleOZMDemandeReservation(TFrameEnsembleGrille* AOwner, TypeGenreElementGrille AGenreElementGrille);

    Possede<TInfoGrille> CreerInfoGrille(TInfoCommuneGrilleCours* AInfoCommune) override;
    IPtr<IFournisseurPopupGrille> CreerFournisseurMenu() override;
    void DeterminerBoutonsRessourceLiee(const std::vector<TypeRessourceEx>& ARessources, uint8_t& AVisibles,
                                        uint8_t& AActifs) const override;
};

} // namespace orv
