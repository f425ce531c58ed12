#pragma once
// Messages of the stored course tables.

#include <QString>

namespace orv::stockagecours {

// A local course or course relation: kept in this process only, never stored.
inline const QString MsgCoursLocal = QStringLiteral("Cours local");
inline const QString MsgRelationCoursLocale = QStringLiteral("Relation cours locale");
// An absence that a change of the time grid leaves without any place.
inline const QString MsgAbsenceHorsGrille = QStringLiteral("Absence hors grille");
// %d: the genre's ordinal.
inline const QString MsgGenreAdministreHorsBornes = QStringLiteral("Valeur hors bornes TypeGenreAdministre (%d)");
inline const QString MsgNumeroAdministreInvalide = QStringLiteral("Numero d'administré invalide !");
// %s: the stored table's name, %d: the number of articles left out.
inline const QString MsgArticlesAbandonnes = QStringLiteral(
    "%s : %d article(s) non repris : ils désignaient un article absent de la base ou hors de la grille horaire.");
// An owner or modifier whose login of an older base does not read as text.
inline const QString MsgLoginIlisible =
    QStringLiteral("Identifiant d'utilisateur illisible dans la base d'origine : l'article n'a plus de propriétaire.");
// %d: the order code.
inline const QString MsgOperationAncienneInconnue =
    QStringLiteral("Opération d'origine inconnue (code %d) : conservée telle quelle.");

} // namespace orv::stockagecours
