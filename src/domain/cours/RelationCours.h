#pragma once
// Course relations: one resource takes part in one course during a set of weeks (possibly
// fewer than the course's). Genre repeats the resource's kind so that the relations of a course
// can be searched by kind. Several relations may join the same course and resource; the weeks of
// the resource in the course are then their union. A relation without any week is counted and
// returned by the lookups, but never by the lists filtered by weeks.

#include "data/xi/XiClientServeurType.h"
#include "domain/enums/Enumerations.h"
#include "values/temps/Domaine.h"

#include <vector>

namespace orv {

class TXiCours;
class TXiRessource;

struct TypeRelationCours
{
    uint32_t Ident = 0;
    uint32_t NumeroRessource = 0;
    uint32_t NumeroCours = 0;
    TypeGenreRessource Genre = TypeGenreRessource::Professeur;
    TypeDomaine DomaineRelation;
    TypePersistance Persistance = TypePersistance::epBase;

    static const TTypeInfo* TypeInfo();
};

extern template class TOperationsTypeesXi<TypeRelationCours, TXiClientServeur_>;
extern template class TXiClientServeur<TypeRelationCours>;
class TXiRelationCours_Base : public TXiClientServeur<TypeRelationCours>
{
public:
    ORV_TABLE_XI(TXiRelationCours_Base, TXiClientServeur<TypeRelationCours>)

    TXiRelationCours_Base(TXiCours* ATableCours, TXiRessource* ATableRessource)
        : FTableCours(ATableCours), FTableRessource(ATableRessource)
    {
    }

    // The course and the resource, both required.
    void InitialiserReferencement() override;

    // Every relation of the course, by kind then resource number.
    std::vector<uint32_t> NumerosArticlesDeCoursNumero(uint32_t ANumero);
    // Every relation of the resource, by course number.
    std::vector<uint32_t> NumerosArticlesDeRessourceNumero(uint32_t ANumero);

    TIndexComparaison<TypeRelationCours>* FIndexParRessourceEtCours =
        CreerIndex(false, {QStringLiteral("NumeroRessource"), QStringLiteral("NumeroCours")});
    TIndexComparaison<TypeRelationCours>* FIndexParCoursGenreEtRessource = CreerIndex(
        false, {QStringLiteral("NumeroCours"), QStringLiteral("Genre"), QStringLiteral("NumeroRessource")});

protected:
    TXiCours* FTableCours;
    TXiRessource* FTableRessource;
};

class TXiRelationCours : public TXiRelationCours_Base
{
public:
    ORV_TABLE_XI(TXiRelationCours, TXiRelationCours_Base)
    using TXiRelationCours_Base::TXiRelationCours_Base;

    // All zero, kept in the base.
    void InitialiserArticle(TypeRelationCours& AArticle) override;

    // The relations of the course with resources of that kind, by resource number.
    std::vector<uint32_t> NumerosArticlesDeCoursEtGenre(uint32_t ANumeroCours, TypeGenreRessource AGenreRessource);
    // The relations joining that course and that resource.
    std::vector<uint32_t> NumerosArticlesDeCoursEtRessource(uint32_t ANumeroCours, uint32_t ANumeroRessource);
    // The relations of the course whose kind is in AGenres and whose weeks meet ADomaine, by kind
    // then resource number.
    std::vector<uint32_t> ListeRelationsDuCours(uint32_t ANumeroCours, const TypeListeGenreRessource& AGenres,
                                                const TypeDomaine& ADomaine);
    // Every relation of the course, whatever its weeks.
    uint32_t NombreRelationsDuCours(uint32_t ANumeroCours);
    // The relations of the resource whose weeks meet ADomaine (all the weeks of the year when
    // not given), by course number.
    std::vector<uint32_t> ListeRelationsDeRessource(uint32_t ANumeroRessource);
    std::vector<uint32_t> ListeRelationsDeRessource(uint32_t ANumeroRessource, const TypeDomaine& ADomaine);
    // The course of each relation of the resource, by course number, once per relation; parent
    // courses left out; no test of weeks.
    std::vector<uint32_t> ListeCoursDeRessource(uint32_t ANumeroRessource);
    // The union of the weeks of the relations joining the course and the resource.
    TypeDomaine GetDomaineDeCoursEtRessource(uint32_t ANumeroCours, uint32_t ANumeroRessource);
    // Each relation joining them with its weeks, by number.
    TypeCardinalDomaineDynArray GetRelationDomaineDeCoursEtRessource(uint32_t ANumeroCours, uint32_t ANumeroRessource);
};

} // namespace orv
