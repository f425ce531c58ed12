#pragma once
// The calendars and weightings pages of the settings window in the program: the family of the
// calendars page ("TFicheCalendrier") over the world of the open base (TMondeCalendriersProgramme:
// made once the user's settings are read) and the family of the weightings page
// ("TFicheParametresListePonderations") over its world (TMondeListePonderationsProgramme, which
// hands the page the program's weighting entry dialog: made when the base has opened). Both are
// freed before the base closes.
//
//   (void)familles.Ajouter(CreerEcransCalendriers(registre, catalogue));
//   (void)familles.Ajouter(CreerEcransPonderations(registre));
//
// Threads: the user-interface thread only.

#include "app/mondes/ecrans/MondeDeBase.h"
#include "core/objet/IPtr.h"
#include "platform/rtl/Possede.h"

namespace orv {

struct IDefinitionImpression;
class TMondeCalendriersProgramme;
class TMondeListePonderationsProgramme;
class TRegistreClassesCadres;

// ARegistre outlives the families; ACatalogue prints the calendars of each world (null: nothing
// prints).
Possede<TMondeDeBase<TMondeCalendriersProgramme>> CreerEcransCalendriers(TRegistreClassesCadres& ARegistre,
                                                                          IPtr<IDefinitionImpression> ACatalogue);
Possede<TMondeDeBase<TMondeListePonderationsProgramme>> CreerEcransPonderations(TRegistreClassesCadres& ARegistre);

} // namespace orv
