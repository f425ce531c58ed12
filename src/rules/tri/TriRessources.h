#pragma once
// The sorts of the teacher, class, group and room lists: each fills the four sort values of
// every row of its kind in the resource-relation table from the key of the chosen column
// (ClesTriRessources.h), so that the table's display index orders the list. The rows of a kind
// are those whose first resource is of the kind.
//
//   teachers  key of the teacher, its rank by name, first name and code
//   classes   key of the class, its code rank; for a part's row, the part's partition rank (an
//             option after every partition) and the key of the part: parts stay under their
//             class, TDs before options
//   groups    key of the group, its name rank
//   rooms     a room of a room group: the group's key, then its own; another room: its key
//   (unused values: CleTriVide)
//
// Equal values leave the display index's later fields (the names) to order the rows.
//
//   TContexteCleTri c(base, parametres, &cfa);
//   TrierSalles(c, TypeColonneSalle::ColSalleCode);
//
// Threads: the user-interface thread only.

#include "users/parametres/ColonnesListesRessources.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace orv {

class TContexteCleTri;

void TrierProfs(TContexteCleTri& AContexte, TypeColonneProf AColonne);
// ALibelleLong gives the long label of a class, TD or option (the long-label column only); by
// default the base's own labels.
void TrierClasses(TContexteCleTri& AContexte, TypeColonneClasse AColonne,
                  const std::function<QString(uint32_t)>& ALibelleLong = {});
void TrierGroupes(TContexteCleTri& AContexte, TypeColonneGroupe AColonne);
// ALibelleLong: the same for rooms.
void TrierSalles(TContexteCleTri& AContexte, TypeColonneSalle AColonne,
                 const std::function<QString(uint32_t)>& ALibelleLong = {});

} // namespace orv
