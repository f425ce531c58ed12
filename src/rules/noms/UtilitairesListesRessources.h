#pragma once
// Small services of the resource lists over the base handed in: the classes of a selection, the
// drop of a list's resource on the grid under the mouse, that grid's pop-up, and the resource a
// dragged row carries. The rows are relations whose second end is the resource shown.
//
// Threads: the user-interface thread only.

#include "domain/enums/Enumerations.h"
#include "values/temps/Domaine.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QPoint;

namespace orv {

class TBaseXiOV;

struct IEcransListesRessources;

// The classes shown by the selected rows, ascending, once each (their count is the size).
std::vector<uint32_t> ClassesDeLaSelection(TBaseXiOV& ABase, const std::vector<uint32_t>& ARelations);

// The sub-families of AFamille under which the parts (TD and options) of the class are filed,
// ascending, once each. With the user's visibility filter on, the caller hands in which parts
// are visible and only those count; none handed in: every part.
std::vector<uint32_t> SousFamillesDesPartiesDeClasse(TBaseXiOV& ABase, uint32_t AClasse, uint32_t AFamille,
                                                     const std::function<bool(uint32_t)>& APartieVisible = {});

struct TRessourceGlissee
{
    uint32_t Numero = 0;
    TypeGenreRessource Genre = TypeGenreRessource::Professeur;
};

// The resource a dragged row carries; nothing for a row or a resource that does not exist.
std::optional<TRessourceGlissee> RessourceDeLigneGlissee(TBaseXiOV& ABase, uint32_t ARelation);

// Whether the resource of the selected row may be dropped on the grid under the mouse for the
// weeks in effect: the resource exists, a grid is there and takes it.
bool RessourcePeutEtreDeposeeSurGrille(TBaseXiOV& ABase, uint32_t ARelation, const TypeDomaine& ASemaines,
                                       IEcransListesRessources& AEcrans);

// The pop-up of the grid under the mouse at that position; false when no grid is there.
bool AfficherMenuGrilleSousSouris(IEcransListesRessources& AEcrans, const QPoint& APosition);

} // namespace orv
