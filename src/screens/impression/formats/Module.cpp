// Start-up of the print format dialog: explicit, once.

#include "screens/impression/formats/Module.h"

#include "screens/impression/formats/Messages.h"

#include "runtime/traduction/ModulesProcessus.h"

namespace orv {

// Registers the 21 texts of Messages.h; one declared there but left out of this list is not
// registered by this module.
void DeclarerResourceStringsFormatImpression()
{
    // The addresses are handed over, not copies of the texts.
    TModulesProcessus::DeclarerResourceStrings(
        {&FormatImpression_RS_Titre, &FormatImpression_RS_Appliquer, &FormatImpression_RS_ChoixModele,
         &FormatImpression_RS_ImpCourante, &FormatImpression_RS_ImpToutes, &FormatImpression_RS_BoutonAppliquer,
         &FormatImpression_RS_Creer, &FormatImpression_RS_NomModele, &FormatImpression_RS_CreerCourante,
         &FormatImpression_RS_CreerToutes, &FormatImpression_RS_BoutonCreer, &FormatImpression_RS_Enrichir,
         &FormatImpression_RS_BoutonEnrichir, &FormatImpression_RS_AucunModele, &FormatImpression_RS_Annuler,
         &FormatImpression_RS_EntreeModele, &FormatImpression_RS_ChoisissezModele, &FormatImpression_RS_FichierIllisible,
         &FormatImpression_RS_NomObligatoire, &FormatImpression_RS_NomExistant, &FormatImpression_RS_EcritureRefusee});
}

// May be called from several places, the test suite among them: calls after the first return at
// once.
void InitialiserModule_screens_impression_formats()
{
    static bool initialise = false;
    if (initialise)
        return;
    // Set before registering, so that a call arriving during the registration does not start it
    // again.
    initialise = true;
    DeclarerResourceStringsFormatImpression();
}

} // namespace orv
