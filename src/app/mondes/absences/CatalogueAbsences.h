#pragma once
// The column catalogue the absence screens' lists read and write (the connected user's, null
// before a user is connected) and the screen-size class whose widths they take.
//
// Threads: the user-interface thread only.

#include "presentation/colonnes/InfosColonne.h"

namespace orv {

class TCatalogueColonnes;

TCatalogueColonnes* CatalogueColonnesAbsences();

constexpr TypeGenreResolution ClasseEcranAbsences = TypeGenreResolution::Taille1024X768;

} // namespace orv
