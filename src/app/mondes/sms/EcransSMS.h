#pragma once
// The SMS displays in the program: the family of the page of SMS sent ("TFicheOVSMSEnvoye", the
// class the SMS archive displays of the teachers', students' and parents' tabs name) over the
// world of the open base (TMondeSMSEnvoyesProgramme), made when the base has opened and freed
// before it closes; between bases the displays show the registry's labelled placeholder.
//
//   (void)familles.Ajouter(CreerEcransSMS(registre));
//
// Threads: the user-interface thread only.

#include "app/mondes/ecrans/MondeDeBase.h"
#include "platform/rtl/Possede.h"

namespace orv {

class TMondeSMSEnvoyesProgramme;
class TRegistreClassesCadres;

// ARegistre outlives the family.
Possede<TMondeDeBase<TMondeSMSEnvoyesProgramme>> CreerEcransSMS(TRegistreClassesCadres& ARegistre);

} // namespace orv
