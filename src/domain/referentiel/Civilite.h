#pragma once
// Civilities (at most 5 characters) from which persons pick theirs. The table keeps the number
// of its empty civility, which stands for the absence of a civility and can be neither modified
// nor deleted once known.

#include "data/xi/XiClientServeurType.h"
#include "values/numerique/ChaineCourte.h"

namespace orv {

struct TypeCivilite
{
    uint32_t Ident = 0;
    TypeChaineCourte<5> Nom;

    static const TTypeInfo* TypeInfo();
};

extern template class TOperationsTypeesXi<TypeCivilite, TXiClientServeur_>;
extern template class TXiClientServeur<TypeCivilite>;
class TXiCivilite_Base : public TXiClientServeur<TypeCivilite>
{
public:
    ORV_TABLE_XI(TXiCivilite_Base, TXiClientServeur<TypeCivilite>)

    // The civility of that name (case ignored); an empty name finds the empty civility; 0 for
    // none.
    uint32_t NumeroArticleDeNom(const TypeChaineCourte<5>& ANom);

    TIndexComparaison<TypeCivilite>* FIndexParNom = CreerIndex(true, {QStringLiteral("Nom")});
};

class TXiCivilite : public TXiCivilite_Base
{
public:
    ORV_TABLE_XI(TXiCivilite, TXiCivilite_Base)

    // Empties the table and forgets the empty civility.
    void Vider() override;
    // False for the empty civility, true for every other number (all while it is unknown).
    bool EstModifiable(uint32_t ANumero) override;
    bool EstSupprimable(uint32_t ANumero) override;

    // Set by the initial articles of the table when the base is loaded or created.
    uint32_t FNumeroArticleVide = 0;
};

} // namespace orv
