#pragma once
// The civility the selected students or teachers get, chosen in the selection dialog handed in,
// beside the list: one column of the civilities by name, "no civility" first; a click chooses at once.
//
//   AffecterCiviliteElevesSelectionnes(contexte, [&](uint32_t& c) { return ChoisirCiviliteDansFicheSelection(base, dialogue, liste, c); });
//
// Threads: the user-interface thread only.

#include <cstdint>

class QWidget;

namespace orv {

class TBaseXiOV;
class TFicheSelection;

// False when the dialog was left without a choice; AListe: the list control it opens beside
// (none: the main window).
bool ChoisirCiviliteDansFicheSelection(TBaseXiOV& ABase, TFicheSelection& AFiche, QWidget* AListe, uint32_t& ACivilite);

} // namespace orv
