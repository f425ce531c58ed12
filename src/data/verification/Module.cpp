// Start-up of the verification of bases: explicit, in dependency order, once.

#include "data/verification/Module.h"

#include "runtime/application/ApplicationSarvex.h"
#include "data/basexi/Module.h"
#include "data/verification/ServiceVerifiables.h"

namespace orv {

void InitialiserModule_runtime_application();

void InitialiserModule_data_verification()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;
    InitialiserModule_runtime_application();
    InitialiserModule_data_basexi();
    TApplicationDBSarvex::DefinirProcVerification([](bool AValeur) { TSingletonVerifiables::SetServiceActif(AValeur); });
}

} // namespace orv
