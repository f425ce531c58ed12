#pragma once
// Which courses give attendance sheets, and the lessons of one course: a parent course, an
// unplaced one and, when only compulsory calls are asked, a course without one never give a
// sheet; on a chosen date a course counts when it starts in the options' time slot, or when it
// ends in it too with the starting box off; a course over a set of weeks gives one lesson a week
// it is taught in, in week order.
//
//   if (CoursImprimable(cours, o.FCoursAvecAppel) && CoursDansLeCreneau(cours, o)) ...
//   auto seances = SeancesDuCours(12, cours, domaineAffichage, semainesAnnee, o.FCoursAvecAppel);

#include "screens/impression/absences/SeanceFeuillePresence.h"

#include <cstdint>
#include <vector>

namespace orv {

class TOptionsFeuillePresence;
struct TypeCours;

bool CoursImprimable(const TypeCours& ACours, bool AAvecAppel);
// Within the slot from FPlaceDebut to FPlaceFin (the place that starts when the slot ends).
bool CoursDansLeCreneau(const TypeCours& ACours, const TOptionsFeuillePresence& AOptions);
// The course's weeks among ASemaines and the year's, one lesson each; none for a course that
// gives no sheet.
std::vector<TSeanceFeuillePresence> SeancesDuCours(uint32_t ANumeroCours, const TypeCours& ACours,
                                                   const TypeDomaine& ASemaines, const TypeDomaine& ASemainesAnnee,
                                                   bool AAvecAppel);

} // namespace orv
