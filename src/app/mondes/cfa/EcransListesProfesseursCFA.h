#pragma once
// The apprenticeship-centre teacher lists in the program: the family of the lists
// ("TFicheListeProfesseursCFA" of the displays "CFABASESTATUTAIRE", "CFASUIVIHEBDO",
// "CFARECAPANNUEL", and "TFicheListeEcartsT3ProfesseursCFA" of "CFAECARTST3") over the world of
// the open base (TMondeListesProfesseursCFAProgramme), and the family of the weekly follow-up
// beside the list of "CFASUIVIHEBDO" ("TFicheSuiviHebdomadaireCFA") over a world that reads the
// lists' (TMondeSuiviHebdomadaireCFAProgramme): added after it, it closes before it. Each world is
// made when the base has opened (or at the first request, once the user's settings are read)
// and freed before it closes; between bases the displays show the registry's labelled placeholder.
//
//   auto& listes = familles.Ajouter(CreerEcransListesProfesseursCFA(registre, [&] { return ModeleOccupationOuvert(occupation); }));
//   (void)familles.Ajouter(CreerEcransSuiviHebdomadaireCFA(registre, listes));
//
// Threads: the user-interface thread only.

#include "app/mondes/ecrans/MondeDeBase.h"
#include "platform/rtl/Possede.h"

#include <functional>

namespace orv {

class TModeleOccupation;
class TMondeListesProfesseursCFAProgramme;
class TMondeSuiviHebdomadaireCFAProgramme;
class TFicheSelection;
class TRegistreClassesCadres;

// ARegistre outlives the families; AListes the follow-up's. AModeleOccupation answers the open
// base's occupancy model, whose displayed totals the lists' sorts read (empty or null: none).
Possede<TMondeDeBase<TMondeListesProfesseursCFAProgramme>>
CreerEcransListesProfesseursCFA(TRegistreClassesCadres& ARegistre, TFicheSelection& ASelection, std::function<TModeleOccupation*()> AModeleOccupation = {});
Possede<TMondeDeBase<TMondeSuiviHebdomadaireCFAProgramme>>
CreerEcransSuiviHebdomadaireCFA(TRegistreClassesCadres& ARegistre, TMondeDeBase<TMondeListesProfesseursCFAProgramme>& AListes);

} // namespace orv
