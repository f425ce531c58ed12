/*
 * Builds the French texts of two web-parameter errors, the second quoting the name of the node
 * that was not found.
 */
#pragma once
// Messages of the mail-merge model.

#include <QString>

namespace orv::publipostage {

inline QString MsgValeurHttpVide() { return QStringLiteral("Une valeur vide ne peut être écrite que dans un texte."); }
inline QString MsgNoeudHttpAbsent(const QString& ANom)
{
    return QStringLiteral("Le paramètre de publication \"%1\" n'existe pas dans la base.").arg(ANom);
}

} // namespace orv::publipostage
