#include "app/mondes/disponibilites/EcransDisponibilites.h"

#include "app/mondes/disponibilites/MondeGrilleDisponibilitesProgramme.h"
#include "app/mondes/ecrans/EcransMonde.h"
#include "screens/planning/jourshoraires/FicheAffichageDonneeGrilleOzM.h"

namespace orv {

Possede<TMondeDeBase<TMondeGrilleDisponibilitesProgramme>>
CreerEcransDisponibilites(TRegistreClassesCadres& ARegistre, TContexteMondeDisponibilites AContexte)
{
    // The world reads the base it is opened over and the user's settings of the moment: made as
    // soon as the base has opened.
    return FairePossede<TEcransMonde<TMondeGrilleDisponibilitesProgramme, TFicheAffichageDonneeGrilleOzM>>(
        ARegistre, [contexte = std::move(AContexte)](TBaseXiOV& ABase, TParametresUtilisateur*) {
            TContexteMondeDisponibilites deLaBase = contexte;
            deLaBase.Base = [&ABase] { return &ABase; };
            return FairePossede<TMondeGrilleDisponibilitesProgramme>(std::move(deLaBase));
        });
}

} // namespace orv
