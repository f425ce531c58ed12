#pragma once
// Oriented relations between two resources (resource 1 → resource 2), each with its kind. The
// codes and names of both resources are copied in the article, with four sort values, so that
// lists of relations sort without reading the resource table; whoever writes a relation keeps
// the copies up to date. A pair exists once per direction.

#include "data/xi/XiClientServeurType.h"
#include "domain/enums/Enumerations.h"

#include <QString>
#include <vector>

namespace orv {

class TXiRessource;

struct TypeRelationRessources
{
    uint32_t Ident = 0;
    int32_t ValeurTriRessource4 = 0;
    int32_t ValeurTriRessource3 = 0;
    int32_t ValeurTriRessource2 = 0;
    int32_t ValeurTriRessource = 0;
    bool EstExtrait = false;
    bool Obligatoire = false;
    bool EstVisualisable = false;
    TypeGenreRessource GenreRessource1 = TypeGenreRessource::Professeur;
    uint32_t NumeroRessource1 = 0;
    QString CodeRessource1;
    QString NomRessource1;
    TypeGenreRessource GenreRessource2 = TypeGenreRessource::Professeur;
    uint32_t NumeroRessource2 = 0;
    QString CodeRessource2;
    QString NomRessource2;

    static const TTypeInfo* TypeInfo();
};

// The sort value of a new relation: one above the smallest integer, so that it sorts first.
inline constexpr int32_t cValeurTriRelationInitiale = -2147483647;

extern template class TOperationsTypeesXi<TypeRelationRessources, TXiClientServeur_>;
extern template class TXiClientServeur<TypeRelationRessources>;
class TXiRelationRessources_Base : public TXiClientServeur<TypeRelationRessources>
{
public:
    ORV_TABLE_XI(TXiRelationRessources_Base, TXiClientServeur<TypeRelationRessources>)

    explicit TXiRelationRessources_Base(TXiRessource* ATableRessource) : FTableRessource(ATableRessource) {}

    // Both resources are required.
    void InitialiserReferencement() override;

    // The relation of that oriented pair, 0 when none.
    uint32_t NumeroArticleDeGenre1Ressource1Genre2EtRessource2(TypeGenreRessource AGenreRessource1,
                                                              uint32_t ANumeroRessource1,
                                                              TypeGenreRessource AGenreRessource2,
                                                              uint32_t ANumeroRessource2);
    // The relations leaving (reaching) that resource, ascending.
    std::vector<uint32_t> NumerosArticlesDeRessource1Numero(uint32_t ANumero);
    std::vector<uint32_t> NumerosArticlesDeRessource2Numero(uint32_t ANumero);

    using TIndex = TIndexComparaison<TypeRelationRessources>;
#define ORV_CHAMPS_TRI                                                                                          \
    QStringLiteral("ValeurTriRessource"), QStringLiteral("ValeurTriRessource2"), QStringLiteral("ValeurTriRessource3"), \
        QStringLiteral("ValeurTriRessource4")
    TIndex* FIndexParGenre1Ressource1Genre2EtRessource2 =
        CreerIndex(true, {QStringLiteral("GenreRessource1"), QStringLiteral("NumeroRessource1"),
                          QStringLiteral("GenreRessource2"), QStringLiteral("NumeroRessource2")});
    TIndex* FIndexParGenre2Ressource2Genre1EtRessource1 =
        CreerIndex(false, {QStringLiteral("GenreRessource2"), QStringLiteral("NumeroRessource2"),
                           QStringLiteral("GenreRessource1"), QStringLiteral("NumeroRessource1")});
    TIndex* FIndexParVisualisableExtraitGenre1TrisNom1Genre2EtNom2 =
        CreerIndex(false, {QStringLiteral("EstVisualisable"), QStringLiteral("EstExtrait"),
                           QStringLiteral("GenreRessource1"), ORV_CHAMPS_TRI, QStringLiteral("NomRessource1"),
                           QStringLiteral("GenreRessource2"), QStringLiteral("NomRessource2")});
    TIndex* FIndexParGenre1Nom1Genre2EtNom2 =
        CreerIndex(false, {QStringLiteral("GenreRessource1"), QStringLiteral("NomRessource1"),
                           QStringLiteral("GenreRessource2"), QStringLiteral("NomRessource2")});
    TIndex* FIndexParGenre1TrisNom1Genre2EtNom2 =
        CreerIndex(false, {QStringLiteral("GenreRessource1"), ORV_CHAMPS_TRI, QStringLiteral("NomRessource1"),
                           QStringLiteral("GenreRessource2"), QStringLiteral("NomRessource2")});
    TIndex* FIndexParGenre1Genre2VisualisableEtExtrait =
        CreerIndex(false, {QStringLiteral("GenreRessource1"), QStringLiteral("GenreRessource2"),
                           QStringLiteral("EstVisualisable"), QStringLiteral("EstExtrait")});
    TIndex* FIndexParGenre1Genre2EtTris =
        CreerIndex(false, {QStringLiteral("GenreRessource1"), QStringLiteral("GenreRessource2"), ORV_CHAMPS_TRI});
    TIndex* FIndexParVisualisableGenre1TrisNom1Genre2EtNom2 =
        CreerIndex(false, {QStringLiteral("EstVisualisable"), QStringLiteral("GenreRessource1"), ORV_CHAMPS_TRI,
                           QStringLiteral("NomRessource1"), QStringLiteral("GenreRessource2"),
                           QStringLiteral("NomRessource2")});
    TIndex* FIndexParVisualisableGenre1Genre2EtTris =
        CreerIndex(false, {QStringLiteral("EstVisualisable"), QStringLiteral("GenreRessource1"),
                           QStringLiteral("GenreRessource2"), ORV_CHAMPS_TRI});
    TIndex* FIndexParRessource1 = CreerIndex(false, {QStringLiteral("NumeroRessource1")});
    TIndex* FIndexParRessource2 = CreerIndex(false, {QStringLiteral("NumeroRessource2")});
#undef ORV_CHAMPS_TRI

protected:
    TXiRessource* FTableRessource;
};

class TXiRelationRessources : public TXiRelationRessources_Base
{
public:
    ORV_TABLE_XI(TXiRelationRessources, TXiRelationRessources_Base)
    using TXiRelationRessources_Base::TXiRelationRessources_Base;

    // Shown, extracted, not mandatory, sorting first.
    void InitialiserArticle(TypeRelationRessources& AArticle) override;

    // The relation of that oriented pair, each kind as the resource table gives it.
    uint32_t NumeroArticleDeRessource1EtRessource2(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2);
    // Resource 2 of the relation, 0 when there is no such relation.
    uint32_t NumeroRessourceDeRelation(uint32_t ANumeroRelation) const;
    // Resource 2 of each existing relation whose resource 2 exists, each once, in reference order.
    TypeRessourceExDynArray RelationsEnRessourceExs(const std::vector<uint32_t>& ARelations) const;
};

} // namespace orv
