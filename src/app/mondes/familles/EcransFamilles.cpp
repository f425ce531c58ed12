#include "app/mondes/familles/EcransFamilles.h"

#include "app/mondes/ecrans/EcransMonde.h"
#include "app/mondes/familles/MondeFamillesProgramme.h"
#include "screens/parametres/familles/FicheFamille.h"

namespace orv {

Possede<TMondeDeBase<TMondeFamillesProgramme>> CreerEcransFamilles(TRegistreClassesCadres& ARegistre)
{
    // The world reads the open base at each call: made as soon as the base has opened, before
    // the user's settings are read.
    return FairePossede<TEcransMonde<TMondeFamillesProgramme, TFicheFamille>>(
        ARegistre, [](TBaseXiOV& ABase, TParametresUtilisateur*) { return FairePossede<TMondeFamillesProgramme>(ABase); });
}

} // namespace orv
