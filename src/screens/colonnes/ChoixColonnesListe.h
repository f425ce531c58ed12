#pragma once
// The column-choice dialog of a list, run for one choice: the user moves columns between the
// available and the displayed ones, orders the displayed ones and may ask for the default widths.
//
//   bool largeurs = true;   // on entry: offer the default-widths button
//   if (ChoisirColonnesListe(colonnes, false, largeurs)) { if (largeurs) ...; appliquer(colonnes); }
//
// True when the user validated: AColonnes (same object) holds the edited columns and
// ALargeursParDefaut says whether the default-widths button was clicked. False when he cancelled
// or closed: AColonnes untouched, ALargeursParDefaut false.

class QWidget;

namespace orv {

class TColonnes;

bool ChoisirColonnesListe(TColonnes& AColonnes, bool AAvecNomCourt, bool& ALargeursParDefaut,
                          QWidget* AParent = nullptr);

} // namespace orv
