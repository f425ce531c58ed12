#pragma once
// Messages and fixed texts of the stored course tables.

#include <QString>

namespace orv::stockagecours {

// The name of the course type that stands for "no type": fixed, whatever the language.
inline const QString NomTypologieAucun = QStringLiteral("Aucun");
// %s: the failures, each "<article> : <why>".
inline const QString MsgArticlesInitiauxNonCrees = QStringLiteral("Articles non créés : %s");
// %s: the article (a name or a value), %s: why.
inline const QString MsgCreationArticleInitial = QStringLiteral("%s : %s");

// A local course or course relation: kept in this process only, never stored.
inline const QString MsgCoursLocal = QStringLiteral("Cours local");
inline const QString MsgRelationCoursLocale = QStringLiteral("Relation cours locale");
// An absence that a change of the time grid leaves without any place.
inline const QString MsgAbsenceHorsGrille = QStringLiteral("Absence hors grille");
inline const QString MsgNumeroAdministreInvalide = QStringLiteral("Numero d'administré invalide !");
// %s: the stored table's name, %d: the number of articles left out.
inline const QString MsgArticlesAbandonnes = QStringLiteral(
    "%s : %d article(s) non repris : ils désignaient un article absent de la base ou hors de la grille horaire.");
// %d: the order code.
inline const QString MsgOperationAncienneInconnue =
    QStringLiteral("Opération d'origine inconnue (code %d) : conservée telle quelle.");

} // namespace orv::stockagecours
