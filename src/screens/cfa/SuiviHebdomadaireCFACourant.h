#pragma once
// What the menus ask of the weekly apprenticeship follow-up, without its header's weight: is it
// the current display, are rows of its week list selected, and the menu's "Apport hebdomadaire"
// on its selected weeks. Each answers for the follow-up handed in, by default the one the user
// is on (the current display of the display engine); nothing (false) while none is entered.

namespace orv {

class TFicheSuiviHebdomadaireCFA;

// The follow-up that is the display engine's current display, or nullptr.
TFicheSuiviHebdomadaireCFA* SuiviHebdomadaireCFACourant();

bool SuiviHebdomadaireCFAAffiche(TFicheSuiviHebdomadaireCFA* ASuivi = SuiviHebdomadaireCFACourant());
bool LignesSuiviHebdomadaireCFASelectionnees(TFicheSuiviHebdomadaireCFA* ASuivi = SuiviHebdomadaireCFACourant());
// The contribution dialog and the selected weeks of every selected teacher; false when no
// follow-up is entered.
bool AffecterApportSuiviHebdomadaireCFA(TFicheSuiviHebdomadaireCFA* ASuivi = SuiviHebdomadaireCFACourant());

} // namespace orv
