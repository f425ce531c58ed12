#pragma once
// The long labels of the rooms: at most one per resource, kept apart from the resources
// table. The table does not check the resource's kind; the services do.

#include "data/xi/XiClientServeurType.h"

#include <QString>

#include <vector>

namespace orv {

class TXiRessource;

struct TypeLibelleSalle
{
    uint32_t Ident = 0;
    uint32_t NumeroSalle = 0;
    QString NomComplet;

    static const TTypeInfo* TypeInfo();
};

extern template class TOperationsTypeesXi<TypeLibelleSalle, TXiClientServeur_>;
extern template class TXiClientServeur<TypeLibelleSalle>;
class TXiLibelleSalle_Base : public TXiClientServeur<TypeLibelleSalle>
{
public:
    ORV_TABLE_XI(TXiLibelleSalle_Base, TXiClientServeur<TypeLibelleSalle>)

    explicit TXiLibelleSalle_Base(TXiRessource* ATableRessource) : FTableRessource(ATableRessource) {}

    // NumeroSalle refers to the resources, 0 refused.
    void InitialiserReferencement() override;

    // The label of the resource; 0 when it has none.
    uint32_t NumeroArticleDeSalleNumero(uint32_t ANumeroSalle);
    // The labels of the resource (none or one).
    std::vector<uint32_t> NumerosArticlesDeSalleNumero(uint32_t ANumero);
    // The long label of the resource; empty when it has none.
    QString NomCompletDeSalleNumero(uint32_t ANumeroSalle);

    TIndexComparaison<TypeLibelleSalle>* FIndexParSalle = CreerIndex(true, {QStringLiteral("NumeroSalle")});
    TIndexComparaison<TypeLibelleSalle>* FIndexParLibelle = CreerIndex(false, {QStringLiteral("NomComplet")});

protected:
    TXiRessource* FTableRessource;
};

class TXiLibelleSalle : public TXiLibelleSalle_Base
{
public:
    ORV_TABLE_XI(TXiLibelleSalle, TXiLibelleSalle_Base)
    using TXiLibelleSalle_Base::TXiLibelleSalle_Base;
};

} // namespace orv
