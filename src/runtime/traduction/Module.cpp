// Start-up registration of the translation layer.
#include "runtime/traduction/ResourceString.h"
#include "runtime/traduction/ModulesProcessus.h"

namespace orv {


// The run-time library's resource string whose presence tells that the program's resource
// strings are bound (ModuleDeRessourcesCharge).
ORV_RESOURCESTRING(SysConst_SIntOverflow, 65535, "Dépassement de capacité d'entier")

void InitialiserModule_runtime_traduction()
{
    static bool fait = false;
    if (fait)
        return;
    fait = true;
    TModulesProcessus::DeclarerResourceStrings({&SysConst_SIntOverflow});
}

} // namespace orv
