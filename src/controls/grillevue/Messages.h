#pragma once
// The texts of the grid view's own menus and windows.

#include <QString>

namespace orv::grillevue {

inline QString MsgTracePourDebug() { return QStringLiteral("Trace pour debug"); }
inline QString MsgTraceDepuis(const QString& AMessage, const QString& AClasse)
{
    return QStringLiteral("%1 (tracé depuis %2)").arg(AMessage, AClasse);
}
inline QString MsgDevelopperOnglets() { return QStringLiteral("développer onglets"); }
inline QString MsgTitreFicheDeveloppement() { return QStringLiteral("Debug"); }
inline QString MsgCoursModifie()
{
    return QStringLiteral("Un des cours a été modifié.\nFermez et rouvrez la fenêtre de détail afin de le mettre à jour.");
}

} // namespace orv::grillevue
