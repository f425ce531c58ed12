// Start-up of the reference tables library: explicit, in dependency order, once.

#include "domain/referentiel/Module.h"

#include "data/sql/Module.h"
#include "data/xi/Module.h"
#include "values/numerique/Module.h"

namespace orv {

void InitialiserModule_domain_referentiel()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;

    // The short strings' comparers and the field catalogue's, which the indexes use.
    InitialiserModule_values_numerique();
    InitialiserModule_data_xi();
    InitialiserModule_data_sql();
}

} // namespace orv
