#pragma once
// Messages of the stored resource tables.

#include <QString>

namespace orv::stockageressources {

// %s: the failures, each "<article> : <why>".
inline const QString MsgArticlesInitiauxNonCrees = QStringLiteral("Articles non créés : %s");
// %s: the kind of resource whose blank article failed, %s: why.
inline const QString MsgCreationArticleVide = QStringLiteral("Ressource vide (%s) : %s");
// %s: why the resource service refused.
inline const QString MsgPartitionsNonConverties =
    QStringLiteral("Les partitions des ressources d'une version antérieure n'ont pas pu être reprises : %s");

} // namespace orv::stockageressources
