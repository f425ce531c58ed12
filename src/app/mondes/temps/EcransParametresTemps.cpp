/*
 * Ties the settings pages to the worlds that answer them, one function for each family of screens.
 * The template arguments name the world's interface first, then the page classes that share it.
 * The school year's family receives a factory that makes a world from a base and the user's
 * settings, while the two others receive a world made at once, which asks ABase for the base
 * later.
 */
#include "app/mondes/temps/EcransParametresTemps.h"

#include "app/mondes/ecrans/EcransMonde.h"
#include "app/mondes/temps/MondesParametresTempsProgramme.h"
#include "screens/parametres/securite/FicheParametreCCCAStatutsEnseignants.h"
#include "screens/parametres/securite/FicheParametrePreferencesGeneralesJournal.h"
#include "screens/parametres/securite/FicheParametrePreferencesGeneralesSauvegarde.h"
#include "screens/parametres/securite/FicheParametresGenerauxSecurite.h"
#include "screens/parametres/securite/MondeParametresSecurite.h"
#include "screens/parametres/securite/MondeStatutsEnseignants.h"
#include "screens/parametres/temps/FicheParametreEtablissementFeries.h"
#include "screens/parametres/temps/FicheParametreEtablissementHoraires.h"
#include "screens/parametres/temps/FicheParametreEtablissementVerrouPeriode.h"
#include "screens/parametres/temps/MondeParametresTemps.h"

#include <utility>

namespace orv {

Possede<TFamilleEcrans> CreerEcransParametresTemps(TRegistreClassesCadres& ARegistre,
                                                   std::function<void()> AActualiserPanneauSemaines)
{
    // The lambda keeps the refresh callback for the family's life. As it is not mutable,
    // actualiser is copied into the world made, so the callback remains usable when the next base
    // opens. With null settings the factory answers an empty pointer.
    return FairePossede<TEcransMonde<IMondeParametresTemps, TFicheParametreEtablissementHoraires,
                                     TFicheParametreEtablissementFeries, TFicheParametreEtablissementVerrouPeriode>>(
        ARegistre, [actualiser = std::move(AActualiserPanneauSemaines)](TBaseXiOV& ABase, TParametresUtilisateur* AParametres) {
            // Made once the user's settings are read (the week numbers follow his choice).
            return AParametres ? CreerMondeParametresTempsProgramme(ABase, AParametres, actualiser)
                               : Possede<IMondeParametresTemps>();
        });
}

Possede<TFamilleEcrans> CreerEcransStatutsEnseignants(TRegistreClassesCadres& ARegistre, std::function<TBaseXiOV*()> ABase)
{
    // The world is built here, possibly before a base is open; its constructor stores ABase
    // without calling it.
    return FairePossede<TEcransPermanents<IMondeStatutsEnseignants, TFicheParametreCCCAStatutsEnseignants>>(
        ARegistre, CreerMondeStatutsEnseignantsProgramme(std::move(ABase)));
}

Possede<TFamilleEcrans> CreerEcransParametresSecurite(TRegistreClassesCadres& ARegistre, std::function<TBaseXiOV*()> ABase)
{
    // The backup, journal and security pages share this single world, so they question the same
    // base function.
    return FairePossede<TEcransPermanents<IMondeParametresSecurite, TFicheParametrePreferencesGeneralesSauvegarde,
                                          TFicheParametrePreferencesGeneralesJournal, TFicheParametresGenerauxSecurite>>(
        ARegistre, CreerMondeParametresSecuriteProgramme(std::move(ABase)));
}

} // namespace orv
