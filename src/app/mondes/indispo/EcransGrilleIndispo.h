#pragma once
// The unavailability displays in the program: the family of "TFicheAffichageGrilleIndispo" and
// "TFicheAffichageGrilleIndispoCours" over one world of the open base
// (TMondeAffichageIndispoProgramme), made when the base has opened (or at the first request, once
// the user's settings are read) and freed before it closes, after the displays made over it.
//
//   (void)familles.Ajouter(CreerEcransGrilleIndispo(registre, operations, abonnes));
//
// Threads: the user-interface thread only.

#include "app/mondes/ecrans/MondeDeBase.h"
#include "controls/grillemodele/FournisseurMarqueursGrille.h"
#include "platform/rtl/Possede.h"

#include <functional>

namespace orv {

class TContexteOperationsCoursProgramme;
class TMondeAffichageIndispoProgramme;
class TRegistreClassesCadres;

// ARegistre and AOperations outlive the family; AAbonnes answers the grids' marker subscribers
// (the course sheet window, the week panel), none when empty.
Possede<TMondeDeBase<TMondeAffichageIndispoProgramme>>
CreerEcransGrilleIndispo(TRegistreClassesCadres& ARegistre, TContexteOperationsCoursProgramme& AOperations,
                         std::function<TypeAbonnes()> AAbonnes = {});

} // namespace orv
