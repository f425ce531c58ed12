// Start-up of the library of base archives and compaction: explicit, in dependency order, once.

#include "data/cycle/Module.h"

#include "data/base/Module.h"

namespace orv {

void InitialiserModule_data_cycle()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;

    InitialiserModule_data_base();
}

} // namespace orv
