#pragma once
// Messages of the in-memory base, its publisher and the list of open bases.

#include <QString>

namespace orv {

// A subscription to one article of a table needs the operation: no notification carries the
// generic operation with an article number.
inline const QString MsgAbonnementGeneriqueArticle = QStringLiteral(
    "Abonnement refusé : le suivi d'un article précis demande une opération (création, modification ou "
    "suppression)");
inline const QString MsgBaseSansTransactions = QStringLiteral("La base n'a pas de gestion des transactions");
// The failures of the initial-article managers, gathered for the opening of a base.
inline const QString MsgArticlesInitiaux =
    QStringLiteral("Des articles initiaux n'ont pas pu être créés ou retrouvés");
inline const QString MsgArticlesInitiauxTable = QStringLiteral("Table %1 : %2");
inline const QString MsgExceptionInconnue = QStringLiteral("erreur inconnue");

} // namespace orv
