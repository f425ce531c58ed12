#pragma once
// The default texts of the legend window, used when the translation of a key is missing.

#include <QString>

namespace orv::legende {

inline QString MsgTitre() { return QStringLiteral("Légende"); }
inline QString MsgHintMontrerLegende() { return QStringLiteral("Afficher la légende"); }
inline QString MsgEffectifCalcule()
{
    return QStringLiteral("Le nombre d'étudiants est pris en compte quand l'effectif saisi du diplôme est à zéro.");
}
inline QString MsgEffectifSaisi() { return QStringLiteral("L'effectif saisi du cours est pris en compte."); }

} // namespace orv::legende
