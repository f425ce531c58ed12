#pragma once
// For the program tests: the service of one interface in the open base's service list replaced by
// a test's fake for the time of the guard (the fake says how it fails); the program's service
// comes back when the guard goes, even when an assertion ends the test early.
//
//   test::TServicesEssai faux;
//   faux.Professeur->Levee = test::TypeLevee::RefusDroits;
//   const test::TServiceRemplaceEssai remplace(base, IServiceProfesseur::IID, *faux.Professeur);

#include "data/reseau/ProxyServiceInvocable.h"

namespace orv {

class TBaseXi;
class TListeProxiesServicesInvocables;
class TObjetInterfacable;

namespace test {

class TServiceRemplaceEssai
{
public:
    // AFaux: any test object that implements the service's interface (the business and data
    // layers' fakes).
    TServiceRemplaceEssai(TBaseXi& ABase, const TGUID& AService, TObjetInterfacable& AFaux);
    ~TServiceRemplaceEssai();
    TServiceRemplaceEssai(const TServiceRemplaceEssai&) = delete;
    TServiceRemplaceEssai& operator=(const TServiceRemplaceEssai&) = delete;

private:
    TListeProxiesServicesInvocables& FListe;
    TGUID FService;
    IPtr<IProxyServiceInvocable> FAncien;
    IPtr<TProxyServiceLocal> FProxy;
};

} // namespace test
} // namespace orv
