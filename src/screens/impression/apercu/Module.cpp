// Start-up of the print preview: explicit, once.

#include "screens/impression/apercu/Module.h"

#include "screens/impression/apercu/Messages.h"
#include "printing/cibles/Module.h"

#include "runtime/traduction/ModulesProcessus.h"

namespace orv {

void InitialiserModule_screens_impression_apercu()
{
    static bool initialise = false;
    if (initialise)
        return;
    // Set before the work rather than after it, so that a call made back into this function during
    // start-up returns at once. An exception from the calls below therefore leaves the module
    // marked as started, and a second call does not try again.
    initialise = true;
    InitialiserModule_printing_cibles();
    // The strings are passed by address, and the list follows the order of Messages.h, with one
    // entry for each of its texts. A text absent from this list is not declared by this call.
    TModulesProcessus::DeclarerResourceStrings(
        {&ApercuImpression_RS_ApercuImpression, &ApercuImpression_RS_ApercuGeneration, &ApercuImpression_RS_PremierePage,
         &ApercuImpression_RS_PagePrecedente, &ApercuImpression_RS_PageSuivante, &ApercuImpression_RS_DernierePage,
         &ApercuImpression_RS_Ajuster, &ApercuImpression_RS_TailleReelle, &ApercuImpression_RS_AjusterLargeur,
         &ApercuImpression_RS_ZoomMoins, &ApercuImpression_RS_ZoomPlus, &ApercuImpression_RS_Configurer,
         &ApercuImpression_RS_Fermer, &ApercuImpression_RS_Imprimer, &ApercuImpression_RS_ImprimerMailer,
         &ApercuImpression_RS_Generer, &ApercuImpression_RS_Sur, &ApercuImpression_RS_EntierAttendu,
         &ApercuImpression_RS_SaisieInvalide, &ApercuImpression_RS_PagesAImprimer, &ApercuImpression_RS_SelectionPages,
         &ApercuImpression_RS_Toutes, &ApercuImpression_RS_PageEnCours, &ApercuImpression_RS_Numero,
         &ApercuImpression_RS_Pages, &ApercuImpression_RS_De, &ApercuImpression_RS_A, &ApercuImpression_RS_NbCopies});
}

} // namespace orv
