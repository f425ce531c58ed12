#pragma once
// Part links over the open base: two resources (as a rule two parts of one class or of two)
// that go together. A link is stored once, in either order, so every question here looks for
// the pair both ways. Resources are compared by their mothers (the class of a part, the room
// group of a room, the resource itself otherwise). Lists of numbers are vectors, emptied first
// where the caller gives them.
//
// A holder of class operations, never instantiated.
// Threads: the user-interface thread only.

#include <cstdint>
#include <vector>

namespace orv {

struct TypeLiensPartie;

class TLiensPartie
{
public:
    TLiensPartie() = delete;

    // The links of which the resource is either end, ascending, once.
    static std::vector<uint32_t> ListeLiensPartieDeRessourceNumero(uint32_t ANumero);
    // Whether a link joins them, stored (1, 2) or else (2, 1); with AUniquementClassesEtParties
    // both must be a Classe, TD or Option. On success the link cursor stands on the link; the
    // resource cursor does not move.
    static bool AccederLienPartie(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2,
                                  bool AUniquementClassesEtParties);
    static bool SontRessourcesLieesParPartie(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2);
    // AccederLienPartie with the flag; AObligatoire the link's flag (false when none); the link
    // cursor is put back.
    static bool LienPartieExiste(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2, bool& AObligatoire);
    // The link's number (0 when none) and record, read without moving a cursor.
    static uint32_t ChercherLienPartie(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2,
                                       bool AUniquementClassesEtParties, TypeLiensPartie& ALien);
    static bool LienPartieInterneAClasse(uint32_t ANumeroLien, uint32_t ANumeroClasse);
    static bool LienPartieEntreClasses(uint32_t ANumeroLien);
    // The links of the resource as first end (by second end), then as second end; with
    // AAutresClassesSeulement only those whose other end has another mother. Answers the count.
    static int32_t ListeLiensPartieDeRessource(uint32_t ANumeroRessource, bool AAutresClassesSeulement,
                                               std::vector<uint32_t>& AListe);
    static int32_t ListeLiensPartieInternesAClasse(uint32_t ANumeroClasse, std::vector<uint32_t>& AListe);
    static int32_t ListeLiensPartieEntreClasses(std::vector<uint32_t>& AListe);
    // The resources at the other end of its links (first end, then second end), kept by mother.
    static int32_t ListeRessourcesLieesParLienPartie(uint32_t ANumeroRessource, bool AMemeMere, bool AAutreMere,
                                                     std::vector<uint32_t>& AListe);
    // The resources linked to it, ascending, without itself nor the resources whose mother it is.
    static std::vector<uint32_t> PartiesLieesDeRessource(uint32_t ANumeroRessource);
};

} // namespace orv
