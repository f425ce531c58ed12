#pragma once
// Typed access from a report to its first printable (position 0), that printable's options and
// its grid sources. Print dialogs and frames hold only the report and reach everything else
// through these; a report built otherwise (no printable, a first printable or options of another
// class) is a programming error and raises EInvalidCast.
//
//   TOptionsImprimableEmploi& options = DonnerOptionsEmploi(rapport);
//   TRessourcesGrilles& grilles = DonnerRessourcesGrilles(rapport);
//
// Threads: the user-interface thread only.

#include "timetable/parametres/ParametresParametresTaches.h"

namespace orv {

class TImprimableEmploi;
class TImprimableGrille;
class TImprimableGrilleOV;
class TImprimablePlanning;
class TJoursGrilles;
class TOptionsImprimable;
class TOptionsImprimableEmploi;
class TOptionsImprimableEtiquette;
class TOptionsImprimableGrille;
class TOptionsImprimableGrilleOV;
class TOptionsImprimablePlanning;
class TRapport;
class TRenduGrille;
class TRessourcesGrilles;

TOptionsImprimable& DonnerOptionsImprimable(const TRapport& ARapport);
// The first printable as a printable grid.
TImprimableGrille& DonnerImprimableGrille(const TRapport& ARapport);
TImprimableGrilleOV& DonnerImprimableGrilleOV(const TRapport& ARapport);
// The first printable as a timetable (an occupation grid is one), or as a planning.
TImprimableEmploi& DonnerImprimableEmploi(const TRapport& ARapport);
TImprimablePlanning& DonnerImprimablePlanning(const TRapport& ARapport);
TOptionsImprimableGrille& DonnerOptionsGrille(const TRapport& ARapport);
TRenduGrille& DonnerRenduGrille(const TRapport& ARapport);
TOptionsImprimableGrilleOV& DonnerOptionsGrilleOV(const TRapport& ARapport);
// The options of a timetable (or occupation) printable; a planning's fail.
TOptionsImprimableEmploi& DonnerOptionsEmploi(const TRapport& ARapport);
TOptionsImprimablePlanning& DonnerOptionsPlanning(const TRapport& ARapport);
TOptionsImprimableEtiquette& DonnerOptionsEtiquette(const TRapport& ARapport);
TRessourcesGrilles& DonnerRessourcesGrilles(const TRapport& ARapport);
TJoursGrilles& DonnerJoursGrilles(const TRapport& ARapport);
// The print genre of the timetable printable's resource grids.
TypeGenreRessourceGrilleImp DonnerGenreImp(const TRapport& ARapport);

} // namespace orv
