#pragma once
// Resource relations over the base handed in: every record goes from a first end to a second end —
// a group to its members, a class to its parts and rooms, a room group to its rooms. Besides these
// links each resource has its row record in the same table (a part: from its class to it; any other
// resource: from itself to itself), which carries its extraction, visibility and sort values for
// the resource lists.
//
// Cursors an operation moves are put back unless it says otherwise. Lists are vectors (sorted
// sets ascending without repeats where said). A holder of class operations, never
// instantiated.
// Threads: the user-interface thread only.

#include "business/parcours/DelegueParcours.h"
#include "domain/enums/Enumerations.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TBaseXiOV;
struct TypeTableauIndices;

class TRelationRessources
{
public:
    TRelationRessources() = delete;

    // ---- relations and their ends
    // The second end, 0 when the relation does not exist (or, for the second form, when the
    // resource does not).
    static uint32_t NumeroRessourceDeRelation(TBaseXiOV& ABase, uint32_t ANumeroRelation);
    static uint32_t NumeroRessourceExistanteDeRelation(TBaseXiOV& ABase, uint32_t ANumeroRelation);
    // The second end of each existing relation whose resource exists, ascending, once.
    static std::vector<uint32_t> RelationsEnRessources(TBaseXiOV& ABase, const std::vector<uint32_t>& ARelations);
    static uint32_t NumeroRelationEntreRessources(TBaseXiOV& ABase, uint32_t ANumeroRessource1,
                                                  uint32_t ANumeroRessource2);
    static bool NumerosRelationsEntreRessources(TBaseXiOV& ABase, uint32_t ANumeroRessource1,
                                                uint32_t ANumeroRessource2,
                                                uint32_t& AN12, uint32_t& AN21);
    // Moves the relation cursor to the relation 1 → 2. Not restored.
    static bool AccederRelationRessources(TBaseXiOV& ABase, uint32_t ANumeroRessource1, uint32_t ANumeroRessource2);
    // Moves the resource cursor to the relation's second end.
    static bool AccederRessourceDeRelation(TBaseXiOV& ABase, uint32_t ANumeroRelation);
    // A relation in either direction, or a part link.
    static bool RessourcesLiees(TBaseXiOV& ABase, uint32_t ANumeroRessource1, uint32_t ANumeroRessource2);
    // The resource's own record exists; the relation cursor is left on it.
    static bool RessourceALigneDeRelation(TBaseXiOV& ABase, uint32_t ANumeroRessource);

    // ---- mothers and classes
    // Moves the resource cursor to the current resource's mother. Not restored.
    static bool AccederRessourceMere(TBaseXiOV& ABase);
    // Moves to the resource, then to its mother; on failure the cursor goes back.
    static bool AccederRessourceMereDe(TBaseXiOV& ABase, uint32_t ANumeroRessource);
    // Adds the mother of each resource of the first set to the second (when it exists).
    static void AjouterMeresDeRessources(TBaseXiOV& ABase, const std::vector<uint32_t>& ARessources,
                                         TypeTableauIndices& AMeres);
    static uint32_t NumeroClasseDeRessource(TBaseXiOV& ABase, uint32_t ANumeroRessource);
    static uint32_t NumeroClasseDeRessourceCourante(TBaseXiOV& ABase);
    static uint32_t NombrePartiesDeRessource(TBaseXiOV& ABase, uint32_t ANumeroRessource);
    static uint32_t NombrePartiesDeRessourceCourante(TBaseXiOV& ABase);

    // ---- row records, visibility and rank
    static bool LigneRessourceCouranteExtraiteEtVisible(TBaseXiOV& ABase, bool AVoirClasse);
    static bool LigneRessourceExtraiteEtVisible(TBaseXiOV& ABase, uint32_t ANumeroRessource, bool AVoirClasse);
    static uint32_t NombreRessourcesVisualisablesDeGenre(TBaseXiOV& ABase, TypeGenreRessource AGenre);
    // Puts the relation cursor on the ARang-th row (from 1) of the genre in the list order of
    // the mode (0 all, 1 visible, 2 visible and extracted); any other mode answers false and
    // moves nothing. The caller bounds ARang.
    static bool AccederRelationRessourcesDeRang(TBaseXiOV& ABase, TypeGenreRessource AGenre, int32_t AMode,
                                                uint32_t ARang);
    // The rank of the current row among the rows of its genre, in the list order; 0 when it
    // stands before the first.
    static uint32_t RangRelationRessourcesDansGenre(TBaseXiOV& ABase, TypeGenreRessource AGenre);
    static uint32_t RangRelationDansGenre(TBaseXiOV& ABase, uint32_t ANumeroRelation, TypeGenreRessource AGenre);

    // ---- groups
    // Moves the relation cursor to the relation group → resource. Not restored.
    static bool AccederRelationGroupeRessource(TBaseXiOV& ABase, uint32_t ANumeroRessource, TypeGenreRessource AGenre,
                                               uint32_t ANumeroGroupe);
    // For a current Classe, TD or Option: the relation from the group to it exists.
    static bool RessourceCouranteDansGroupe(TBaseXiOV& ABase, uint32_t ANumeroGroupe);
    static bool RessourceDansUnGroupe(TBaseXiOV& ABase, TypeGenreRessource AGenre, uint32_t ANumeroRessource);
    // Walk callback: the current resource is a member of a group (true stops the walk).
    static bool RessourceCouranteDansUnGroupe(TBaseXiOV& ABase, void* AParametre);
    // The members the walk visits: sub-groups and the group's own row left out.
    static uint32_t NombreMembresDuGroupe(TBaseXiOV& ABase, uint32_t ANumeroGroupe);
    static bool ParcourirMembresDuGroupe(TBaseXiOV& ABase, uint32_t ANumeroGroupe, const TMethodeParcours& AMethode,
                                         void* AParametre);
    static bool ParcourirMembresDuGroupeCourant(TBaseXiOV& ABase, const TMethodeParcours& AMethode, void* AParametre);
    // Every member of the group, its sub-groups included (the group's own row left out), by
    // number, the relation and resource cursors on each.
    static bool ParcourirMembresEtSousGroupesDuGroupe(TBaseXiOV& ABase, uint32_t ANumeroGroupe,
                                                      const TMethodeParcours& AMethode,
                                                      void* AParametre);
    // The names of a current group's members by number, joined; empty for another genre.
    static QString NomsMembresDuGroupeCourant(TBaseXiOV& ABase, const QString& ASeparateur);
    static QString NomsMembresDuGroupe(TBaseXiOV& ABase, uint32_t ANumeroGroupe, const QString& ASeparateur);
    // Appends the group's members of genres Classe, TD, Option and Salle, each once.
    static int32_t ListeMembresClassesPartiesSallesDuGroupe(TBaseXiOV& ABase, uint32_t ANumeroGroupe,
                                                            std::vector<uint32_t>& AListe);
    // For a Classe, TD or Option: the groups that hold it, by number, the resource cursor on each.
    static bool ParcourirGroupesDeRessource(TBaseXiOV& ABase, TypeGenreRessource AGenre, uint32_t ANumeroRessource,
                                            const TMethodeParcours& AMethode, void* AParametre);
    static bool ParcourirGroupesDeRessourceCourante(TBaseXiOV& ABase, TypeGenreRessource AGenre,
                                                    const TMethodeParcours& AMethode,
                                                    void* AParametre);
    static std::vector<uint32_t> ListeGroupesDeRessource(TBaseXiOV& ABase, TypeGenreRessource AGenre,
                                                         uint32_t ANumeroRessource);
    // Walk callback: adds every group holding the current resource to a TypeTableauIndices.
    static bool AjouterGroupesDeRessourceCourante(TBaseXiOV& ABase, void* AParametre);

    // ---- other related resources
    // The first ends of genre AGenre of the relations reaching the resource, by number.
    static std::vector<uint32_t> ListeRessourcesDeGenreLieesA(TBaseXiOV& ABase, uint32_t ANumeroRessource,
                                                              TypeGenreRessource AGenre);
    // For a Classe or a resource of genre AGenre: the second ends of genre AGenre of its
    // relations, by number, except those of the partition ANumeroPartitionExclue (when not 0).
    static int32_t ListeRessourcesDeGenreDeRessource(TBaseXiOV& ABase, uint32_t ANumeroRessource,
                                                     TypeGenreRessource AGenre,
                                                     uint32_t ANumeroPartitionExclue, std::vector<uint32_t>& AListe);
    static int32_t ListeSallesLieesASalle(TBaseXiOV& ABase, uint32_t ANumeroSalle, std::vector<uint32_t>& AListe);
    // Exactly one other resource of the same genre holds the resource.
    static bool RessourceUniqueContenantDeMemeGenre(TBaseXiOV& ABase, uint32_t ANumeroRessource,
                                                    TypeGenreRessource AGenre,
                                                    uint32_t& ANumeroContenant);
    static bool ParcourirPartiesDeRessourceCourante(TBaseXiOV& ABase, TypeGenreRessource AGenre,
                                                    uint32_t ANumeroPartitionExclue,
                                                    const TMethodeParcours& AMethode, void* AParametre);
    static bool ParcourirRessourcesLieesDeRessourceCourante(TBaseXiOV& ABase, bool AAvecAutresClasses,
                                                            const TMethodeParcours& AMethode,
                                                            void* AParametre);
};

} // namespace orv
