/*
 * Builds the family of parents list screens, tying the screen class to its per-base world and
 * handing the caller ownership under the family's base type.
 */
#include "app/mondes/listeparents/EcransListeParents.h"

#include "app/mondes/ecrans/EcransMonde.h"
#include "app/mondes/listeparents/MondeListeParentsProgramme.h"
#include "screens/listes/parents/EcrListeParents.h"

namespace orv {

Possede<TMondeDeBase<TMondeListeParentsProgramme>> CreerEcransListeParents(TRegistreClassesCadres& ARegistre)
{
    return FairePossede<TEcransMonde<TMondeListeParentsProgramme, TFicheListeParents>>(ARegistre);
}

} // namespace orv
