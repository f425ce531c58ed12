#pragma once
// The five placement states of a course as the lists, prints and exports show them: the
// translated text, the small picture and the fixed sort order (placed, to place, in failure,
// not placeable, imposed).
//
//   liste->Texte = TexteEtatCours(cours.Etat);
//   DessinerImageEtatCours(cours.Etat, rect, canevas);
//   tri = RangTriEtatCours(A.Etat) - RangTriEtatCours(B.Etat);
//
// A value outside the five states has no text, no picture and rank 0.
// Threads: the user-interface thread only (pictures and translations).

#include "domain/enums/Enumerations.h"

#include <QString>

#include <cstdint>

class QRect;

namespace orv {

class TCanevas;

// The rank EtatCoursDeRangTri answers when no state has the rank asked.
inline constexpr uint8_t AucunEtatCours = 5;

QString TexteEtatCours(TypeEtatCours AEtat);
// 1 for placed, 2 to place, 3 in failure, 4 not placeable, 5 imposed; 0 for another value.
uint8_t RangTriEtatCours(TypeEtatCours AEtat);
// The state of that sort rank, AucunEtatCours (as a state value) when none has it.
TypeEtatCours EtatCoursDeRangTri(uint8_t ARang);
// The state's picture in the rectangle: centred along each side on which the rectangle is at
// least as large as the picture, else against its left or top edge.
void DessinerImageEtatCours(TypeEtatCours AEtat, const QRect& ARect, TCanevas& ACanvas);
// The name of the state's picture in the picture cache; empty for another value.
QString NomImageEtatCours(TypeEtatCours AEtat);

} // namespace orv
