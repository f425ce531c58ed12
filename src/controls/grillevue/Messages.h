/*
 * Inline functions return the user-visible wording as QString, so the header can be included in
 * several sources; those with parameters insert a class name, a message or a number.
 */
#pragma once
// The texts of the grid view's own menus and windows.

#include <QString>

#include <cstdint>

namespace orv::grillevue {

inline QString MsgTracePourDebug() { return QStringLiteral("Trace pour debug"); }
inline QString MsgTraceDepuis(const QString& AMessage, const QString& AClasse)
{
    // Both values go in through one arg call, which replaces the markers in a single pass. Chained
    // calls would also substitute a %2 that happened to stand inside AMessage.
    return QStringLiteral("%1 (tracé depuis %2)").arg(AMessage, AClasse);
}
inline QString MsgDevelopperOnglets() { return QStringLiteral("développer onglets"); }
inline QString MsgTitreFicheDeveloppement() { return QStringLiteral("Debug"); }
inline QString MsgCoursModifie()
{
    return QStringLiteral("Un des cours a été modifié.\nFermez et rouvrez la fenêtre de détail afin de le mettre à jour.");
}

inline QString MsgOngletsSansVueDeveloppee(const QString& AClasse)
{
    return QStringLiteral("%1 n'a pas été prévu pour permettre la vue développée de ses onglets").arg(AClasse);
}
inline QString MsgClasseVueOngletsInvalide()
{
    return QStringLiteral("TInfoGrille.GetClasseInfoGrilleVueOnglets dérivé mais retourne un type invalide");
}
inline QString MsgCoursNonClonable()
{
    return QStringLiteral("TInfoCours.Cloner doit être dérivé pour permettre la vue développée des onglets");
}
inline QString MsgTexteLongOnglet(int32_t ANumero) { return QStringLiteral("Onglet %1").arg(ANumero); }

} // namespace orv::grillevue
