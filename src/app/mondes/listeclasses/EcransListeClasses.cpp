#include "app/mondes/listeclasses/EcransListeClasses.h"

#include "app/mondes/ecrans/EcransMonde.h"
#include "app/mondes/listeclasses/MondeListeClasseProgramme.h"
#include "screens/listes/classes/ecran/EcrListeClasse.h"

namespace orv {

Possede<TMondeDeBase<TMondeListeClasseProgramme>> CreerEcransListeClasses(TRegistreClassesCadres& ARegistre,
                                                                           TFicheSelection& ASelection,
                                                                           TSourceObjetDomainePrincipal AObjetDomaine)
{
    return FairePossede<TEcransMonde<TMondeListeClasseProgramme, TFicheListeClasse>>(
        ARegistre,
        ecrans::FabriqueMonde<TMondeListeClasseProgramme>(std::ref(ASelection), std::move(AObjetDomaine)));
}

} // namespace orv
