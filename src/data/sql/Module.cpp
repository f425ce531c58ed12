// Start-up of the SQL structures and key translation library: explicit, in dependency order,
// once.

#include "data/sql/Module.h"

#include "values/conteneurs/Module.h"
#include "values/temps/Module.h"

namespace orv {

void InitialiserModule_data_sql()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;

    InitialiserModule_values_temps();
    InitialiserModule_values_conteneurs();
}

} // namespace orv
