#pragma once
// The students' absence list and the monthly absence entry in the program: the family of the
// absence list ("TFicheListeAbsenceEleve", the primary list of the "ABSENCEELEVE" display) over
// the world of the open base that reads the student lists' world (TMondeListeAbsenceEleveProgramme),
// and the family of the monthly entry ("TFicheAffichageGrilleAbsence", the display of
// "GRILLEABSENCES") over a world that reads the list's (TMondeGrilleAbsenceProgramme): added after
// it, it closes before it. Each world is made when the base has opened (or at the first request,
// once the user's settings are read) and freed before it closes.
//
//   auto& absences = familles.Ajouter(CreerEcransAbsences(registre, lignes, masquer));
//   (void)familles.Ajouter(CreerEcransGrilleAbsence(registre, absences));
//
// Threads: the user-interface thread only.

#include "app/mondes/absences/DialoguesMessagesProgramme.h"
#include "app/mondes/ecrans/MondeDeBase.h"
#include "platform/rtl/Possede.h"

#include <functional>

namespace orv {

class IMondeListesEtudiants;
class TMondeGrilleAbsenceProgramme;
class TMondeListeAbsenceEleveProgramme;
class TRegistreClassesCadres;

// ARegistre outlives the families; ALignes answers the student lists' world of the open base
// (null between bases); AMasquerFicheCours hides the floating course sheet; ADialogues are the
// messaging screens' template choice and mail-merge dialogs (an empty entry: told unavailable).
Possede<TMondeDeBase<TMondeListeAbsenceEleveProgramme>> CreerEcransAbsences(TRegistreClassesCadres& ARegistre,
                                                                            std::function<IMondeListesEtudiants*()> ALignes,
                                                                            std::function<void()> AMasquerFicheCours,
                                                                            TDialoguesMessagesProgramme ADialogues = {});
Possede<TMondeDeBase<TMondeGrilleAbsenceProgramme>>
CreerEcransGrilleAbsence(TRegistreClassesCadres& ARegistre, TMondeDeBase<TMondeListeAbsenceEleveProgramme>& AAbsences);

} // namespace orv
