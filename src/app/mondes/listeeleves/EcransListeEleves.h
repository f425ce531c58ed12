#pragma once
// The student lists in the program, each a family over a world of the open base that reads the
// row table's world of the student lists (handed in as ALignes, null between bases): the
// student list of the students tab ("TFicheListeEtudiants", TMondeFicheListeEtudiantsProgramme),
// the student selection list under the promotion and group lists ("TFicheListeElevesSelection")
// and the students of the promotions or groups beside them ("TFicheAffEleves"), these two each
// over a world of its own (TMondeElevesDePromotionsProgramme), so that neither hands the other's
// list to the in-place inputs. Each world is made when the base has opened (or at the first
// request, once the user's settings are read) and freed before it closes; between bases the
// displays show the registry's labelled placeholder.
//
//   (void)familles.Ajouter(CreerEcransListeEleves(registre, lignes));
//
// Threads: the user-interface thread only.

#include "app/mondes/ecrans/MondeDeBase.h"
#include "platform/rtl/Possede.h"

#include <functional>

namespace orv {

class IMondeListesEtudiants;
class TMondeElevesDePromotionsProgramme;
class TMondeFicheListeEtudiantsProgramme;
class TFicheSelection;
class TRegistreClassesCadres;

using TFournisseurLignesEtudiants = std::function<IMondeListesEtudiants*()>;

// ARegistre and ASelection (the program's selection dialog, which the worlds open) outlive the families.
Possede<TMondeDeBase<TMondeFicheListeEtudiantsProgramme>> CreerEcransListeEleves(TRegistreClassesCadres& ARegistre, TFicheSelection& ASelection,
                                                                                   TFournisseurLignesEtudiants ALignes);
Possede<TMondeDeBase<TMondeElevesDePromotionsProgramme>> CreerEcransElevesSelection(TRegistreClassesCadres& ARegistre, TFicheSelection& ASelection,
                                                                                      TFournisseurLignesEtudiants ALignes);
Possede<TMondeDeBase<TMondeElevesDePromotionsProgramme>> CreerEcransAffEleves(TRegistreClassesCadres& ARegistre, TFicheSelection& ASelection,
                                                                                TFournisseurLignesEtudiants ALignes);

} // namespace orv
