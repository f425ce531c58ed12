#include "app/mondes/familles/EcransFamilles.h"

#include "app/mondes/ecrans/EcransMonde.h"
#include "app/mondes/familles/MondeFamillesProgramme.h"
#include "screens/parametres/familles/FicheFamille.h"

namespace orv {

Possede<TMondeDeBase<TMondeFamillesProgramme>> CreerEcransFamilles(TRegistreClassesCadres& ARegistre)
{
    // The world over the open base and its user's settings, made once they are read.
    return FairePossede<TEcransMonde<TMondeFamillesProgramme, TFicheFamille>>(ARegistre);
}

} // namespace orv
