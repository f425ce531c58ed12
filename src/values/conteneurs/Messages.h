#pragma once
// Messages of the value containers, in one place.

#include <QString>

namespace orv::MessagesConteneurs {

// The run-time library's range-check message, raised by indexed reads outside a container.
inline QString VerificationEtendue() { return QStringLiteral("Erreur de vérification d'étendue"); }

} // namespace orv::MessagesConteneurs
