/*
 * Builds the screen family that ties the teacher identity view to a
 * TMondeIdentiteProfesseurProgramme, made anew by the lambda for the base it is given.
 */
#include "app/mondes/identite/EcransIdentite.h"

#include "app/mondes/ecrans/EcransMonde.h"
#include "app/mondes/identite/MondeIdentiteProfesseurProgramme.h"
#include "screens/personnes/identite/FicheAffichageInfosProfIdent.h"

namespace orv {

Possede<TMondeDeBase<TMondeIdentiteProfesseurProgramme>> CreerEcransIdentite(TRegistreClassesCadres& ARegistre,
                                                                             std::function<void()> AEnvoyerEmail)
{
    return FairePossede<TEcransMonde<TMondeIdentiteProfesseurProgramme, TFicheAffichageInfosProfIdent>>(
        ARegistre, [AEnvoyerEmail](TBaseXiOV& ABase, TParametresUtilisateur* AParametres) {
            // The e-mail command is copied into the maker because it must be set again on every
            // world made.
            auto monde = FairePossede<TMondeIdentiteProfesseurProgramme>(ABase, AParametres);
            monde->DefinirEnvoiEmail(AEnvoyerEmail);
            return monde;
        });
}

} // namespace orv
