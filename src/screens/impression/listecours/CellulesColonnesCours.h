#pragma once
// What each printed column of the course list writes in a row's cell: the text and alignment
// the course list's column on screen says for the line's course (TTextesColonnesListeEcran),
// but where the paper sets them itself, each kind of difference named once in the source (its
// tables of the per-line columns and of the paper's alignments, its switches of the paper's own
// texts and pictures): the columns of one resource or period a line, the alignments of the
// figures, the day and hour and the family, the computed head-count, the year's start on a
// detailed course's later blocks, the pictures and their black-and-white words, the site's name,
// the protected-access mark; whether a child's
// text is indented; which lines draw a value (the first line of a block, every line for the
// period and resource columns or with redundancy); the rooms' capacity sign.
//
//   const TTextesColonnesCours textes(monde.ListeEcran());
//   const TypeCelluleCours c = CelluleColonneCours(ligne, TypeColonneCours::ColCoursEtat, noirEtBlanc, textes);
//   if (!c.Image.isEmpty()) DessinerImage(c.Image, ...); else EcrireTexte(c.Texte, c.Alignement, ...);
//
// Threads: any.

#include "screens/impression/ficheliste/TextesColonnesListeEcran.h"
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

// The course list's columns on screen, which say the texts of any course row.
using TTextesColonnesCours = TTextesColonnesListeEcran<TypeAffichageListeCours>;

// The stored name of a course column.
QString NomColonneCours(TypeColonneCours AColonne);
// The cell of a course line (LIGNE_COURS or LIGNE_COURS_SUB); empty for another line, for the
// dummy column and the colour column (a background only). A course's values on a line that
// carries them only; the line's own teacher, class, room and period on every line.
TypeCelluleCours CelluleColonneCours(const TypeImpressionCours& ALigne, TypeColonneCours AColonne, bool ANoirEtBlanc,
                                     const TTextesColonnesCours& ATextes);
// The canvas's text format of a cell's alignment, centred on the line's height.
uint32_t FormatCelluleCours(TypeAlignementCelluleCours AAlignement);
// The period and resource columns: each line prints its own.
bool EstColonneParLigneCours(TypeColonneCours AColonne);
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
