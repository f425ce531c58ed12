/*
 * Makes the program's comparator in two steps, construction then filling of its lists, and gives
 * the caller ownership.
 */
#include "app/fichiers/ComparateurBaseOV.h"
#include "platform/rtl/Possede.h"

namespace orv {

Possede<TComparateurBases> TInstanciateurComparateurBasesOV::Instancier(TBaseXi* ABaseXi1, TBaseXi* ABaseXi2)
{
    auto comparateur = FairePossede<TComparateurBasesOV>(ABaseXi1, ABaseXi2);
    comparateur->Initialiser();
    return comparateur;
}

} // namespace orv
