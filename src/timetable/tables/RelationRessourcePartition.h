#pragma once
// The partition each part of a class (a TD or an option) belongs to: a resource belongs to at
// most one partition, and a partition divides one class.

#include "data/xi/XiClientServeurType.h"
#include "domain/enums/Enumerations.h"

#include <QString>

#include <vector>

namespace orv {

class TXiPartition;
class TXiRessource;

struct TypeRelationRessourcePartition
{
    uint32_t Ident = 0;
    uint32_t NumeroRessource = 0;
    uint32_t NumeroPartition = 0;

    static const TTypeInfo* TypeInfo();
};

extern template class TOperationsTypeesXi<TypeRelationRessourcePartition, TXiClientServeur_>;
extern template class TXiClientServeur<TypeRelationRessourcePartition>;
class TXiRelationRessourcePartition_Base : public TXiClientServeur<TypeRelationRessourcePartition>
{
public:
    ORV_TABLE_XI(TXiRelationRessourcePartition_Base, TXiClientServeur<TypeRelationRessourcePartition>)

    using TIndex = TIndexComparaison<TypeRelationRessourcePartition>;

    TXiRelationRessourcePartition_Base(TXiPartition* ATablePartition, TXiRessource* ATableRessource)
        : FTablePartition(ATablePartition), FTableRessource(ATableRessource)
    {
    }

    // The partition and the resource, both required.
    void InitialiserReferencement() override;

    // The resource's link, 0 when none.
    uint32_t NumeroArticleDeRessourceNumero(uint32_t ANumeroRessource);
    // The partition's links, by resource number.
    std::vector<uint32_t> NumerosArticlesDePartitionNumero(uint32_t ANumero);
    // The resource's links (at most one).
    std::vector<uint32_t> NumerosArticlesDeRessourceNumero(uint32_t ANumero);

    TIndex* IndexParRessource() const { return FIndexParRessource; }
    TIndex* IndexParPartitionEtRessource() const { return FIndexParPartitionEtRessource; }

protected:
    TXiPartition* FTablePartition;
    TXiRessource* FTableRessource;
    TIndex* FIndexParRessource = CreerIndex(true, {QStringLiteral("NumeroRessource")});
    TIndex* FIndexParPartitionEtRessource =
        CreerIndex(false, {QStringLiteral("NumeroPartition"), QStringLiteral("NumeroRessource")});
};

class TXiRelationRessourcePartition : public TXiRelationRessourcePartition_Base
{
public:
    ORV_TABLE_XI(TXiRelationRessourcePartition, TXiRelationRessourcePartition_Base)
    using TXiRelationRessourcePartition_Base::TXiRelationRessourcePartition_Base;

    // The partition of a part, 0 when the resource has none.
    uint32_t NumeroPartitionDeRessourceNumero(uint32_t ANumeroRessource);
    // The class divided by the part's partition, 0 when the resource has no partition.
    uint32_t NumeroClasseMere(uint32_t ANumeroRessource);
    // The parts of a partition, ascending.
    std::vector<uint32_t> ListeRessourcesDePartitionNumero(uint32_t ANumeroPartition);
    // The part of the partition with exactly that name and code (case counts) and of that kind;
    // the greatest resource number when several match, 0 when none.
    uint32_t NumeroRessourceDeNomEtNumeroPartition(uint32_t ANumeroPartition, const QString& ANom,
                                                   const QString& ACode, TypeGenreRessource AGenre);
};

} // namespace orv
