/*
 * Implements the table of class partitions: its type description, its reference to the resources
 * and its lookups. The lookups by key fill a mask article and pass it to an index whose fields
 * match what was filled in. Reading the deployed flag goes straight to the article by number
 * instead.
 */
#include "domain/ressources/Partition.h"

#include "domain/ressources/Ressource.h"
#include "values/types/DescripteurType.h"

namespace orv {

const TTypeInfo* TypePartition::TypeInfo()
{
    static const TTypeInfo ti = ORV_RECORD(TypePartition, 18, ORV_CHAMP(TypePartition, Ident, TypeInfoCardinal()),
                                           ORV_CHAMP(TypePartition, Nom, TypeInfoString()),
                                           ORV_CHAMP(TypePartition, NumeroClasse, TypeInfoCardinal()),
                                           ORV_CHAMP(TypePartition, CouleurParties, TypeInfoInteger()),
                                           ORV_CHAMP(TypePartition, EstExtrait, TypeInfoBoolean()),
                                           ORV_CHAMP(TypePartition, EstDeployee, TypeInfoBoolean()));
    return &ti;
}

void TXiPartition_Base::InitialiserReferencement()
{
    TXiClientServeur<TypePartition>::InitialiserReferencement();
    // Makes the table refuse a partition whose class is 0 or unknown.
    DeclarerReference(QStringLiteral("NumeroClasse"), FTableRessource, false);
}

uint32_t TXiPartition_Base::NumeroArticleDeClasseEtNom(uint32_t ANumeroClasse, const QString& ANom)
{
    TypePartition masque;
    masque.NumeroClasse = ANumeroClasse;
    masque.Nom = ANom;
    return FIndexParClasseEtNom->TrouverNumero(masque);
}

uint32_t TXiPartition_Base::NumeroArticleDEstExtraitClasseEtNom(bool AEstExtrait, uint32_t ANumeroClasse,
                                                                const QString& ANom)
{
    TypePartition masque;
    masque.EstExtrait = AEstExtrait;
    masque.NumeroClasse = ANumeroClasse;
    masque.Nom = ANom;
    // Class and name already identify one partition, so the flag acts as a filter: a partition
    // stored as extracted gives 0 when asked for with false.
    return FIndexParEstExtraitClasseEtNom->TrouverNumero(masque);
}

std::vector<uint32_t> TXiPartition_Base::NumerosArticlesDeClasseNumero(uint32_t ANumero)
{
    TypePartition masque;
    masque.NumeroClasse = ANumero;
    // Compares the class alone, the first field of the index; the empty name in the mask plays no
    // part, and the index yields the partitions by name.
    return FIndexParClasseEtNom->TrouverNumeros(masque, 1);
}

bool TXiPartition::LaPartitionEstDeployee(uint32_t ANumeroPartition) const
{
    TypePartition p;
    // The flag is looked at after a successful read, so 0 or the number of a deleted partition
    // answers false without an exception.
    return TryGet(ANumeroPartition, p) && p.EstDeployee;
}

// The client-server instances of the tables above and their meta-classes, made here once.
template class TOperationsTypeesXi<TypePartition, TXiClientServeur_>;
// Matches the extern declarations of the header; without it, units using the table would not link.
template class TXiClientServeur<TypePartition>;
ORV_TABLE_XI_DEFINIE(TXiPartition_Base, TXiClientServeur<TypePartition>)
ORV_TABLE_XI_DEFINIE(TXiPartition, TXiPartition_Base)

} // namespace orv
