#pragma once
// The derived flag EstVisualisable of the courses, which the grids and lists test while data
// filtering is on. A course is visualisable when its subject is visible, or when one of its
// resources whose weeks meet the user's weeks is visible (a TD part or an option needs its
// class visible too). A parent and its children share one flag: the family is visualisable as
// soon as one child is. The routines work by course number and move no table cursor.
//
//   ActualiserVisualisableCours(contexte, cours);   // after a change of that course
//   ActualiserApresVisibilite(contexte);            // after a change of visibility
//
// Threads: the user-interface thread only.

#include <cstdint>

namespace orv {

struct TContexteVisibilite;

// The course's own answer (its family not consulted); true with filtering off.
bool EstVisualisableCoursCourant(const TContexteVisibilite& AContexte, uint32_t ACours);
// Stores the flag, and saves the course only when it changes.
void AppliquerVisualisableCoursCourant(const TContexteVisibilite& AContexte, uint32_t ACours, bool AVisualisable);
// A child goes through its parent; a parent is visualisable when one of its children is (the
// parent itself is not tested) and gives its flag to every child; a simple course on its own.
void ActualiserVisualisableCoursCourant(const TContexteVisibilite& AContexte, uint32_t ACours);
// The same for a course given by number; nothing when it does not exist.
void ActualiserVisualisableCours(const TContexteVisibilite& AContexte, uint32_t ACours);
// The visibility of every resource relation, of every student, then the flag of every course.
void RecalculerVisibilites(const TContexteVisibilite& AContexte);
// RecalculerVisibilites, then the redraw of the current display.
void ActualiserApresVisibilite(const TContexteVisibilite& AContexte);

} // namespace orv
