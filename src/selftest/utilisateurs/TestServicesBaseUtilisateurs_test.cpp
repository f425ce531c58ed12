// The users-base suite on a copy of a users file: green in single-profile and in multi-profile
// mode, the live users base and its file unchanged and without a test account after; a clean-up
// made to fail is one failure against the tear-down of that test, its other articles left in the
// copy; the base under test is cleared after a run.

#include "selftest/utilisateurs/CopieUtilisateursEnTest.h"
#include "selftest/utilisateurs/TestServicesBaseUtilisateurs.h"

#include "core/objet/DictionnaireExtensions.h"
#include "data/utilisateurs/GestionBaseUtilisateurs.h"
#include "data/utilisateurs/Messages.h"
#include "platform/rtl/Random.h"
#include "selftest/cadre/TestFailure.h"
#include "selftest/cadre/TestResult.h"
#include "selftest/cadre/TestSuite.h"
#include "users/base/BaseXiUtilisateursOV.h"
#include "users/base/XiGroupeUtilisateurs.h"
#include "users/base/XiProfilServeur.h"
#include "users/base/XiUtilisateur.h"
#include "users/base/InterventionsBaseUtilisateurs.h"
#include "users/fichier/NetBaseUtilisateursOV.h"
#include "users/locaux/GestionnairesArticlesInitiauxUTI.h"
#include "users/locaux/InstanciateurBaseUTIOV.h"
#include "users/locaux/ProxiesServicesLocauxUTI.h"
#include "users/services/RegistreConnexions.h"
#include "users/testing/UtilisateursEssai.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// Its clean-up starts with a group that does not exist: the deletion raises and stops it.
class TNettoyageEnEchec : public TTestServicesBaseUtilisateurs
{
    // Republishing a single inherited test makes the suite built from this class run that one
    // alone, so the expected count is 1 and not the 26 of the parent suite.
    ORV_TESTS_PUBLIES(TNettoyageEnEchec, TestModifierNomGroupeUtilisateurs)

protected:
    void SetUp() override
    {
        TTestServicesBaseUtilisateurs::SetUp();
        // The number must match no group of the copy. Pushed before the test body runs, it sits
        // ahead of the group the test records, so the deletion stops before reaching that group.
        FListeGroupeUtilisateursASupprimer.push_back(987654);
    }
};

// The supervisor is connected: only he may change another user's password.
class TSuperviseurConnecte : public test::TUtilisateurConnecteEssai
{
public:
    bool EstSuperUtilisateur() override { return true; }
};

// Outcome of one run, copied out of the TTestResult, which lives only as long as Executer.
struct TBilan
{
    int32_t Executes = 0;
    // One entry per failure or error, in the form name:message; an error has " (erreur)" between
    // the name and the colon.
    QStringList Echecs;
};

// A users base as a client workstation holds it: client mode, several server profiles, the
// program's service list and its initial users and groups (this program itself only makes
// single-workstation users bases).
class TInstanciateurBaseUTIClientEssai : public TInstanciateurBaseUTI
{
public:
    TInstanciateurBaseUTIClientEssai() : TInstanciateurBaseUTI(TypeModeBaseUtilisateur::modeCli) {}

    void Instancier(uint32_t ARang, Possede<TBaseXi>& ABaseXi, Possede<INetBase>& ANetBase) override
    {
        Possede<TBaseXiUtilisateursOV> base = TBaseXi::CreerBase<TBaseXiUtilisateursOV>(ARang, Mode());
        Possede<TNetBaseUtilisateursOV> net = Creer<TNetBaseUtilisateursOV>(ARang, base.get(), 0u, nullptr, nullptr, nullptr);
        net->AffecterListeNetFormatterClass(DonnerListeNetFormatterClass());
        // The suite's profile tests do nothing in single-profile mode, so without this line they
        // would pass on the client base without checking anything.
        base->FXiProfilServeur->FMonoProfil = false;
        net->InitVersion(QStringLiteral("ORVANEL"), 1);
        // The proxies go to the network side first because the base then takes its own list from
        // there; the two calls cannot be swapped.
        net->SetProxiesServicesLocaux(FairePossede<TProxiesServicesLocauxUTI>(
            base.get(), IPtr<IInstanciateurBase>(static_cast<IInstanciateurBase*>(this))));
        base->DefinirListeProxies(net->ProxiesServicesLocaux());
        base->AjouterGestionnaireArticlesInitiaux(
            MetaClasseDe<TXiUtilisateur>(),
            IPtr<IGestionnaireArticlesInitiaux>(CreerPartage<TGestionnaireUtilisateursInitiaux>(base.get(), TypeMotDePasseCrypte())));
        base->AjouterGestionnaireArticlesInitiaux(
            MetaClasseDe<TXiGroupeUtilisateurs>(),
            IPtr<IGestionnaireArticlesInitiaux>(CreerPartage<TGestionnaireGroupesUtilisateursInitiauxOV>(base.get())));
        // Ownership leaves only here, once nothing below needs the local pointers; both out
        // parameters stay untouched if an earlier step raises.
        ABaseXi = std::move(base);
        ANetBase = std::move(net);
    }
};

// Runs the published tests of T directly, without the modal runner, and returns their results. T
// must be a test class that TTestSuite::DeClasse accepts.
template <class T>
TBilan Executer(TBaseXiUtilisateursOV& ABase)
{
    DefinirBaseUtilisateursEnTest(&ABase);
    Possede<TTestSuite> suite = TTestSuite::DeClasse<T>();
    TTestResult resultat;
    resultat.Run(*suite);
    // An exception leaving Run would skip this line; the fixture's TearDown clears the pointer
    // again for that case.
    DefinirBaseUtilisateursEnTest(nullptr);
    TBilan b;
    b.Executes = resultat.RunCount();
    for (const auto& f : resultat.Failures())
        b.Echecs << f->FailedTest().GetName() + QLatin1Char(':') + f->ThrownExceptionMessage();
    // The suffix keeps an unexpected exception apart from a failed check: "TestX (erreur):..."
    // does not start with "TestX:", so a test looking for the plain prefix refuses an error.
    for (const auto& e : resultat.Errors())
        b.Echecs << e->FailedTest().GetName() + QStringLiteral(" (erreur):") + e->ThrownExceptionMessage();
    return b;
}

// Sorted, so that two lists compare equal whatever the order of the article numbers. Duplicates
// are kept, so a second account with an existing name still shows as a difference.
QStringList NomsUtilisateurs(TBaseXiUtilisateursOV& ABase)
{
    QStringList noms;
    for (const uint32_t n : ABase.FXiUtilisateur->NumerosArticles())
        noms << ABase.FXiUtilisateur->Get(n).NomUtilisateur;
    noms.sort();
    return noms;
}

class TestServicesBaseUtilisateurs : public ::testing::Test
{
protected:
    // A failed ASSERT here skips the test body but not TearDown, which must therefore cope with a
    // fixture set up only in part.
    void SetUp() override
    {
        ASSERT_TRUE(Dossier.isValid());
        Live = CreerPartage<TGestionBaseUtilisateurs>(IPtr<IInstanciateurBase>(CreerPartage<TInstanciateurBaseUTIOV>().get()),
                                                     utilisateurs::NomFichierUtilisateurs, Dossier.path());
        Live->CreerObjets();
        ASSERT_TRUE(Live->OuvrirOuCreerFichier(true));
        Fichier = Lire();
        // Lire returns an empty array when the file cannot be opened. Without this check, two
        // failed reads would compare equal and pass for an unchanged file.
        ASSERT_FALSE(Fichier.isEmpty());
        // The random seed is shared by the whole program, so it is saved here and put back by
        // TearDown; otherwise a run could change the numbers drawn by later tests.
        FGraine = RandSeed();
        TSingletonDictionnaireExtensions::AjouterExtension(IGestionUtilisateurConnecte::IID,
                                                           IPtr<IInterface>(CreerPartage<TSuperviseurConnecte>().get()));
    }
    void TearDown() override
    {
        DefinirBaseUtilisateursEnTest(nullptr);
        TSingletonDictionnaireExtensions::SupprimerExtension(IGestionUtilisateurConnecte::IID);
        // SetUp registers no connections registry; the client-mode tests do. Removing it here
        // keeps one left by an interrupted run from reaching the next test.
        TSingletonDictionnaireExtensions::SupprimerExtension(IRegistreConnexions::IID);
        if (Live)
            Live->LibererObjets();
        SetRandSeed(FGraine);
    }
    QByteArray Lire() const
    {
        QFile f(Live->GetNomFichier());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The cast is unchecked and relies on Live having been built with TInstanciateurBaseUTIOV. The
    // reference is good only between CreerObjets and LibererObjets.
    TBaseXiUtilisateursOV& BaseLive() const { return *static_cast<TBaseXiUtilisateursOV*>(Live->GetBaseXiUTI()); }

    // Declared before Live and so destroyed after it: the directory is removed once the object
    // using its file is gone.
    QTemporaryDir Dossier;
    IPtr<TGestionBaseUtilisateurs> Live;
    QByteArray Fichier;
    int32_t FGraine = 0;
};

TEST_F(TestServicesBaseUtilisateurs, LaSuitePasseSurUneCopieEnMonoEtMultiProfil)
{
    const QStringList avant = NomsUtilisateurs(BaseLive());
    for (const bool monoProfil : {true, false}) {
        TBilan bilan;
        QStringList restes;
        uint32_t profils = 0;
        const bool execute = ExecuterSurCopieUtilisateurs(
            *Live,
            [&](TBaseXiUtilisateursOV& ACopie) {
                // Set on the copy before the suite starts, so each round has its own mode and the
                // live base keeps its own.
                ACopie.FXiProfilServeur->FMonoProfil = monoProfil;
                const uint32_t profilsAvant = ACopie.FXiProfilServeur->NombreArticles();
                bilan = Executer<TTestServicesBaseUtilisateurs>(ACopie);
                restes = NomsUtilisateurs(ACopie);
                // Unsigned difference: 1 profile before and 3 after gives 2. One profile too few
                // would wrap to 4294967295, which also fails the comparison with 0.
                profils = ACopie.FXiProfilServeur->NombreArticles() - profilsAvant;
            },
            Dossier.filePath(QStringLiteral("temp")));
        // Must come first: had the callback not run, the list of failures would be empty and its
        // check would pass for nothing.
        ASSERT_TRUE(execute);
        // The same count in both modes, since a profile test that does nothing in single-profile
        // mode still counts as run.
        EXPECT_EQ(bilan.Executes, 26);
        EXPECT_TRUE(bilan.Echecs.isEmpty()) << (monoProfil ? "mono " : "multi ") << bilan.Echecs.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(restes, avant) << "every test account deleted from the copy";
        EXPECT_EQ(profils, 0u) << "every test profile deleted";
    }
    EXPECT_EQ(Lire(), Fichier) << "the live users file is unchanged";
    EXPECT_EQ(NomsUtilisateurs(BaseLive()), avant) << "the live users base holds no test account";
    EXPECT_EQ(BaseUtilisateursEnTest(), nullptr);
}

TEST_F(TestServicesBaseUtilisateurs, UnNettoyageEnEchecEstUnEchecDuTearDownEtLaisseLeReste)
{
    TBilan bilan;
    bool resteGroupe = false;
    ASSERT_TRUE(ExecuterSurCopieUtilisateurs(
        *Live,
        [&](TBaseXiUtilisateursOV& ACopie) {
            bilan = Executer<TNettoyageEnEchec>(ACopie);
            for (const uint32_t n : ACopie.FXiGroupeUtilisateurs->NumerosArticles())
                resteGroupe = resteGroupe || ACopie.FXiGroupeUtilisateurs->Get(n).Nom == QStringLiteral("GrTest01");
        },
        Dossier.filePath(QStringLiteral("temp"))));
    EXPECT_EQ(bilan.Executes, 1);
    // Fatal, because the next checks read entry 0.
    ASSERT_EQ(bilan.Echecs.size(), 1) << bilan.Echecs.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(bilan.Echecs[0].startsWith(QStringLiteral("TestModifierNomGroupeUtilisateurs:")));
    EXPECT_TRUE(bilan.Echecs[0].contains(QStringLiteral("Problème nettoyage au TearDown"))) << bilan.Echecs[0].toStdString();
    EXPECT_TRUE(resteGroupe) << "the articles after the failed deletion stay in the copy";
    EXPECT_EQ(Lire(), Fichier);
}

// The four tests of a client workstation's profiles (the host kept on unloading and cleared by
// SupprimerAssociationPosteHote, the associated base, the loaded and in-service states) run
// with the whole suite on a client-mode users base with several profiles, their connection
// named by the registry they register for their length: all pass, and no registry is left.
TEST_F(TestServicesBaseUtilisateurs, LaSuitePasseSurUneBaseDePosteClient)
{
    // A directory apart from the fixture's, whose own users base is open at the same time.
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const IPtr<TGestionBaseUtilisateurs> client = CreerPartage<TGestionBaseUtilisateurs>(
        IPtr<IInstanciateurBase>(CreerPartage<TInstanciateurBaseUTIClientEssai>().get()), utilisateurs::NomFichierUtilisateurs,
        dossier.path());
    client->CreerObjets();
    ASSERT_TRUE(client->OuvrirOuCreerFichier(true));
    auto* base = dynamic_cast<TBaseXiUtilisateursOV*>(client->GetBaseXiUTI());
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->Mode(), TypeModeBaseUtilisateur::modeCli);
    EXPECT_FALSE(base->FXiProfilServeur->FMonoProfil);
    const QStringList avant = NomsUtilisateurs(*base);
    const uint32_t profilsAvant = base->FXiProfilServeur->NombreArticles();
    // Run on the base itself, without a copy, since this base was created for the test in a
    // temporary directory.
    const TBilan bilan = Executer<TTestServicesBaseUtilisateurs>(*base);
    EXPECT_EQ(bilan.Executes, 26);
    EXPECT_TRUE(bilan.Echecs.isEmpty()) << bilan.Echecs.join(QLatin1Char('|')).toStdString();
    // Checked within the test because the fixture's TearDown removes any registry and would hide
    // one left behind.
    EXPECT_FALSE(DonnerRegistreConnexions()) << "the tests' registry withdrawn";
    EXPECT_EQ(NomsUtilisateurs(*base), avant) << "every test account deleted";
    EXPECT_EQ(base->FXiProfilServeur->NombreArticles(), profilsAvant) << "every test profile deleted";
    // TearDown frees only Live, so this base is released here, while its directory still exists.
    client->LibererObjets();
}

} // namespace
