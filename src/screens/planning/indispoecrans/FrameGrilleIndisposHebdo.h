#pragma once
// TFrameGrilleIndisposHebdo: the wishes and unavailabilities of the selected resources on the
// weekly planning ("Contraintes"): one weekly unavailability grid of all the resources, under the
// brush panel whose grid-kind choice switches the display back to the timetable grid. No pop-up
// menu, no course tab in its configuration, never the room buttons in its title.
//
//   auto* frame = new TFrameGrilleIndisposHebdo(ensemble, TypeGenreElementGrille::geg_Professeur);
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"
#include "screens/planning/hebdo/FrameGrilleCustomPlanningHebdomadaire.h"
#include "screens/planning/indispoecrans/FrameGrilleIndisposSur.h"

namespace orv {

class TFrameGrilleIndisposHebdo : public TFrameGrilleIndisposSur<TFrameGrilleCustomPlanningHebdomadaire>
{
public:
    // The set's shared information must be a TInfoCommuneGrilleCoursIndispoHebdo.
    TFrameGrilleIndisposHebdo(TFrameEnsembleGrille* AOwner, TypeGenreElementGrille AGenreElementGrille);
    ~TFrameGrilleIndisposHebdo() override;

    Possede<TInfoGrille> CreerInfoGrille(TInfoCommuneGrilleCours* AInfoCommune) override;
    TSXGrilleCours* CreerVueGrille(Possede<TInfoGrille> AModele, TSXMultiGrille* AMultiGrille,
                                   bool ATranchesVerticales, Possede<TOptionsGrille> AOptions) override;
    void AffecterRessourcesEtDomaine(const std::vector<TypeRessourceEx>& ARessources, const TypeDomaine& ADomaine) override;
    void DeterminerBoutonsRessourceLiee(const std::vector<TypeRessourceEx>& ARessources, uint8_t& AVisibles,
                                        uint8_t& AActifs) const override;
};

} // namespace orv
