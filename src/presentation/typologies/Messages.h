/*
 * Ties each message identifier to a number and a French text, which LoadResString fetches. Markers
 * are filled by position through Format, so their number, kind and order must match the arguments
 * at the call.
 */
#pragma once
// The texts of the course-type rules that are the program's own resource strings.

#include "runtime/traduction/ResourceString.h"

namespace orv {

// %s takes one of the two presence wordings below; each %d/%d takes the count left unchanged, then
// the total.
ORV_RESOURCESTRING(TypologiesCours_RS_ReporterSurCoursDuType, 64960,
                   "Voulez-vous reporter le statut \"%s\" sur tous les cours de ce type ?")
ORV_RESOURCESTRING(TypologiesCours_RS_ReporterSurCoursDesTypes, 64961,
                   "Voulez-vous reporter le statut \"%s\" sur tous les cours des types modifiés ?")
ORV_RESOURCESTRING(TypologiesCours_RS_PresenceObligatoire, 64962, "présence obligatoire")
ORV_RESOURCESTRING(TypologiesCours_RS_PresenceNonObligatoire, 64963, "présence non obligatoire")
ORV_RESOURCESTRING(TypologiesCours_RS_TypesNonModifies, 64964, "%d/%d types n'ont pas pu être modifiés.")
ORV_RESOURCESTRING(TypologiesCours_RS_NonRenseigne, 64965, "Non renseigné")
ORV_RESOURCESTRING(TypologiesCours_RS_Oui, 64966, "Oui")
ORV_RESOURCESTRING(TypologiesCours_RS_Non, 64967, "Non")
ORV_RESOURCESTRING(TypologiesCours_RS_CoursNonModifies, 64968, "%d/%d cours n'ont pas pu être modifiés.")

} // namespace orv
