/*
 * Registers the free-room search screen's frame class with a function that makes its world for
 * each open base. The function asks for the list screens and the main course sheet at that moment,
 * and returns an empty pointer while either is missing.
 */
#include "app/mondes/salleslibres/EcransSallesLibres.h"

#include "app/mondes/cours/ContexteOperationsCoursProgramme.h"
#include "app/mondes/ecrans/EcransMonde.h"
#include "app/mondes/salleslibres/MondeRechercheSallesLibresProgramme.h"
#include "screens/planning/libres/FicRechercheSallesLibres.h"

namespace orv {

Possede<TMondeDeBase<TMondeRechercheSallesLibresProgramme>> CreerEcransSallesLibres(TRegistreClassesCadres& ARegistre,
                                                                                     TContexteOperationsCoursProgramme& AOperations,
                                                                                     TFonctionListesSallesLibres AListes)
{
    return FairePossede<TEcransMonde<TMondeRechercheSallesLibresProgramme, TFicRechercheSallesLibres>>(
        ARegistre, [&AOperations, listes = std::move(AListes)](TBaseXiOV& ABase, TParametresUtilisateur*) {
            // An empty std::function is treated like one that returns null, since calling it would
            // throw std::bad_function_call.
            IEcransExtraction* l = listes ? listes() : nullptr;
            // The search sheet is made beside the main one: without it there is nothing to search over.
            return l && AOperations.FicheCours()
                       ? FairePossede<TMondeRechercheSallesLibresProgramme>(TSourcesMondeSallesLibres{ABase, AOperations, *l})
                       : Possede<TMondeRechercheSallesLibresProgramme>();
        });
}

} // namespace orv
