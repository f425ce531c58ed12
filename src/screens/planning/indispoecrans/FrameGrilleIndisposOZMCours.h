#pragma once
// TFrameGrilleIndisposOZMCours: the wishes and unavailabilities of the selected courses on the
// timetable grid: the courses' grid by day, painted with the brushes of its panel (no grid-kind
// choice), titled with the number of courses when there are several (a parent course counts
// through its children only).
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"
#include "screens/planning/indispoecrans/FrameGrilleIndisposOZM.h"

namespace orv {

class TFrameGrilleIndisposOZMCours : public TFrameGrilleIndisposOZM
{
public:
    // The set's shared information must be a TInfoCommuneGrilleCoursIndispoJour.
    explicit TFrameGrilleIndisposOZMCours(TFrameEnsembleGrille* AOwner);

    Possede<TInfoGrille> CreerInfoGrille(TInfoCommuneGrilleCours* AInfoCommune) override;
    TSXGrilleCours* CreerVueGrille(Possede<TInfoGrille> AModele, TSXMultiGrille* AMultiGrille,
                                   bool ATranchesVerticales, Possede<TOptionsGrille> AOptions) override;
    QString GetTitre() const override;
    // The grid's courses that are not parents.
    std::vector<uint32_t> CoursSansPeres() const;
};

} // namespace orv
