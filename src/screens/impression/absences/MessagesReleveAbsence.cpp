/*
 * Hands the texts of the absence statements and of the missed-courses print to the process's
 * resource strings, as one step of this module's start-up.
 */
#include "screens/impression/absences/MessagesReleveAbsence.h"

#include "runtime/traduction/ModulesProcessus.h"

namespace orv {

void DeclarerResourceStringsRelevesAbsences()
{
    // The list takes the addresses of the string objects, not their texts, and names all 18
    // entries of MessagesReleveAbsence.h; one added there must be added here too, or this call
    // does not declare it.
    TModulesProcessus::DeclarerResourceStrings(
        {&SupImprimableAbsenceReleve_RS_ColDateHeure, &SupImprimableAbsenceReleve_RS_ColTousLesCours,
         &SupImprimableAbsenceReleve_RS_ColCoursObligatoire, &SupImprimableAbsenceReleve_RS_ColJustifie,
         &SupImprimableAbsenceReleve_RS_ColMatiere, &SupImprimableAbsenceReleve_RS_ColTousPeriode,
         &SupImprimableAbsenceReleve_RS_ColObligPeriode, &SupImprimableAbsenceReleve_RS_TitreAbsence,
         &SupImprimableAbsenceReleve_RS_AucuneAbsence, &SupImprimableAbsenceReleve_RS_TitreDetailMatiere,
         &EcrImpAbsenceReleve_RS_TitreEmailReleveAbs, &EcrImpAbsenceReleve_RS_IntroductionEmailReleveAbs,
         &EcrImpAbsenceReleve_RS_TitrEmailRespReleveAbs, &EcrImpAbsenceReleve_RS_IntroductionEmailRespReleveAbs,
         &EcrImpAbsenceReleve_RS_TitreFenetre, &EcrImpAbsenceReleve_RS_TitrePage,
         &EcrImpCoursManques_RS_TitreFenetre, &EcrImpCoursManques_RS_TitrePage});
}

} // namespace orv
