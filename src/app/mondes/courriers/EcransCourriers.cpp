/*
 * Builds the family by giving TEcransMonde one world shared by the letter and SMS screens, a list
 * and a display for each, and returns it owned under its world-typed base, without exposing the
 * screen classes.
 */
#include "app/mondes/courriers/EcransCourriers.h"

#include "app/mondes/courriers/MondeModelesMessagesProgramme.h"
#include "app/mondes/ecrans/EcransMonde.h"
#include "screens/messagerie/modeles/FicheAffichageCourrier.h"
#include "screens/messagerie/modeles/FicheAffichageSMS.h"
#include "screens/messagerie/modeles/FicheListeCourriers.h"
#include "screens/messagerie/modeles/FicheListeSMS.h"

namespace orv {

Possede<TMondeDeBase<TMondeModelesMessagesProgramme>> CreerEcransCourriers(TRegistreClassesCadres& ARegistre)
{
    return FairePossede<TEcransMonde<TMondeModelesMessagesProgramme, TFicheListeCourriers, TFicheAffichageCourrier, TFicheListeSMS,
                                     TFicheAffichageSMS>>(ARegistre);
}

} // namespace orv
