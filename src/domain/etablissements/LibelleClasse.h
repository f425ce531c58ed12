#pragma once
// The long labels of the classes: at most one per resource, kept apart from the resources
// table. The table does not check the resource's kind; the services do.

#include "data/xi/XiClientServeurType.h"

#include <QString>

#include <vector>

namespace orv {

class TXiRessource;

struct TypeLibelleClasse
{
    uint32_t Ident = 0;
    uint32_t NumeroClasse = 0;
    QString NomComplet;

    static const TTypeInfo* TypeInfo();
};

extern template class TOperationsTypeesXi<TypeLibelleClasse, TXiClientServeur_>;
extern template class TXiClientServeur<TypeLibelleClasse>;
class TXiLibelleClasse_Base : public TXiClientServeur<TypeLibelleClasse>
{
public:
    ORV_TABLE_XI(TXiLibelleClasse_Base, TXiClientServeur<TypeLibelleClasse>)

    explicit TXiLibelleClasse_Base(TXiRessource* ATableRessource) : FTableRessource(ATableRessource) {}

    // NumeroClasse refers to the resources, 0 refused.
    void InitialiserReferencement() override;

    // The label of the resource; 0 when it has none.
    uint32_t NumeroArticleDeClasseNumero(uint32_t ANumeroClasse);
    // The labels of the resource (none or one).
    std::vector<uint32_t> NumerosArticlesDeClasseNumero(uint32_t ANumero);
    // The long label of the resource; empty when it has none.
    QString NomCompletDeClasseNumero(uint32_t ANumeroClasse);

    TIndexComparaison<TypeLibelleClasse>* FIndexParClasse = CreerIndex(true, {QStringLiteral("NumeroClasse")});
    TIndexComparaison<TypeLibelleClasse>* FIndexParLibelle = CreerIndex(false, {QStringLiteral("NomComplet")});

protected:
    TXiRessource* FTableRessource;
};

class TXiLibelleClasse : public TXiLibelleClasse_Base
{
public:
    ORV_TABLE_XI(TXiLibelleClasse, TXiLibelleClasse_Base)
    using TXiLibelleClasse_Base::TXiLibelleClasse_Base;
};

} // namespace orv
