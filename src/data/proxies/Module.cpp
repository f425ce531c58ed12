// Start-up of the service proxies' pieces: explicit, in dependency order, once.

#include "data/proxies/Module.h"

#include "data/proxies/DictionnaireFlux.h"
#include "data/proxies/SerialisateurNumeroArticle.h"
#include "data/reseau/Module.h"

namespace orv {

void InitialiserModule_data_proxies()
{
    static bool fait = false;
    if (fait)
        return;
    fait = true;
    InitialiserModule_data_reseau();
    InitialiserUnite_SerialisateurNumeroArticle();
    InitialiserUnite_DictionnaireFlux();
}

} // namespace orv
