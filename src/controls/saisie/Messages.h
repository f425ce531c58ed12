#pragma once
// The captions of the edits' own context menu and of the memo form.

#include <QString>

namespace orv::saisie {

inline QString MsgAnnuler() { return QStringLiteral("Annuler"); }
inline QString MsgCouper() { return QStringLiteral("Couper"); }
inline QString MsgCopier() { return QStringLiteral("Copier"); }
inline QString MsgColler() { return QStringLiteral("Coller"); }
inline QString MsgSupprimer() { return QStringLiteral("Supprimer"); }
inline QString MsgSelectionnerTout() { return QStringLiteral("Sélectionner tout"); }


// The memo form.
inline QString MsgMemo() { return QStringLiteral("Mémo"); }
inline QString MsgLibelleMemo() { return QStringLiteral("Mémo :"); }
inline QString MsgValider() { return QStringLiteral("Valider"); }
inline QString MsgAideRetourChariot() { return QStringLiteral("Pour insérer un retour à la ligne taper Shift + Entrée"); }

} // namespace orv::saisie
