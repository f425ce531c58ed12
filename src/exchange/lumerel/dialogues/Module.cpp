// Start-up of the automatic export to Lumerel's dialog: its resource strings declared, once.

#include "exchange/lumerel/dialogues/Module.h"

#include "exchange/lumerel/dialogues/Messages.h"
#include "runtime/traduction/ModulesProcessus.h"

namespace orv {

void InitialiserModule_exchange_lumerel_dialogues()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;
    TModulesProcessus::DeclarerResourceStrings(
        {&EcrExportationAutoLumerel_RS_Titre, &EcrExportationAutoLumerel_RS_NumeroHebergement,
         &EcrExportationAutoLumerel_RS_DejaHeberge, &EcrExportationAutoLumerel_RS_LancezLaCommande,
         &EcrExportationAutoLumerel_RS_PourDesactiver});
}

} // namespace orv
