#include "app/mondes/apports/EcransApportMatiere.h"

#include "app/mondes/apports/MondeApportMatiereProgramme.h"
#include "app/mondes/ecrans/EcransMonde.h"
#include "screens/cursus/apports/EcrAffApportMatiere.h"

namespace orv {

Possede<TMondeDeBase<TMondeApportMatiereProgramme>> CreerEcransApportMatiere(TRegistreClassesCadres& ARegistre, TFicheSelection& ASelection)
{
    return FairePossede<TEcransMonde<TMondeApportMatiereProgramme, TFicheAffichageApportMatiere>>(
        ARegistre, [&ASelection](TBaseXiOV& ABase, TParametresUtilisateur* AParametres) {
            return AParametres ? FairePossede<TMondeApportMatiereProgramme>(ABase, *AParametres, ASelection)
                               : Possede<TMondeApportMatiereProgramme>();
        });
}

} // namespace orv
