/*
 * Scans the base's tables in index order and returns the first whose class chain, walked from its
 * own class up through Mere(), holds the name, or null when none does.
 */
#include "data/acces/TableParClasse.h"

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

TXiClientServeur_* TableParClasse(TBaseXi& ABase, const QString& ANomClasse)
{
    for (int32_t i = 0; i < ABase.NombreTables(); ++i) {
        TXiClientServeur_* t = ABase.Table(i);
        if (ClasseOuAncetreNommee(&t->ClassType(), ANomClasse))
            return t;
    }
    return nullptr;
}

} // namespace orv
