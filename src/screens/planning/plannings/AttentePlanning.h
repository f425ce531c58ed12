#pragma once
// TSilenceGrilles holds the selection notifications of a set's grids for its life and gives back
// the state it found (a hold within a hold does not end the outer one); it holds the set's own
// shared information too, which the multi-grid knows only once a grid was made.
// TAttentePlanning adds the waiting box of a planning's refresh. Both are undone whatever happens.
//
// Threads: the user-interface thread only.

#include "screens/planning/plannings/MondePlannings.h"

#include "screens/planning/cadres/FrameEnsembleGrille.h"

#include "controls/grillevue/MultiGrille.h"
#include "grid/cours/InfoCommuneGrilleCours.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"

namespace orv {

class TSilenceGrilles
{
public:
    explicit TSilenceGrilles(TFrameEnsembleGrille& AEnsemble)
        : FEnsemble(AEnsemble), FAvant(AEnsemble.InfoCommune()->InhiberNotificationsSelection)
    {
        FEnsemble.InfoCommune()->InhiberNotificationsSelection = true;
        FEnsemble.MultiGrille()->InhiberNotifications(true);
    }
    ~TSilenceGrilles()
    {
        FEnsemble.MultiGrille()->InhiberNotifications(FAvant);
        FEnsemble.InfoCommune()->InhiberNotificationsSelection = FAvant;
    }
    TSilenceGrilles(const TSilenceGrilles&) = delete;
    TSilenceGrilles& operator=(const TSilenceGrilles&) = delete;

private:
    TFrameEnsembleGrille& FEnsemble;
    bool FAvant;
};

class TAttentePlanning
{
public:
    TAttentePlanning(IMondePlannings& AMonde, TFrameEnsembleGrille& AEnsemble) : FMonde(AMonde)
    {
        FMonde.CommencerAttente(Txt_(u"EcrAffPlanningMessageAttente"));
        FSilence = FairePossede<TSilenceGrilles>(AEnsemble);
    }
    ~TAttentePlanning()
    {
        FSilence.reset();
        FMonde.FinirAttente();
    }
    TAttentePlanning(const TAttentePlanning&) = delete;
    TAttentePlanning& operator=(const TAttentePlanning&) = delete;

private:
    IMondePlannings& FMonde;
    Possede<TSilenceGrilles> FSilence;
};

} // namespace orv
