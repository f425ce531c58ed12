#pragma once
// Messages of the in-memory tables, their indexes, cursors and references.

#include <QString>

namespace orv {

inline const QString MsgArticleInexistant = QStringLiteral("Article inexistant");

// Checks of the sorted list of a comparison index (library option xi.verifindexes).
inline const QString MsgErreurTri = QStringLiteral("Erreur de tri !");
inline const QString MsgErreurTriModeIndexation = QStringLiteral("Erreur de tri (mode indexation) !");
inline const QString MsgErreurTriDoublon = QStringLiteral("Erreur de tri (doublon) !");
inline const QString MsgErreurTriNumeros = QStringLiteral("Erreur de tri (numéros articles sur tri non unique)");

inline const QString MsgErreurReferencement = QStringLiteral("Erreur de référencement");
inline const QString MsgModificationChampProtege = QStringLiteral("Tentative de modification d'un champ protégé");
inline const QString MsgSuffixeIdent = QStringLiteral(" (ident)");
inline const QString MsgModificationImpossible = QStringLiteral("Erreur : modification de l'article impossible");
inline const QString MsgCreationImpossible = QStringLiteral("Erreur : création de l'article impossible");
inline const QString MsgSuppressionArticleReference =
    QStringLiteral("Tentative de suppression d'un article référencé");
inline const QString MsgReferenceChampInvalide = QStringLiteral("Reference champ invalide : ");
inline const QString MsgReferencementNonDeclare = QStringLiteral("Referencement non declare sur champ : ");

inline const QString MsgPrefixeIndexReferencement = QStringLiteral("IndexReferencement : ");
inline const QString MsgTableDuGenre = QStringLiteral("Table du genre ");
inline const QString MsgNil = QStringLiteral("NIL");

// A hook added to or removed from a table while one of its transaction levels is open would
// no longer match the backups of that level.
inline const QString MsgHookEnTransaction = QStringLiteral(
    "Impossible d'ajouter ou de retirer un observateur d'une table pendant une transaction");
// Indexes of one table only.
inline const QString MsgIndexAutreTable = QStringLiteral("L'index n'appartient pas à cette table");
inline const QString MsgAucunCatalogue = QStringLiteral("Le type des articles de la table n'est pas décrit");

} // namespace orv
