#pragma once
// What each printed column of the course list writes in a row's cell: its text or picture,
// its alignment, whether a child's text is indented and whether the column lists one resource
// a line; which lines draw a value (the first line of a block, every line for the period and
// resource columns or with redundancy); the state and fractioning pictures, written out on a
// black-and-white printer; the protected-access mark and the rooms' capacity sign.
//
//   const TypeCelluleCours c = CelluleColonneCours(ligne, TypeColonneCours::ColCoursEtat, noirEtBlanc);
//   if (!c.Image.isEmpty()) DessinerImage(c.Image, ...); else EcrireTexte(c.Texte, c.Alignement, ...);
//
// Threads: any.

#include "screens/impression/listecours/LignesImpressionCours.h"

#include <QString>

#include <cstdint>

namespace orv {

enum class TypeAlignementCelluleCours : uint8_t { Gauche, Centre, Droite };

struct TypeCelluleCours
{
    QString Texte;
    // A skin picture drawn instead of a text.
    QString Image;
    TypeAlignementCelluleCours Alignement = TypeAlignementCelluleCours::Gauche;
    // A child course's text starts further right.
    bool Retrait = false;
};

// The cell of a course line (LIGNE_COURS or LIGNE_COURS_SUB); empty for another line, for the
// dummy column and the colour column (a background only).
TypeCelluleCours CelluleColonneCours(const TypeImpressionCours& ALigne, TypeColonneCours AColonne, bool ANoirEtBlanc);
// The teacher, class and room columns: one resource a line.
bool EstColonneRessourceCours(TypeColonneCours AColonne);
// A value is drawn on a block's first line, on every line of the period and resource columns,
// and on every line with redundancy; pictures of booking requests and export status on first
// lines only; nothing on a blank line.
bool ValeurDessinee(const TypeImpressionCours& ALigne, TypeColonneCours AColonne, bool AAvecRedondance);
// The picture of a course state in the printed list.
QString NomImageEtatImprime(TypeEtatCours AEtat);
// The protected-access mark on a black-and-white printer: "(R)" when the course is protected
// for the connected user, else "(V)"; empty without protected access or on a child's line.
QString MarqueAccesProtegeNoirEtBlanc(const TypeImpressionCours& ALigne);
// The capacity sign "<" before a room too small, when asked for.
bool AvecSigneCapaciteSalle(const TypeImpressionCours& ALigne, bool AAvecSigneCapacite);

} // namespace orv
