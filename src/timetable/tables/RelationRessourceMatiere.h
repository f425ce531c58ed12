#pragma once
// The subjects of a resource (a teacher, a class, a part of a class…): a resource of a given kind
// has at most one link per subject, optionally with a personal subject that the resource uses in
// place of that subject (0 when none).

#include "data/xi/XiClientServeurType.h"
#include "domain/enums/Enumerations.h"

#include <vector>

namespace orv {

class TXiMatiere;
class TXiRessource;

struct TypeRelationRessourceMatiere
{
    uint32_t Ident = 0;
    TypeGenreRessource GenreRessource = TypeGenreRessource::Professeur;
    uint32_t NumeroRessource = 0;
    uint32_t NumeroMatiere = 0;
    uint32_t NumeroMatierePerso = 0;

    static const TTypeInfo* TypeInfo();
};

extern template class TOperationsTypeesXi<TypeRelationRessourceMatiere, TXiClientServeur_>;
extern template class TXiClientServeur<TypeRelationRessourceMatiere>;
class TXiRelationRessourceMatiere_Base : public TXiClientServeur<TypeRelationRessourceMatiere>
{
public:
    ORV_TABLE_XI(TXiRelationRessourceMatiere_Base, TXiClientServeur<TypeRelationRessourceMatiere>)

    using TIndex = TIndexComparaison<TypeRelationRessourceMatiere>;

    TXiRelationRessourceMatiere_Base(TXiMatiere* ATableMatiere, TXiRessource* ATableRessource)
        : FTableMatiere(ATableMatiere), FTableRessource(ATableRessource)
    {
    }

    // The subject (required), the personal subject (0 allowed), the resource (required).
    void InitialiserReferencement() override;

    // The link of that kind, resource and subject; 0 when none.
    uint32_t NumeroArticleDeGenreRessourceEtMatiere(TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
                                                    uint32_t ANumeroMatiere);
    // The subject's links, by kind then resource.
    std::vector<uint32_t> NumerosArticlesDeMatiereNumero(uint32_t ANumero);
    // The links whose personal subject is that one, by kind then resource.
    std::vector<uint32_t> NumerosArticlesDeMatierePersoNumero(uint32_t ANumero);
    // The resource's links, ascending.
    std::vector<uint32_t> NumerosArticlesDeRessourceNumero(uint32_t ANumero);
    // The subject of each of the resource's links, in the same order, repeats kept.
    std::vector<uint32_t> NumerosMatieresDeRessourceNumero(uint32_t ANumero);

    TIndex* IndexParGenreRessourceEtMatiere() const { return FIndexParGenreRessourceEtMatiere; }
    TIndex* IndexParMatiereGenreEtRessource() const { return FIndexParMatiereGenreEtRessource; }
    TIndex* IndexParGenreEtMatiere() const { return FIndexParGenreEtMatiere; }
    TIndex* IndexParMatierePersoGenreEtRessource() const { return FIndexParMatierePersoGenreEtRessource; }
    TIndex* IndexParRessource() const { return FIndexParRessource; }

protected:
    TXiMatiere* FTableMatiere;
    TXiRessource* FTableRessource;
    TIndex* FIndexParGenreRessourceEtMatiere =
        CreerIndex(true, {QStringLiteral("GenreRessource"), QStringLiteral("NumeroRessource"),
                          QStringLiteral("NumeroMatiere")});
    TIndex* FIndexParMatiereGenreEtRessource =
        CreerIndex(false, {QStringLiteral("NumeroMatiere"), QStringLiteral("GenreRessource"),
                           QStringLiteral("NumeroRessource")});
    TIndex* FIndexParGenreEtMatiere =
        CreerIndex(false, {QStringLiteral("GenreRessource"), QStringLiteral("NumeroMatiere")});
    TIndex* FIndexParMatierePersoGenreEtRessource =
        CreerIndex(false, {QStringLiteral("NumeroMatierePerso"), QStringLiteral("GenreRessource"),
                           QStringLiteral("NumeroRessource")});
    TIndex* FIndexParRessource = CreerIndex(false, {QStringLiteral("NumeroRessource")});
};

class TXiRelationRessourceMatiere : public TXiRelationRessourceMatiere_Base
{
public:
    ORV_TABLE_XI(TXiRelationRessourceMatiere, TXiRelationRessourceMatiere_Base)
    using TXiRelationRessourceMatiere_Base::TXiRelationRessourceMatiere_Base;

    // An empty link of a teacher.
    void InitialiserArticle(TypeRelationRessourceMatiere& AArticle) override;
};

} // namespace orv
