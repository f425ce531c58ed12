#pragma once
// Creates the services of this library over a base's service list: the programme, programme
// content and attached-document services, each registered under its GUID by its construction.
// They stand beside the resource services (CreerServicesRessources), which reach them by GUID
// when a resource is deleted; the attached documents need the base's external-files service in
// the same list.
//
//   CreerServicesRessources(liste, net, base);
//   CreerServicesProgrammes(liste, net, base);

#include "core/objet/IPtr.h"

namespace orv {

class TBaseXi;
class TNetBase;
class TListeProxiesServicesInvocables;
struct ISourceDroitsUtilisateur;

void CreerServicesProgrammes(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase, TBaseXi* ABaseXi,
                             IPtr<ISourceDroitsUtilisateur> ADroits = {});

} // namespace orv
