#pragma once
// The texts of the week-set panel: the default labels of its predefined sets, its buttons and
// the commands of a row's popup menu.

#include <QString>

namespace orv::domaine {

inline QString MsgPlein() { return QStringLiteral("Plein"); }
inline QString MsgVide() { return QStringLiteral("Vide"); }
// %1: the period's number, 1 to 5.
inline QString MsgPeriode() { return QStringLiteral("Période %1"); }
inline QString MsgCalendrier() { return QStringLiteral("Calendrier"); }
inline QString MsgValider() { return QStringLiteral("Valider"); }
inline QString MsgAnnuler() { return QStringLiteral("Annuler"); }
inline QString MsgAffecter() { return QStringLiteral("Affecter"); }
inline QString MsgAjouterLaPeriode() { return QStringLiteral("Ajouter la période"); }
inline QString MsgEnleverLaPeriode() { return QStringLiteral("Enlever la période"); }
inline QString MsgRemplir() { return QStringLiteral("Remplir"); }
inline QString MsgVider() { return QStringLiteral("Vider"); }
// %1: 2, 3 or 4.
inline QString MsgUneSemaineSurN() { return QStringLiteral("1 semaine sur %1"); }
inline QString MsgAujourdhui() { return QStringLiteral("Aujourd'hui"); }
inline QString MsgAjusterEnFonctionDu() { return QStringLiteral("Ajuster en fonction du"); }

} // namespace orv::domaine
