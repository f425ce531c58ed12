/*
 * Keeps oriented relations between two resources and finds them by pair or by either end. Searches
 * go through indexes that compare a partly filled record, and the kinds of the resources are part
 * of the key for a pair. The derived table supplies those kinds from the resource table, gives new
 * relations their starting values, and turns a list of relation numbers into the sorted resources
 * they lead to. Numbers without an article are passed over or give 0.
 */
#include "timetable/tables/RelationRessources.h"

#include "domain/ressources/Ressource.h"
#include "values/types/DescripteurType.h"

#include <algorithm>

namespace orv {

const TTypeInfo* TypeRelationRessources::TypeInfo()
{
    using R = TypeRelationRessources;
    static const TTypeInfo ti = ORV_RECORD(
        TypeRelationRessources, 49, ORV_CHAMP(R, Ident, TypeInfoCardinal()),
        ORV_CHAMP(R, ValeurTriRessource4, TypeInfoInteger()), ORV_CHAMP(R, ValeurTriRessource3, TypeInfoInteger()),
        ORV_CHAMP(R, ValeurTriRessource2, TypeInfoInteger()), ORV_CHAMP(R, ValeurTriRessource, TypeInfoInteger()),
        ORV_CHAMP(R, EstExtrait, TypeInfoBoolean()), ORV_CHAMP(R, Obligatoire, TypeInfoBoolean()),
        ORV_CHAMP(R, EstVisualisable, TypeInfoBoolean()), ORV_CHAMP(R, GenreRessource1, TypeInfoGenreRessource()),
        ORV_CHAMP(R, NumeroRessource1, TypeInfoCardinal()), ORV_CHAMP(R, CodeRessource1, TypeInfoString()),
        ORV_CHAMP(R, NomRessource1, TypeInfoString()), ORV_CHAMP(R, GenreRessource2, TypeInfoGenreRessource()),
        ORV_CHAMP(R, NumeroRessource2, TypeInfoCardinal()), ORV_CHAMP(R, CodeRessource2, TypeInfoString()),
        ORV_CHAMP(R, NomRessource2, TypeInfoString()));
    return &ti;
}

void TXiRelationRessources_Base::InitialiserReferencement()
{
    TXiClientServeur<TypeRelationRessources>::InitialiserReferencement();
    // Both ends refer to the same resource table and, with false, neither may be 0 or a number
    // that table does not hold.
    DeclarerReference(QStringLiteral("NumeroRessource1"), FTableRessource, false);
    DeclarerReference(QStringLiteral("NumeroRessource2"), FTableRessource, false);
}

uint32_t TXiRelationRessources_Base::NumeroArticleDeGenre1Ressource1Genre2EtRessource2(
    TypeGenreRessource AGenreRessource1, uint32_t ANumeroRessource1, TypeGenreRessource AGenreRessource2,
    uint32_t ANumeroRessource2)
{
    TypeRelationRessources masque;
    masque.GenreRessource1 = AGenreRessource1;
    masque.NumeroRessource1 = ANumeroRessource1;
    masque.GenreRessource2 = AGenreRessource2;
    masque.NumeroRessource2 = ANumeroRessource2;
    // The index is unique on these four fields, so at most one relation can match. Swapping the
    // two resources searches for the opposite direction, which is a separate article.
    return FIndexParGenre1Ressource1Genre2EtRessource2->TrouverNumero(masque);
}

std::vector<uint32_t> TXiRelationRessources_Base::NumerosArticlesDeRessource1Numero(uint32_t ANumero)
{
    TypeRelationRessources masque;
    masque.NumeroRessource1 = ANumero;
    return FIndexParRessource1->TrouverNumeros(masque, 1);
}

std::vector<uint32_t> TXiRelationRessources_Base::NumerosArticlesDeRessource2Numero(uint32_t ANumero)
{
    TypeRelationRessources masque;
    masque.NumeroRessource2 = ANumero;
    return FIndexParRessource2->TrouverNumeros(masque, 1);
}

void TXiRelationRessources::InitialiserArticle(TypeRelationRessources& AArticle)
{
    // The base runs first so that the values set below are the ones that remain.
    TXiRelationRessources_Base::InitialiserArticle(AArticle);
    AArticle.EstVisualisable = true;
    AArticle.EstExtrait = true;
    AArticle.Obligatoire = false;
    AArticle.ValeurTriRessource = cValeurTriRelationInitiale;
    AArticle.ValeurTriRessource2 = cValeurTriRelationInitiale;
    AArticle.ValeurTriRessource3 = cValeurTriRelationInitiale;
    AArticle.ValeurTriRessource4 = cValeurTriRelationInitiale;
}

uint32_t TXiRelationRessources::NumeroArticleDeRessource1EtRessource2(uint32_t ANumeroRessource1,
                                                                      uint32_t ANumeroRessource2)
{
    // The kinds are part of the key, so a relation is found only if it was stored with the kinds
    // the resource table gives now. One written with another kind would be missed even though both
    // numbers match.
    return NumeroArticleDeGenre1Ressource1Genre2EtRessource2(
        FTableRessource->GenreRessourceNumero(ANumeroRessource1), ANumeroRessource1,
        FTableRessource->GenreRessourceNumero(ANumeroRessource2), ANumeroRessource2);
}

uint32_t TXiRelationRessources::NumeroRessourceDeRelation(uint32_t ANumeroRelation) const
{
    TypeRelationRessources r;
    // The direction counts: for a relation from a teacher to a class this gives the class, never
    // the teacher.
    return TryGet(ANumeroRelation, r) ? r.NumeroRessource2 : 0;
}

TypeRessourceExDynArray TXiRelationRessources::RelationsEnRessourceExs(const std::vector<uint32_t>& ARelations) const
{
    TypeRessourceExDynArray ressources;
    TypeRelationRessources r;
    // A relation listed twice, or two relations reaching the same resource, add duplicates here;
    // they are removed after the sort. Existe is asked before GetRessourceEx so that a resource
    // which is gone is skipped.
    for (uint32_t n : ARelations)
        if (TryGet(n, r) && FTableRessource->Existe(r.NumeroRessource2))
            ressources.push_back(FTableRessource->GetRessourceEx(r.NumeroRessource2));
    std::sort(ressources.begin(), ressources.end(), [](const TypeRessourceEx& a, const TypeRessourceEx& b) {
        return OrdreRessourceEx::Comparer(a, b) < 0;
    });
    // std::unique drops only neighbouring equals, so it depends on the sort just above. For
    // example class, class, teacher is sorted to teacher, class, class and ends as teacher, class.
    ressources.erase(std::unique(ressources.begin(), ressources.end()), ressources.end());
    return ressources;
}

// The client-server instances of the tables above and their meta-classes, made here once.
template class TOperationsTypeesXi<TypeRelationRessources, TXiClientServeur_>;
template class TXiClientServeur<TypeRelationRessources>;
ORV_TABLE_XI_DEFINIE(TXiRelationRessources_Base, TXiClientServeur<TypeRelationRessources>)
ORV_TABLE_XI_DEFINIE(TXiRelationRessources, TXiRelationRessources_Base)

} // namespace orv
