// Start-up of the absence list print dialog: explicit, once.

#include "screens/impression/listeabsences/Module.h"

#include "screens/impression/listeabsences/Messages.h"
#include "printing/listesimprimables/Module.h"
#include "printing/panneauliste/Module.h"
#include "runtime/traduction/ModulesProcessus.h"

namespace orv {

void DeclarerResourceStringsImpressionAbsences()
{
    TModulesProcessus::DeclarerResourceStrings({&FicheImpAbsenceListe_RS_Titre, &FicheImpAbsenceListe_RS_TitrePage});
}

void InitialiserModule_screens_impression_listeabsences()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;
    InitialiserModule_printing_listesimprimables();
    InitialiserModule_printing_panneauliste();
    DeclarerResourceStringsImpressionAbsences();
}

} // namespace orv
