/*
 * Ties the group list screen to its world by giving the screen family a factory that makes the
 * world; std::ref hands the selection dialog on by reference, not as a copy.
 */
#include "app/mondes/listegroupes/EcransListeGroupes.h"

#include "app/mondes/ecrans/EcransMonde.h"
#include "app/mondes/listegroupes/MondeListeGroupeProgramme.h"
#include "screens/listes/groupes/EcrListeGroupe.h"

namespace orv {

Possede<TMondeDeBase<TMondeListeGroupeProgramme>> CreerEcransListeGroupes(TRegistreClassesCadres& ARegistre, TFicheSelection& ASelection)
{
    return FairePossede<TEcransMonde<TMondeListeGroupeProgramme, TFicheListeGroupe>>(
        ARegistre, ecrans::FabriqueMonde<TMondeListeGroupeProgramme>(std::ref(ASelection)));
}

} // namespace orv
