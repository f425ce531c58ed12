#pragma once
// The printable occupation grid: the timetable's grid background without courses or footnotes,
// its cells painted red where the printed resources are unavailable and green where they wish
// to be, solid over the whole week set and hatched over part of it, with the number of courses
// occupying each place (a bold "T" unless the room stands for several rooms).
//
//   auto& occupation = rapport.CreerImprimable<TImprimableOccupation>(
//       FairePossede<TRessourcesGrillesDisponibilites>(contexte, genre), contexte);
//
// Threads: the user-interface thread only.

#include "printing/grillesimprimees/ImprimableEmploi.h"

namespace orv {

class TImprimableOccupation : public TImprimableEmploi
{
public:
    using TImprimableEmploi::TImprimableEmploi;

    // The title, the grid background and the grid footer; the block always counts as printed.
    bool ImprimerBloc(TBlocImpression& ABloc, bool AEstNouvellePage) override;
    // No holiday text on an occupation grid.
    void DessinerJoursFeries(bool, TBlocImpression&, TCoordsUtilesGrille&) override {}
    // The coloured cells and counts, before the grid lines only.
    void DessinerDisponibilites(bool AHorairesEnLigne, bool ADessinerAvantQuadrillage, TCoordsUtilesGrille& ACoordsUtiles,
                                TMatriceDisponibilites* AMatriceDispos, TBlocImpression& ABloc) override;

    // The colours of unavailabilities and wishes.
    static TColor CouleurIndisponibilite();
    static TColor CouleurVoeu();
};

} // namespace orv
