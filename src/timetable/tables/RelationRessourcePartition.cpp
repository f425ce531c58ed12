/*
 * Finds the partition a part belongs to, and through it the class that the partition divides. The
 * lookups fill the key field of a blank record and hand it to an index, which answers with article
 * numbers; 0 or an empty list means there is no link. The derived table builds on these searches,
 * then reads the partition and resource tables whose pointers were given at construction.
 * InitialiserReferencement ties both ends of a link to those same tables.
 */
#include "timetable/tables/RelationRessourcePartition.h"

#include "domain/ressources/Partition.h"
#include "domain/ressources/Ressource.h"
#include "values/types/DescripteurType.h"

namespace orv {

const TTypeInfo* TypeRelationRessourcePartition::TypeInfo()
{
    using R = TypeRelationRessourcePartition;
    static const TTypeInfo ti = ORV_RECORD(TypeRelationRessourcePartition, 12, ORV_CHAMP(R, Ident, TypeInfoCardinal()),
                                           ORV_CHAMP(R, NumeroRessource, TypeInfoCardinal()),
                                           ORV_CHAMP(R, NumeroPartition, TypeInfoCardinal()));
    return &ti;
}

void TXiRelationRessourcePartition_Base::InitialiserReferencement()
{
    TXiClientServeur<TypeRelationRessourcePartition>::InitialiserReferencement();
    // With false the reference is mandatory: a link whose number is 0 on either side is refused at
    // creation.
    DeclarerReference(QStringLiteral("NumeroPartition"), FTablePartition, false);
    DeclarerReference(QStringLiteral("NumeroRessource"), FTableRessource, false);
}

uint32_t TXiRelationRessourcePartition_Base::NumeroArticleDeRessourceNumero(uint32_t ANumeroRessource)
{
    TypeRelationRessourcePartition masque;
    masque.NumeroRessource = ANumeroRessource;
    return FIndexParRessource->TrouverNumero(masque);
}

std::vector<uint32_t> TXiRelationRessourcePartition_Base::NumerosArticlesDePartitionNumero(uint32_t ANumero)
{
    TypeRelationRessourcePartition masque;
    masque.NumeroPartition = ANumero;
    // The index key is NumeroPartition then NumeroRessource, and the 1 limits the match to the
    // first field. The 0 left in the mask's NumeroRessource is thus ignored, and the links come
    // out by resource number.
    return FIndexParPartitionEtRessource->TrouverNumeros(masque, 1);
}

std::vector<uint32_t> TXiRelationRessourcePartition_Base::NumerosArticlesDeRessourceNumero(uint32_t ANumero)
{
    TypeRelationRessourcePartition masque;
    masque.NumeroRessource = ANumero;
    return FIndexParRessource->TrouverNumeros(masque, 1);
}

uint32_t TXiRelationRessourcePartition::NumeroPartitionDeRessourceNumero(uint32_t ANumeroRessource)
{
    TypeRelationRessourcePartition lien;
    lien.NumeroRessource = ANumeroRessource;
    // TrouverArticle completes lien from the link it finds, so NumeroPartition is read only after
    // a result other than 0.
    return FIndexParRessource->TrouverArticle(lien) != 0 ? lien.NumeroPartition : 0;
}

uint32_t TXiRelationRessourcePartition::NumeroClasseMere(uint32_t ANumeroRessource)
{
    const uint32_t partition = NumeroPartitionDeRessourceNumero(ANumeroRessource);
    TypePartition p;
    // Both tests come before p is read: a resource without a partition skips the table read, and a
    // partition that cannot be read also gives 0.
    return partition != 0 && FTablePartition->TryGet(partition, p) ? p.NumeroClasse : 0;
}

std::vector<uint32_t> TXiRelationRessourcePartition::ListeRessourcesDePartitionNumero(uint32_t ANumeroPartition)
{
    std::vector<uint32_t> r;
    TypeRelationRessourcePartition a;
    for (uint32_t n : NumerosArticlesDePartitionNumero(ANumeroPartition))
        if (TryGet(n, a))
            r.push_back(a.NumeroRessource);
    return r;
}

uint32_t TXiRelationRessourcePartition::NumeroRessourceDeNomEtNumeroPartition(uint32_t ANumeroPartition,
                                                                              const QString& ANom,
                                                                              const QString& ACode,
                                                                              TypeGenreRessource AGenre)
{
    // The list ascends and the loop does not stop at a match, so the last one wins: with matches 4
    // and 6, trouvee becomes 4, then 6. Leaving at the first match would return the smallest
    // number instead.
    uint32_t trouvee = 0;
    TypeRessource r;
    for (uint32_t n : ListeRessourcesDePartitionNumero(ANumeroPartition))
        if (FTableRessource->TryGet(n, r) && r.Nom == ANom && r.Code == ACode && r.Genre == AGenre)
            trouvee = n;
    return trouvee;
}

// The client-server instances of the tables above and their meta-classes, made here once.
template class TOperationsTypeesXi<TypeRelationRessourcePartition, TXiClientServeur_>;
template class TXiClientServeur<TypeRelationRessourcePartition>;
ORV_TABLE_XI_DEFINIE(TXiRelationRessourcePartition_Base, TXiClientServeur<TypeRelationRessourcePartition>)
ORV_TABLE_XI_DEFINIE(TXiRelationRessourcePartition, TXiRelationRessourcePartition_Base)

} // namespace orv
