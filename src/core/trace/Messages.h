#pragma once
// Messages of the tracing library.

#include <QString>

namespace orv {

inline const QString cMsgErreurEcritureFlux = QStringLiteral("Erreur d'écriture dans le flux");

} // namespace orv
