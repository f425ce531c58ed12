// Start-up of the drawing library: explicit, once.

#include "printing/dessin/Module.h"

#include "printing/dessin/Messages.h"

#include "runtime/traduction/ModulesProcessus.h"

namespace orv {

void DeclarerResourceStringsImpressionDessin()
{
    TModulesProcessus::DeclarerResourceStrings(
        {&ImpressionExceptions_RS_AucuneDonnee, &ImpressionExceptions_RS_EspaceTropRestreint,
         &ImpressionExceptions_RS_ImpressionImpossible, &ImpressionDocuments_RS_DocumentSansNom});
}

void InitialiserModule_printing_dessin()
{
    static bool initialise = false;
    if (initialise)
        return;
    // Set before the declaration runs, so a call made from inside it returns at once instead of
    // declaring the four texts again; a declaration that throws is not retried by later calls.
    initialise = true;
    DeclarerResourceStringsImpressionDessin();
}

} // namespace orv
