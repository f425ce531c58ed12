/*
 * Defines the texts that the absence, call-management and student tabs show, each under a constant
 * with its own number and French wording. The tab tables and constructors refer to the constants
 * by name, while DeclarerResourceStringsOnglets registers them by address. A string added here
 * therefore needs an entry in that list as well.
 */
#pragma once
// Resource strings of the tabs of the main window (names and hints of the absence screens).

#include "runtime/traduction/ResourceString.h"

namespace orv {

// Numbers run from 63101 to 63117 with no gap or repeat. Onglets_RS_SaisieAbsencesParMois and
// Onglets_RS_CoursPresenceObligatoire each fill both text columns of their display's row, so
// rewording one changes both texts.
ORV_RESOURCESTRING(Onglets_RS_SaisieDesAbsences, 63101, "Saisie des absences")
ORV_RESOURCESTRING(Onglets_RS_Parents, 63102, "Parents")
ORV_RESOURCESTRING(Onglets_RS_GestionDesAppels, 63103, "Gestion des appels")
ORV_RESOURCESTRING(Onglets_RS_SaisieAbsencesParMois, 63104, "Saisie des absences (par mois et par étudiant)")
ORV_RESOURCESTRING(Onglets_RS_FeuilleAppel, 63105, "Feuille d'appel")
ORV_RESOURCESTRING(Onglets_RS_AfficherFeuilleAppel, 63106, "Afficher la feuille d'appel")
ORV_RESOURCESTRING(Onglets_RS_ListeDesAbsences, 63107, "Liste des absences")
ORV_RESOURCESTRING(Onglets_RS_AfficherListeAbsences, 63108, "Afficher la liste des absences des étudiants")
ORV_RESOURCESTRING(Onglets_RS_ListeDesParents, 63109, "Liste des Parents")
ORV_RESOURCESTRING(Onglets_RS_AfficherListeParents, 63110, "Afficher la liste des parents")
ORV_RESOURCESTRING(Onglets_RS_CoursPresenceObligatoire, 63111,
                   "Définir les cours pour lesquels la présence est obligatoire")
ORV_RESOURCESTRING(Onglets_RS_AppelsNonFaits, 63112, "Appels non faits")
ORV_RESOURCESTRING(Onglets_RS_AfficherAppelsNonFaits, 63113, "Afficher la liste des appels non faits")
ORV_RESOURCESTRING(Onglets_RS_ReleveAbsences, 63114, "Relevé d'absences")
ORV_RESOURCESTRING(Onglets_RS_AfficherReleveAbsences, 63115, "Afficher le relevé d'absences")
ORV_RESOURCESTRING(Onglets_RS_CoursManques, 63116, "Cours manqués")
ORV_RESOURCESTRING(Onglets_RS_AfficherCoursManques, 63117, "Afficher les cours manqués")

} // namespace orv
