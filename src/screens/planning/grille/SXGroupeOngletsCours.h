#pragma once
// TSXGroupeOngletsCours: the tabs of course blocks laid side by side: a tab holding a locked
// course writes its text in red; the hint of a tab counts its blocks among the group's.
// TSXGabaritDeplacementCours: the move template of course grids, whose hint tells a course drawn
// by hand how to create it.
//
// Threads: the user-interface thread only.

#include "controls/grillevue/GabaritDeplacement.h"
#include "controls/grillevue/GroupeOnglets.h"


namespace orv {

class TSXGroupeOngletsCours : public TSXGroupeOnglets
{
public:
    using TSXGroupeOnglets::TSXGroupeOnglets;

    void GetCouleursOnglet(int32_t AOnglet, bool& AEnfonce, TypeCouleurGrille& ACouleurTexte,
                           TypeCouleurGrille& ACouleurFond) const override;
    // "%d / %d cours " over a tab button, nothing elsewhere.
    QString ProposerHint(TypeEtatShift AShift, QPoint APoint) const override;
};

class TSXGabaritDeplacementCours : public TSXGabaritDeplacement
{
public:
    using TSXGabaritDeplacement::TSXGabaritDeplacement;

    QString ProposerHint(TypeEtatShift AShift, QPoint APoint) const override;
};

} // namespace orv
