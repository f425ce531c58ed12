#pragma once
// The subject-contribution display in the program: its family of screens
// ("TFicheAffichageApportMatiere") over the world of the open base
// (TMondeApportMatiereProgramme). Each screen is handed the world of the open base, made when
// the base has opened (or at the first request, once the user's settings are read) and freed
// before it closes; between bases the registry's labelled placeholder shows.
//
//   auto& ecrans = familles.Ajouter(CreerEcransApportMatiere(TRegistreClassesCadres::Programme()));
//
// Threads: the user-interface thread only.

#include "app/mondes/ecrans/MondeDeBase.h"
#include "platform/rtl/Possede.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class TMondeApportMatiereProgramme;
class TFicheSelection;
class TRegistreClassesCadres;

// ARegistre and ASelection (the program's selection dialog, which the worlds open) outlive the
// family. ASelectionCoursCrees selects the courses a creation from a cursus made (the program
// loads them into the course sheet).
Possede<TMondeDeBase<TMondeApportMatiereProgramme>>
CreerEcransApportMatiere(TRegistreClassesCadres& ARegistre, TFicheSelection& ASelection,
                         std::function<void(const std::vector<uint32_t>&)> ASelectionCoursCrees = {});

} // namespace orv
