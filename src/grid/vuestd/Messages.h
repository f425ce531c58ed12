#pragma once
// The texts the standard grid view writes.

#include <QString>

namespace orv::vuestd {

// Tiled across the cells of a public holiday.
inline QString MsgFerie() { return QStringLiteral("Férié"); }

} // namespace orv::vuestd
