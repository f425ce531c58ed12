/*
 * Gives the selection boxes' French captions as inline functions, so that several sources can
 * include the header without duplicate definitions; MsgCumulPar ends with a space, ready for text
 * to follow.
 */
#pragma once
// The texts the selection boxes show.

#include <QString>

namespace orv::selection {

inline QString MsgChoix() { return QStringLiteral("Choix"); }
inline QString MsgAnnuler() { return QStringLiteral("Annuler"); }
inline QString MsgValider() { return QStringLiteral("Valider"); }
inline QString MsgNouveau() { return QStringLiteral("Nouveau"); }
inline QString MsgCumulPar() { return QStringLiteral("Cumul par : "); }
inline QString MsgFermer() { return QStringLiteral("Fermer"); }
inline QString MsgUniquementExtraits() { return QStringLiteral("Uniquement les extraits"); }

} // namespace orv::selection
