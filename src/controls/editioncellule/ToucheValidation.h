#pragma once
// The ready-made key tests of the in-place editors: which keys end an input, and which ending key
// they give back to the caller.

#include "controls/listes/SaisieDynamique.h"

namespace orv {

// Enter ends the input (tvRetour); the test used when a routine is given none.
bool ValiderSurEntree(int ATouche, Qt::KeyboardModifiers AShift, bool AEstAGauche, bool AEstADroite,
                      TypeToucheDeValidation& AToucheFinale);
// Enter (tvRetour) and Tab (tvTabulationAvant) end the input.
bool ValiderSurEntreeOuTabulation(int ATouche, Qt::KeyboardModifiers AShift, bool AEstAGauche, bool AEstADroite,
                                  TypeToucheDeValidation& AToucheFinale);

} // namespace orv
