#pragma once
// The routines that open an in-place editor and wait, in a nested loop, until its input ends.
// Each answers true when the input was validated, and only then writes the caller's value; the
// key that ended the input comes back in every case (tvAucune when no test named one). A null
// test means ValiderSurEntree. The cell routines lay the editor over a cell of the list, in the
// font of its canvas written in black; the others over a rectangle of the owner, in its font.
//
//   TypeToucheDeValidation touche;
//   QString nom = ...;
//   if (SaisirTexteDansCellule(liste, col, ligne, 0, true, true, nullptr, touche, nom)) ...

#include "controls/listes/SaisieDynamique.h"

#include <QChar>
#include <QString>

#include <cstdint>

class QRect;
class QWidget;

namespace orv {

class TDateTime;
class TOzMCustomAbstractList;

// ALongueurMax 0: 255 characters.
bool SaisirTexteDansCellule(TOzMCustomAbstractList* AListe, int32_t ACol, int32_t ARow, int32_t ALongueurMax,
                            bool AAutoSelect, bool ASaisieObligatoire, const TypeFctTestToucheDeValidation& AFctTest,
                            TypeToucheDeValidation& AToucheFinale, QString& ATexte);

// ALongueurMax 0: no limit. While another input is open, validates it and answers false at once.
bool SaisirTexte(QWidget* AProprietaire, const QRect& ARect, int32_t ALongueurMax, bool AAutoSelect,
                 bool ASaisieObligatoire, bool AAvecBordure, const TypeFctTestToucheDeValidation& AFctTest,
                 TypeToucheDeValidation& AToucheFinale, QString& ATexte);

// The typed characters are shown as "*".
bool SaisirMotDePasseDansCellule(TOzMCustomAbstractList* AListe, int32_t ACol, int32_t ARow, int32_t ALongueurMax,
                                 bool ASaisieObligatoire, const TypeFctTestToucheDeValidation& AFctTest,
                                 TypeToucheDeValidation& AToucheFinale, QString& ATexte);

// ARect: the cell's rectangle in the list's viewport; the editor is as wide, as high as the text
// or ALongueurMax needs (the cell's height with AHauteurFixe), the list scrolling up row by row
// until it fits, never past ALigneArret. ACol is not used. AValiderSurClickAilleurs: leaving the
// editor validates instead of cancelling.
bool SaisirTexteMultiligne(TOzMCustomAbstractList* AListe, const QRect& ARect, int32_t ACol, int32_t ALigneArret,
                           int32_t ALongueurMax, bool ASaisieObligatoire, bool AValiderSurClickAilleurs,
                           bool AHauteurFixe, const TypeFctTestToucheDeValidation& AFctTest,
                           TypeToucheDeValidation& AToucheFinale, QString& ATexte);

// The time as a fraction of a day, and its text as shown.
bool SaisirHeure(QWidget* AProprietaire, const QRect& ARect, QChar ASeparateur, bool AAutoSelect,
                 bool ASaisieObligatoire, const TypeFctTestToucheDeValidation& AFctTest,
                 TypeToucheDeValidation& AToucheFinale, TDateTime& AValeur, QString& ATexte);
// The time read from the text (0 when it is none) and written back formatted.
bool SaisirHeureDepuisTexte(QWidget* AProprietaire, const QRect& ARect, QChar ASeparateur, bool AAutoSelect,
                            bool ASaisieObligatoire, const TypeFctTestToucheDeValidation& AFctTest,
                            TypeToucheDeValidation& AToucheFinale, QString& ATexte);

// APlusieursValeurs: the editor shows the marker of several values, and validating it untouched
// changes nothing. A value out of bounds keeps the input open after telling the user: AMessage,
// or the bounds when it is empty.
bool SaisirEntier(QWidget* AProprietaire, const QRect& ARect, bool ASigne, int32_t AMin, int32_t AMax,
                  bool AAutoSelect, bool ASaisieObligatoire, const TypeFctTestToucheDeValidation& AFctTest,
                  TypeToucheDeValidation& AToucheFinale, int32_t& AValeur, bool APlusieursValeurs,
                  const QString& AMessage);
bool SaisirReel(QWidget* AProprietaire, const QRect& ARect, bool ASigne, double AMin, double AMax, int ADecimales,
                bool AAutoSelect, bool ASaisieObligatoire, const TypeFctTestToucheDeValidation& AFctTest,
                TypeToucheDeValidation& AToucheFinale, double& AValeur, bool APlusieursValeurs,
                const QString& AMessage);

} // namespace orv
