#pragma once
// Course memos: a free text attached to a course. Several memos may hold the same text.

#include "data/xi/XiClientServeurType.h"

#include <QString>

namespace orv {

struct TypeMemoCours
{
    uint32_t Ident = 0;
    QString Texte;

    static const TTypeInfo* TypeInfo();
};

extern template class TOperationsTypeesXi<TypeMemoCours, TXiClientServeur_>;
extern template class TXiClientServeur<TypeMemoCours>;
class TXiMemoCours_Base : public TXiClientServeur<TypeMemoCours>
{
public:
    ORV_TABLE_XI(TXiMemoCours_Base, TXiClientServeur<TypeMemoCours>)

    TIndexComparaison<TypeMemoCours>* FIndexParTexte = CreerIndex(false, {QStringLiteral("Texte")});
};

class TXiMemoCours : public TXiMemoCours_Base
{
public:
    ORV_TABLE_XI(TXiMemoCours, TXiMemoCours_Base)
};

} // namespace orv
