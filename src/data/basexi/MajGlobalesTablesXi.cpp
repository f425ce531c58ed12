/*
 * Collects the derived class's variables once, then runs their setters whenever a base comes or
 * goes.
 */
#include "data/basexi/MajGlobalesTablesXi.h"

#include "data/basexi/BaseXi.h"

namespace orv {

void TMajGlobalesTablesXi::AfterConstruction()
{
    TObjetInterfacable::AfterConstruction();
    // Not done in the constructor, where a virtual call would not reach the derived class.
    AjouterGlobalesAGerer();
}

TXiClientServeur_* TMajGlobalesTablesXi::TableDe(TBaseXi* ABase, TClasse AClasse)
{
    return ABase ? ABase->DonnerTableDeClasse(AClasse) : nullptr;
}

void TMajGlobalesTablesXi::MettreAJourGlobales(uint32_t ARangBase, TBaseXi* ABaseXi)
{
    for (const TypeGlobaleXi& g : FListeTypeGlobaleXi) {
        // A negative Infos denotes an array, whose setter checks the rank itself. A single
        // variable registered for base 0 is skipped when rank 3 changes, since its setter ignores
        // the rank.
        if (g.Infos >= 0 && uint32_t(g.Infos) != ARangBase)
            continue;
        g.Affecter(ARangBase, ABaseXi);
    }
}

} // namespace orv
