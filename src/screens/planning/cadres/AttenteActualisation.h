#pragma once
// TAttenteActualisation: the waiting box of a display's refresh and the silence of its multi-grid
// while it lasts, both undone whatever happens. The world is any of the displays' worlds that
// show the endless waiting box (CommencerAttente, FinirAttente); no multi-grid, no silence.
//
//   TAttenteActualisation attente(FMonde, EnsembleFrameGrille()->MultiGrille());
//
// Threads: the user-interface thread only.

#include "controls/grillevue/MultiGrille.h"
#include "runtime/traduction/Dictionnaire.h"

namespace orv {

template <class TMonde>
class TAttenteActualisation
{
public:
    TAttenteActualisation(TMonde& AMonde, TSXMultiGrille* AMulti) : FMonde(AMonde), FMulti(AMulti)
    {
        FMonde.CommencerAttente(Txt_(u"EcrAffPlanningMessageAttente"));
        if (FMulti != nullptr)
            FMulti->InhiberNotifications(true);
    }
    ~TAttenteActualisation()
    {
        if (FMulti != nullptr)
            FMulti->InhiberNotifications(false);
        FMonde.FinirAttente();
    }
    TAttenteActualisation(const TAttenteActualisation&) = delete;
    TAttenteActualisation& operator=(const TAttenteActualisation&) = delete;

private:
    TMonde& FMonde;
    TSXMultiGrille* FMulti;
};

} // namespace orv
