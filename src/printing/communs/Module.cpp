// Start-up of what a printed grid is made of: explicit, once.

#include "printing/communs/Module.h"

#include "printing/communs/Messages.h"
#include "printing/grille/Module.h"

#include "runtime/traduction/ModulesProcessus.h"

namespace orv {

void DeclarerResourceStringsCommunsImpression()
{
    TModulesProcessus::DeclarerResourceStrings(
        {&ChoixRendu_RS_NumeroSeance, &ChoixRendu_RS_Effectif, &ChoixRendu_RS_Duree, &ChoixRendu_RS_DureePonderee});
}

void InitialiserModule_printing_communs()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;
    InitialiserModule_printing_grille();
    DeclarerResourceStringsCommunsImpression();
}

} // namespace orv
