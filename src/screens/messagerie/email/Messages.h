/*
 * Gives the window's wording through small functions, most of which look their key up with Txt_ at
 * each call, so the text follows the translations loaded at that moment.
 */
#pragma once
// The e-mail window's own texts, and the keys of those it takes from the translation base.

#include "runtime/traduction/Dictionnaire.h"

#include <QString>

namespace orv::email {

inline QString TxtConfirmezEnvoi() { return Txt_(u"EcrEnvoiMessAlerteConfirmezEnvoi"); }
inline QString TxtPasObjet() { return Txt_(u"EcrEnvoiMessAlertePasObjet"); }
inline QString TxtNePlusAfficher() { return Txt_(u"EcrEnvoiMessAlerteNeplusAfficherMess"); }
inline QString TxtEnvoiEmail() { return Txt_(u"SupEnvoiEmailEnvoiEmail"); }
inline QString TxtResponsablesDeSalle() { return Txt_(u"SupImpressionEmailResponsablesDeSalle"); }
inline QString TxtEquipePedagogique() { return Txt_(u"SupImpressionEmailEquipePedagogique"); }
inline QString TxtEnseignants() { return Txt_(u"SupConstEnseignants1"); }
// Fixed French text, as for the parents below: loading other translations does not change it.
inline QString TxtUtilisateurs() { return QStringLiteral("Utilisateur(s)"); }
inline QString TxtParents() { return QStringLiteral("Parent(s)"); }
inline QString TxtEtudiants() { return Txt_(u"SupImpressionEmailEtudiants"); }

} // namespace orv::email
