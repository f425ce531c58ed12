// Start-up of the service proxies' pieces: explicit, in dependency order, once.

#include "data/proxies/Module.h"

#include "core/objet/MetaInfo.h"
#include "data/proxies/DictionnaireFlux.h"
#include "data/proxies/InfoMethodeServiceInvocable.h"
#include "data/proxies/ProxyAutoServiceInvocable.h"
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
    // Proxies and their descriptions are read back by class name.
    EnregistrerClasse<TInfoMethodeServiceInvocable>();
    EnregistrerClasse<TProxyGeneriqueServiceInvocable>();
    EnregistrerClasse<TProxyAutoServiceInvocable>();
}

} // namespace orv
