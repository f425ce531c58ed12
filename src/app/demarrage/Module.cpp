// Start-up of the whole program: explicit, in dependency order, once. The program's entry
// point calls it before it makes the application object.

#include "app/demarrage/Module.h"

#include "app/demarrage/modules/Module.h"

namespace orv {

void InitialiserModule_app_demarrage()
{
    InitialiserModule_app_demarrage_modules();
}

} // namespace orv
