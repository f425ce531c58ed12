// Start-up of the report targets: explicit, once.

#include "printing/cibles/Module.h"

#include "printing/cibles/Messages.h"
#include "printing/moteur/Module.h"

#include "runtime/traduction/ModulesProcessus.h"

namespace orv {

void DeclarerResourceStringsCiblesImpression()
{
    // Takes the addresses of the string objects themselves, and lists all those declared in
    // Messages.h.
    TModulesProcessus::DeclarerResourceStrings(
        {&CiblesImpression_RS_ConfirmerGrandTravail, &CiblesImpression_RS_Attention,
         &CiblesImpression_RS_GenerationEnCours, &CiblesImpression_RS_Impression, &CiblesImpression_RS_EnCours,
         &CiblesImpression_RS_CreationFichiersPDF, &CiblesImpression_RS_CreationDe,
         &CiblesImpression_RS_Impossible, &CiblesImpression_RS_AucuneImprimante,
         &CiblesImpression_RS_ImprimanteRefuse, &CiblesImpression_RS_FichiersPDFNonCrees});
}

void InitialiserModule_printing_cibles()
{
    static bool initialise = false;
    if (initialise)
        return;
    // Set before the work starts, so a call coming back here during start-up returns at once
    // instead of recursing. It also means that a start-up interrupted by an exception is not tried
    // again.
    initialise = true;
    InitialiserModule_printing_moteur();
    DeclarerResourceStringsCiblesImpression();
}

} // namespace orv
