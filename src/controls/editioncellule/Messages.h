#pragma once
// The texts the in-place editors show.

#include <QString>

namespace orv::editioncellule {

inline QString MsgSaisieIncorrecte() { return QStringLiteral("Saisie incorrecte"); }
// %1 and %2: the bounds.
inline QString MsgBornesNombre() { return QStringLiteral("Le nombre saisi doit être compris entre %1 et %2."); }

// %1 and %2: the bounds, written as durations are typed. Two spaces stand after "entre".
inline QString MsgBornesDuree() { return QStringLiteral("La durée doit être comprise entre  %1 et %2."); }

} // namespace orv::editioncellule
