#pragma once
// Texts of the users base: the labels of the user operations given as texts rather than keys.

#include <QString>

namespace orv::utilisateursbase {

inline QString MsgOperationAppelOblig() { return QStringLiteral("Modification Prés. Oblig."); }
inline QString MsgOperationCursusAssocies() { return QStringLiteral("Modification des cursus associés"); }
inline QString MsgOperationFusion() { return QStringLiteral("Fusion du cours sous un cours père"); }
inline QString MsgOperationFamille() { return QStringLiteral("Modification de la famille"); }

} // namespace orv::utilisateursbase
