// Start-up of the SQL script export: explicit, in dependency order, once.

#include "exchange/scriptsql/Module.h"

#include "data/sql/Module.h"
#include "exchange/scriptsql/Messages.h"
#include "runtime/traduction/ModulesProcessus.h"

namespace orv {

// Registers the export's translatable texts with the process-wide list, behind a run-once guard
// that first starts the SQL data module.
void DeclarerResourceStringsScriptSQL()
{
    // A string added to Messages.h needs its address here too.
    TModulesProcessus::DeclarerResourceStrings({
        &ScriptSQL_RS_TitreJournal,
        &ScriptSQL_RS_RepertoireAbsent,
        &ScriptSQL_RS_NomFichierInvalide,
        &ScriptSQL_RS_RepertoireInexistant,
        &ScriptSQL_RS_ConfigurationIncomplete,
        &ScriptSQL_RS_Generique,
        &ScriptSQL_RS_FiltreFichiers,
        &ScriptSQL_RS_ErreurInconnue,
        &ScriptSQL_RS_AucuneBase,
    });
}

void InitialiserModule_exchange_scriptsql()
{
    static bool initialise = false;
    if (initialise)
        return;
    // Set before the calls below, so a re-entrant call returns at once; an exception there would
    // not be retried.
    initialise = true;

    InitialiserModule_data_sql();
    DeclarerResourceStringsScriptSQL();
}

} // namespace orv
