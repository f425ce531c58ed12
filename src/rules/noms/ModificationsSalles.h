#pragma once
// The checks before a room changes its number of rooms or its capacity, on the open base:
// the change goes to the resource service only when the room rules allow it, otherwise the
// user is told why (nothing is said for a resource that is not a room).
//
//   if (VerifierNombreSallesDeSalle(salle, 3) < 5) ...   // sent
//
// Threads: the user-interface thread only.

#include <cstdint>

namespace orv {

// The verdict of the room rules (business/ressources: 0 to 4 allowed and sent, 5 to 10 refused,
// the reason shown except for 6).
int32_t VerifierNombreSallesDeSalle(uint32_t ASalle, uint32_t ANombreSalles);
// The same check for an edit that must know the outcome: true only when the room rules allowed
// the change and the service stored it (a refusal of the service is not a success).
bool ModifierNombreSallesAvecControle(uint32_t ASalle, uint32_t ANombreSalles);
// A room in a room group may not hold fewer than its group; true when the change was sent and
// accepted.
bool VerifierCapaciteSalle(uint32_t ASalle, uint32_t ACapacite);

} // namespace orv
