#pragma once
// How the identity views tell a change the service refused: once, under "Modification
// impossible", with the service's reason.
//
//   if (ChangementAccepte(FMonde, FMonde.ModifierReceptionSMS(eleve, true)))
//       FMonde.RafraichirAffichageCourant(false);
//
// Threads: the user-interface thread only.

namespace orv {

class TStatut;
struct IMondeIdentitePersonnes;

// Whether AStatut is a success; a failure is told through AMonde's alert.
bool ChangementAccepte(IMondeIdentitePersonnes& AMonde, const TStatut& AStatut);

} // namespace orv
