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

namespace test {

class TComportementServiceEssai;

class TServiceRemplaceEssai
{
public:
    TServiceRemplaceEssai(TBaseXi& ABase, const TGUID& AService, TComportementServiceEssai& AFaux);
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
