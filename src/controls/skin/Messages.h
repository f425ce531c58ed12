/*
 * Supplies the skin manager's error texts, each from an inline function returning a compile-time
 * string, so that a wording is changed here and not where the error is raised.
 */
#pragma once
// The messages of the skin manager.

#include <QString>

namespace orv::skin {

inline QString MsgFichierSkinAbsent() { return QStringLiteral("Le fichier de skin n'est pas installé !"); }
inline QString MsgArgumentHorsLimites() { return QStringLiteral("Argument hors limites"); }
inline QString MsgElementIntrouvable() { return QStringLiteral("Elément introuvable"); }
inline QString MsgInterfaceNonSupportee() { return QStringLiteral("Interface non supportée"); }
inline QString MsgPasUneFiche() { return QStringLiteral("Transtypage de classe incorrect : une fiche est attendue"); }

} // namespace orv::skin
