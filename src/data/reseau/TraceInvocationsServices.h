#pragma once
// The invocation trace of a service list, as XML: for developers who want to see which services
// a base serves and how their calls are described. One block "Services" holding, per service of
// the kinds of client asked (every kind with -1), in the order of the services' GUIDs, one block
// "Proxy" with the proxy's trace form (its class and the service's GUID; the descriptions of
// the parameters where the proxy has them).
//
//   TMemoryStream flux;
//   EcrireTraceInvocationsXML(base.ListeProxies(), &flux, -1);
//
// Threads: any, the list not changing meanwhile.

#include <QString>

#include <cstdint>

namespace orv {

class TListeProxiesServicesInvocables;
class TStream;

void EcrireTraceInvocationsXML(const TListeProxiesServicesInvocables& AListe, TStream* AStream, int32_t ATypeDeClient);

// The same into a file, written whole or not at all (the previous file stays on failure);
// false when it could not be written.
bool EcrireFichierTraceInvocationsXML(const TListeProxiesServicesInvocables& AListe, const QString& AFichier);

} // namespace orv
