#pragma once
// Values of the course list read one course at a time: the site of a course (its own, or the one
// its rooms bring, written between chevrons), the user group owning a course, the subject of the
// current course.
//
//   TexteSiteCours(ctx, cours);   // "Nord", or "<<101 (Nord)>>" when the rooms bring it
//
// A course that does not exist reads empty. The course cursor is put back.
// Threads: the user-interface thread only.

#include "operations/cours/ContexteOperationsCours.h"

#include <QString>

#include <cstdint>

namespace orv {

class TBaseXiOV;

QString TexteSiteCours(const TContexteOperationsCours& AContexte, uint32_t ACours);
// Empty without owner, or when the owner has no group.
QString NomGroupeProprietaireCours(TBaseXiOV& ABase, uint32_t ACours);
// Empty when the subject is none (0) or the blank subject (1).
QString TexteMatiereCoursCourant(const TContexteOperationsCours& AContexte);

} // namespace orv
