#pragma once
// The texts of the iCalendar export dialogs that are the program's own (the others are keys of
// the translation table, read with their French default).

#include "runtime/traduction/ResourceString.h"

namespace orv {

// The kinds of data of the list.
ORV_RESOURCESTRING(ExportIcalDialogues_RS_Enseignants, 64340, "Enseignants")
ORV_RESOURCESTRING(ExportIcalDialogues_RS_Promotion, 64341, "Promotion")
ORV_RESOURCESTRING(ExportIcalDialogues_RS_Salles, 64342, "Salles")
ORV_RESOURCESTRING(ExportIcalDialogues_RS_Etudiants, 64343, "Etudiants")
// The file options.
ORV_RESOURCESTRING(ExportIcalDialogues_RS_DateNomFichier, 64344, "Ajouter la date au nom du fichier")
ORV_RESOURCESTRING(ExportIcalDialogues_RS_DateNomFichierAide, 64345, "Chaque nouvel export n'écrasera pas le précédent")
ORV_RESOURCESTRING(ExportIcalDialogues_RS_NomFichier, 64346, "Nom du fichier")
ORV_RESOURCESTRING(ExportIcalDialogues_RS_NomAvecUID, 64347, "UID - Identifiant")
ORV_RESOURCESTRING(ExportIcalDialogues_RS_NomAvecCleUnique, 64348, "Champs d'identification (nom, code ...)")
ORV_RESOURCESTRING(ExportIcalDialogues_RS_Format, 64349, "Format")
ORV_RESOURCESTRING(ExportIcalDialogues_RS_FuseauWindows, 64350, "Utiliser le fuseau horaire des paramètres Windows")
ORV_RESOURCESTRING(ExportIcalDialogues_RS_SansFuseau, 64351, "Ne pas se référer au fuseau horaire")
ORV_RESOURCESTRING(ExportIcalDialogues_RS_OuvrirDossier, 64352, "Ouvrir le dossier à l'issue de la génération")
// The period.
ORV_RESOURCESTRING(ExportIcalDialogues_RS_Periode, 64353, "Période")
ORV_RESOURCESTRING(ExportIcalDialogues_RS_DefinitionPeriode, 64354, "Définition de la période d'export")
// The manual export.
ORV_RESOURCESTRING(ExportIcalDialogues_RS_TitreExport, 64355, "Export au format iCal")
ORV_RESOURCESTRING(ExportIcalDialogues_RS_Generer, 64356, "Générer")
ORV_RESOURCESTRING(ExportIcalDialogues_RS_IgnorerVide, 64357,
                   "Ne pas générer de fichier au format iCal si l'emploi du temps est vide")
// The automatic export.
ORV_RESOURCESTRING(ExportIcalDialogues_RS_TitreExportAuto, 64358, "Export automatique au format iCal")
ORV_RESOURCESTRING(ExportIcalDialogues_RS_IgnorerVideAuto, 64359, "Ne pas générer d'iCal si l'emploi du temps est vide")
ORV_RESOURCESTRING(ExportIcalDialogues_RS_Tester, 64360, "Tester")
// The caption of the box telling a refusal of the automatic export's settings.
ORV_RESOURCESTRING(ExportIcalDialogues_RS_NonEnregistre, 64361, "Export automatique non enregistré")
// Said when the automatic export's test failed; %1: the reason.
ORV_RESOURCESTRING(ExportIcalDialogues_RS_EchecTest, 64362, "Le test de l'export automatique a échoué : %1")

void DeclarerResourceStringsExportIcalDialogues();

} // namespace orv
