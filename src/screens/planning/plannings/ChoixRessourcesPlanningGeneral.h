#pragma once
// ChoisirRessourcesPlanningGeneral: the selection box of the general planning for one kind of
// resource, run modally on the current skin with its sort labels and its "extracted only" strip.
// The sort and the strip's state are given back in AMemoire whether the box was validated or
// cancelled, so that the next box of that kind opens the same way.
//
//   TMemoireSelecPlanningGeneral memoire{Txt_(u"SupConstNom"), 0, false};
//   std::vector<uint32_t> choisies;
//   if (ChoisirRessourcesPlanningGeneral(contexte, TypeGenreRessource::Professeur, montrees, memoire, choisies))
//       ...
//
// Threads: the user-interface thread only.

#include "screens/planning/plannings/ContenuSelecPlanningGeneral.h"

#include <QString>

#include <cstdint>
#include <set>
#include <vector>

namespace orv {

class TSXSelec;

// The box's title for a kind: teachers, classes ("Diplômes") or rooms; empty otherwise.
QString TitreSelecPlanningGeneral(TypeGenreRessource AGenre);
// Lays a box out for the kind: its sort labels (the remembered one chosen), its columns and its
// number of rows.
void PreparerSelecPlanningGeneral(TSXSelec& ABoite, TBaseXiOV& ABase, TypeGenreRessource AGenre,
                                  const TMemoireSelecPlanningGeneral& AMemoire);

// True, with the chosen resources, when the box was validated.
bool ChoisirRessourcesPlanningGeneral(const TContexteSelecPlanningGeneral& AContexte, TypeGenreRessource AGenre,
                                      const std::set<uint32_t>& ARelationsAffichees, TMemoireSelecPlanningGeneral& AMemoire,
                                      std::vector<uint32_t>& AChoisies);

} // namespace orv
