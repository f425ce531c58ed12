#include "app/mondes/listematieres/EcransListeMatieres.h"

#include "app/mondes/ecrans/EcransMonde.h"
#include "app/mondes/listematieres/MondeListeMatieresProgramme.h"
#include "screens/listes/matieres/ecran/EcrListeMatiere.h"

namespace orv {

Possede<TMondeDeBase<TMondeListeMatieresProgramme>> CreerEcransListeMatieres(TRegistreClassesCadres& ARegistre)
{
    return FairePossede<TEcransMonde<TMondeListeMatieresProgramme, TFichelisteMatiere>>(ARegistre);
}

} // namespace orv
