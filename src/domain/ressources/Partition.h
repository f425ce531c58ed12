#pragma once
// Partitions of classes: each splits the students of a class into parts (TD groups or
// options). A partition's name is unique within its class, case ignored.

#include "data/sql/Couleur.h"
#include "data/xi/XiClientServeurType.h"

#include <QString>

#include <vector>

namespace orv {

class TXiRessource;

struct TypePartition
{
    uint32_t Ident = 0;
    QString Nom;
    uint32_t NumeroClasse = 0;
    TColor CouleurParties = 0;
    bool EstExtrait = false;
    bool EstDeployee = false;

    static const TTypeInfo* TypeInfo();
};

extern template class TOperationsTypeesXi<TypePartition, TXiClientServeur_>;
extern template class TXiClientServeur<TypePartition>;
class TXiPartition_Base : public TXiClientServeur<TypePartition>
{
public:
    ORV_TABLE_XI(TXiPartition_Base, TXiClientServeur<TypePartition>)

    explicit TXiPartition_Base(TXiRessource* ATableRessource) : FTableRessource(ATableRessource) {}

    // NumeroClasse refers to the resources, 0 not allowed.
    void InitialiserReferencement() override;

    // The partition of that class with that name, 0 when none.
    uint32_t NumeroArticleDeClasseEtNom(uint32_t ANumeroClasse, const QString& ANom);
    // The same, the extraction flag required too.
    uint32_t NumeroArticleDEstExtraitClasseEtNom(bool AEstExtrait, uint32_t ANumeroClasse, const QString& ANom);
    // The partitions of the class, by name.
    std::vector<uint32_t> NumerosArticlesDeClasseNumero(uint32_t ANumero);

    TIndexComparaison<TypePartition>* FIndexParClasseEtNom =
        CreerIndex(true, {QStringLiteral("NumeroClasse"), QStringLiteral("Nom")});
    TIndexComparaison<TypePartition>* FIndexParEstExtraitClasseEtNom =
        CreerIndex(true, {QStringLiteral("EstExtrait"), QStringLiteral("NumeroClasse"), QStringLiteral("Nom")});

protected:
    TXiRessource* FTableRessource;
};

class TXiPartition : public TXiPartition_Base
{
public:
    ORV_TABLE_XI(TXiPartition, TXiPartition_Base)
    using TXiPartition_Base::TXiPartition_Base;

    // The partition's EstDeployee; false when it cannot be read.
    bool LaPartitionEstDeployee(uint32_t ANumeroPartition) const;
};

} // namespace orv
