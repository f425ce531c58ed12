#pragma once
// TFrameGrilleIndisposOZMRessource: the wishes and unavailabilities of the selected resources on
// the timetable grid ("Contraintes"): the resources' grid by day, painted with the brushes of its
// panel, whose grid-kind choice switches the display to the weekly planning; the resources' own
// courses show as occupation blocks (counted for a room group shown alone).
//
//   auto* frame = new TFrameGrilleIndisposOZMRessource(ensemble, TypeGenreElementGrille::geg_Professeur);
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"
#include "screens/planning/indispoecrans/FrameGrilleIndisposOZM.h"

namespace orv {

class TFrameGrilleIndisposOZMRessource : public TFrameGrilleIndisposOZM
{
public:
    // The set's shared information must be a TInfoCommuneGrilleCoursIndispoJour.
    TFrameGrilleIndisposOZMRessource(TFrameEnsembleGrille* AOwner, TypeGenreElementGrille AGenreElementGrille);

    Possede<TInfoGrille> CreerInfoGrille(TInfoCommuneGrilleCours* AInfoCommune) override;
    TSXGrilleCours* CreerVueGrille(Possede<TInfoGrille> AModele, TSXMultiGrille* AMultiGrille,
                                   bool ATranchesVerticales, Possede<TOptionsGrille> AOptions) override;
    void AffecterRessourcesEtDomaine(const std::vector<TypeRessourceEx>& ARessources, const TypeDomaine& ADomaine) override;
    void DeterminerBoutonsRessourceLiee(const std::vector<TypeRessourceEx>& ARessources, uint8_t& AVisibles,
                                        uint8_t& AActifs) const override;
};

} // namespace orv
