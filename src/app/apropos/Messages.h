#pragma once
// The texts of the about box.

#include <QString>

namespace orv::apropos {

inline QString MsgFrancaise() { return QStringLiteral("française"); }
inline QString MsgItalienne() { return QStringLiteral("italienne"); }

} // namespace orv::apropos
