#include "app/mondes/listeclasses/EcransListeClasses.h"

#include "app/mondes/ecrans/EcransMonde.h"
#include "app/mondes/listeclasses/MondeListeClasseProgramme.h"
#include "screens/listes/classes/ecran/EcrListeClasse.h"

namespace orv {

Possede<TMondeDeBase<TMondeListeClasseProgramme>> CreerEcransListeClasses(TRegistreClassesCadres& ARegistre,
                                                                           TSourceObjetDomainePrincipal AObjetDomaine)
{
    return FairePossede<TEcransMonde<TMondeListeClasseProgramme, TFicheListeClasse>>(
        ARegistre, [objet = std::move(AObjetDomaine)](TBaseXiOV& ABase, TParametresUtilisateur* AParametres) {
            return AParametres ? FairePossede<TMondeListeClasseProgramme>(ABase, *AParametres, objet)
                               : Possede<TMondeListeClasseProgramme>();
        });
}

} // namespace orv
