/*
 * Builds the subject list's family of screens, whose worlds are made by a factory for the open
 * base.
 */
#include "app/mondes/listematieres/EcransListeMatieres.h"

#include "app/mondes/ecrans/EcransMonde.h"
#include "app/mondes/listematieres/MondeListeMatieresProgramme.h"
#include "screens/listes/matieres/ecran/EcrListeMatiere.h"

namespace orv {

Possede<TMondeDeBase<TMondeListeMatieresProgramme>> CreerEcransListeMatieres(TRegistreClassesCadres& ARegistre, TFicheSelection& ASelection)
{
    // std::ref makes the worlds share the selection form instead of receiving a copy.
    return FairePossede<TEcransMonde<TMondeListeMatieresProgramme, TFichelisteMatiere>>(
        ARegistre, ecrans::FabriqueMonde<TMondeListeMatieresProgramme>(std::ref(ASelection)));
}

} // namespace orv
