#pragma once
// Texts of the stored message tables.

#include <QString>

namespace orv::stockagemessages {

inline const QString MsgModelesNonCrees = QStringLiteral("Modèles prédéfinis non créés : %s");
inline const QString MsgModeleNonCree = QStringLiteral("%s (%s)");

} // namespace orv::stockagemessages
