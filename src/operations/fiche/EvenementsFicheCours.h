#pragma once
// The two process-wide events that carry the refresh after a course operation:
//   TReactualiserSurTraitementCoursEvent  a display says it refreshed itself for the changed
//                                          courses (it sets ASurAffichageConcernee);
//   TCheckAfficherFicheCours              a display asks for the course sheet to be shown again
//                                          (it sets AAfficherFicheCours); the list of courses with
//                                          a mandatory call answers it while it exists.
// Both are made at their first use and outlive the program's static destruction, so a screen
// may still remove its handler while the program ends.
//
//   DonnerEvenementReactualiserSurTraitementCours().Add(
//       TReactualiserSurTraitementCoursEvent::De<&TListe::SurCoursTraites>(this));
//   bool concernee = false;
//   DonnerEvenementReactualiserSurTraitementCours().Invoquer(concernee, cours);
//
// Threads: the user-interface thread only.

#include "core/objet/MulticastEvent.h"

#include <cstdint>
#include <vector>

namespace orv {

ORV_TYPE_EVENEMENT(TReactualiserSurTraitementCoursEvent, bool& /*ASurAffichageConcernee*/,
                   const std::vector<uint32_t>& /*ATableauCours*/)
ORV_TYPE_EVENEMENT(TCheckAfficherFicheCours, bool& /*AAfficherFicheCours*/)

TMulticastEvent<TReactualiserSurTraitementCoursEvent>& DonnerEvenementReactualiserSurTraitementCours();
TMulticastEvent<TCheckAfficherFicheCours>& DonnerEvenementCheckAfficherFicheCours();

} // namespace orv
