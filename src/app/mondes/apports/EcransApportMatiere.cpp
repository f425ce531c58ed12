#include "app/mondes/apports/EcransApportMatiere.h"

#include "app/mondes/apports/MondeApportMatiereProgramme.h"
#include "app/mondes/ecrans/EcransMonde.h"
#include "screens/cursus/apports/EcrAffApportMatiere.h"

namespace orv {

Possede<TMondeDeBase<TMondeApportMatiereProgramme>> CreerEcransApportMatiere(TRegistreClassesCadres& ARegistre)
{
    return FairePossede<TEcransMonde<TMondeApportMatiereProgramme, TFicheAffichageApportMatiere>>(ARegistre);
}

} // namespace orv
