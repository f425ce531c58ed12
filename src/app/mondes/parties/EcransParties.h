#pragma once
// The parts of promotions and the memberships in the program, one family a screen, each over its
// world of the open base: the parts screen ("TFicheAffichageParties", display COMPOSANTE of the
// promotions tab, TMondePartiesProgramme), the selected students' parts ("TFicheAffLstParties",
// display COMPOSANTE of the students tab, TMondeAffLstPartiesProgramme), the components of groups
// ("TFicheAffichageComposantes", display COMPOSANTE of the groups tab, TMondeComposantesProgramme)
// and the links between parts ("TFicheAffichageLiens", display LIENS of the promotions tab,
// TMondeLiensProgramme). Each world is made when the base has opened (or at the first request,
// once the user's settings are read) and freed before it closes; between bases the tabs show the
// registry's labelled placeholder.
//
//   (void)familles.Ajouter(CreerEcransParties(registre, marquer, affecter));
//   auto& composantes = familles.Ajouter(CreerEcransComposantes(registre, relire));
//
// Threads: the user-interface thread only.

#include "app/mondes/ecrans/MondeDeBase.h"
#include "platform/rtl/Possede.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class TMondeAffLstPartiesProgramme;
class TMondeComposantesProgramme;
class TMondeLiensProgramme;
class TMondePartiesProgramme;
class TFicheSelection;
class TRegistreClassesCadres;

// ARegistre and ASelection (the program's selection dialog, which the worlds open) outlive the families. AMarquerExtraite marks a resource extracted on the course
// sheet, AAffecterEffectif sets the head-count of resources, ARelireFicheCours reads the course
// sheet again (a group's components change the courses its rows stand for).
Possede<TMondeDeBase<TMondePartiesProgramme>>
CreerEcransParties(TRegistreClassesCadres& ARegistre, std::function<void(uint32_t)> AMarquerExtraite,
                   std::function<void(const std::vector<uint32_t>&)> AAffecterEffectif = {});
Possede<TMondeDeBase<TMondeAffLstPartiesProgramme>> CreerEcransAffLstParties(TRegistreClassesCadres& ARegistre);
Possede<TMondeDeBase<TMondeComposantesProgramme>> CreerEcransComposantes(TRegistreClassesCadres& ARegistre, TFicheSelection& ASelection,
                                                                         std::function<void()> ARelireFicheCours = {});
Possede<TMondeDeBase<TMondeLiensProgramme>> CreerEcransLiens(TRegistreClassesCadres& ARegistre);

} // namespace orv
