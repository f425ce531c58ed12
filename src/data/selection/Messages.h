#pragma once
// Messages of the selection pop-up.

#include <QString>

namespace orv::selection {

inline QString MsgPasDElement() { return QStringLiteral("Pas d'élément correspondant à la sélection"); }
inline QString MsgTitreFiche() { return QStringLiteral("Sélectionner"); }

} // namespace orv::selection
