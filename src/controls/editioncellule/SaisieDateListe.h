#pragma once
// Typing a date in place over a cell of a list, in the modal way of the other in-place inputs:
// true, and the day (never a time) in the caller's variable, when it was validated; 0 when an
// optional field was emptied. A bound of 0 is no bound. The key that ended the input comes back in
// every case (tvAucune when none did); a null test means ValiderSurEntree. The editor is the
// registered input while it runs, and is freed whatever happens.
//
//   TypeToucheDeValidation touche;
//   TDateTime naissance = ...;
//   if (SaisirDateDansListe(liste, liste->CellRect(col, ligne), false, 0, 0, true, nullptr, touche, naissance)) ...

#include "controls/listes/SaisieDynamique.h"

class QRect;

namespace orv {

class TDateTime;
class TOzMCustomAbstractList;

// ARect: the cell's rectangle in the list's viewport. AAvecBouton: the drop-down button is shown.
bool SaisirDateDansListe(TOzMCustomAbstractList* AListe, const QRect& ARect, bool ASaisieObligatoire,
                         TDateTime ADateMin, TDateTime ADateMax, bool AAvecBouton,
                         const TypeFctTestToucheDeValidation& AFctTest, TypeToucheDeValidation& AToucheFinale,
                         TDateTime& ADate);

} // namespace orv
