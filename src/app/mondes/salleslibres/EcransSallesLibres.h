#pragma once
// The free-room search screens in the program: the family of the screen's frame class
// ("TFicRechercheSallesLibres") over the world of the open base
// (TMondeRechercheSallesLibresProgramme), made when the base has opened (or at the first request,
// when the base had no course sheet yet at its opening) and freed before it closes, after the
// displays made over it; between bases the screen's displays show the registry's labelled
// placeholder.
//
//   (void)familles.Ajouter(CreerEcransSallesLibres(registre, operations, [this] { ... }));
//
// Threads: the user-interface thread only.

#include "app/mondes/ecrans/MondeDeBase.h"
#include "platform/rtl/Possede.h"

#include <functional>

namespace orv {

class TContexteOperationsCoursProgramme;
class TMondeRechercheSallesLibresProgramme;
class TRegistreClassesCadres;
struct IEcransExtraction;

// The current list's kind and selection as the screens answer them; null while the course
// sheet's collaborators of the open base are not made.
using TFonctionListesSallesLibres = std::function<IEcransExtraction*()>;

// ARegistre and AOperations outlive the family.
Possede<TMondeDeBase<TMondeRechercheSallesLibresProgramme>> CreerEcransSallesLibres(TRegistreClassesCadres& ARegistre,
                                                                                     TContexteOperationsCoursProgramme& AOperations,
                                                                                     TFonctionListesSallesLibres AListes);

} // namespace orv
