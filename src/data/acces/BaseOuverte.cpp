/*
 * Keeps the open base in one function-local static handed out by reference, so a write through
 * VariableBaseXiOV reaches every later look-up.
 */
#include "data/acces/BaseOuverte.h"

#include "data/acces/TableParClasse.h"

namespace orv {

TBaseXi*& VariableBaseXiOV()
{
    static TBaseXi* base = nullptr;
    return base;
}

TBaseXi* BaseXiOuverte()
{
    return VariableBaseXiOV();
}

TXiClientServeur_* TableOuverte(const QString& ANomClasse)
{
    TBaseXi* base = BaseXiOuverte();
    return base ? TableParClasse(*base, ANomClasse) : nullptr;
}

} // namespace orv
