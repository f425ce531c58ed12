#pragma once
// What the menus ask of the weekly apprenticeship follow-up, without its header's weight: is it
// the current display, are rows of its week list selected, and the menu's "Apport hebdomadaire"
// on its selected weeks. Each answers for the one follow-up on screen; nothing (false) while
// none is entered.

namespace orv {

bool SuiviHebdomadaireCFAAffiche();
bool LignesSuiviHebdomadaireCFASelectionnees();
// The contribution dialog and the selected weeks of every selected teacher; false when no
// follow-up is entered.
bool AffecterApportSuiviHebdomadaireCFA();

} // namespace orv
