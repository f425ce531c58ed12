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

} // namespace orv::stockagecours
