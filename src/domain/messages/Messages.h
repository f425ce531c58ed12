#pragma once
// Messages of the message templates and sent letters.

#include <QString>

namespace orv::messages {

// Conversion of an enumeration value to the integer a row stores.
inline QString MsgPasUnEnumere() { return QStringLiteral("AValeur doit être un énuméré ou un ensemble"); }
inline QString MsgValeurHorsLimites() { return QStringLiteral("Valeur hors limites"); }

} // namespace orv::messages
