#include "data/acces/BaseOuverte.h"

#include "data/basexi/BaseXi.h"

namespace orv {

namespace {

bool ClasseOuAncetreNommee(TClasse AClasse, const QString& ANom)
{
    for (TClasse c = AClasse; c; c = c->Mere())
        if (c->Nom() == ANom)
            return true;
    return false;
}

} // namespace

TBaseXi*& VariableBaseXiOV()
{
    static TBaseXi* base = nullptr;
    return base;
}

TBaseXi* BaseXiOV()
{
    return VariableBaseXiOV();
}

TXiClientServeur_* TableOuverte(const QString& ANomClasse)
{
    TBaseXi* base = BaseXiOV();
    if (!base)
        return nullptr;
    for (int32_t i = 0; i < base->NombreTables(); ++i) {
        TXiClientServeur_* t = base->Table(i);
        if (ClasseOuAncetreNommee(&t->ClassType(), ANomClasse))
            return t;
    }
    return nullptr;
}

} // namespace orv
