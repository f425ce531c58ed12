#pragma once
// TFrameGrillePlanningHebdomadaire: the frame of the weekly planning: one weekly grid of the
// selected resource, its blocks selected one by one (a block is one week of a course), dragged
// between places and weeks, and the swap of two week occurrences of two courses in one week.
//
//   auto* ensemble = new TFrameEnsembleGrille(ecran, FairePossede<TInfoCommuneGrilleCoursHebdo>(...), ...);
//   auto* frame = new TFrameGrillePlanningHebdomadaire(ensemble, TypeGenreElementGrille::geg_Professeur);
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"
#include "screens/planning/hebdo/FrameGrilleCustomPlanningHebdomadaire.h"

namespace orv {

// The texts of a refused swap.
QString TitrePermutationImpossible();
QString MessagePermutationSeancesMemeSemaine();

class TFrameGrillePlanningHebdomadaire : public TFrameGrilleCustomPlanningHebdomadaire
{
public:
    TFrameGrillePlanningHebdomadaire(TFrameEnsembleGrille* AOwner, TypeGenreElementGrille AGenreElementGrille);
    ~TFrameGrillePlanningHebdomadaire() override;

    // A weekly grid on the set's weekly information (which must be a TInfoCommuneGrilleCoursHebdo).
    Possede<TInfoGrille> CreerInfoGrille(TInfoCommuneGrilleCours* AInfoCommune) override;
    void CreerActionneur(TInfoGrille& AModele) override;
    TSXGrilleCours* CreerVueGrille(Possede<TInfoGrille> AModele, TSXMultiGrille* AMultiGrille,
                                   bool ATranchesVerticales, Possede<TOptionsGrille> AOptions) override;
    // Asks for a teacher, a class or a room; a blank for any other kind.
    QString GetMessageAucuneRessource() const override;
    bool DragAndDropAutoriser() const override { return true; }
    // Two marked blocks of two courses in one week swap through the placement operations, then
    // the grids are rebuilt and the two resulting courses selected again in that week; anything
    // else is refused with "Permutation impossible".
    void PermuterDeuxSeancesClick() override;
};

} // namespace orv
