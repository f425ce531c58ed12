/*
 * Declares the titles, column headings and e-mail texts of these prints, numbered 67951 to 67968,
 * each with its French text. The statement lists load them by LoadResString when a title is asked
 * for or a column is measured. DeclarerResourceStringsRelevesAbsences lists them one by one and
 * has to be kept in step with this file. The absence title takes two plain %s, filled in order
 * with the start and end dates, so a translation must keep the start first.
 */
#pragma once
// The texts of the absence statements and of the missed-courses print: resource strings, so that the current language replaces
// them.

#include "runtime/traduction/ResourceString.h"

namespace orv {

// "Tous" and "Obligatoire" each appear under two numbers, one for the absences and one for the
// subjects, so that each table can be translated apart.
ORV_RESOURCESTRING(SupImprimableAbsenceReleve_RS_ColDateHeure, 67951, "Date et heure")
ORV_RESOURCESTRING(SupImprimableAbsenceReleve_RS_ColTousLesCours, 67952, "Tous")
ORV_RESOURCESTRING(SupImprimableAbsenceReleve_RS_ColCoursObligatoire, 67953, "Obligatoire")
ORV_RESOURCESTRING(SupImprimableAbsenceReleve_RS_ColJustifie, 67954, "Justifiée")
ORV_RESOURCESTRING(SupImprimableAbsenceReleve_RS_ColMatiere, 67955, "Matière")
ORV_RESOURCESTRING(SupImprimableAbsenceReleve_RS_ColTousPeriode, 67956, "Tous")
ORV_RESOURCESTRING(SupImprimableAbsenceReleve_RS_ColObligPeriode, 67957, "Obligatoire")
ORV_RESOURCESTRING(SupImprimableAbsenceReleve_RS_TitreAbsence, 67958, "Absences du %s au %s")
ORV_RESOURCESTRING(SupImprimableAbsenceReleve_RS_AucuneAbsence, 67959, "Aucune absence.")
ORV_RESOURCESTRING(SupImprimableAbsenceReleve_RS_TitreDetailMatiere, 67960, "Détail des matières")
ORV_RESOURCESTRING(EcrImpAbsenceReleve_RS_TitreEmailReleveAbs, 67961, "Votre relevé d'absence.")
ORV_RESOURCESTRING(EcrImpAbsenceReleve_RS_IntroductionEmailReleveAbs, 67962, "Veuillez trouver votre relevé d'absence.")
ORV_RESOURCESTRING(EcrImpAbsenceReleve_RS_TitrEmailRespReleveAbs, 67963, "Le relevé d'absence de")
ORV_RESOURCESTRING(EcrImpAbsenceReleve_RS_IntroductionEmailRespReleveAbs, 67964, "Veuillez trouver le relevé d'absence de")
ORV_RESOURCESTRING(EcrImpAbsenceReleve_RS_TitreFenetre, 67965, "Impression des relevés d'absence")
ORV_RESOURCESTRING(EcrImpAbsenceReleve_RS_TitrePage, 67966, "Relevé d'absences")
ORV_RESOURCESTRING(EcrImpCoursManques_RS_TitreFenetre, 67967, "Impression de la liste des cours manqués par")
ORV_RESOURCESTRING(EcrImpCoursManques_RS_TitrePage, 67968, "Liste des cours manqués des étudiants")

void DeclarerResourceStringsRelevesAbsences();

} // namespace orv
