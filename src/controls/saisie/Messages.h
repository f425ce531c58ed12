#pragma once
// The captions of the edits' own context menu.

#include <QString>

namespace orv::saisie {

inline QString MsgAnnuler() { return QStringLiteral("Annuler"); }
inline QString MsgCouper() { return QStringLiteral("Couper"); }
inline QString MsgCopier() { return QStringLiteral("Copier"); }
inline QString MsgColler() { return QStringLiteral("Coller"); }
inline QString MsgSupprimer() { return QStringLiteral("Supprimer"); }
inline QString MsgSelectionnerTout() { return QStringLiteral("Sélectionner tout"); }

} // namespace orv::saisie
