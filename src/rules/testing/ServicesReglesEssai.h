#pragma once
// Test helper of the resource rules: the open test base's service list, into which a test puts
// the fakes of the services its rules call, withdrawn from the base when the helper goes.
//
//   test::TServicesReglesEssai services(*f.Base);
//   services.Enregistrer<IServiceStatutProfesseur>(fake.get());
//
// Threads: one thread, the test's.

#include "core/objet/IPtr.h"
#include "data/basexi/BaseXi.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/reseau/ProxyServiceInvocable.h"
#include "platform/rtl/Exception.h"
#include "timetable/base/BaseXiOV.h"

#include <QString>
#include <QStringList>

namespace orv::test {

class TServicesReglesEssai
{
public:
    explicit TServicesReglesEssai(TBaseXiOV& ABase) : FBase(ABase) { TSetupBaseXi::SetListeProxies(&FBase, &Liste); }
    ~TServicesReglesEssai() { TSetupBaseXi::SetListeProxies(&FBase, nullptr); }
    TServicesReglesEssai(const TServicesReglesEssai&) = delete;
    TServicesReglesEssai& operator=(const TServicesReglesEssai&) = delete;

    template <class I> void Enregistrer(I* AService)
    {
        IPtr<TProxyServiceLocal> p = CreerPartage<TProxyServiceLocal>();
        p->SetService(I::IID);
        p->SetServiceImpl(AService);
        Liste.DefinirProxy(I::IID, p.get());
    }

    TListeProxiesServicesInvocables Liste;

private:
    TBaseXiOV& FBase;
};

// What a fake service was asked, in order; with Echouer set, every call raises first.
struct TJournalAppelsEssai
{
    void Noter(const QString& AAppel)
    {
        if (Echouer)
            throw Exception(QStringLiteral("refusé"));
        Appels << AAppel;
    }
    static QString Liste(const std::vector<uint32_t>& ANumeros)
    {
        QStringList l;
        for (uint32_t n : ANumeros)
            l << QString::number(n);
        return l.join(QLatin1Char(','));
    }

    bool Echouer = false;
    QStringList Appels;
};

} // namespace orv::test
