// Start-up of the import/export engine: explicit, in dependency order, once.

#include "exchange/moteur/Module.h"

#include "core/objet/MetaInfo.h"
#include "core/objet/Module.h"
#include "exchange/moteur/OptionsFormatImportExport.h"
#include "values/conteneurs/Module.h"

namespace orv {

void InitialiserModule_exchange_moteur()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;

    InitialiserModule_core_objet();
    InitialiserModule_values_conteneurs();

    // OptionsFormatImportExport: the options of a format, made from their class by the views.
    EnregistrerClasse<TOptionsFormatImportExport>();
}

} // namespace orv
