/*
 * Exercises the service list, the table of network objects, the annex bytes and the proxies' two
 * ways of writing themselves, using small doubles in place of real services. The doubles either
 * return recognisable values or keep a journal, so a test can tell which object was reached and in
 * what order. The server-side tests combine an echoing proxy with a journalling annex manager, and
 * read from the journal whether a transaction was opened, committed or rolled back.
 */
#include "data/reseau/ListeProxiesServicesInvocables.h"

#include "data/reseau/Messages.h"
#include "data/reseau/ModesSerialisation.h"
#include "data/testing/ReseauEssai.h"

#include <QSet>

#include <gtest/gtest.h>

#include <memory>

using namespace orv;
using namespace orv::tests_reseau;

namespace {

struct IServiceCoursTest : virtual IInterface
{
    ORV_INTERFACE("{6E3C1A22-95B4-4F0E-8D7A-2C4B9E0F1A11}")
    virtual int32_t NombreCours() = 0;
};
// Has no methods and no implementing class here: it supplies a GUID and a type that
// DonnerInterface must fail to obtain.
struct IServiceSallesTest : virtual IInterface
{
    ORV_INTERFACE("{6E3C1A22-95B4-4F0E-8D7A-2C4B9E0F1A12}")
};
// Further services that need only an identity, so they have no interface type.
const TGUID KGuidUtilisateurs = TGUID::Parse("{6E3C1A22-95B4-4F0E-8D7A-2C4B9E0F1A13}");
const TGUID KGuidGestion = TGUID::Parse("{6E3C1A22-95B4-4F0E-8D7A-2C4B9E0F1A14}");
const TGUID KGuidCourriers = TGUID::Parse("{6E3C1A22-95B4-4F0E-8D7A-2C4B9E0F1A15}");

// Returns a fixed 12, which shows that a call reached this object and not a proxy.
class TServiceCoursTest : public TObjetInterfacable, public virtual IServiceCoursTest
{
public:
    TServiceCoursTest() = default;
    ORV_INTERFACES(TObjetInterfacable, IServiceCoursTest)
    int32_t NombreCours() override { return 12; }
};

// A proxy that executes serialised calls by echoing them, or fails when told to.
class TProxyEcho : public TProxyServiceInvocable
{
public:
    TProxyEcho() = default;
    void InvoquerLocalement(int32_t AMethode, IContexteSerialisation*, const QByteArray& ARequete,
                            QByteArray& AReponse) override
    {
        // Counted before the failure is raised, so FAppels also includes the calls that fail.
        ++FAppels;
        if (FEchoue)
            throw Exception(QStringLiteral("échec du service"));
        // Method 3 with the request "abc" gives "3:abc", so one comparison checks both arguments.
        AReponse = QByteArray::number(AMethode) + ':' + ARequete;
    }
    int32_t FAppels = 0;
    bool FEchoue = false;
};

// The annex-data manager over a base: simulation for exactly "SIMULATION", nothing otherwise.
class TGestionAnnexesTest : public TObjetInterfacable, public virtual IGestionDonneesAnnexes
{
public:
    TGestionAnnexesTest() = default;
    ORV_INTERFACES(TObjetInterfacable, IGestionDonneesAnnexes)
    void DonnerDonneesAnnexes(QByteArray& ADonnees) override
    {
        ADonnees = FEnSimulation ? DonneesAnnexesSimulation() : QByteArray();
    }
    void CommencerInvocation(const QByteArray& ADonnees, IPtr<ITransactionBase>& ATransaction) override
    {
        // Unknown bytes make the decision function throw before anything is appended, so a refused
        // call leaves the journal empty.
        FJournal << (DonneesAnnexesDemandentSimulation(ADonnees) ? QStringLiteral("simulation")
                                                                 : QStringLiteral("transaction"));
        // No transaction object is needed: the journal stands for it, and TerminerInvocation
        // ignores its pointer.
        ATransaction = nullptr;
    }
    void TerminerInvocation(ITransactionBase*, bool ASucces) override
    {
        FJournal << (ASucces ? QStringLiteral("commit") : QStringLiteral("rollback"));
    }
    bool FEnSimulation = false;
    QStringList FJournal;
};

// Remembers the service asked for and answers with the request, the method and the authorisations
// joined together, so swapped arguments would show in the text.
class TInvocateurTest : public TObjetInterfacable, public virtual IInvocateurService
{
public:
    TInvocateurTest() = default;
    ORV_INTERFACES(TObjetInterfacable, IInvocateurService)
    void Invoquer(const TGUID& AService, int32_t AMethode, const QByteArray& ARequete, int32_t AAutorisations,
                  QByteArray& AReponse) override
    {
        FService = AService;
        AReponse = ARequete + QByteArray::number(AMethode) + QByteArray::number(AAutorisations);
    }
    TGUID FService;
};

// Without an implementation the proxy stands for a remote service. The returned interface pointer
// takes its own reference before the local p is released.
IPtr<IProxyServiceInvocable> Proxy(const TGUID& AService, int32_t AVisibilite, IInterface* AImplementation = nullptr)
{
    IPtr<TProxyServiceLocal> p(CreerPartage<TProxyServiceLocal>());
    p->SetService(AService);
    p->SetVisibilite(AVisibilite);
    p->SetServiceImpl(AImplementation);
    return IPtr<IProxyServiceInvocable>(p.get());
}

// Reduces a result to a set of GUIDs, because the list takes its proxies from a hash and their
// order cannot be compared.
QSet<TGUID> Services(const QList<IPtr<IProxyServiceInvocable>>& AProxies)
{
    QSet<TGUID> r;
    for (const IPtr<IProxyServiceInvocable>& p : AProxies)
        r.insert(p->GetService());
    return r;
}

} // namespace

// Takes one GUID through its whole life in the list: absent, registered, replaced, removed.
TEST(ListeProxiesServicesInvocables, RecensementRemplacementEtRetrait)
{
    TListeProxiesServicesInvocables liste;
    EXPECT_FALSE(liste.ProxyRecense(IServiceCoursTest::IID));
    try {
        liste.DonnerProxy(IServiceCoursTest::IID);
        ADD_FAILURE() << "un service absent doit être refusé";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Service non recensé {6E3C1A22-95B4-4F0E-8D7A-2C4B9E0F1A11}"));
    }
    EXPECT_ANY_THROW(liste.DonnerService(IServiceCoursTest::IID));

    // Two distinct proxies for the same GUID; the pointer comparison below tells which one the
    // list kept.
    IPtr<IProxyServiceInvocable> premier = Proxy(IServiceCoursTest::IID, 4);
    IPtr<IProxyServiceInvocable> second = Proxy(IServiceCoursTest::IID, 16);
    liste.DefinirProxy(IServiceCoursTest::IID, premier.get());
    liste.DefinirProxy(IServiceCoursTest::IID, second.get());
    EXPECT_TRUE(liste.ProxyRecense(IServiceCoursTest::IID));
    EXPECT_EQ(liste.DonnerProxy(IServiceCoursTest::IID).get(), second.get());
    // A replacement reuses the entry, so two calls to DefinirProxy still count as one proxy.
    EXPECT_EQ(liste.NombreProxies(), 1);
    liste.DefinirProxy(IServiceCoursTest::IID, nullptr);
    EXPECT_FALSE(liste.ProxyRecense(IServiceCoursTest::IID));
}

TEST(ListeProxiesServicesInvocables, ServiceLocalOuProxy)
{
    TListeProxiesServicesInvocables liste;
    IPtr<IServiceCoursTest> service(CreerPartage<TServiceCoursTest>());
    // The temporary proxy lives on only through the reference taken by the list.
    liste.DefinirProxy(IServiceCoursTest::IID, Proxy(IServiceCoursTest::IID, 4, service.get()).get());
    liste.DefinirProxy(IServiceSallesTest::IID, Proxy(IServiceSallesTest::IID, 4).get());

    // A local service: the implementing object itself, called directly.
    EXPECT_EQ(liste.DonnerInterface<IServiceCoursTest>().get(), service.get());
    EXPECT_EQ(liste.DonnerInterface<IServiceCoursTest>()->NombreCours(), 12);
    // A remote one: the proxy itself, which does not implement the service.
    IPtr<IInterface> distant = liste.DonnerService(IServiceSallesTest::IID);
    // Both sides are brought to IInterface before comparing, since pointers to different
    // interfaces of one object need not hold the same address.
    EXPECT_EQ(static_cast<IInterface*>(distant.get()),
              static_cast<IInterface*>(liste.DonnerProxy(IServiceSallesTest::IID).get()));
    EXPECT_THROW(liste.DonnerInterface<IServiceSallesTest>(), EInvalidCast);

    // The service lives as long as its proxy is registered.
    IServiceCoursTest* brut = service.get();
    // Drops the test's own reference; the proxy in the list still holds the service, so the raw
    // pointer remains valid for the next call.
    service.reset();
    EXPECT_EQ(brut->NombreCours(), 12);
    // Releases the proxy and with it the last reference to the service, so brut must not be used
    // from here on.
    liste.Vider();
    EXPECT_EQ(liste.NombreProxies(), 0);
}

TEST(ListeProxiesServicesInvocables, TableauProxiesSelonLeClient)
{
    TListeProxiesServicesInvocables liste;
    liste.DefinirProxy(IServiceCoursTest::IID, Proxy(IServiceCoursTest::IID, VisibiliteServicesDonnees).get());
    liste.DefinirProxy(KGuidUtilisateurs, Proxy(KGuidUtilisateurs, VisibiliteServicesUtilisateurs).get());
    liste.DefinirProxy(KGuidGestion, Proxy(KGuidGestion, VisibiliteServicesGestion).get());
    liste.DefinirProxy(KGuidCourriers, Proxy(KGuidCourriers, VisibiliteTousClients).get());
    // Each mask is paired with the services it must select. Mask 4 meets the data service and the
    // one visible to all clients; 0x80000000 checks the sign bit; -1 shares a bit with all four; 0
    // shares none, so even the service visible to all is left out.
    const struct
    {
        int32_t Client;
        QSet<TGUID> Attendus;
    } cas[] = {
        {4, {IServiceCoursTest::IID, KGuidCourriers}},
        {16, {KGuidUtilisateurs, KGuidCourriers}},
        {int32_t(0x80000000u), {KGuidGestion, KGuidCourriers}},
        {-1, {IServiceCoursTest::IID, KGuidUtilisateurs, KGuidGestion, KGuidCourriers}},
        {0, {}},
    };
    for (const auto& c : cas)
        EXPECT_EQ(Services(liste.TableauProxies(c.Client)), c.Attendus) << c.Client;
}

TEST(ListeProxiesServicesInvocables, ObjetsReseau)
{
    TGUID identifiant;
    {
        // The inner scope ends the life of both lists, so that the check after it sees the table
        // once they have withdrawn.
        TListeProxiesServicesInvocables liste;
        identifiant = liste.IdentifiantReseau();
        EXPECT_FALSE(identifiant.EstNul());
        EXPECT_EQ(TSingletonListeObjetsReseaux::AccederObjetReseau(identifiant), &liste);
        // Even the same object cannot be declared twice: the identifier alone is tested. The
        // failed attempt leaves the first entry intact, as the withdrawal at the end of the scope
        // shows.
        EXPECT_THROW(TSingletonListeObjetsReseaux::DeclarerObjetReseau(&liste, identifiant), EListError);
        const TGUID choisi = TGUID::Nouveau();
        TListeProxiesServicesInvocables autre(choisi);
        EXPECT_EQ(TSingletonListeObjetsReseaux::AccederObjetReseau(choisi), &autre);
    }
    EXPECT_THROW(TSingletonListeObjetsReseaux::AccederObjetReseau(identifiant), EListError);
    TSingletonListeObjetsReseaux::EnleverObjetReseau(nullptr, identifiant); // absent: nothing
}

TEST(ListeProxiesServicesInvocables, ProxySerialiseEtTrace)
{
    IPtr<IServiceCoursTest> service(CreerPartage<TServiceCoursTest>());
    IPtr<IProxyServiceInvocable> p = Proxy(IServiceCoursTest::IID, 4, service.get());
    const QByteArray guid = IServiceCoursTest::IID.Image();

    TTampon t;
    t.F()->SerialiserInterface(p.get(), TFSComplet::Classe());
    // The bytes hold the class name in capitals and the service's GUID. Neither the visibility nor
    // the implementation is written, so the proxy read back has a visibility of -1 instead of 4
    // and no implementation.
    EXPECT_EQ(t.Octets(), Chaine("TPROXYSERVICELOCAL") + guid);
    TTampon l(t.Octets());
    IPtr<IProxyServiceInvocable> relu = Supports<IProxyServiceInvocable>(l.F()->DeserialiserInterface(TFSComplet::Classe()));
    ASSERT_TRUE(relu);
    EXPECT_EQ(relu->GetService(), IServiceCoursTest::IID);
    EXPECT_EQ(relu->GetVisibilite(), -1);
    EXPECT_FALSE(relu->GetServiceImpl());
    // The instance read is counted: it goes with its last reference.
    relu.reset();

    TTampon trace;
    // The trace format keeps the class name in its own case, which distinguishes it from the
    // complete format above.
    TFSTraceInfoInvocation::Classe()->SerialiserInterface(p.get(), trace.F());
    EXPECT_EQ(trace.Octets(), Chaine("TProxyServiceLocal") + guid);
}

TEST(ListeProxiesServicesInvocables, InvocationsSurLeServeur)
{
    TListeProxiesServicesInvocables liste;
    IPtr<TGestionAnnexesTest> gestion(CreerPartage<TGestionAnnexesTest>());
    liste.SetGestionDonneesAnnexes(gestion.get());
    IPtr<TProxyEcho> echo(CreerPartage<TProxyEcho>());
    echo->SetService(IServiceCoursTest::IID);
    liste.DefinirProxy(IServiceCoursTest::IID, echo.get());
    liste.DefinirProxy(IServiceSallesTest::IID, Proxy(IServiceSallesTest::IID, 4).get());

    // Starts with old content to show that a successful call replaces the answer and does not
    // append to it.
    QByteArray reponse("ancienne");
    liste.InvoquerViaProxy(IServiceCoursTest::IID, 3, nullptr, "abc", QByteArray(), reponse);
    EXPECT_EQ(reponse, QByteArray("3:abc"));
    liste.InvoquerViaProxy(IServiceCoursTest::IID, 1, nullptr, "x", DonneesAnnexesSimulation(), reponse);
    // Two calls give two pairs, in order: empty annex bytes open an ordinary transaction, the
    // simulation bytes a simulated one.
    EXPECT_EQ(gestion->FJournal, (QStringList{"transaction", "commit", "simulation", "commit"}));

    // A failing call still closes its transaction, rolled back, and its error goes on.
    gestion->FJournal.clear();
    echo->FEchoue = true;
    EXPECT_THROW(liste.InvoquerViaProxy(IServiceCoursTest::IID, 1, nullptr, "x", QByteArray(), reponse), Exception);
    EXPECT_EQ(gestion->FJournal, (QStringList{"transaction", "rollback"}));
    gestion->FJournal.clear();
    try {
        // This proxy refuses remote calls itself, after the transaction has been opened, which is
        // why the journal below still ends with a rollback.
        liste.InvoquerViaProxy(IServiceSallesTest::IID, 1, nullptr, "x", QByteArray(), reponse);
        ADD_FAILURE() << "un service local seulement ne s'invoque pas à distance";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("L'invocation à distance n'est pas autorisée pour ce type de service"));
    }
    EXPECT_EQ(gestion->FJournal, (QStringList{"transaction", "rollback"}));

    // Unknown annex bytes are refused before the service is reached; an unknown service before
    // any transaction is opened.
    gestion->FJournal.clear();
    echo->FEchoue = false;
    echo->FAppels = 0;
    // Differs from the accepted bytes in the last letter only, so a comparison by length or prefix
    // would not be enough to refuse it.
    EXPECT_THROW(liste.InvoquerViaProxy(IServiceCoursTest::IID, 1, nullptr, "x", "SIMULATIOM", reponse), Exception);
    EXPECT_EQ(echo->FAppels, 0);
    // The lookup fails before the manager is asked, so the journal stays empty for this call as
    // well.
    EXPECT_THROW(liste.InvoquerViaProxy(KGuidGestion, 1, nullptr, "x", QByteArray(), reponse), Exception);
    EXPECT_TRUE(gestion->FJournal.isEmpty());

    // Without a manager there is no transaction at all.
    liste.SetGestionDonneesAnnexes(nullptr);
    liste.InvoquerViaProxy(IServiceCoursTest::IID, 2, nullptr, "y", QByteArray(), reponse);
    EXPECT_EQ(reponse, QByteArray("2:y"));
}

TEST(ListeProxiesServicesInvocables, DonneesAnnexes)
{
    EXPECT_EQ(DonneesAnnexesSimulation(), QByteArray("SIMULATION"));
    EXPECT_EQ(DonneesAnnexesSimulation().size(), 10);
    EXPECT_FALSE(DonneesAnnexesDemandentSimulation(QByteArray()));
    EXPECT_TRUE(DonneesAnnexesDemandentSimulation(QByteArray("SIMULATION")));
    // The match is exact: other case, a trailing space, a mere prefix and unrelated text are all
    // refused.
    for (const char* faux : {"simulation", "SIMULATION ", "SIMUL", "X"}) {
        try {
            DonneesAnnexesDemandentSimulation(QByteArray(faux));
            ADD_FAILURE() << faux;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Le serveur a reçu des données dans un format inconnu"));
        }
    }
}

TEST(ListeProxiesServicesInvocables, InvocationADistanceParLInvocateur)
{
    IPtr<TProxyEcho> p(CreerPartage<TProxyEcho>());
    p->SetService(IServiceSallesTest::IID);
    QByteArray reponse;
    // Without an invoker there is nobody to carry the call, and the proxy raises an error instead
    // of answering.
    EXPECT_THROW(p->InvoquerADistance(1, "r", 0, reponse), EInvalidOperation);
    IPtr<TInvocateurTest> invocateur(CreerPartage<TInvocateurTest>());
    p->SetInvocateur(invocateur.get());
    p->InvoquerADistance(4, "r", 7, reponse);
    // "r" followed by method 4 and authorisations 7 gives "r47".
    EXPECT_EQ(reponse, QByteArray("r47"));
    EXPECT_EQ(invocateur->FService, IServiceSallesTest::IID);
}
