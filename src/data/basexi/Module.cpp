// Start-up of the in-memory base: explicit, in dependency order, once.

#include "data/basexi/Module.h"

#include "data/xi/Module.h"

namespace orv {

void InitialiserModule_data_basexi()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;

    InitialiserModule_data_xi();
}

} // namespace orv
