#pragma once
// The occupancy display in the program: the family of the frame classes
// "TFicheListeSallesTauxOccupation" and "TFicheAffichageOccupationMatiere" over the worlds of the
// open base (the base, the user's settings, the base's occupancy model, the current tab of the
// display engine, the user's names of resources, the name column of the user's column catalogue
// and the saving of every current article around a paint), made when the base has opened (or at
// the first request, once the user's settings are read) and freed, with the base's occupancy
// model it owns, before it closes. The occupancy print, the extraction of resources over capacity
// and the teachers' sorts read that model through ModeleOccupationOuvert.
//
//   (void)familles.Ajouter(CreerEcransOccupation(registre, detailCours));
//
// Threads: the user-interface thread only.

#include "app/mondes/ecrans/MondeDeBase.h"
#include "platform/rtl/Possede.h"
#include "values/temps/Domaine.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class TModeleOccupation;
class TMondeOccupationDeBase;
class TRegistreClassesCadres;

// Opens the course-detail window on courses, each over its weeks, holidays and unplaced courses
// counted as said.
using TDetailCoursOccupation = std::function<void(const std::vector<uint32_t>& ACours, const std::vector<TypeDomaine>& ADomaines,
                                                  bool AAvecFeries, bool AAvecNonPlaces)>;

// ARegistre outlives the family.
Possede<TMondeDeBase<TMondeOccupationDeBase>> CreerEcransOccupation(TRegistreClassesCadres& ARegistre,
                                                                     TDetailCoursOccupation ADetailCours = {});

// The occupancy model of the open base, owned by the family's world (made now when it can be);
// null between bases and before the user's settings are read.
TModeleOccupation* ModeleOccupationOuvert(TMondeDeBase<TMondeOccupationDeBase>& AFamille);

} // namespace orv
