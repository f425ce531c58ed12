// Start-up of the empty test base: its orders registered by class name.

#include "selftest/basevide/Module.h"

#include "core/objet/MetaInfo.h"
#include "data/reseau/Module.h"
#include "selftest/basevide/OrdreCreerBaseVide.h"
#include "selftest/basevide/OrdreGetStreamBase.h"

namespace orv {

void InitialiserModule_selftest_basevide()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;

    InitialiserModule_data_reseau();
    EnregistrerClasse<TOrdreCreerBaseVide>();
    EnregistrerClasse<TOrdreGetStreamBase>();
}

} // namespace orv
