#pragma once
// Part links over the base handed in: two resources (as a rule two parts of one class or of two)
// that go together. A link is stored once, in either order, so every question here looks for the
// pair both ways. Resources are compared by their mothers (the class of a part, the room group of a
// room, the resource itself otherwise). Lists of numbers are vectors, emptied first where the
// caller gives them.
//
// A holder of class operations, never instantiated.
// Threads: the user-interface thread only.
//
// Timetable queries:
// The query objects (`src/timetable/requetes`) read the tables and never change them. Decisions:
//
// - **Week loops walk the set bits** of the 64-bit week set (`internal/Semaines.h`), never weeks 1
//   to 52 one by one.
//
// - **Classes and parts reached through a group of the course**
//   (`ListeRessourcesEtDomaineDeCoursNumeroSansComposanteDeRegroupement`): a class or part with
//   several relations in the course is taken with the union of their weeks; each group containing it
//   takes its weeks away in turn, and one left without weeks is dropped.
//
// - **The weeks of a stay are kept within the school year**: a stay that began before the first date
//   or ends after the last keeps its weeks inside the year (the conversion of two dates alone would
//   give none).
//
// - **A stay is outside a span of dates** (`IlYADesAffectationsHorsDate`) when it ends before its
//   start or begins after its end, 0 dates being open.
//
// - **The site of a room in a room group without a site** is the room's own.
//
// - **A child whose parent link is gone** agrees with its family (the agreement tests answer true).
//
// - **Wishes and unavailabilities** of courses (`IVoeuxEtIndispo`, `VoeuxEtIndispo.h`) are made by
//   the business layer through the factory it installs (`DefinirFabriqueVoeuxEtIndispo`); without a
//   factory the grouping check (`LesCoursPeuventEtreRegroupesSousLePere`) leaves them out of its
//   comparison. Tests install a stand-in and remove it.
//
// - **The grouping check** compares every course with the first one's own record, a child standing
//   for its parent (the parent's record and weeks); a child whose parent link is gone stands for
//   itself and names no parent.
//
// - **The users base** is asked of one interface, `IDroitsBaseUtilisateurs`
//   (`DroitsBaseUtilisateurs.h`), which the users layer registers in the extension registry
//   (`DonnerDroitsBaseUtilisateurs`): whether a user or group is still there, the current server
//   profile, who administers a profile, a user's group for a profile, whether the connected user
//   administers a profile, whether an administered party and a user copy are the same user. The
//   queries and the business rules (the protections of `business/relations`) both read it. Without
//   it nobody administers any profile, every copy's original is taken to exist, nobody has a group,
//   and a party is the same as a copy when it names that copy as a user.
//   `TRequetesAdministreUtilisateur` implements `IRequetesAdministreUtilisateur` over it;
//   `TDroitsUtilisateursEssai` (`DroitsUtilisateursEssai.h`) registers the one stand-in for the life
//   of a test.

#include <cstdint>
#include <vector>

namespace orv {

class TBaseXiOV;
struct TypeLiensPartie;

class TLiensPartie
{
public:
    TLiensPartie() = delete;

    // The links of which the resource is either end, ascending, once.
    static std::vector<uint32_t> ListeLiensPartieDeRessourceNumero(TBaseXiOV& ABase, uint32_t ANumero);
    // Whether a link joins them, stored (1, 2) or else (2, 1); with AUniquementClassesEtParties
    // both must be a Classe, TD or Option. On success the link cursor stands on the link; the
    // resource cursor does not move.
    static bool AccederLienPartie(TBaseXiOV& ABase, uint32_t ANumeroRessource1, uint32_t ANumeroRessource2,
                                  bool AUniquementClassesEtParties);
    static bool SontRessourcesLieesParPartie(TBaseXiOV& ABase, uint32_t ANumeroRessource1, uint32_t ANumeroRessource2);
    // AccederLienPartie with the flag; AObligatoire the link's flag (false when none); the link
    // cursor is put back.
    static bool LienPartieExiste(TBaseXiOV& ABase, uint32_t ANumeroRessource1, uint32_t ANumeroRessource2,
                                 bool& AObligatoire);
    // The link's number (0 when none) and record, read without moving a cursor.
    static uint32_t ChercherLienPartie(TBaseXiOV& ABase, uint32_t ANumeroRessource1, uint32_t ANumeroRessource2,
                                       bool AUniquementClassesEtParties, TypeLiensPartie& ALien);
    static bool LienPartieInterneAClasse(TBaseXiOV& ABase, uint32_t ANumeroLien, uint32_t ANumeroClasse);
    static bool LienPartieEntreClasses(TBaseXiOV& ABase, uint32_t ANumeroLien);
    // The links of the resource as first end (by second end), then as second end; with
    // AAutresClassesSeulement only those whose other end has another mother. Answers the count.
    static int32_t ListeLiensPartieDeRessource(TBaseXiOV& ABase, uint32_t ANumeroRessource,
                                               bool AAutresClassesSeulement,
                                               std::vector<uint32_t>& AListe);
    static int32_t ListeLiensPartieInternesAClasse(TBaseXiOV& ABase, uint32_t ANumeroClasse,
                                                   std::vector<uint32_t>& AListe);
    static int32_t ListeLiensPartieEntreClasses(TBaseXiOV& ABase, std::vector<uint32_t>& AListe);
    // The resources at the other end of its links (first end, then second end), kept by mother.
    static int32_t ListeRessourcesLieesParLienPartie(TBaseXiOV& ABase, uint32_t ANumeroRessource, bool AMemeMere,
                                                     bool AAutreMere,
                                                     std::vector<uint32_t>& AListe);
    // The resources linked to it, ascending, without itself nor the resources whose mother it is.
    static std::vector<uint32_t> PartiesLieesDeRessource(TBaseXiOV& ABase, uint32_t ANumeroRessource);
};

} // namespace orv
