#include "app/mondes/listeprofesseurs/EcransListeProfesseurs.h"

#include "app/mondes/ecrans/EcransMonde.h"
#include "app/mondes/listeprofesseurs/MondeListeProfesseurProgramme.h"
#include "screens/listes/professeurs/EcrListeProfesseur.h"

namespace orv {

Possede<TMondeDeBase<TMondeListeProfesseurProgramme>> CreerEcransListeProfesseurs(TRegistreClassesCadres& ARegistre, TFicheSelection& ASelection)
{
    return FairePossede<TEcransMonde<TMondeListeProfesseurProgramme, TFicheListeProfesseur>>(
        ARegistre, [&ASelection](TBaseXiOV& ABase, TParametresUtilisateur* AParametres) {
            return AParametres ? FairePossede<TMondeListeProfesseurProgramme>(ABase, *AParametres, ASelection) : Possede<TMondeListeProfesseurProgramme>();
        });
}

} // namespace orv
