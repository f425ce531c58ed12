#pragma once
// Unavailabilities and wishes of resources: each article is a range of places of the week
// (PlaceDebut..PlaceFin, both included), the weeks it applies to and its kind. Ranges of one
// resource may overlap; a range whose start is after its end covers no place.

#include "data/xi/XiClientServeurType.h"
#include "domain/ressources/GenreDisponibilite.h"
#include "values/temps/Domaine.h"

#include <vector>

namespace orv {

class TXiRessource;

struct TypeDisponibiliteRessource
{
    uint32_t Ident = 0;
    TypeGenreDisponibilite Genre = TypeGenreDisponibilite::GRVoeu;
    uint32_t NumeroRessource = 0;
    uint32_t PlaceDebut = 0;
    uint32_t PlaceFin = 0;
    TypeDomaine DomaineDisponibilite;

    static const TTypeInfo* TypeInfo();
};

extern template class TOperationsTypeesXi<TypeDisponibiliteRessource, TXiClientServeur_>;
extern template class TXiClientServeur<TypeDisponibiliteRessource>;
class TXiDisponibiliteRessource_Base : public TXiClientServeur<TypeDisponibiliteRessource>
{
public:
    ORV_TABLE_XI(TXiDisponibiliteRessource_Base, TXiClientServeur<TypeDisponibiliteRessource>)

    explicit TXiDisponibiliteRessource_Base(TXiRessource* ATableRessource) : FTableRessource(ATableRessource) {}

    // NumeroRessource refers to the resources, 0 not allowed.
    void InitialiserReferencement() override;

    // Every article of the resource: the wishes first, then the unavailabilities.
    std::vector<uint32_t> NumerosArticlesDeRessourceNumero(uint32_t ANumero);

    TIndexComparaison<TypeDisponibiliteRessource>* FIndexParICRParNumeroRessource =
        CreerIndex(false, {QStringLiteral("NumeroRessource")});
    TIndexComparaison<TypeDisponibiliteRessource>* FIndexParNumeroRessourceEtGenre =
        CreerIndex(false, {QStringLiteral("NumeroRessource"), QStringLiteral("Genre")});

protected:
    TXiRessource* FTableRessource;
};

class TXiDisponibiliteRessource : public TXiDisponibiliteRessource_Base
{
public:
    ORV_TABLE_XI(TXiDisponibiliteRessource, TXiDisponibiliteRessource_Base)
    using TXiDisponibiliteRessource_Base::TXiDisponibiliteRessource_Base;

    // The articles of the resource whose weeks meet ADomaine: wishes first, then
    // unavailabilities.
    std::vector<uint32_t> ListeDisponibilitesDeRessource(uint32_t ANumeroRessource, const TypeDomaine& ADomaine);
    // The same over several resources, ascending, each article once.
    std::vector<uint32_t> ListeDisponibilitesDeRessources(const std::vector<uint32_t>& ARessources,
                                                         const TypeDomaine& ADomaine);
    // The weeks in which one of the resources is unavailable, and those in which one has a wish,
    // at the place. An article that meets the search domain brings all its weeks.
    void GetDomaineIndipoVoeuxRessources(const std::vector<uint32_t>& ARessources, uint32_t APlace,
                                         const TypeDomaine& ADomaineRecherche, TypeDomaine& ADomaineIndipo,
                                         TypeDomaine& ADomaineVoeux);
};

} // namespace orv
