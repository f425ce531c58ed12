#pragma once
// Which courses the course list prints, and which of a family's values each line shows: the
// courses of the data choice whose state is printed, a child's parent brought in before it
// (whatever the parent's state) so that a child never prints without its family line; a value
// all the children of a parent share is printed once, on the parent's line, another on each
// child's line.
//
//   auto cours = ChoisirCoursImprimes(donnees, options.EtatsCoursImprimes, etat, pere);
//   if (ValeurSurLaLigne(ligne.Cours, tousLesFilsPartagent)) RemplirSite(ligne);
//
// Threads: any.

#include "screens/impression/listecours/LignesImpressionCours.h"
#include "screens/impression/listecours/OptionsImpCoursListe.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

// AEtat answers a course's state, APere its parent (0 for a course without parent).
std::vector<uint32_t> ChoisirCoursImprimes(const std::vector<uint32_t>& ACours,
                                           const TOptionsImpCoursListe::TypeEtats& AEtats,
                                           const std::function<TypeEtatCours(uint32_t)>& AEtat,
                                           const std::function<uint32_t(uint32_t)>& APere);

// A value on a parent's line when all its children share it, on a child's line when they do
// not, always on a simple course's.
bool ValeurSurLaLigne(TypeFamilleLigneCours AFamille, bool ATousLesFilsPartagent);

} // namespace orv
