#pragma once
// Kinship links between a student and a parent, unique by label.

#include "data/xi/XiClientServeurType.h"

#include <QString>

namespace orv {

struct TypeLienParente
{
    uint32_t Ident = 0;
    QString Libelle;

    static const TTypeInfo* TypeInfo();
};

extern template class TOperationsTypeesXi<TypeLienParente, TXiClientServeur_>;
extern template class TXiClientServeur<TypeLienParente>;
class TXiLienParente_Base : public TXiClientServeur<TypeLienParente>
{
public:
    ORV_TABLE_XI(TXiLienParente_Base, TXiClientServeur<TypeLienParente>)

    uint32_t NumeroArticleDeLibelle(const QString& ALibelle);

    TIndexComparaison<TypeLienParente>* FIndexParLibelle = CreerIndex(true, {QStringLiteral("Libelle")});
};

class TXiLienParente : public TXiLienParente_Base
{
public:
    ORV_TABLE_XI(TXiLienParente, TXiLienParente_Base)

    // The label; empty for a number that names no article.
    QString GetLibelle(uint32_t ANumero) const;
};

} // namespace orv
