#pragma once
// TSourcesGrillesOV: the common base of the program's grid sources, the resource grids of the
// timetables and the day grids of the plannings. It keeps the resources to print as
// RessourcesAImprimer gives them (student numbers for student grids, otherwise the ranks of the
// resources' rows, RangsRelationsImp.h), in the order the grids are built; the two flags the
// engine reads while walking (the current grid starts another resource, the walk is over: both
// true until a source fills itself); the weeks of the current grid; and the marking of the
// unavailabilities and wishes of the printed resources in one cell of an availability matrix.
//
//   sources.SetInfosSources(ressources);                       // a copy is kept
//   sources.MarquerDisponibilitesPlace(options, {durand}, *cellule, semaines, place);
//
// A derived source empties itself (Vider) in its own destructor.
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"
#include "printing/grille/SourcesGrilles.h"
#include "values/temps/Domaine.h"

#include <cstdint>
#include <memory>

namespace orv {

class TBaseXiOV;
class TDisponibilitesImp;
class TTableauIndices;

class TSourcesGrillesOV : public TSourcesGrilles
{
public:
    // ABase outlives the sources.
    explicit TSourcesGrillesOV(TBaseXiOV& ABase);
    ~TSourcesGrillesOV() override;
    TSourcesGrillesOV(const TSourcesGrillesOV&) = delete;
    TSourcesGrillesOV& operator=(const TSourcesGrillesOV&) = delete;

    bool EstEpuise() const override { return FEstEpuise; }
    bool CourantDemandeSautPageAnticipe() const override { return FNouvelleRessource; }
    // The weeks of the current grid.
    virtual TypeDomaine DomaineCourant() const = 0;

    // Keeps a copy of the table, in its order; the caller keeps its own.
    void SetInfosSources(const TTableauIndices& AInfosSources);
    // A new copy of the table kept (empty before any), owned by the caller.
    [[nodiscard]] Possede<TTableauIndices> GetInfosSources() const;

    // Marks the unavailabilities and wishes of the resources (numbers) at APlace (day × places
    // per day + place in the day) over the weeks ADomaine, as the grid rendering shows them;
    // answers whether the cell holds an unavailability. The resources are read in the table's
    // order, each one's records by kind, wishes first; a complete unavailability stops the reading.
    bool MarquerDisponibilitesPlace(const TOptionsImprimableGrille& AOptions, const TTableauIndices& ARessources,
                                    TDisponibilitesImp& ACellule, const TypeDomaine& ADomaine, uint32_t APlace) const;

protected:
    TBaseXiOV& Base() const { return FBase; }
    const TTableauIndices* InfosRessources() const { return FInfosRessources.get(); }

    bool FNouvelleRessource = true;
    bool FEstEpuise = true;

private:
    TBaseXiOV& FBase;
    Possede<TTableauIndices> FInfosRessources;
};

} // namespace orv
