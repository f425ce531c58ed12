#pragma once
// The column catalogue the absence screens' lists read and write (the connected user's, null
// before a user is connected); they take the widths of the main window's screen-size class
// (ClasseEcranColonnes).
//
// Threads: the user-interface thread only.

namespace orv {

class TCatalogueColonnes;

TCatalogueColonnes* CatalogueColonnesAbsences();

} // namespace orv
