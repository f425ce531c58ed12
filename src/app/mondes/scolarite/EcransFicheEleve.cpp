/*
 * Ties the student record display to its world through one TEcransMonde family, which receives the
 * registry and a factory taking the base.
 */
#include "app/mondes/scolarite/EcransFicheEleve.h"

#include "app/mondes/ecrans/EcransMonde.h"
#include "screens/personnes/fiche/FicheAffichageInfosEleve.h"

#include <utility>

namespace orv {

Possede<TMondeDeBase<TMondeFicheEleveProgramme>>
CreerEcransFicheEleve(TRegistreClassesCadres& ARegistre, TMondeFicheEleveProgramme::TCreateurParents ACreateurParents,
                      std::function<void()> AEnvoyerEmail)
{
    // The factory copies the two callbacks into each world instead of moving them out, so its own
    // captures stay valid for the next call.
    return FairePossede<TEcransMonde<TMondeFicheEleveProgramme, TFicheAffichageInfosEleve>>(
        ARegistre, [createur = std::move(ACreateurParents), email = std::move(AEnvoyerEmail)](TBaseXiOV& ABase,
                                                                                               TParametresUtilisateur*) {
            return FairePossede<TMondeFicheEleveProgramme>(ABase, createur, email);
        });
}

} // namespace orv
