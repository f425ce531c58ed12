/*
 * Describes the unavailabilities and wishes of resources and finds those that touch given weeks or
 * a given place. ListeDisponibilitesDeRessource does the basic search for one resource, by weeks
 * only. The search over several resources merges its results, and GetDomaineIndipoVoeuxRessources
 * adds the test on the place and gathers the weeks by kind.
 */
#include "domain/ressources/DisponibiliteRessource.h"

#include "domain/ressources/Ressource.h"
#include "values/temps/DomaineCompagnons.h"
#include "values/types/DescripteurType.h"

#include <algorithm>

namespace orv {

const TTypeInfo* TypeDisponibiliteRessource::TypeInfo()
{
    static const TTypeInfo ti = ORV_RECORD(
        TypeDisponibiliteRessource, 25, ORV_CHAMP(TypeDisponibiliteRessource, Ident, TypeInfoCardinal()),
        ORV_CHAMP(TypeDisponibiliteRessource, Genre, TypeInfoGenreDisponibilite()),
        ORV_CHAMP(TypeDisponibiliteRessource, NumeroRessource, TypeInfoCardinal()),
        ORV_CHAMP(TypeDisponibiliteRessource, PlaceDebut, TypeInfoCardinal()),
        ORV_CHAMP(TypeDisponibiliteRessource, PlaceFin, TypeInfoCardinal()),
        ORV_CHAMP(TypeDisponibiliteRessource, DomaineDisponibilite, TypeInfoDomaine()));
    return &ti;
}

void TXiDisponibiliteRessource_Base::InitialiserReferencement()
{
    TXiClientServeur<TypeDisponibiliteRessource>::InitialiserReferencement();
    DeclarerReference(QStringLiteral("NumeroRessource"), FTableRessource, false);
}

std::vector<uint32_t> TXiDisponibiliteRessource_Base::NumerosArticlesDeRessourceNumero(uint32_t ANumero)
{
    TypeDisponibiliteRessource masque;
    masque.NumeroRessource = ANumero;
    // The 1 limits the match to the resource, first of the index's two fields. The second, the
    // kind, still sets the order of the result.
    return FIndexParNumeroRessourceEtGenre->TrouverNumeros(masque, 1);
}

std::vector<uint32_t> TXiDisponibiliteRessource::ListeDisponibilitesDeRessource(uint32_t ANumeroRessource,
                                                                                const TypeDomaine& ADomaine)
{
    std::vector<uint32_t> r;
    TypeDisponibiliteRessource masque;
    masque.NumeroRessource = ANumeroRessource;
    TypeDisponibiliteRessource d;
    // LireSuivant must run before the comparison, as it fills d. The loop ends when the index is
    // exhausted or at the first article of another resource.
    for (TypeIter<TypeDisponibiliteRessource> it = FIndexParNumeroRessourceEtGenre->InitSearch(masque, 1);
         it.LireSuivant(d) && d.NumeroRessource == ANumeroRessource;)
        if (!TypeDomaine::Intersection(d.DomaineDisponibilite, ADomaine).EstVide())
            r.push_back(it.FSearch.FNumero);
    return r;
}

std::vector<uint32_t> TXiDisponibiliteRessource::ListeDisponibilitesDeRessources(const std::vector<uint32_t>& ARessources,
                                                                                 const TypeDomaine& ADomaine)
{
    std::vector<uint32_t> r;
    for (uint32_t ressource : ARessources) {
        const std::vector<uint32_t> l = ListeDisponibilitesDeRessource(ressource, ADomaine);
        r.insert(r.end(), l.begin(), l.end());
    }
    // The sort has to come first, since unique only drops equal neighbours. Repeats arise when a
    // resource is listed twice: articles 9, 4, 9, 4 become 4, 9. The order by kind within a
    // resource is lost here.
    std::sort(r.begin(), r.end());
    r.erase(std::unique(r.begin(), r.end()), r.end());
    return r;
}

void TXiDisponibiliteRessource::GetDomaineIndipoVoeuxRessources(const std::vector<uint32_t>& ARessources,
                                                                uint32_t APlace, const TypeDomaine& ADomaineRecherche,
                                                                TypeDomaine& ADomaineIndipo, TypeDomaine& ADomaineVoeux)
{
    // The search domain is copied first: the caller may pass one of the results as it.
    const TypeDomaine recherche = ADomaineRecherche;
    // Both results are cleared, not added to, so they come back empty when nothing matches.
    ADomaineIndipo = DomaineVide;
    ADomaineVoeux = DomaineVide;
    for (uint32_t ressource : ARessources) {
        for (uint32_t n : ListeDisponibilitesDeRessource(ressource, recherche)) {
            const TypeDisponibiliteRessource& d = GetArticleEx(n)->Contenu;
            // Both ends count: a range from 10 to 14 keeps places 10 and 14 and skips 15. A
            // reversed range, say 8 to 5, skips every place: 6 is before its start and 9 after its
            // end.
            if (d.PlaceDebut > APlace || APlace > d.PlaceFin)
                continue;
            // GRDisponibilite articles count as unavailability, whatever the name suggests. An
            // article of another kind leaves the pointer null and adds nothing.
            TypeDomaine* cible = nullptr;
            if (d.Genre == TypeGenreDisponibilite::GRVoeu)
                cible = &ADomaineVoeux;
            else if (d.Genre == TypeGenreDisponibilite::GRDisponibilite)
                cible = &ADomaineIndipo;
            // The union of the weeks, one bit each: 0110 joined with 0011 gives 0111. The
            // article's weeks are added whole, even those outside the search domain.
            if (cible)
                *cible = TypeDomaine((cible->FValeur | d.DomaineDisponibilite.FValeur) & TypeDomaine::Masque);
        }
    }
}

// The client-server instances of the tables above and their meta-classes, made here once.
template class TOperationsTypeesXi<TypeDisponibiliteRessource, TXiClientServeur_>;
template class TXiClientServeur<TypeDisponibiliteRessource>;
ORV_TABLE_XI_DEFINIE(TXiDisponibiliteRessource_Base, TXiClientServeur<TypeDisponibiliteRessource>)
ORV_TABLE_XI_DEFINIE(TXiDisponibiliteRessource, TXiDisponibiliteRessource_Base)

} // namespace orv
