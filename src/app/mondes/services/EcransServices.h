#pragma once
// The services display in the program: the family of the frame class "TFicheAffichageServices"
// over the world of the open base (the base, the user's settings, the base's services model and
// the key-column order, the course sheet of the course operations), made when the base has
// opened (or at the first request, once the user's settings are read) and freed, with the base's
// services model and its recorded actions, before the base closes.
//
//   (void)familles.Ajouter(CreerEcransServices(registre, operations));
//
// Threads: the user-interface thread only.

#include "app/mondes/ecrans/MondeDeBase.h"
#include "platform/rtl/Possede.h"

namespace orv {

class TContexteOperationsCoursProgramme;
class TMondeServicesDeBase;
class TRegistreClassesCadres;

// ARegistre and AOperations outlive the family.
Possede<TMondeDeBase<TMondeServicesDeBase>> CreerEcransServices(TRegistreClassesCadres& ARegistre,
                                                                 TContexteOperationsCoursProgramme& AOperations);

} // namespace orv
