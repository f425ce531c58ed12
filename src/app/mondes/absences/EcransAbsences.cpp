/*
 * Builds the two absence screen families, each from the registry and a function that makes its
 * world for a given base. That function answers an empty Possede while something it needs is
 * missing. The monthly entry takes its list world from the first family, so that one has to exist
 * first.
 */
#include "app/mondes/absences/EcransAbsences.h"

#include "app/mondes/absences/MondeGrilleAbsenceProgramme.h"
#include "app/mondes/absences/MondeListeAbsenceEleveProgramme.h"
#include "app/mondes/ecrans/EcransMonde.h"
#include "screens/absences/EcrListeAbsenceEleve.h"
#include "screens/absences/grille/FicheAffichageGrilleAbsence.h"

#include <utility>

namespace orv {

Possede<TMondeDeBase<TMondeListeAbsenceEleveProgramme>> CreerEcransAbsences(TRegistreClassesCadres& ARegistre,
                                                                            std::function<IMondeListesEtudiants*()> ALignes,
                                                                            std::function<void()> AMasquerFicheCours,
                                                                            TDialoguesMessagesProgramme ADialogues)
{
    // masquer and dialogues are copied into each world, not moved, so the maker can serve again
    // for another base.
    return FairePossede<TEcransMonde<TMondeListeAbsenceEleveProgramme, TFicheListeAbsenceEleve>>(
        ARegistre, [lignes = std::move(ALignes), masquer = std::move(AMasquerFicheCours),
                    dialogues = std::move(ADialogues)](TBaseXiOV& ABase, TParametresUtilisateur* AParametres) {
            // ALignes may be an empty function, which must not be called; it then counts as no
            // student lists.
            IMondeListesEtudiants* l = lignes ? lignes() : nullptr;
            return AParametres && l
                       ? FairePossede<TMondeListeAbsenceEleveProgramme>(ABase, *AParametres, *l, masquer, dialogues)
                       : Possede<TMondeListeAbsenceEleveProgramme>();
        });
}

Possede<TMondeDeBase<TMondeGrilleAbsenceProgramme>>
CreerEcransGrilleAbsence(TRegistreClassesCadres& ARegistre, TMondeDeBase<TMondeListeAbsenceEleveProgramme>& AAbsences)
{
    // AAbsences is captured by reference, so that family must outlive this one.
    return FairePossede<TEcransMonde<TMondeGrilleAbsenceProgramme, TFicheAffichageGrilleAbsence>>(
        ARegistre, [&AAbsences](TBaseXiOV& ABase, TParametresUtilisateur* AParametres) {
            // Asked at each making and not kept, since the list's world changes with the base.
            TMondeListeAbsenceEleveProgramme* absences = AAbsences.Monde();
            return AParametres && absences ? FairePossede<TMondeGrilleAbsenceProgramme>(ABase, *AParametres, *absences)
                                           : Possede<TMondeGrilleAbsenceProgramme>();
        });
}

} // namespace orv
