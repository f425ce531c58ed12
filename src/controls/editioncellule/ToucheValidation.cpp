/*
 * Matches a pressed key against the keys that end an input. The return value says whether the
 * input ends; the output argument is written only on a match, so it has meaning only after true.
 */
#include "controls/editioncellule/ToucheValidation.h"

namespace orv {

namespace {

bool EstToucheEntree(int ATouche)
{
    // Qt reports the main Enter key as Key_Return and the keypad one as Key_Enter.
    return ATouche == Qt::Key_Return || ATouche == Qt::Key_Enter;
}

} // namespace

bool ValiderSurEntree(int ATouche, Qt::KeyboardModifiers, bool, bool, TypeToucheDeValidation& AToucheFinale)
{
    if (!EstToucheEntree(ATouche))
        return false;
    AToucheFinale = TypeToucheDeValidation::tvRetour;
    return true;
}

bool ValiderSurEntreeOuTabulation(int ATouche, Qt::KeyboardModifiers, bool, bool,
                                  TypeToucheDeValidation& AToucheFinale)
{
    if (EstToucheEntree(ATouche))
        AToucheFinale = TypeToucheDeValidation::tvRetour;
    else if (ATouche == Qt::Key_Tab)
        AToucheFinale = TypeToucheDeValidation::tvTabulationAvant;
    else
        return false;
    return true;
}

} // namespace orv
