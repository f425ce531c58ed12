#pragma once
// Related resources: a course that occupies a class occupies its parts, one that occupies a part
// occupies its class at that moment, a group stands for its members, a room belongs to a room
// group. The solver widens a resource to these before looking for conflicting courses; screens
// walk a resource and its related resources, each once.
//
// Lives with the business rules because the resource rules call it.
// Threads: the user-interface thread only.

#include "business/parcours/DelegueParcours.h"

#include <cstdint>
#include <vector>

namespace orv {

class TBaseXiOV;

// Options of RessourcesApparentees (a byte of flags).
enum : uint8_t
{
    // The parts: for a group the related resources of each of its parts, for a part its parts.
    AvecParties = 1,
    // The parts of a class (or of a part) also take the parts linked outside the class.
    ElargirAuxPartiesLieesHorsDiplome = 2,
    // A room of a room group: the group and all its rooms instead of the room alone.
    AvecGroupeDeLaSalle = 4,
    // A room group: also its rooms.
    AvecSallesDuGroupe = 8,
};

// The resources related to the resource, in this order, repeats kept (empty when it does not
// exist): a teacher itself; a group itself, then with AvecParties the related resources of each
// of its parts; a class itself and its parts; a room group itself (and its rooms with
// AvecSallesDuGroupe); a room of a group with AvecGroupeDeLaSalle the group and its rooms,
// otherwise the room; a part its classes, then with AvecParties its parts, without it itself.
std::vector<uint32_t> RessourcesApparentees(TBaseXiOV& ABase, uint32_t ANumeroRessource, uint8_t AOptions);
std::vector<uint32_t> RessourcesApparenteesSelon(TBaseXiOV& ABase, uint32_t ANumeroRessource, bool AAvecParties,
                                                 bool AElargir);
// For a class, the class and its parts; otherwise the classes holding the resource, then its parts.
std::vector<uint32_t> RessourcesDePartie(TBaseXiOV& ABase, uint32_t ANumeroRessource, bool AElargir);

// Walks the current resource and its related resources, the resource cursor on each, until a
// call answers true (the result is then true). Each walk keeps its own set of visited resources:
// a resource reached through a linked-resource walk is visited once, and a callback may start
// another walk. The resource cursor is put back.
bool ParcourirRessourceEtRessourcesApparentees(TBaseXiOV& ABase, bool AAvecParties, bool AElargir,
                                               const TMethodeParcours& AMethode,
                                              void* AObjet);

} // namespace orv
