/*
 * Checks how TApplicationOVBase installs and removes its registrations, when it forwards a change
 * of user, and what it answers without the optional services. Small doubles replace the news
 * manager, the globals manager, the bases and the application information, recording calls or
 * returning fixed values. The code under test works on process-wide state (factories, list of
 * bases, extension registry, registered application), so the fixture resets it around each test.
 * Applications are mostly created directly and driven by hand through Initialize,
 * LancerApplication and Finalize, without being registered.
 */
#include "data/utilisateurs/ApplicationOVBase.h"

#include "platform/rtl/Possede.h"
#include "runtime/application/ChaineDemarrage.h"
#include "runtime/application/ChangementApplication.h"
#include "runtime/testing/ApplicationEssai.h"
#include "core/objet/DictionnaireExtensions.h"
#include "core/objet/InformationApplication.h"
#include "data/basexi/ListeNetBases.h"
#include "platform/rtl/Exception.h"

#include <QList>

#include <gtest/gtest.h>

namespace orv {
namespace {

// Stands in for the news manager: it keeps the status it is given and records each notification,
// with Cibles[i] and Logins[i] coming from the same call.
class TGestionInfosDynamiquesEssai : public TObjetInterfacable, public virtual IGestionInfosDynamiques
{
public:
    TGestionInfosDynamiquesEssai() = default;
    ORV_INTERFACES(TObjetInterfacable, IGestionInfosDynamiques)
    int32_t GetStatut() override { return Statut; }
    void SetStatut(int32_t AStatut) override { Statut = AStatut; }
    void InitialiserDemande(const TypeDemandeInfosDynamiques&) override {}
    void NotifierChangementUtilisateur(TypeEnsCibleInfosDyn ATypeUsers, const TypeLoginCrypte& ALogin) override
    {
        Cibles << ATypeUsers;
        Logins << ALogin;
    }

    // Starts at 0, the inactive status, so another value shows that LancerApplication handed one
    // over.
    int32_t Statut = 0;
    QList<TypeEnsCibleInfosDyn> Cibles;
    QList<TypeLoginCrypte> Logins;
};

// Answers the targets the test sets, and counts the questions.
class TApplicationInfosEssai : public TApplicationOVBase
{
public:
    void TypeUtilisateursInfosDynamiques(TypeEnsCibleInfosDyn& ATypeUsers, TypeLoginCrypte& ALogin) override
    {
        ++Questions;
        // The inherited answer comes first to empty the login; it is then filled only when the
        // test has set targets.
        TApplicationOVBase::TypeUtilisateursInfosDynamiques(ATypeUsers, ALogin);
        ATypeUsers = Cibles;
        if (Cibles != 0)
            ALogin.Affecter(QStringLiteral("dupont"));
    }
    int32_t Questions = 0;
    TypeEnsCibleInfosDyn Cibles = 0;
};

// Records the refreshes the list of bases asks for.
class TMajGlobalesEssai : public TObjetInterfacable, public virtual IMajGlobalesTablesXi
{
public:
    TMajGlobalesEssai() = default;
    ORV_INTERFACES(TObjetInterfacable, IMajGlobalesTablesXi)
    void MettreAJourGlobales(uint32_t ARangBase, TBaseXi* ABaseXi) override
    {
        // An arriving base gives "0:base" for rank 0, a departing one "0:-", because the pointer
        // is then null.
        Appels << QStringLiteral("%1:%2").arg(ARangBase).arg(ABaseXi ? "base" : "-");
    }
    QStringList Appels;
};

// A base whose table creation does nothing, enough to make one arrive in the list and leave it.
class TBaseSansTable : public TBaseXi
{
public:
    using TBaseXi::TBaseXi;

protected:
    void InstancierTables() override {}
};

// The file side of such a base: never loaded, never modified, with an empty file name, and it
// ignores the base it is given.
class TNetBaseSansFichier : public INetBase
{
public:
    void SetBaseXi(TBaseXi*) override {}
    bool GetEstChargee() const override { return false; }
    bool GetEstModifiee() const override { return false; }
    QString NomFichier() const override { return QString(); }
};

// Passed to GetNetBase to build the pair for a rank; both objects are handed over through the
// owning references, so the caller owns them.
class TInstanciateurSansFichier : public TObjetInterfacable, public virtual IInstanciateurBase
{
public:
    TInstanciateurSansFichier() = default;
    ORV_INTERFACES(TObjetInterfacable, IInstanciateurBase)
    void Instancier(uint32_t ARang, Possede<TBaseXi>& ABaseXi, Possede<INetBase>& ANetBase) override
    {
        ABaseXi = TBaseXi::CreerBase<TBaseSansTable>(ARang);
        ANetBase = FairePossede<TNetBaseSansFichier>();
    }
    INetBase* GetNetBasePubliee() override { return nullptr; }
    void SetNetBasePubliee(INetBase*) override {}
};

class TInformationInfosEssai : public TObjetInterfacable, public virtual IInformationApplication
{
public:
    TInformationInfosEssai() = default;
    ORV_INTERFACES(TObjetInterfacable, IInformationApplication)
    TypeApplicationSarvex GetTypeApplication() override { return TypeApplicationSarvex::TA_Riredivod; }
    TypeVersion GetVersion() override
    {
        TypeVersion v;
        v.NoVersion = 9;
        v.NoSousVersion = 1;
        v.NoRelease = 2;
        v.NoSousRelease = 3;
        return v;
    }
    QString GetNomProduit() override { return QStringLiteral("Orvanel"); }
    QString GetNomApplication() override { return QStringLiteral("Orvanel"); }
    QString GetNomOzmMessage() override { return {}; }
    QString NumeroVersionEnChaine(const TypeVersion&, int32_t, const QString&) override { return {}; }
    QString GetIDNomProduit() override { return QStringLiteral("ORVANEL"); }
    QString GetIDNomComposant() override { return QStringLiteral("CLIENT"); }
    QString GetNomLogicielMajFtp() override { return {}; }
    QString GetMillesime() override { return {}; }
    QString GetLangueMaj() override { return {}; }
    TypeProduitSarvex GetTypeProduitSarvex() override { return TypeProduitSarvex::PSX_OV; }
};

// Shared set-up: the doubles are members, created afresh for each test, and the tests read their
// records after driving the application.
class ApplicationOVBase : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The start-up chain is process-wide: it is saved, replaced by an empty one for the test,
        // and put back by TearDown.
        FChaine = TChaineDemarrage::Courante();
        TChaineDemarrage::Remplacer({});
        Reinitialiser();
    }
    void TearDown() override
    {
        Reinitialiser();
        TChaineDemarrage::Remplacer(FChaine);
    }
    // Runs before and after each test, so a test neither inherits state from an earlier one nor
    // leaves its doubles behind.
    static void Reinitialiser()
    {
        DefinirFabriqueInfosDynamiques({});
        TApplicationOVBase::DefinirFabriqueMajGlobalesTablesXi({});
        // The manager is withdrawn before the list is emptied, so bases leaving at clean-up do not
        // ask it for a refresh.
        DonnerListeNetBases().DefinirMajGlobalesTablesXi({});
        DonnerListeNetBases().Vider();
        TSingletonDictionnaireExtensions::ViderExtensions();
        TApplicationSarvex::LibererInstance();
    }

    // Installs both factories; the news manager answers AStatutEnregistre as its stored status.
    void InstallerFabriques(int32_t AStatutEnregistre)
    {
        // The lambdas capture a counted reference of their own, not the fixture, and return this
        // same object at each call; that is why the tests can read the results in FGestion and
        // FMaj.
        IPtr<TGestionInfosDynamiquesEssai> gestion = FGestion;
        DefinirFabriqueInfosDynamiques(
            {[gestion] { return IPtr<IGestionInfosDynamiques>(gestion.get()); },
             [AStatutEnregistre] { return AStatutEnregistre; }});
        IPtr<TMajGlobalesEssai> maj = FMaj;
        TApplicationOVBase::DefinirFabriqueMajGlobalesTablesXi([maj] { return IPtr<IMajGlobalesTablesXi>(maj.get()); });
    }

    TChaineDemarrage::TProcedure FChaine;
    test::TFauxDialogues FDialogues;
    IPtr<TGestionInfosDynamiquesEssai> FGestion{CreerPartage<TGestionInfosDynamiquesEssai>()};
    IPtr<TMajGlobalesEssai> FMaj{CreerPartage<TMajGlobalesEssai>()};
    IPtr<TInstanciateurSansFichier> FInstanciateur{CreerPartage<TInstanciateurSansFichier>()};
};

// Follows one full cycle: registrations appear after Initialize, the stored status arrives with
// LancerApplication, and everything is gone after Finalize.
TEST_F(ApplicationOVBase, InitialiserInstalleEtFinaliserRetireDansLOrdreInverse)
{
    InstallerFabriques(5);
    Possede<TApplicationInfosEssai> app(Creer<TApplicationInfosEssai>());
    TMulticastEvent<TParameterlessEvent>& changement = DonnerEvenementChangementApplication();
    // Taken as a starting point because the event is shared by the process; the checks are
    // relative to it, plus one and then back.
    const int32_t abonnes = changement.Count();

    app->Initialize();
    // The cast compares the interface address, which can differ from the address of the object in
    // a class with several bases.
    EXPECT_EQ(DonnerExtension<IGestionInfosDynamiques>().get(), static_cast<IGestionInfosDynamiques*>(FGestion.get()));
    EXPECT_EQ(changement.Count(), abonnes + 1);
    // The list of bases refreshes the globals through the manager when a base arrives or goes.
    ASSERT_NE(DonnerListeNetBases().GetNetBase(0, FInstanciateur.get()), nullptr);
    LibererNetBase(0);
    EXPECT_EQ(FMaj->Appels, (QStringList{"0:base", "0:-"}));

    // Launching hands the news manager the status stored by the last session.
    app->LancerApplication();
    EXPECT_EQ(FGestion->Statut, 5);

    app->Finalize();
    EXPECT_FALSE(DonnerExtension<IGestionInfosDynamiques>());
    EXPECT_EQ(changement.Count(), abonnes);
    // The list holds no manager any more: bases come and go without a refresh.
    FMaj->Appels.clear();
    // The same arrival and departure as above, which then left two records, must now leave none.
    ASSERT_NE(DonnerListeNetBases().GetNetBase(0, FInstanciateur.get()), nullptr);
    LibererNetBase(0);
    EXPECT_TRUE(FMaj->Appels.isEmpty());
    // Nor does the change event reach the application.
    changement.Invoquer();
    // The news manager is gone too, which alone would stop the question; the subscriber count
    // checked above is what shows the handler was removed.
    EXPECT_EQ(app->Questions, 0);
}

// Goes through the handler's conditions in turn: active without targets, active with targets, then
// inactive.
TEST_F(ApplicationOVBase, LeChangementDUtilisateurNeParvientQuAvecUnStatutEtDesCibles)
{
    // Any status other than 0 makes the manager active; LancerApplication passes this 1 on.
    InstallerFabriques(1);
    Possede<TApplicationInfosEssai> app(Creer<TApplicationInfosEssai>());
    app->Initialize();
    app->LancerApplication();
    TMulticastEvent<TParameterlessEvent>& changement = DonnerEvenementChangementApplication();

    // No target (the base class's answer): asked, nothing passed on.
    changement.Invoquer();
    // The status let the question through, but the empty set of targets stopped the notification.
    EXPECT_EQ(app->Questions, 1);
    EXPECT_TRUE(FGestion->Cibles.isEmpty());

    // Targets: passed on with the login, once per firing.
    app->Cibles = CibleInfosDyn(TypeCibleInfosDyn::CID_Tous) | CibleInfosDyn(TypeCibleInfosDyn::CID_Administrateur);
    changement.Invoquer();
    changement.Invoquer();
    // Two firings with the same answer give two records: repeated notifications are not merged.
    ASSERT_EQ(FGestion->Cibles.size(), 2);
    // CID_Tous counts for 1 and CID_Administrateur for 4, so the set passed on is 5.
    EXPECT_EQ(FGestion->Cibles[0], 1u + 4u);
    TypeLoginCrypte attendu;
    attendu.Affecter(QStringLiteral("dupont"));
    // Compared with a login built from the same text, through the type's own equality.
    EXPECT_TRUE(TypeLoginCrypte::Egal(FGestion->Logins[0], attendu));

    // An inactive news manager: the targets are not even asked for.
    FGestion->Statut = 0;
    changement.Invoquer();
    // One question from the first firing and two from the next pair make 3; the fourth firing
    // stopped at the status.
    EXPECT_EQ(app->Questions, 3);
    EXPECT_EQ(FGestion->Cibles.size(), 2);

    // Unsubscribes while the object still exists, since the shared event would otherwise keep a
    // handler bound to it.
    app->Finalize();
}

// No factory is installed here, so each optional step of the life cycle has to be skipped without
// failing.
TEST_F(ApplicationOVBase, SansServiceDesNouvellesLApplicationTourneQuandMeme)
{
    Possede<TApplicationInfosEssai> app(Creer<TApplicationInfosEssai>());
    app->Initialize();
    app->LancerApplication();
    EXPECT_FALSE(DonnerExtension<IGestionInfosDynamiques>());
    // A target is set on purpose: the count stays 0 because the handler looks for the manager
    // before asking, not because there was nothing to send.
    app->Cibles = CibleInfosDyn(TypeCibleInfosDyn::CID_Tous);
    DonnerEvenementChangementApplication().Invoquer();
    EXPECT_EQ(app->Questions, 0);
    app->Finalize();

    // The base class answers no target and an empty login.
    TApplicationOVBase base;
    // 99 and the login "x" are leftovers that the call must replace, not merely leave alone.
    TypeEnsCibleInfosDyn cibles = 99;
    TypeLoginCrypte login;
    login.Affecter(QStringLiteral("x"));
    base.TypeUtilisateursInfosDynamiques(cibles, login);
    EXPECT_EQ(cibles, 0u);
    EXPECT_TRUE(TypeLoginCrypte::Egal(login, TypeLoginCrypte()));
}

// Fills the same request twice, first without the information extension, then with it.
TEST_F(ApplicationOVBase, LaDemandeDesNouvellesDitQuiEstLApplication)
{
    Possede<TApplicationOVBase> app(Creer<TApplicationOVBase>());
    TypeDemandeInfosDynamiques demande;
    // Old values put in beforehand, to show that the product is emptied and Vs is lowered even
    // when no information is available.
    demande.Produit = QStringLiteral("ancien");
    demande.Vs = true;
    app->InitDemandeInfosDynamiques(demande);
    EXPECT_EQ(demande.Produit, QString());
    EXPECT_EQ(demande.PaysDistribution, QStringLiteral("FR"));
    EXPECT_FALSE(demande.Vs);

    // Registered between the two calls: the extension is looked up at each request, so the second
    // one picks it up.
    TSingletonDictionnaireExtensions::AjouterExtension(IInformationApplication::IID,
                                                       IPtr<IInterface>(CreerPartage<TInformationInfosEssai>()));
    app->InitDemandeInfosDynamiques(demande);
    EXPECT_EQ(demande.Produit, QStringLiteral("ORVANEL"));
    EXPECT_EQ(demande.Composant, QStringLiteral("CLIENT"));
    EXPECT_EQ(demande.IDLangue, QStringLiteral("FR"));
    EXPECT_EQ(demande.PaysDistribution, QStringLiteral("FR"));
    EXPECT_FALSE(demande.Vs);
    EXPECT_EQ(demande.Version.NoVersion, 9u);
    EXPECT_EQ(demande.Version.NoSousRelease, 3u);
}

TEST_F(ApplicationOVBase, LApplicationEnregistreeEstRendueSelonSaClasse)
{
    auto possession = Creer<TApplicationInfosEssai>();
    // The plain pointer is taken before the move, which leaves possession empty; it serves to
    // compare identities while the registered object lives.
    TApplicationInfosEssai* app = possession.get();
    ASSERT_TRUE(TApplicationSarvex::Enregistrer(std::move(possession)));
    EXPECT_EQ(TApplicationOVBase::GetApplicationOVBase(), app);
    EXPECT_EQ(DonnerApplicationOVBase(), app);
    // Releases the first application before another is registered; app must not be used from here
    // on.
    TApplicationSarvex::LibererInstance();

    ASSERT_TRUE(TApplicationSarvex::Enregistrer(Creer<TApplicationOV>()));
    // TApplicationOV is the parent class, so an object of exactly that class fails the cast and
    // the accessor throws instead of returning null.
    EXPECT_THROW((void)DonnerApplicationOVBase(), EInvalidCast);
}

} // namespace
} // namespace orv
