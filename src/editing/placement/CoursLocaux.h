#pragma once
// Local courses: courses and course-resource relations that live only in the in-memory tables of
// the client (Persistance epLocale), never written to the base file nor sent to the services.
// The course grids make one for a block the user draws by hand, or a local copy of a course
// while it is dragged with a resource being replaced, and delete them afterwards.
//
//   uint32_t cours = 0;
//   if (CreerCoursLocal(base, matiere, 2, semaines, cours, {prof, classe})) ...
//   SupprimerCoursLocal(base, cours);
//
// Local articles take the first free negative ident (−1, −2, …, stored as the unsigned value),
// so that they never meet the stored articles, whose idents are positive. A local course on a
// group also holds one relation per member of the group.
//
// Threads: the user-interface thread only.

#include "values/temps/Domaine.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace orv {

class TBaseXiOV;

// Creates the course and its relations; false, with nothing left behind, when a part fails.
bool CreerCoursLocal(TBaseXiOV& ABase, uint32_t ANumeroMatiere, uint32_t ADuree, const TypeDomaine& ADomaine,
                     uint32_t& ANumeroCours, const std::vector<uint32_t>& ARessources);
// A local copy of a stored course on the weeks, with copies of its relations when asked; the
// course table's cursor is left on the copy.
bool CopierCoursLocal(TBaseXiOV& ABase, uint32_t ANumeroCours, const TypeDomaine& ADomaine, bool AAvecRelations,
                      uint32_t& ANumeroCopie);
// A local relation of the course to the resource; 0 when either does not exist.
uint32_t CreerRelationLocale(TBaseXiOV& ABase, uint32_t ANumeroCours, uint32_t ANumeroRessource,
                             const TypeDomaine& ADomaine);
// Deletes a local course and its local relations; false for a stored or missing course, which
// is left as it was.
bool SupprimerCoursLocal(TBaseXiOV& ABase, uint32_t ANumeroCours);

} // namespace orv
