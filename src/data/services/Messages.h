#pragma once
// Messages of the service base classes.

#include <QString>

namespace orv::services {

inline QString MsgContexteIncorrect() { return QStringLiteral("Contexte d'appel incorrect"); }
inline QString MsgAucuneBase() { return QStringLiteral("Le service n'a pas de base"); }

} // namespace orv::services
