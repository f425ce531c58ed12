/*
 * Tells a standard grid which resource each slice shows, from a single resource, a table by slice
 * or a shared list. PourTranche answers for one slice and Toutes for the whole grid.
 */
#include "grid/standard/RessourceGrilleStd.h"

#include "grid/standard/ContextesGrilleStd.h"

#include <utility>

namespace orv {

TRessourceGrilleUnique::TRessourceGrilleUnique(const TypeRessourceEx& ARessource, const TypeDomaine& ADomaine)
    : TRessourceGrilleStd(ADomaine), FRessource(ARessource)
{
}

TypeRessourceEx TRessourceGrilleUnique::PourTranche(int32_t) const
{
    return FRessource;
}

std::vector<TypeRessourceEx> TRessourceGrilleUnique::Toutes() const
{
    return {FRessource};
}

TRessourceGrillePlanning::TRessourceGrillePlanning(const TypeRessourcesParTranche* ARessources, const TypeDomaine& ADomaine)
    : TRessourceGrilleStd(ADomaine), FRessources(ARessources)
{
}

TypeRessourceEx TRessourceGrillePlanning::PourTranche(int32_t ATranche) const
{
    // Both a null table and a slice without an entry give the empty resource; find is used because
    // operator[] would add entries to the caller's table.
    if (FRessources != nullptr) {
        const auto it = FRessources->find(ATranche);
        if (it != FRessources->end())
            return it->second;
    }
    return RessourceVide();
}

std::vector<TypeRessourceEx> TRessourceGrillePlanning::Toutes() const
{
    return {};
}

TRessourcesGrilleMulti::TRessourcesGrilleMulti(std::vector<TypeRessourceEx> ARessources, const TypeDomaine& ADomaine)
    : TRessourceGrilleStd(ADomaine), FRessources(std::move(ARessources))
{
}

TypeRessourceEx TRessourcesGrilleMulti::PourTranche(int32_t) const
{
    if (FRessources.empty())
        return RessourceVide();
    if (FRessources.size() == 1)
        return FRessources.front();
    // The first resource sets the kind and one different kind is enough to give up: {Prof(1),
    // Prof(2)} gives Prof(0), {Prof(1), Salle(2)} the empty resource.
    const TypeGenreRessourceEx genre = FRessources.front().Genre;
    for (const TypeRessourceEx& r : FRessources)
        if (r.Genre != genre)
            return RessourceVide();
    return CreerRessourceEx(genre, 0);
}

std::vector<TypeRessourceEx> TRessourcesGrilleMulti::Toutes() const
{
    return FRessources;
}

} // namespace orv
