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
//
// Visibility, preferred diplomas and the common columns:
// - **Visibility (`screens/listes/visibilite`).** The courses' derived flag `EstVisualisable`, the
//   main menu's data-filtering commands and the list-reduction screen's owner preferences read and
//   write the user's visibility tables handed in a `TContexteVisibilite` (resources and course
//   templates through `TVisibilites`, students, subjects and cursus through `TVisibiliteElements`; a
//   table left null counts as "everything visible"), with the data filter, the user's weeks and the
//   redraw of the display as functions. The routines work by course number and move no table cursor.
//   A family of courses is computed once from its parent (a child whose parent record is missing
//   stands alone). Modules keep no visibility table yet: their tests answer no and their changes do
//   nothing. The program builds the context over the open base with `ContexteVisibiliteProgramme`
//   (`app/commandesmenus`), for the three menu commands (`ModifierBooleen` of the visibility,
//   `RendreTousVisibles`, then `ActualiserApresVisibilite`) and for the menu state
//   (`EtatMenusDemarrage`: "make visible" needs a hidden element in the selection, "hide" a visible
//   one, "show everything" a hidden element of the list's kind). The start-up recomputes every flag
//   once a base is loaded (`SurBaseChargee`, before the screens show courses); a course created or
//   changed, or one of its resource links, has its family's flag recomputed by
//   `TActionsClientsVisibilite::MettreAJourVisualisableCours` (`app/base`), which writes only a
//   changed flag, so the write's own notice ends there. The list-reduction screen is not built: its
//   closing recompute waits for it.
//
// - **Build cost**: the headers declare the world, the wrappers and the context records with forward
//   declarations; the base, the translation and the list controls stay in the sources. The courses
//   and their resource links are read in place: copying each record took the growth to ×6, and
//   looking up every child's parent again to find the orphans cost another index search per child.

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
