#include "app/mondes/scolarite/EcransFicheEleve.h"

#include "app/mondes/ecrans/EcransMonde.h"
#include "screens/personnes/fiche/FicheAffichageInfosEleve.h"

#include <utility>

namespace orv {

Possede<TMondeDeBase<TMondeFicheEleveProgramme>>
CreerEcransFicheEleve(TRegistreClassesCadres& ARegistre, TMondeFicheEleveProgramme::TCreateurParents ACreateurParents)
{
    return FairePossede<TEcransMonde<TMondeFicheEleveProgramme, TFicheAffichageInfosEleve>>(
        ARegistre, [createur = std::move(ACreateurParents)](TBaseXiOV& ABase, TParametresUtilisateur*) {
            return FairePossede<TMondeFicheEleveProgramme>(ABase, createur);
        });
}

} // namespace orv
