#pragma once
// What the program's worlds read of a list's entry (InfosListes): the rows selected in the list
// display that shows the list, when one does and has a selection, else the selection published
// for the list; and those rows as numbers, the entry's current element when none is selected.
//
//   std::vector<uint32_t> eleves = NumerosSelectionnesOuCourant(InfosListes()[size_t(TypeGenreListe::GL_Eleve)]);

#include "users/parametres/InfosListes.h"

#include <cstdint>
#include <vector>

namespace orv {

TEMPLATE_ENSEMBLE<uint32_t> SelectionDeLEntree(const TypeInfosListe& AEntree);
std::vector<uint32_t> NumerosSelectionnesOuCourant(const TypeInfosListe& AEntree);

} // namespace orv
