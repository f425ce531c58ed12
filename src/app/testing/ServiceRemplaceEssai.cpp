/*
 * Swaps one entry of the base's proxy list on construction and puts back the entry found there on
 * destruction, so nested guards on the same service must end in reverse order.
 */
#include "app/testing/ServiceRemplaceEssai.h"

#include "business/testing/ServicesEssai.h"
#include "core/objet/ObjetInterfacable.h"
#include "data/basexi/BaseXi.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"

namespace orv::test {

TServiceRemplaceEssai::TServiceRemplaceEssai(TBaseXi& ABase, const TGUID& AService, TObjetInterfacable& AFaux)
    : FListe(*ABase.ListeProxies()), FService(AService)
{
    // Read before DefinirProxy below, which replaces this entry.
    FAncien = FListe.DonnerProxy(AService);
    FProxy = CreerPartage<TProxyServiceLocal>();
    FProxy->SetService(AService);
    FProxy->SetServiceImpl(&AFaux);
    FListe.DefinirProxy(AService, FProxy.get());
}

TServiceRemplaceEssai::~TServiceRemplaceEssai()
{
    FListe.DefinirProxy(FService, FAncien.get());
}

} // namespace orv::test
