#pragma once
// The two tables of the links between parts for one selected resource S (a promotion or one of
// its parts):
//   - the links table: the other parts of S's promotion (the parts of S when S is a promotion),
//     options first (their partition has no name), then the TDs by partition name, each with the
//     state of its link with S;
//   - the other-classes table: the promotions, TDs and options of other promotions that share
//     students with S (stays that overlap), with the same link states.
// The students of S are walked once per build: each of their other stays marks its resource as
// sharing students with S, so the build grows with the memberships, not with their square.
//
//   const TypeTablesLiens t = ConstruireTablesLiens(base, noms, partie, true);
//
// Threads: the user-interface thread only.

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TBaseXiOV;
class TNomsRessources;

struct TypeLigneLien
{
    // The other part's partition name (empty for the options), its two sort texts.
    QString ValeurTriPartition, ValeurTri1, ValeurTri2;
    uint32_t NoSelection = 0;
    uint32_t NoRessource2 = 0;
    // The colour of the other part's partition.
    int32_t Couleur = 0;
    // A link S–C exists; it is mandatory.
    bool Lien = false, Obligatoire = false;
    bool ElevesEnCommun = false;
};

struct TypeLigneAutreClasse
{
    QString ValeurTri1, ValeurTri2;
    uint32_t NumeroRessource = 0;
    uint32_t NumeroRessourceSelectionne = 0;
    bool Lien = false, Obligatoire = false;
};

struct TypeTablesLiens
{
    std::vector<TypeLigneLien> Liens;
    std::vector<TypeLigneAutreClasse> AutresClasses;
};

// Both tables empty when S is not a promotion, TD or option of the base; the other-classes
// table only with AAvecAutresClasses (the base manages students).
TypeTablesLiens ConstruireTablesLiens(TBaseXiOV& ABase, const TNomsRessources& ANoms, uint32_t ASelection,
                                      bool AAvecAutresClasses);

// The link between two resources in either direction: its article, 0 when none.
uint32_t LienEntreRessources(TBaseXiOV& ABase, uint32_t A, uint32_t B);

} // namespace orv
