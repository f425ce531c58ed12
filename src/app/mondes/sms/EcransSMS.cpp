#include "app/mondes/sms/EcransSMS.h"

#include "app/mondes/ecrans/EcransMonde.h"
#include "app/mondes/sms/MondeSMSEnvoyesProgramme.h"
#include "screens/messagerie/sms/FicheOVSMSEnvoye.h"

namespace orv {

Possede<TMondeDeBase<TMondeSMSEnvoyesProgramme>> CreerEcransSMS(TRegistreClassesCadres& ARegistre)
{
    return FairePossede<TEcransMonde<TMondeSMSEnvoyesProgramme, TFicheOVSMSEnvoye>>(ARegistre);
}

} // namespace orv
