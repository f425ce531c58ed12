#include "app/mondes/identite/EcransIdentite.h"

#include "app/mondes/ecrans/EcransMonde.h"
#include "app/mondes/identite/MondeIdentiteProfesseurProgramme.h"
#include "screens/personnes/identite/FicheAffichageInfosProfIdent.h"

namespace orv {

Possede<TMondeDeBase<TMondeIdentiteProfesseurProgramme>> CreerEcransIdentite(TRegistreClassesCadres& ARegistre)
{
    return FairePossede<TEcransMonde<TMondeIdentiteProfesseurProgramme, TFicheAffichageInfosProfIdent>>(ARegistre,
                                                                                                        [](TBaseXiOV& ABase, TParametresUtilisateur*) {
        return FairePossede<TMondeIdentiteProfesseurProgramme>(ABase);
    });
}

} // namespace orv
