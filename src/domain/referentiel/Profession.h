#pragma once
// Professions of the parents, unique by label.

#include "data/xi/XiClientServeurType.h"

#include <QString>

namespace orv {

struct TypeProfession
{
    uint32_t Ident = 0;
    QString Libelle;

    static const TTypeInfo* TypeInfo();
};

extern template class TOperationsTypeesXi<TypeProfession, TXiClientServeur_>;
extern template class TXiClientServeur<TypeProfession>;
class TXiProfession_Base : public TXiClientServeur<TypeProfession>
{
public:
    ORV_TABLE_XI(TXiProfession_Base, TXiClientServeur<TypeProfession>)

    uint32_t NumeroArticleDeLibelle(const QString& ALibelle);

    TIndexComparaison<TypeProfession>* FIndexParLibelle = CreerIndex(true, {QStringLiteral("Libelle")});
};

class TXiProfession : public TXiProfession_Base
{
public:
    ORV_TABLE_XI(TXiProfession, TXiProfession_Base)

    // The label; empty for a number that names no article.
    QString GetLibelle(uint32_t ANumero) const;
};

} // namespace orv
