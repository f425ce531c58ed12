#pragma once
// The texts of the iCalendar export: resource strings, so that the current language replaces
// them, and the translation keys of the event and description texts.

#include "runtime/traduction/ResourceString.h"

namespace orv {

ORV_RESOURCESTRING(ExportIcal_RS_ProgressionEtudiants, 63700,
                   "Export des emplois du temps des étudiants au format iCal en cours")
ORV_RESOURCESTRING(ExportIcal_RS_ProgressionEnseignants, 63701,
                   "Export des emplois du temps des enseignants au format iCal en cours")
ORV_RESOURCESTRING(ExportIcal_RS_ProgressionPromotions, 63702,
                   "Export des emplois du temps des promotions au format iCal en cours")
ORV_RESOURCESTRING(ExportIcal_RS_ProgressionSalles, 63703,
                   "Export des emplois du temps des salles au format iCal en cours")
// The language code written in the LANGUAGE parameter of the texts.
ORV_RESOURCESTRING(ExportIcal_RS_Langue, 63704, "fr")
// %1: the time as the user reads it, %2: the time zone.
ORV_RESOURCESTRING(FuseauHoraire_RS_HeureInvalide, 63705,
                   "L'heure %1 n'est pas valide ou est ambigüe dans le fuseau horaire \"%2\".")
// %1: the hour label of the base that cannot be read as a time of day.
ORV_RESOURCESTRING(ExportIcal_RS_LibelleHeureIllisible, 63706,
                   "Le libellé horaire \"%1\" ne peut pas être lu comme une heure : l'export au format iCal est interrompu.")
// The title of the journal entry of an automatic export.
ORV_RESOURCESTRING(ExportIcal_RS_TitreJournal, 63707, "Export des emplois du temps au format ical")

// Above the calendars that could not be written, one a line with its reason.
ORV_RESOURCESTRING(ExportIcal_RS_CalendriersNonEcrits, 63711, "Ces calendriers n'ont pas pu être écrits :")

// %1: the folder of an automatic export.
ORV_RESOURCESTRING(ExportIcal_RS_DossierImpossible, 63709,
                   "Le dossier \"%1\" n'existe pas et n'a pas pu être créé.")

// The summary of a course event that has neither subject nor names to show.
ORV_RESOURCESTRING(ExportIcal_RS_CoursSansIntitule, 63710, "Cours")

void DeclarerResourceStringsExportIcal();

} // namespace orv
