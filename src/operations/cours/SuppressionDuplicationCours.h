#pragma once
// Deleting and duplicating the courses of the menus. A deletion sends the children of parent
// courses; a single locked course is refused before any question; a course of several weeks is
// deleted on the whole year or on the active weeks, as the user chooses. A duplication sends the
// given courses once one of them passes the duplication check, and marks the new courses
// extracted with their families.
//
//   SupprimerCoursFiche(ctx, ListeCoursFiche(ctx));
//
// Threads: the user-interface thread only.

#include "operations/cours/ContexteOperationsCours.h"

#include <cstdint>

namespace orv {

// True when some course was deleted. A service call that fails counts every course as failed.
bool SupprimerCoursSurDomaine(TContexteOperationsCours& AContexte, const TListeCours& ACours,
                              const TypeDomaine& ADomaine);
// The commands: the refusal, the question, the deletion, the sheet and the extraction refresh.
bool SupprimerCoursFiche(TContexteOperationsCours& AContexte, const TListeCours& ACours);
bool SupprimerSeancesFiche(TContexteOperationsCours& AContexte, const TListeCours& ACours);

// 15 when the course cannot be made current or has no week in common with the processing weeks,
// 16 without the right to create courses, else 0.
uint8_t VerifierDuplicationCours(const TContexteOperationsCours& AContexte, uint32_t ACours);
// True after the user said yes.
bool DupliquerCours(TContexteOperationsCours& AContexte, const TListeCours& ACours);
bool DupliquerCoursFiche(TContexteOperationsCours& AContexte);

} // namespace orv
