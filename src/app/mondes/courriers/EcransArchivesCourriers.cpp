/*
 * Builds the family by giving TEcransMonde its world and two screen classes, and returns it owned
 * under its world-typed base, so callers need none of the screen headers.
 */
#include "app/mondes/courriers/EcransArchivesCourriers.h"

#include "app/mondes/courriers/MondeArchivesCourriersProgramme.h"
#include "app/mondes/ecrans/EcransMonde.h"
#include "screens/messagerie/archives/FicheAffichageLettreEnvoyee.h"
#include "screens/messagerie/archives/FicheListeLettresEnvoyees.h"

namespace orv {

Possede<TMondeDeBase<TMondeArchivesCourriersProgramme>> CreerEcransArchivesCourriers(TRegistreClassesCadres& ARegistre)
{
    return FairePossede<TEcransMonde<TMondeArchivesCourriersProgramme, TFicheListeLettresEnvoyees, TFicheAffichageLettreEnvoyee>>(
        ARegistre);
}

} // namespace orv
