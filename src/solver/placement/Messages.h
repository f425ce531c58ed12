#pragma once
// Texts of the placement library.

#include <QString>

namespace orv::placement {

inline const QString MsgAucuneEvaluationCours =
    QStringLiteral("Aucune évaluation des cours n'est installée pour le placement");

} // namespace orv::placement
