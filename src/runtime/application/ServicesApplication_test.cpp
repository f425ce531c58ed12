/*
 * Checks the order, activation, error handling and lifetime of application services, then the
 * collection services and the class-level access to a service. Most tests use a small service that
 * counts its runs and can note its name in a journal, so the expected order can be compared as a
 * list. The registration lists are process-wide and emptied after each test. The event manager is
 * process-wide too and must already exist, since the event tests use it without creating it.
 */
#include "runtime/application/ServicesApplication.h"

#include "platform/rtl/Exception.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <functional>
#include <memory>

namespace orv {
namespace {

// A service whose work is given by the test and which records its calls in a shared journal.
class TServiceEssai : public TServiceSarvex
{
public:
    // A null journal is allowed and records nothing. The null storage means that Invoquer has
    // nothing to clean before the work.
    TServiceEssai(const QString& ANom, QStringList* AJournal) : TServiceSarvex(ANom, nullptr), FJournal(AJournal) {}
    std::function<IPtr<IErreur>()> FTravail;
    int Appels = 0;

protected:
    IPtr<IErreur> ExecuterService() override
    {
        // Counted and noted before the work runs, so a work that throws still leaves its trace.
        ++Appels;
        if (FJournal)
            *FJournal << GetNom();
        // Without a work the service answers an empty error, which stands for success.
        return FTravail ? FTravail() : IPtr<IErreur>();
    }

private:
    QStringList* FJournal;
};

// The collection services with an empty work.
template <class B>
class TConcret : public B
{
public:
    using B::B;

protected:
    // Makes the class concrete, as ExecuterService is pure virtual; these tests look at the
    // collections, not at a run.
    IPtr<IErreur> ExecuterService() override { return {}; }
};

class ServicesApplication : public ::testing::Test
{
protected:
    // Runs after the test's local services are destroyed, each of which has already left the
    // lists.
    void TearDown() override { TServicesApplication::FinaliserClasse(); }
};

TEST_F(ServicesApplication, LesPrioritesPassentAvantLOrdreDEnregistrement)
{
    QStringList journal;
    TServiceEssai c("C3", &journal), a("A1", &journal), b("B2", &journal), a2("A1bis", &journal), autre("Idle", &journal);
    // Registered as C3, A1, B2, A1bis so that registration order alone would give a wrong journal;
    // A1 and A1bis share PS_1 and show that order inside one priority.
    TServicesApplication::Ajouter(&c, TypeGenreServiceApplication::S_Defaut, TypePriorite::PS_3, true);
    TServicesApplication::Ajouter(&a, TypeGenreServiceApplication::S_Defaut, TypePriorite::PS_1, true);
    TServicesApplication::Ajouter(&b, TypeGenreServiceApplication::S_Defaut, TypePriorite::PS_2, true);
    TServicesApplication::Ajouter(&a2, TypeGenreServiceApplication::S_Defaut, TypePriorite::PS_1, true);
    TServicesApplication::Ajouter(&autre, TypeGenreServiceApplication::S_OnIdle, TypePriorite::PS_1, true);

    TServicesApplication::Invoquer(TypeGenreServiceApplication::S_Defaut);
    EXPECT_EQ(journal, (QStringList{"A1", "A1bis", "B2", "C3"}));
    journal.clear();
    TServicesApplication::Invoquer(TypeGenreServiceApplication::S_OnIdle);
    // The journal was cleared, so this shows that the idle kind runs its own service and none of
    // the four others.
    EXPECT_EQ(journal, QStringList{"Idle"});
}

TEST_F(ServicesApplication, UnNouvelEnregistrementDeplaceLeService)
{
    TServiceEssai s("S", nullptr);
    EXPECT_TRUE(TServicesApplication::Ajouter(&s, TypeGenreServiceApplication::S_Defaut, TypePriorite::PS_1, true));
    // False because the service was already known. The last argument does not switch it off, so it
    // stays active from the first registration.
    EXPECT_FALSE(TServicesApplication::Ajouter(&s, TypeGenreServiceApplication::S_OnIdle, TypePriorite::PS_2, false));
    TServicesApplication::Invoquer(TypeGenreServiceApplication::S_Defaut);
    TServicesApplication::Invoquer(TypeGenreServiceApplication::S_OnIdle);
    // The S_Defaut walk finds nothing and the S_OnIdle walk runs it once; a service left in both
    // lists would give 2.
    EXPECT_EQ(s.Appels, 1);
    EXPECT_TRUE(TServicesApplication::Enlever(&s));
    // A second removal finds nothing, which also shows that the move left no copy behind.
    EXPECT_FALSE(TServicesApplication::Enlever(&s));
}

TEST_F(ServicesApplication, UnServiceArreteResteEnregistreMaisNEstPlusInvoque)
{
    TServiceEssai s1("S1", nullptr), s2("S2", nullptr);
    TServicesApplication::Ajouter(&s1, TypeGenreServiceApplication::S_Defaut, TypePriorite::PS_1, true);
    TServicesApplication::Ajouter(&s2, TypeGenreServiceApplication::S_OnIdle, TypePriorite::PS_1, true);
    // One service of each kind is registered, to show that stopping covers both.
    TServicesApplication::Arreter();
    EXPECT_FALSE(s1.GetServiceActif());
    EXPECT_FALSE(s2.GetServiceActif());
    EXPECT_TRUE(TServicesApplication::EstEnregistre(&s1));
    TServicesApplication::Invoquer(TypeGenreServiceApplication::S_Defaut);
    TServicesApplication::Invoquer(TypeGenreServiceApplication::S_OnIdle);
    // Neither count can be negative, so a sum of 0 means that neither service ran.
    EXPECT_EQ(s1.Appels + s2.Appels, 0);
}

struct TCompteurActivations
{
    int Nombre = 0;
    void Sur(IServiceSarvex*) { ++Nombre; }
};

TEST_F(ServicesApplication, UnServiceAInvoquerUneFoisSArreteEtNeNotifieQuUneFois)
{
    TCompteurActivations compteur;
    auto& evt = DonnerGestionnaireEvenementsServices()->Event<TActivationServiceEvent>();
    // Kept in a variable because the same handler must be given to Remove; the counter is a local
    // and must not stay subscribed after the test.
    const auto h = TActivationServiceEvent::De<&TCompteurActivations::Sur>(&compteur);
    evt.Add(h);
    {
        // The inner block destroys the service while the counter is still subscribed. It is
        // already off by then, so its destructor publishes nothing more.
        TServiceEssai s("Une fois", nullptr);
        s.SetInvoquerUneSeuleFois(true);
        TServicesApplication::Ajouter(&s, TypeGenreServiceApplication::S_Defaut, TypePriorite::PS_1, true);
        // Registering with activation is the first change, from off to on.
        EXPECT_EQ(compteur.Nombre, 1);
        s.SetServiceActif(true); // same value: no event
        EXPECT_EQ(compteur.Nombre, 1);
        TServicesApplication::Invoquer(TypeGenreServiceApplication::S_Defaut);
        // The first walk ran the service and switched it off, so this one skips it: one call, and
        // two events in total.
        TServicesApplication::Invoquer(TypeGenreServiceApplication::S_Defaut);
        EXPECT_EQ(s.Appels, 1);
        EXPECT_FALSE(s.GetServiceActif());
        EXPECT_EQ(compteur.Nombre, 2);
    }
    evt.Remove(h);
}

TEST_F(ServicesApplication, UnServiceQuiLeveResteInvocableEtNEmpechePasLesAutres)
{
    QStringList journal;
    TServiceEssai fautif("Fautif", &journal), suivant("Suivant", &journal);
    fautif.FTravail = []() -> IPtr<IErreur> { throw EConvertError(QStringLiteral("panne")); };
    TServicesApplication::Ajouter(&fautif, TypeGenreServiceApplication::S_Defaut, TypePriorite::PS_1, true);
    TServicesApplication::Ajouter(&suivant, TypeGenreServiceApplication::S_Defaut, TypePriorite::PS_2, true);

    // The second pass matters: had the first exception left the in-progress mark set, the service
    // would answer empty, and neither the exception nor its journal entry would come again.
    for (int passe = 0; passe < 2; ++passe)
        EXPECT_THROW(TServicesApplication::Invoquer(TypeGenreServiceApplication::S_Defaut), EConvertError);
    EXPECT_FALSE(fautif.InvocationEnCours());
    // "Suivant" follows "Fautif" in each pass because the runner raises the error after the walk,
    // not in the middle of it.
    EXPECT_EQ(journal, (QStringList{"Fautif", "Suivant", "Fautif", "Suivant"}));
}

TEST_F(ServicesApplication, UneInvocationReentranteNeRelancePasLeTravail)
{
    TServiceEssai s("S", nullptr);
    // Starts with an error on purpose, so the empty value at the end can come from nothing but the
    // nested call.
    IPtr<IErreur> interieure = IPtr<IErreur>(CreerPartage<TErreur>(QStringLiteral("x")));
    s.FTravail = [&]() -> IPtr<IErreur> {
        // The service calls itself while its mark is set; without that guard this would recurse
        // without end.
        interieure = s.Invoquer();
        return {};
    };
    s.Invoquer();
    EXPECT_EQ(s.Appels, 1);
    EXPECT_FALSE(interieure);
}

struct TCollecteurErreurs
{
    QStringList Messages;
    // Service name and message are joined so that one comparison checks both event arguments.
    void Sur(IServiceSarvex* AService, IErreur* AErreur) { Messages << AService->GetNom() + ":" + AErreur->GetStrMessage(); }
};

TEST_F(ServicesApplication, LErreurDUneInvocationEstPublieeEtRendue)
{
    TCollecteurErreurs collecteur;
    auto& evt = DonnerGestionnaireEvenementsServices()->Event<TErreurServiceEvent>();
    const auto h = TErreurServiceEvent::De<&TCollecteurErreurs::Sur>(&collecteur);
    evt.Add(h);
    TServiceEssai s("S", nullptr);
    s.FTravail = [] { return IPtr<IErreur>(CreerPartage<TErreur>(QStringLiteral("échec"))); };
    // Invoked directly, without registration or activation: the active flag is tested by the
    // runner, not by the service's own Invoquer.
    IPtr<IErreur> e = s.Invoquer();
    // Stops the test here when no error came back, before the collected message is compared.
    ASSERT_TRUE(e);
    EXPECT_EQ(collecteur.Messages, QStringList{"S:échec"});
    evt.Remove(h);
}

TEST_F(ServicesApplication, UnServiceLibereQuitteLesListes)
{
    // Held by an owning pointer so that it can be freed in the middle of the test while still
    // registered.
    auto s = FairePossede<TServiceEssai>("S", nullptr);
    TServicesApplication::Ajouter(s.get(), TypeGenreServiceApplication::S_Defaut, TypePriorite::PS_1, true);
    EXPECT_TRUE(TServicesApplication::EstEnregistre(s.get()));
    // The destructor takes the service out of the lists; no call to Enlever is made.
    s.reset();
    // Nothing left to reach: invoking would touch the freed service (the address sanitizer
    // watches this). The freed pointer itself is never handed to the runner again.
    TServicesApplication::Invoquer(TypeGenreServiceApplication::S_Defaut);
}

TEST_F(ServicesApplication, ServiceObjetsEtInterfacesRefusentLesDoublons)
{
    // False because the objects are locals of the test and the list must not free them.
    TConcret<TServiceObjets> objets("Objets", false);
    TObject o1, o2;
    EXPECT_TRUE(objets.Ajouter(&o1));
    EXPECT_FALSE(objets.Ajouter(&o1));
    EXPECT_TRUE(objets.Ajouter(&o2));
    // Index 1 shows that the refused duplicate took no place: o1 is at 0 and o2 follows.
    EXPECT_EQ(objets.Chercher(&o2), 1);
    EXPECT_TRUE(objets.Enlever(&o1));
    EXPECT_FALSE(objets.Enlever(&o1));
    EXPECT_EQ(objets.Chercher(&o1), -1);

    TConcret<TServiceInterfaces> interfaces("Interfaces");
    // An error object serves here simply as something that implements IInterface.
    IPtr<IErreur> e(CreerPartage<TErreur>(QStringLiteral("x")));
    EXPECT_TRUE(interfaces.Ajouter(e.get()));
    EXPECT_FALSE(interfaces.Ajouter(e.get()));
    EXPECT_TRUE(interfaces.Enlever(e.get()));
    EXPECT_FALSE(interfaces.Enlever(e.get()));
}

// A class-level service created on demand.
class TSingletonEssai : public TSingletonServiceObjets<TSingletonEssai>
{
public:
    // Hides the base template's private function of the same name; the base methods still call
    // their own and reach this object through DonnerService.
    static inline Possede<TConcret<TServiceObjets>> Service;
    static inline int Creations = 0;
    static IServiceSarvex* DonnerService(bool ACreer)
    {
        // Without ACreer the answer is null as long as no service exists, and the callers in the
        // base templates rely on that.
        if (!Service && ACreer) {
            Service = FairePossede<TConcret<TServiceObjets>>(QStringLiteral("Essai"), false);
            ++Creations;
        }
        return Service.get();
    }
};

TEST_F(ServicesApplication, LeSingletonNeCreeLeServiceQuAuBesoin)
{
    // The class-level service outlives a test: start from none, whatever ran before.
    TSingletonEssai::Service.reset();
    TSingletonEssai::Creations = 0;
    EXPECT_FALSE(TSingletonEssai::GetServiceActif());
    // Switching off passes false as the creation request, so a missing service stays missing.
    TSingletonEssai::SetServiceActif(false);
    EXPECT_FALSE(TSingletonEssai::GetInvoquerUneSeuleFois());
    TObject o;
    EXPECT_FALSE(TSingletonEssai::Enlever(&o));
    // -1 is the base template's answer when there is no service, the same as for an object that is
    // not found.
    EXPECT_EQ(TSingletonEssai::Chercher(&o), -1);
    // Confirms that none of the five calls above created the service.
    EXPECT_EQ(TSingletonEssai::Creations, 0);

    // Switching on is the first call that needs the service, so it creates it and then activates
    // it.
    TSingletonEssai::SetServiceActif(true);
    EXPECT_EQ(TSingletonEssai::Creations, 1);
    EXPECT_TRUE(TSingletonEssai::GetServiceActif());
    EXPECT_TRUE(TSingletonEssai::Ajouter(&o));
    EXPECT_EQ(TSingletonEssai::Chercher(&o), 0);
    EXPECT_EQ(TSingletonEssai::GetNom(), QStringLiteral("Essai"));
    // The service's list still points to the local o, so the service is freed before o goes out of
    // scope.
    TSingletonEssai::Service.reset();
}

} // namespace
} // namespace orv
