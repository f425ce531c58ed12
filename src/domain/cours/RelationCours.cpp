/*
 * Answers which resources attend a course, which courses a resource attends, and in which weeks.
 * The lookups fill a mask record and search one of two indexes, one led by the course and the
 * other by the resource, comparing as many leading fields as they state. The filtered lists walk
 * the same indexes article by article and test the weeks as they go. The two functions on a course
 * and resource pair start from the numbers found and read the articles to gather their weeks.
 */
#include "domain/cours/RelationCours.h"

#include "domain/cours/Cours.h"
#include "domain/ressources/Ressource.h"
#include "values/temps/DomaineCompagnons.h"
#include "values/types/DescripteurType.h"

#include <algorithm>

namespace orv {

namespace {
// An empty set meets nothing, not even the full year; this is what keeps relations without weeks
// out of the filtered lists.
bool DomainesSeRencontrent(const TypeDomaine& A, const TypeDomaine& B)
{
    return !TypeDomaine::Intersection(A, B).EstVide();
}
} // namespace

// Built on the first call and kept until the program ends, so the pointer can be stored. The
// strings given to CreerIndex and DeclarerReference name these same fields, so a renamed field
// must change there too.
const TTypeInfo* TypeRelationCours::TypeInfo()
{
    static const TTypeInfo ti =
        ORV_RECORD(TypeRelationCours, 22, ORV_CHAMP(TypeRelationCours, Ident, TypeInfoCardinal()),
                   ORV_CHAMP(TypeRelationCours, NumeroRessource, TypeInfoCardinal()),
                   ORV_CHAMP(TypeRelationCours, NumeroCours, TypeInfoCardinal()),
                   ORV_CHAMP(TypeRelationCours, Genre, TypeInfoGenreRessource()),
                   ORV_CHAMP(TypeRelationCours, DomaineRelation, TypeInfoDomaine()),
                   ORV_CHAMP(TypeRelationCours, Persistance, TypeInfoPersistance()));
    return &ti;
}

void TXiRelationCours_Base::InitialiserReferencement()
{
    TXiClientServeur<TypeRelationCours>::InitialiserReferencement();
    // Both references are mandatory: 0 or an unknown number is refused at creation, and a course
    // still in use cannot be deleted.
    DeclarerReference(QStringLiteral("NumeroCours"), FTableCours, false);
    DeclarerReference(QStringLiteral("NumeroRessource"), FTableRessource, false);
}

std::vector<uint32_t> TXiRelationCours_Base::NumerosArticlesDeCoursNumero(uint32_t ANumero)
{
    TypeRelationCours masque;
    masque.NumeroCours = ANumero;
    // The 1 limits the comparison to NumeroCours, so the default Genre in the mask plays no part.
    return FIndexParCoursGenreEtRessource->TrouverNumeros(masque, 1);
}

std::vector<uint32_t> TXiRelationCours_Base::NumerosArticlesDeRessourceNumero(uint32_t ANumero)
{
    TypeRelationCours masque;
    masque.NumeroRessource = ANumero;
    return FIndexParRessourceEtCours->TrouverNumeros(masque, 1);
}

void TXiRelationCours::InitialiserArticle(TypeRelationCours& AArticle)
{
    TXiRelationCours_Base::InitialiserArticle(AArticle);
    // Set after the base call, which resets the record.
    AArticle.Persistance = TypePersistance::epBase;
}

std::vector<uint32_t> TXiRelationCours::NumerosArticlesDeCoursEtGenre(uint32_t ANumeroCours,
                                                                      TypeGenreRessource AGenreRessource)
{
    TypeRelationCours masque;
    masque.NumeroCours = ANumeroCours;
    masque.Genre = AGenreRessource;
    // Compares course and kind; the resource number in the mask is ignored.
    return FIndexParCoursGenreEtRessource->TrouverNumeros(masque, 2);
}

std::vector<uint32_t> TXiRelationCours::NumerosArticlesDeCoursEtRessource(uint32_t ANumeroCours,
                                                                          uint32_t ANumeroRessource)
{
    TypeRelationCours masque;
    masque.NumeroRessource = ANumeroRessource;
    masque.NumeroCours = ANumeroCours;
    return FIndexParRessourceEtCours->TrouverNumeros(masque, 2);
}

std::vector<uint32_t> TXiRelationCours::ListeRelationsDuCours(uint32_t ANumeroCours,
                                                              const TypeListeGenreRessource& AGenres,
                                                              const TypeDomaine& ADomaine)
{
    std::vector<uint32_t> r;
    TypeRelationCours masque;
    masque.NumeroCours = ANumeroCours;
    // The search below takes the whole key as its starting point, so the kind must be lowered from
    // its default, or kinds sorted before Professeur could be skipped.
    masque.Genre = TypeGenreRessource(0);
    masque.NumeroRessource = 0;
    TypeRelationCours relation;
    // The index is sorted by course first, so the first article of another course ends the walk.
    // An unknown course ends it at once and gives an empty list.
    for (TypeIter<TypeRelationCours> it = FIndexParCoursGenreEtRessource->InitSearch(masque);
         it.LireSuivant(relation) && relation.NumeroCours == ANumeroCours;)
        if (AGenres.Contient(relation.Genre) && DomainesSeRencontrent(relation.DomaineRelation, ADomaine))
            r.push_back(it.FSearch.FNumero);
    return r;
}

uint32_t TXiRelationCours::NombreRelationsDuCours(uint32_t ANumeroCours)
{
    TypeRelationCours masque;
    masque.NumeroCours = ANumeroCours;
    // Counted on the index without looking at the weeks, so the result can exceed the size of the
    // filtered list: 4 against 3 when one relation has no week.
    return FIndexParCoursGenreEtRessource->NombreArticlesEgaux(masque, 1);
}

std::vector<uint32_t> TXiRelationCours::ListeRelationsDeRessource(uint32_t ANumeroRessource)
{
    // The full year still drops relations without any week.
    return ListeRelationsDeRessource(ANumeroRessource, DomainePlein);
}

std::vector<uint32_t> TXiRelationCours::ListeRelationsDeRessource(uint32_t ANumeroRessource,
                                                                  const TypeDomaine& ADomaine)
{
    std::vector<uint32_t> r;
    TypeRelationCours masque;
    masque.NumeroRessource = ANumeroRessource;
    TypeRelationCours relation;
    // Starts from the resource alone, then stops at the first article of another one.
    for (TypeIter<TypeRelationCours> it = FIndexParRessourceEtCours->InitSearch(masque, 1);
         it.LireSuivant(relation) && relation.NumeroRessource == ANumeroRessource;)
        if (DomainesSeRencontrent(relation.DomaineRelation, ADomaine))
            r.push_back(it.FSearch.FNumero);
    return r;
}

std::vector<uint32_t> TXiRelationCours::ListeCoursDeRessource(uint32_t ANumeroRessource)
{
    std::vector<uint32_t> r;
    TypeRelationCours masque;
    masque.NumeroRessource = ANumeroRessource;
    TypeRelationCours relation;
    // Without a course table the parent test is skipped and all courses are kept. Two relations
    // with course 1 and one with course 2 give 1, 1, 2.
    for (TypeIter<TypeRelationCours> it = FIndexParRessourceEtCours->InitSearch(masque, 1);
         it.LireSuivant(relation) && relation.NumeroRessource == ANumeroRessource;)
        if (!(FTableCours && FTableCours->EstPere(relation.NumeroCours)))
            r.push_back(relation.NumeroCours);
    return r;
}

TypeDomaine TXiRelationCours::GetDomaineDeCoursEtRessource(uint32_t ANumeroCours, uint32_t ANumeroRessource)
{
    uint64_t semaines = 0;
    TypeRelationCours relation;
    // Weeks are bits, so OR makes the union: {2, 5} and {1, 2} give {1, 2, 5}. No relation gives
    // the empty set, and an article that cannot be read is skipped.
    for (uint32_t n : NumerosArticlesDeCoursEtRessource(ANumeroCours, ANumeroRessource))
        if (TryGet(n, relation))
            semaines |= relation.DomaineRelation.FValeur;
    // The mask drops bits that are not weeks of a domain.
    return TypeDomaine(semaines & TypeDomaine::Masque);
}

TypeCardinalDomaineDynArray TXiRelationCours::GetRelationDomaineDeCoursEtRessource(uint32_t ANumeroCours,
                                                                                  uint32_t ANumeroRessource)
{
    TypeCardinalDomaineDynArray r;
    TypeRelationCours relation;
    for (uint32_t n : NumerosArticlesDeCoursEtRessource(ANumeroCours, ANumeroRessource))
        if (TryGet(n, relation))
            r.push_back(TypeCardinalDomaine{n, relation.DomaineRelation});
    // std::unique removes equal neighbours only, hence the sort before it.
    std::sort(r.begin(), r.end(), &TypeCardinalDomaine::Inferieur);
    r.erase(std::unique(r.begin(), r.end()), r.end());
    return r;
}

// The client-server instances of the tables above and their meta-classes, made here once.
template class TOperationsTypeesXi<TypeRelationCours, TXiClientServeur_>;
// The header declares these instances extern, so the units that include it link against the ones
// made here.
template class TXiClientServeur<TypeRelationCours>;
ORV_TABLE_XI_DEFINIE(TXiRelationCours_Base, TXiClientServeur<TypeRelationCours>)
ORV_TABLE_XI_DEFINIE(TXiRelationCours, TXiRelationCours_Base)

} // namespace orv
