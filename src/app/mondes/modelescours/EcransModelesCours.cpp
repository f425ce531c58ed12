/*
 * Makes two page families, each tying a world type to its window type and to a function that
 * builds the world from an open base. That function is handed to the family, which calls it with
 * the base and the user's settings; nothing is built for a base here. The template world cannot do
 * without the settings, while the availability world ignores them.
 */
#include "app/mondes/modelescours/EcransModelesCours.h"

#include "app/mondes/ecrans/EcransMonde.h"
#include "app/mondes/modelescours/MondeDisponibiliteStandardProgramme.h"
#include "app/mondes/modelescours/MondeModelesCoursProgramme.h"
#include "data/basexi/ListeNetBases.h"
#include "screens/parametres/disponibilites/FicheStandard.h"
#include "screens/parametres/modeles/FicheParametresModeleCours.h"
#include "timetable/base/BaseXiOV.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"

namespace orv {

Possede<TMondeDeBase<TMondeModelesCoursProgramme>> CreerEcransModelesCours(TRegistreClassesCadres& ARegistre)
{
    return FairePossede<TEcransMonde<TMondeModelesCoursProgramme, TFicheParametresModeleCours>>(
        ARegistre, [](TBaseXiOV& ABase, TParametresUtilisateur* AParametres) {
            // The world takes the settings by reference, so without them an empty owner is
            // returned instead of a world.
            if (!AParametres)
                return Possede<TMondeModelesCoursProgramme>();
            // The user's visibility of the templates, kept in the settings file of the base.
            auto* net = NetBaseDeLaBaseEn<TSupNetBaseUtilisateur>(ABase);
            return FairePossede<TMondeModelesCoursProgramme>(ABase, *AParametres, net ? net->Visibilites() : nullptr);
        });
}

Possede<TMondeDeBase<TMondeDisponibiliteStandardProgramme>> CreerEcransDisponibiliteStandard(TRegistreClassesCadres& ARegistre)
{
    return FairePossede<TEcransMonde<TMondeDisponibiliteStandardProgramme, TFicheStandard>>(
        ARegistre,
        [](TBaseXiOV& ABase, TParametresUtilisateur*) { return FairePossede<TMondeDisponibiliteStandardProgramme>(ABase); });
}

} // namespace orv
