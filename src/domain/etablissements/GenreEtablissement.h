#pragma once
// The kinds of establishment: a short list of labels (at most 25 characters). The table keeps
// the number of its empty kind, the one whose label is empty, which can be neither modified
// nor deleted once known.

#include "data/xi/XiClientServeurType.h"
#include "values/numerique/ChaineCourte.h"

namespace orv {

struct TypeGenreEtablissement
{
    uint32_t Ident = 0;
    TypeChaineCourte<25> Libelle;

    static const TTypeInfo* TypeInfo();
};

extern template class TOperationsTypeesXi<TypeGenreEtablissement, TXiClientServeur_>;
extern template class TXiClientServeur<TypeGenreEtablissement>;
class TXiGenreEtablissement_Base : public TXiClientServeur<TypeGenreEtablissement>
{
public:
    ORV_TABLE_XI(TXiGenreEtablissement_Base, TXiClientServeur<TypeGenreEtablissement>)

    // The kinds declare no reference.
    void InitialiserReferencement() override {}

    // The kind with that label; an empty label finds the empty kind; 0 when none.
    uint32_t NumeroArticleDeLibelle(const TypeChaineCourte<25>& ALibelle);

    TIndexComparaison<TypeGenreEtablissement>* FIndexParLibelle = CreerIndex(true, {QStringLiteral("Libelle")});
};

class TXiGenreEtablissement : public TXiGenreEtablissement_Base
{
public:
    ORV_TABLE_XI(TXiGenreEtablissement, TXiGenreEtablissement_Base)

    // Empties the table and forgets the empty kind.
    void Vider() override;
    // False for the empty kind, true for every other number (all while it is unknown).
    bool EstModifiable(uint32_t ANumero) override;
    bool EstSupprimable(uint32_t ANumero) override;

    // Set by the initial articles of the table when the base is loaded or created.
    uint32_t FNumeroArticleVide = 0;
};

} // namespace orv
