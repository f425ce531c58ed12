#pragma once
// What every in-place editor shares: whether an empty text may be validated, the caller's key
// test and the key it named, and the rules that write the end-of-input flags when a key, the
// focus leaving or the registration ends the input.

#include "controls/listes/SaisieDynamique.h"

#include <QString>

namespace orv {

class TFinSaisie
{
public:
    TFinSaisie();

    bool Obligatoire = false;
    // The key that ended the input, as the test named it.
    TypeToucheDeValidation ToucheFinale = TypeToucheDeValidation::tvAucune;

    // An empty function puts ValiderSurEntree back.
    void DefinirTest(TypeFctTestToucheDeValidation ATest);
    // Asks the caller's test whether the key ends the input (it names the key).
    bool Tester(int ATouche, Qt::KeyboardModifiers AShift, bool AEstAGauche, bool AEstADroite);

    // A validating key: validated by the editor, unless mandatory and empty.
    static void ValiderParTouche(bool AObligatoireEtVide);
    // Escape.
    static void Annuler();
    // The focus moved to another control while the input ran: validated as by a click elsewhere,
    // cancelled when mandatory and empty.
    static void Quitter(bool AObligatoireEtVide);
    // The registration ends the input: cancelled when not validated or mandatory and empty.
    static void Terminer(bool AValider, bool AObligatoireEtVide);
    // An input ended from elsewhere never validates an empty mandatory text.
    static void AnnulerSiObligatoireVide(bool AObligatoireEtVide);
    // An exception during the input: it ends unvalidated, and the user is told why.
    static void SignalerErreur(const QString& AMessage);

private:
    TypeFctTestToucheDeValidation FTest;
};

} // namespace orv
