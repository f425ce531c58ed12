// Start-up of the in-memory tables: explicit, in dependency order, once.

#include "data/xi/Module.h"

#include "values/types/Module.h"

namespace orv {

void InitialiserModule_data_xi()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;

    // The comparers of the field catalogue, which indexes declared by field names use.
    InitialiserModule_values_types();
}

} // namespace orv
