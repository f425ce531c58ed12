#pragma once
// The screen-size class whose catalogued column widths every list reads and writes: the class of
// the main window's display zone that the display composition noted at its last layout
// (EtatTailleAffichage), the one its layouts read widths from, so that a width the user set
// comes back at the next rebuild. Never the printing class.
//
//   ReporterLargeurColonne(catalogue, liste, genre, numero, ClasseEcranColonnes());
//
// Threads: the user-interface thread only.

#include "presentation/colonnes/InfosColonne.h"

namespace orv {

TypeGenreResolution ClasseEcranColonnes();

} // namespace orv
