#pragma once
// The walk over the current resource and its related resources (ParcourirRessourceEtRessources-
// Apparentees) for the course sheet's rubrics: the callback receives the walk's datum and the
// rubric the walk was started for, so that the sheet fills one rubric from a resource together
// with its related resources. The same rules hold: each resource reached through a linked-
// resource walk is visited once, the resource cursor stands on each resource during its call and
// is put back, a callback answering true stops the walk, and a callback may start another walk.
//
// Threads: the user-interface thread only.

#include <cstdint>
#include <functional>

namespace orv {

class TBaseXiOV;

class TRubrique;

using TMethodeParcoursRubrique = std::function<bool(void* AObjet, TRubrique* ARubrique)>;

// True when a call answered true; an empty callback never stops.
bool ParcourirRessourceEtRessourcesApparenteesPourRubrique(TBaseXiOV& ABase, bool AAvecParties, bool AElargir,
                                                          const TMethodeParcoursRubrique& AMethode, void* AObjet,
                                                          TRubrique* ARubrique);

} // namespace orv
