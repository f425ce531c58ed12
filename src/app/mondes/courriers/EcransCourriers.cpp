#include "app/mondes/courriers/EcransCourriers.h"

#include "app/mondes/courriers/MondeModelesMessagesProgramme.h"
#include "app/mondes/ecrans/EcransMonde.h"
#include "screens/messagerie/modeles/FicheAffichageCourrier.h"
#include "screens/messagerie/modeles/FicheListeCourriers.h"

namespace orv {

Possede<TMondeDeBase<TMondeModelesMessagesProgramme>> CreerEcransCourriers(TRegistreClassesCadres& ARegistre)
{
    return FairePossede<TEcransMonde<TMondeModelesMessagesProgramme, TFicheListeCourriers, TFicheAffichageCourrier>>(ARegistre);
}

} // namespace orv
