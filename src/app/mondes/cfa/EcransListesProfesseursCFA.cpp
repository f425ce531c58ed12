/*
 * Builds two families of screens, each joining a factory for its world to the screen types shown
 * over that world. The lists' family must exist first, because the follow-up's factory asks it for
 * its current world.
 */
#include "app/mondes/cfa/EcransListesProfesseursCFA.h"

#include "app/mondes/cfa/MondeListesProfesseursCFAProgramme.h"
#include "app/mondes/cfa/MondeSuiviHebdomadaireCFAProgramme.h"
#include "app/mondes/ecrans/EcransMonde.h"
#include "screens/cfa/EcrListeEcartsT3ProfesseursCFA.h"
#include "screens/cfa/EcrListeProfesseursCFA.h"
#include "screens/cfa/FicheSuiviHebdomadaireCFA.h"

namespace orv {

Possede<TMondeDeBase<TMondeListesProfesseursCFAProgramme>>
CreerEcransListesProfesseursCFA(TRegistreClassesCadres& ARegistre, TFicheSelection& ASelection, std::function<TModeleOccupation*()> AModeleOccupation)
{
    // std::ref passes the selection dialog itself rather than a copy, so ASelection must stay
    // alive as long as the factory can run.
    return FairePossede<
        TEcransMonde<TMondeListesProfesseursCFAProgramme, TFicheListeProfesseursCFA, TFicheListeEcartsT3ProfesseursCFA>>(
        ARegistre, ecrans::FabriqueMonde<TMondeListesProfesseursCFAProgramme>(std::move(AModeleOccupation), std::ref(ASelection)));
}

Possede<TMondeDeBase<TMondeSuiviHebdomadaireCFAProgramme>>
CreerEcransSuiviHebdomadaireCFA(TRegistreClassesCadres& ARegistre, TMondeDeBase<TMondeListesProfesseursCFAProgramme>& AListes)
{
    return FairePossede<TEcransMonde<TMondeSuiviHebdomadaireCFAProgramme, TFicheSuiviHebdomadaireCFA>>(
        ARegistre, [&AListes](TBaseXiOV& ABase, TParametresUtilisateur* AParametres) {
            // Read at each making, since the lists' world changes with the base; without it or the
            // settings, an empty Possede is returned.
            TMondeListesProfesseursCFAProgramme* listes = AListes.Monde();
            return AParametres && listes ? FairePossede<TMondeSuiviHebdomadaireCFAProgramme>(ABase, *AParametres, *listes)
                                         : Possede<TMondeSuiviHebdomadaireCFAProgramme>();
        });
}

} // namespace orv
