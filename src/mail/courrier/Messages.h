#pragma once
// Messages of the letters.

#include <QString>

namespace orv::courrier {

inline QString MsgValeurHorsLimites() { return QStringLiteral("Valeur hors limites"); }

} // namespace orv::courrier
