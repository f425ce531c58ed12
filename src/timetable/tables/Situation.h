#pragma once
// The situations a parent can be in, as labels, each label once (case ignored).

#include "data/xi/XiClientServeurType.h"

#include <QString>

namespace orv {

struct TypeSituation
{
    uint32_t Ident = 0;
    QString Libelle;

    static const TTypeInfo* TypeInfo();
};

extern template class TOperationsTypeesXi<TypeSituation, TXiClientServeur_>;
extern template class TXiClientServeur<TypeSituation>;
class TXiSituation_Base : public TXiClientServeur<TypeSituation>
{
public:
    ORV_TABLE_XI(TXiSituation_Base, TXiClientServeur<TypeSituation>)

    // The situation with that label (case ignored), 0 when none.
    uint32_t NumeroArticleDeLibelle(const QString& ALibelle);

    TIndexComparaison<TypeSituation>* IndexParLibelle() const { return FIndexParLibelle; }

protected:
    TIndexComparaison<TypeSituation>* FIndexParLibelle = CreerIndex(true, {QStringLiteral("Libelle")});
};

class TXiSituation : public TXiSituation_Base
{
public:
    ORV_TABLE_XI(TXiSituation, TXiSituation_Base)

    // The label; empty for a number that names no situation.
    QString GetLibelle(uint32_t ANumero) const;
};

} // namespace orv
