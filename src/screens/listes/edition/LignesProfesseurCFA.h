#pragma once
// The row events of the apprenticeship teacher lists: the list asks to be positioned on a row
// (the row-access event) or on the next one (the next-row event) before it draws or edits it.
// Both put the resource-relation cursor on the row's relation and the resource cursor on its
// resource, then, when the apprenticeship follow-up is on, let the teacher's totals be computed
// again. Both answer 0, as the list control expects.
//
//   AccederLigneProfesseurCFA(liste, rang, [&] { totaux.Calculer(true); });
//
// Threads: the user-interface thread only.

#include <cstdint>
#include <functional>

namespace orv {

class TBaseXiOV;

class IListeCouranteRessources;

// ARecalculerTotaux runs only when the apprenticeship follow-up is on in the establishment's
// settings (and when given).
int32_t AccederLigneProfesseurCFA(TBaseXiOV& ABase, const IListeCouranteRessources& AListe, uint32_t ARang,
                                  const std::function<void()>& ARecalculerTotaux);
// The row after the one the relation cursor stands on; past the last row the cursors stay.
int32_t AvancerLigneProfesseurCFA(TBaseXiOV& ABase, const IListeCouranteRessources& AListe,
                                  const std::function<void()>& ARecalculerTotaux);

} // namespace orv
