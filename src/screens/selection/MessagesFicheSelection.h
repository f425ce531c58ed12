#pragma once
// Texts of the selection dialog that are shown as they stand (the others are translation keys).

#include <QString>

namespace orv::dialogues {

inline QString MsgSelectionner() { return QStringLiteral("Sélectionner"); }
inline QString MsgValider() { return QStringLiteral("Valider"); }
inline QString MsgAnnuler() { return QStringLiteral("Annuler"); }
inline QString MsgNouveau() { return QStringLiteral("Nouveau"); }
inline QString MsgTrierPar() { return QStringLiteral("Trier par :"); }
inline QString MsgUniquement() { return QStringLiteral("Uniquement"); }
inline QString MsgUniquementExtraits() { return QStringLiteral("Uniquement les extraits"); }
inline QString MsgLibreSurToutePeriode() { return QStringLiteral("Libre sur toute la période"); }
inline QString MsgPartiellementLibre() { return QStringLiteral("Partiellement libre sur la période"); }

} // namespace orv::dialogues
