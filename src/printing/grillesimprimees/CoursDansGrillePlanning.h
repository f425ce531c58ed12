#pragma once
// The courses of one printed planning grid, whose lines are resources: the courses of each
// line's resources on that line, at their place in the day (one day a grid, or days not
// chained) or in the week (days chained: only the planning's days). A part course repeated on
// adjacent TD or option lines is drawn as one cell over them when the filter asks to merge.
//
//   TCoursDansGrillePlanning cours(contexte, {{durand}, {martin}}, semaines, true);
//   cours.InitialiserCours(options, false);
//
// Threads: the user-interface thread only.

#include "printing/grillesimprimees/CoursDansGrilleOV.h"

#include <vector>

namespace orv {

class TCoursDansGrillePlanning : public TCoursDansGrilleOV
{
public:
    // One list of resources per line (copied), the first being the line's resource.
    TCoursDansGrillePlanning(TContexteGrillesImp& AContexte, std::vector<std::vector<uint32_t>> ARessourcesDansGrille,
                             const TypeDomaine& ADomaine, bool AAvecJoursEnchaines);

    void InitialiserCours(const TOptionsImprimableGrille& AOptions, bool ASeulementPremierCours) override;
    void FusionnerCours(const TOptionsImprimableGrille& AOptions, TypeCelluleCours& ACelluleCours) override;
    uint32_t RessourceDeLaGrille() const override;
    // The planning rendering of the line resource's genre.
    const TRenduCoursOV& RenduCoursGrille(const TOptionsImprimableGrille& AOptions) const override;

    // The resource of a line (from 1), 0 when none.
    uint32_t RessourceDeLigne(TypeTrancheImp ALigne) const;

private:
    std::vector<std::vector<uint32_t>> FRessourcesDansGrille;
};

} // namespace orv
