#pragma once
// The student record screen in the program: its family ("TFicheAffichageInfosEleve", the
// "IDENTITE" display of the students tabs) over the world of the open base
// (TMondeFicheEleveProgramme), made when the base has opened and freed before it closes; between
// bases the tab shows the registry's labelled placeholder. The parents tab's frame comes from the
// creator given (none: the tab shows a short message); the identity tab's e-mail request runs the
// command given.
//
//   (void)familles.Ajouter(CreerEcransFicheEleve(registre, creerParents));
//
// Threads: the user-interface thread only.

#include "app/mondes/ecrans/MondeDeBase.h"
#include "app/mondes/scolarite/MondeFicheEleveProgramme.h"
#include "platform/rtl/Possede.h"

namespace orv {

class TRegistreClassesCadres;

// ARegistre outlives the family; AEnvoyerEmail runs the lists' e-mail command for the identity
// tab's e-mail request.
Possede<TMondeDeBase<TMondeFicheEleveProgramme>>
CreerEcransFicheEleve(TRegistreClassesCadres& ARegistre, TMondeFicheEleveProgramme::TCreateurParents ACreateurParents = {},
                      std::function<void()> AEnvoyerEmail = {});

} // namespace orv
