#pragma once
// Which resources' courses a printed grid shows: a class's grid may take its parts and options,
// a part's its classes and linked resources, a group's its members (a member group in turn),
// and with one grid per class the resources of every relation of that class are gathered in one
// grid. Every walk puts the cursors of the tables it moves back where they were. The base is
// the one the print was made with; the business walks used on the way act on that same open base.
//
//   TypeRessourcesParGrille grilles;
//   DeterminerRessourcesParGrilleDeRessources(base, {classe}, options.FiltreCours, true, grilles);
//   grilles[0].RessourcesUtiles;   // the class, its parts and options

#include "printing/grille/OptionsImprimableGrille.h"
#include "values/temps/Domaine.h"

#include <cstdint>
#include <vector>

namespace orv {

class TBaseXiOV;

struct TypeRessourceGrille
{
    // Rank of the resource relation in the current order of the relation table.
    uint32_t RangRelationRessource = 0;
    // The resource the grid is for.
    uint32_t NumeroRessourcePrincipale = 0;
    // The resources whose courses fill the grid.
    std::vector<uint32_t> RessourcesUtiles;
};
using TypeRessourcesParGrille = std::vector<TypeRessourceGrille>;

// Appends the resources whose courses the grid of the current resource shows, each once.
void AjouterRessourcesUtilesDeRessourceCourante(TBaseXiOV& ABase, std::vector<uint32_t>& ARessources,
                                                 TypeOptionsFiltreCours AFiltre);
// One grid per rank of the relation table's current order (a missing rank leaves its grid
// empty), or one per class of the relations with impRegrouperRessourcesMemeClasse. ADeployer adds
// the parts and options of a class that the lists show collapsed.
void DeterminerRessourcesParGrille(TBaseXiOV& ABase, const std::vector<uint32_t>& ARangs, TypeOptionsFiltreCours AFiltre,
                                   bool ADeployer, TypeRessourcesParGrille& AResultat);
// One grid per resource number (a missing resource leaves its grid empty).
void DeterminerRessourcesParGrilleDeRessources(TBaseXiOV& ABase, const std::vector<uint32_t>& ANumeros,
                                               TypeOptionsFiltreCours AFiltre, bool ADeployer,
                                               TypeRessourcesParGrille& AResultat);
// The resources of the current student that have at least one course in the weeks.
std::vector<uint32_t> RessourcesDeLEleveCourantSurDomaine(TBaseXiOV& ABase, const TypeDomaine& ASemaines);

} // namespace orv
