/*
 * Defines the captions of the menus and of the recent-bases dialog, each tying a constant to a
 * number and a French text. Module.cpp passes the address of each constant to the declaration, and
 * FicheNombreBases.cpp loads the last five for its title, labels and buttons.
 */
#pragma once
// Resource strings of the main menus and of the recent-bases dialog.

#include "runtime/traduction/ResourceString.h"

namespace orv {

// A string added here also has to join the list in DeclarerResourceStringsMenus, or that call does
// not declare it. Each number is used once: the menus take 65101 to 65120, the dialog 65150 to
// 65154. The NombreBases and AfficherMenuRouvrir texts are two halves of one sentence, shown on
// two labels one above the other, so a change to either must still read on into the other.
ORV_RESOURCESTRING(EcrMenus_RS_MnuLumerelHeberge, 65101, "LUMEREL hébergé")
ORV_RESOURCESTRING(EcrMenus_RS_ExportManuelLumerelHeberge, 65102, "Export manuel")
ORV_RESOURCESTRING(EcrMenus_RS_ExportAutoLumerelHeberge, 65103, "Export automatique")
ORV_RESOURCESTRING(EcrMenus_RS_MnuImportLDAP, 65104, "Importer depuis un annuaire LDAP")
ORV_RESOURCESTRING(EcrMenus_RS_MnuImportSQL, 65105, "Import SQL depuis une base de données")
ORV_RESOURCESTRING(EcrMenus_RS_MnuExportICAL, 65106, "Export au format iCal")
ORV_RESOURCESTRING(EcrMenus_RS_MnuExportAutomatiqueICAL, 65107, "Export automatisé au format iCal")
ORV_RESOURCESTRING(EcrMenus_RS_MnuExport_eStarSA, 65108, "Export des cours vers e*SA")
ORV_RESOURCESTRING(EcrMenus_RS_AutoriserReceptionSMSOui, 65109, "Autoriser la réception de SMS")
ORV_RESOURCESTRING(EcrMenus_RS_AutoriserReceptionSMSNon, 65110, "Ne pas autoriser la réception de SMS")
ORV_RESOURCESTRING(EcrMenus_RS_EditerIdentifiantConnexion, 65111, "Editer l'identifiant de connexion")
ORV_RESOURCESTRING(EcrMenus_RS_AffecterUneSalleSelonCriteres, 65112, "Affecter une salle selon les critères")
ORV_RESOURCESTRING(EcrMenus_RS_CreerUnCours, 65113, "Créer un cours...")
ORV_RESOURCESTRING(EcrMenus_RS_CreerUnCoursParRessourceSelectionnees, 65114, "Pour chaque ressource sélectionnée")
ORV_RESOURCESTRING(EcrMenus_RS_MODIFIER_APPEL_OBLIG, 65115, "Rendre la présence obligatoire")
ORV_RESOURCESTRING(EcrMenus_RS_MODIFIER_APPEL_NONOBLIG, 65116, "Rendre la présence non obligatoire")
ORV_RESOURCESTRING(EcrMenus_RS_RegrouperSousPere, 65117, "Regrouper les cours sélectionnés")
ORV_RESOURCESTRING(EcrMenus_RS_ReactiverFicheCours, 65118, "Réactiver la fiche cours")
ORV_RESOURCESTRING(EcrMenus_RS_MenuPermuterDeuxCours, 65119, "Permuter les 2 cours ")
ORV_RESOURCESTRING(EcrMenus_RS_MenuPermuterDeuxSeances, 65120, "Permuter les 2 séances ")
ORV_RESOURCESTRING(SXReouvertureBases_RS_Parametrage, 65150, "Paramétrage")
ORV_RESOURCESTRING(SXReouvertureBases_RS_NombreBases, 65151, "Nombre de bases précédemment ouvertes")
ORV_RESOURCESTRING(SXReouvertureBases_RS_AfficherMenuRouvrir, 65152, "à afficher dans le menu rouvrir.")
ORV_RESOURCESTRING(SXReouvertureBases_RS_Valider, 65153, "Valider")
ORV_RESOURCESTRING(SXReouvertureBases_RS_Annuler, 65154, "Annuler")

} // namespace orv
