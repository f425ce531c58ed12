#pragma once
// Course groupings: a short name (at most 8 characters) that gathers courses. Two groupings
// never share a name (case ignored).

#include "data/xi/XiClientServeurType.h"
#include "values/numerique/ChaineCourte.h"

#include <QString>

namespace orv {

using TypeNomRegroupementCours = TypeChaineCourte<8>;

struct TypeRegroupementCours
{
    uint32_t Ident = 0;
    TypeNomRegroupementCours Nom;

    static const TTypeInfo* TypeInfo();
};

extern template class TOperationsTypeesXi<TypeRegroupementCours, TXiClientServeur_>;
extern template class TXiClientServeur<TypeRegroupementCours>;
class TXiRegroupementCours_Base : public TXiClientServeur<TypeRegroupementCours>
{
public:
    ORV_TABLE_XI(TXiRegroupementCours_Base, TXiClientServeur<TypeRegroupementCours>)

    // The grouping of that name, 0 when none.
    uint32_t NumeroArticleDeNom(const TypeNomRegroupementCours& ANom);

    TIndexComparaison<TypeRegroupementCours>* FIndexParNom = CreerIndex(true, {QStringLiteral("Nom")});
};

class TXiRegroupementCours : public TXiRegroupementCours_Base
{
public:
    ORV_TABLE_XI(TXiRegroupementCours, TXiRegroupementCours_Base)

    // The name cut to its first 8 characters, then looked up.
    uint32_t NumeroRegroupementCoursDeNom(const QString& ANom);
};

} // namespace orv
