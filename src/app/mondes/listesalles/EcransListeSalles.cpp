#include "app/mondes/listesalles/EcransListeSalles.h"

#include "app/mondes/ecrans/EcransMonde.h"
#include "app/mondes/listesalles/MondeListeSalleProgramme.h"
#include "screens/listes/salles/ecran/EcrListeSalle.h"

namespace orv {

Possede<TMondeDeBase<TMondeListeSalleProgramme>> CreerEcransListeSalles(TRegistreClassesCadres& ARegistre, TFicheSelection& ASelection)
{
    return FairePossede<TEcransMonde<TMondeListeSalleProgramme, TFicheListeSalle>>(
        ARegistre, [&ASelection](TBaseXiOV& ABase, TParametresUtilisateur* AParametres) {
            return AParametres ? FairePossede<TMondeListeSalleProgramme>(ABase, *AParametres, ASelection)
                               : Possede<TMondeListeSalleProgramme>();
        });
}

} // namespace orv
