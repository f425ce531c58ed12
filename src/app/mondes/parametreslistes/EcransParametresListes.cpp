/*
 * Builds each family of screens by pairing a page type with a lambda that makes the page's world
 * from an open base. The lambdas hold the difference between the two: the calendars one answers an
 * empty pointer when it has no user settings, while the weightings one needs the base alone.
 */
#include "app/mondes/parametreslistes/EcransParametresListes.h"

#include "app/mondes/ecrans/EcransMonde.h"
#include "app/mondes/parametreslistes/MondeCalendriersProgramme.h"
#include "app/mondes/parametreslistes/MondeListePonderationsProgramme.h"
#include "data/basexi/ListeNetBases.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "screens/parametres/calendriers/FicheCalendrier.h"
#include "screens/parametres/ponderations/FicheParametresListePonderations.h"
#include "timetable/base/BaseXiOV.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"

namespace orv {

Possede<TMondeDeBase<TMondeCalendriersProgramme>> CreerEcransCalendriers(TRegistreClassesCadres& ARegistre,
                                                                          IPtr<IDefinitionImpression> ACatalogue)
{
    return FairePossede<TEcransMonde<TMondeCalendriersProgramme, TFicheCalendrier>>(
        ARegistre, [ACatalogue](TBaseXiOV& ABase, TParametresUtilisateur* AParametres) {
            // No settings, no world. The typed empty pointer also keeps both returns of the lambda
            // the same type, which its deduced return type requires.
            if (!AParametres)
                return Possede<TMondeCalendriersProgramme>();
            // The user's visibility of the calendars, kept in the settings file of the base.
            auto* net = NetBaseDeLaBaseEn<TSupNetBaseUtilisateur>(ABase);
            // When net is null the world gets null visibilities and treats each calendar as
            // visible. The catalogue is captured by value, so a later call of the lambda can hand
            // it to another world.
            return FairePossede<TMondeCalendriersProgramme>(ABase, *AParametres, net ? net->Visibilites() : nullptr,
                                                            ACatalogue);
        });
}

Possede<TMondeDeBase<TMondeListePonderationsProgramme>> CreerEcransPonderations(TRegistreClassesCadres& ARegistre)
{
    return FairePossede<TEcransMonde<TMondeListePonderationsProgramme, TFicheParametresListePonderations>>(
        ARegistre,
        [](TBaseXiOV& ABase, TParametresUtilisateur*) { return FairePossede<TMondeListePonderationsProgramme>(ABase); });
}

} // namespace orv
