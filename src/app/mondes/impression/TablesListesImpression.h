#pragma once
// The row tables the printing reads a list from (ITableListeImp): the program makes the screen's
// row table of the list asked (teachers, promotions, rooms, groups, students, parents, courses,
// modules, cursus, student absences, absence grid) with the sort, extraction and grouping asked,
// over contexts of its own that never write the user's settings (a grouped table has every
// rubric unfolded, so that each item has its row), and frees table and contexts together.
//
//   Possede<ITableListeImp> t = CreerTableListeImpression(base, parametres, demande);
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"

#include <memory>

namespace orv {

class ITableListeImp;
class TBaseXiOV;
class TParametresUtilisateur;
struct TDemandeTableImp;

// Both outlive the table.
[[nodiscard]] Possede<ITableListeImp> CreerTableListeImpression(TBaseXiOV& ABase, TParametresUtilisateur& AParametres,
                                                                const TDemandeTableImp& ADemande);

} // namespace orv
