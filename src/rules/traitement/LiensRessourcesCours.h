#pragma once
// The checks the reference-data services run before they link two parts, add a class or a part
// to a group, or remove a part, and the resource side of a course: may the link be made
// without putting students in two courses at once? The codes are the services' (0: allowed):
//
//   TesterLienPartie            1 a genre that takes no part link (a teacher, a group, a room,
//                               a class with a teacher…), 2 a part with its own class or parts
//                               already sharing a group, 3 timetables that collide, 4 a missing
//                               resource or a part linked with itself;
//   TesterAjoutComposanteGroupe 1 not a class, part or option, or not a group, 2 already in the
//                               group (itself, its class or a resource linked to it), 3
//                               timetables that collide, 4 unavailabilities that collide, 5 a
//                               missing resource or a group added to itself.
//
// The linked resources of a resource are those the relation walks reach: a group's members, a
// class's parts (and the parts linked to them), a part itself with the parts linked to it.
//
//   if (TLiensRessourcesCours::TesterLienPartie(base, a, b) != 0) ... refuse
//
// Works on the base handed in; every cursor moved is put back.
// Threads: the user-interface thread only.

#include "values/temps/Domaine.h"

#include <cstdint>
#include <set>

namespace orv {

class TBaseXiOV;

// What TesterLienPartie answers.
enum class TypeCodeLienPartie : uint8_t
{
    Autorise = 0,
    ContexteIncorrect = 1,
    AffiliationIncompatible = 2,
    EmploisDuTempsIncompatibles = 3,
    Erreur = 4,
};

// What TesterAjoutComposanteGroupe answers.
enum class TypeCodeAjoutGroupe : uint8_t
{
    Autorise = 0,
    ContexteIncorrect = 1,
    DejaDansLeGroupe = 2,
    EmploisDuTempsIncompatibles = 3,
    IndisponibilitesIncompatibles = 4,
    Erreur = 5,
};

class TLiensRessourcesCours
{
public:
    TLiensRessourcesCours() = delete;

    // No course of A (and, with AVerifierMeres and different mothers, of A's class against B
    // then of B's class against A) collides with the other resource. False when A is missing.
    static bool EmploisDuTempsCompatibles(TBaseXiOV& ABase, uint32_t A, uint32_t B, bool AVerifierMeres);
    // No placed course of B falls in an unavailability of A (of A's class for a part or option).
    static bool IndisponibilitesCompatibles(TBaseXiOV& ABase, uint32_t A, uint32_t B);
    // The weeks of AW in which the resource, or a resource linked to it, takes part in the course.
    static TypeDomaine DomaineRessourceDansCours(TBaseXiOV& ABase, uint32_t ANumeroRessource, uint32_t ANumeroCours,
                                                 const TypeDomaine& AW);

    static TypeCodeLienPartie TesterLienPartie(TBaseXiOV& ABase, uint32_t A, uint32_t B);
    static TypeCodeAjoutGroupe TesterAjoutComposanteGroupe(TBaseXiOV& ABase, uint32_t A, uint32_t B);

    // False when A has exactly one part and takes part in some course.
    static bool PartieSupprimable(TBaseXiOV& ABase, uint32_t A);
    // The resource table's current resource has no part.
    static bool SansPartie(TBaseXiOV& ABase);
    static bool MemesRessourcesLiees(TBaseXiOV& ABase, uint32_t A, uint32_t B);

    // The linked resources of the resource (see above), without it unless a walk reaches it.
    static std::set<uint32_t> RessourcesLiees(TBaseXiOV& ABase, uint32_t ANumeroRessource);
};

} // namespace orv
