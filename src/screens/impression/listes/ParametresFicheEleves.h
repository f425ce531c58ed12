#pragma once
// What the two dialogs printing the students of resources (promotions, groups) share: the
// print parameters of their rows (the layout chosen, the date and family of the students'
// display, the sort of the students' list and the columns printed). Each dialog adds its
// differences only.
//
//   TParametresImpressionDiplomeEleve p = ParametresFicheEleves(monde, true, true, 60, imprimee);
//
// Threads: the user-interface thread only.

#include "screens/impression/listes/TableImpressionDiplomeEleve.h"

#include <QString>

#include <functional>

namespace orv {

class IMondeImpressionDiplomeEleve;

// The rows' parameters: the layout, at least one line a page, the students' display's date,
// the world's family settings and the students' list sort (name then first name where none is
// set); the columns visible are those AColonneImprimee tells by name.
TParametresImpressionDiplomeEleve ParametresFicheEleves(IMondeImpressionDiplomeEleve& AMonde, bool AUneListeParRessource,
                                                        bool AUneListeParPage, int32_t ALignesParPage,
                                                        const std::function<bool(const QString&)>& AColonneImprimee);

} // namespace orv
