#pragma once
// The column catalogue the absence screens' lists read and write: that of the connected user's
// settings of ABase (null before a user is connected, or when ABase is no longer open); they take the widths of the main window's screen-size class
// (ClasseEcranColonnes).
//
// Threads: the user-interface thread only.

namespace orv {

class TBaseXi;
class TCatalogueColonnes;

TCatalogueColonnes* CatalogueColonnesAbsences(const TBaseXi& ABase);

} // namespace orv
