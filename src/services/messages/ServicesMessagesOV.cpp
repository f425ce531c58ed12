#include "services/messages/ServicesMessagesOV.h"

#include "services/messages/ServiceLettreEnvoyeeOV.h"
#include "services/messages/ServiceLettreTypeOV.h"
#include "services/messages/ServiceMailTypeOV.h"
#include "services/messages/ServiceSMSEnvoyeOV.h"
#include "services/messages/ServiceSMSTypeOV.h"

namespace orv {

void CreerServicesMessages(TListeProxiesServicesInvocables* AListe, TBaseXi* ABaseXi)
{
    // Each registers itself as it is made; the list's proxies keep it alive.
    (void)CreerPartage<TServiceLettreTypeOV>(AListe, ABaseXi);
    (void)CreerPartage<TServiceLettreEnvoyeeOV>(AListe, ABaseXi);
    (void)CreerPartage<TServiceMailTypeOV>(AListe, ABaseXi);
    (void)CreerPartage<TServiceSMSTypeOV>(AListe, ABaseXi);
    (void)CreerPartage<TServiceSMSEnvoyeOV>(AListe, ABaseXi);
}

} // namespace orv
