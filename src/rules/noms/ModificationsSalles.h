#pragma once
// The checks before a room changes its number of rooms or its capacity, on the base handed in:
// the change goes to the resource service only when the room rules allow it. Nothing is shown
// here: the answer says why a change did not happen (the room rules' reason, or the service's
// refusal), and the screen that asked tells the user.
//
//   int32_t verdict = 0;
//   if (const TStatut s = ModifierNombreSallesAvecControle(salle, 3, &verdict); !s && !s.Message().isEmpty())
//       monde.Alerter(s.Message(), QString());
//
// Threads: the user-interface thread only.

#include "platform/rtl/Statut.h"

#include <cstdint>

namespace orv {

class TBaseXiOV;

// Success only when the room rules allowed the change and the service stored it. AVerdict
// (when given) receives the verdict of the room rules (business/ressources: 0 to 4 allowed and
// sent, 5 to 10 refused). A refusal of the room rules carries their reason, except for a
// resource that is not a room, whose failure has no text (there is nothing to tell).
TStatut ModifierNombreSallesAvecControle(TBaseXiOV& ABase, uint32_t ASalle, uint32_t ANombreSalles, int32_t* AVerdict = nullptr);
// A room in a room group may not hold fewer than its group; success when the change was sent
// and accepted, else the reason.
TStatut VerifierCapaciteSalle(TBaseXiOV& ABase, uint32_t ASalle, uint32_t ACapacite);

} // namespace orv
