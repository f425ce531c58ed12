// The parameter suite in the running program on a copy of the reference base: unattended
// ("-OutputPathTestXML") every test passes, the report is read back and the copied-from file is
// unchanged, the user's base open again afterwards with its parameters as before; against a
// lunch-break service that swaps two operations or a header service that re-encodes the logo, the
// expected tests fail by name, and unattended their number is the exit code; a lunch break
// starting at 0 passes without a call.

#include "selftest/parametres/CopieBaseEnTest.h"
#include "selftest/parametres/TestAutoParametresBase.h"

#include "app/demarrage/Module.h"
#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "app/fichiers/GestionnaireFichier.h"
#include "data/base/NetBase.h"
#include "core/objet/ObjetInterfacable.h"
#include "data/acces/ServicesOV.h"
#include "data/reseau/ProxyServiceInvocable.h"
#include "platform/rtl/Random.h"
#include "runtime/application/CmdLine.h"
#include "selftest/cadre/TestCaseSarvex.h"
#include "selftest/cadre/TestFailure.h"
#include "selftest/cadre/TestResult.h"
#include "selftest/cadre/TestSuite.h"
#include "services/referentiel/InterfacesParametres.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "timetable/parametres/ParametresDemiPension.h"
#include "timetable/parametres/ParametresEtablissementEntete.h"
#include "values/temps/Domaine.h"

#include <QBuffer>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <functional>

using namespace orv;

namespace {

// An unreadable file and an empty one both give an empty array. For the XML report, that makes
// setContent fail and the ASSERT around it stop the test.
QByteArray LireOctets(const QString& AFichier)
{
    QFile f(AFichier);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A lunch-break service over the real one: the two minimum spacings swapped when asked, and the
// calls of ModifierDebut counted.
class TDemiPensionEssai : public TObjetInterfacable, public virtual IServiceDemiPension
{
public:
    // AReel has to be fetched before this object enters the base's service list; fetched
    // afterwards, it would be this object itself and every forwarded call would loop.
    TDemiPensionEssai(IPtr<IServiceDemiPension> AReel, bool AInverser) : FReel(std::move(AReel)), FInverser(AInverser) {}
    ORV_INTERFACES(TObjetInterfacable, IServiceDemiPension)

    void ModifierActivation(bool A) override { FReel->ModifierActivation(A); }
    void ModifierDebut(uint32_t A) override
    {
        // Counted before forwarding, so a call that raises in the real service is counted too.
        ++AppelsDebut;
        FReel->ModifierDebut(A);
    }
    void ModifierFin(uint32_t A) override { FReel->ModifierFin(A); }
    void ModifierDureeService(uint32_t A) override { FReel->ModifierDureeService(A); }
    void ModifierGenresRessources(const TypeGenresRessourcesEx& A) override { FReel->ModifierGenresRessources(A); }
    void ModifierRegroupementAutourDP(bool A) override { FReel->ModifierRegroupementAutourDP(A); }
    void ModifierEspacementMinimumClasse(uint32_t A) override
    {
        // With FInverser set, a class spacing of 4 lands in the teacher spacing and the class one
        // keeps its former value, so the test that reads the class spacing back fails.
        FInverser ? FReel->ModifierEspacementMinimumProfesseur(A) : FReel->ModifierEspacementMinimumClasse(A);
    }
    void ModifierEspacementMinimumProfesseur(uint32_t A) override
    {
        // The other half of the swap. Redirecting only one of the two operations would make only
        // one spacing test fail, while the expected lists name both.
        FInverser ? FReel->ModifierEspacementMinimumClasse(A) : FReel->ModifierEspacementMinimumProfesseur(A);
    }
    void ModifierPlaceDemiJournee(uint32_t A) override { FReel->ModifierPlaceDemiJournee(A); }
    void ModifierPauseActive(int32_t P, bool A) override { FReel->ModifierPauseActive(P, A); }
    void ModifierPausePlace(int32_t P, uint32_t A) override { FReel->ModifierPausePlace(P, A); }

    // Counts from the creation of this object; public because the test reads it through
    // TServiceRemplace::Service once the suite has run.
    int AppelsDebut = 0;

private:
    IPtr<IServiceDemiPension> FReel;
    bool FInverser;
};

// A header service over the real one that stores the logo re-encoded as a palette picture: the
// same picture, other bytes.
class TEnteteEssai : public TObjetInterfacable, public virtual IServiceParametresEtablissementEntete
{
public:
    // The unnamed bool is ignored. It is there because TServiceRemplace builds each replacement
    // with the same two arguments, the real service and an option.
    TEnteteEssai(IPtr<IServiceParametresEtablissementEntete> AReel, bool) : FReel(std::move(AReel)) {}
    ORV_INTERFACES(TObjetInterfacable, IServiceParametresEtablissementEntete)

    void ModifierAffichageDuLogo(bool A) override { FReel->ModifierAffichageDuLogo(A); }
    void ModifierTailleVerticale(uint32_t A) override { FReel->ModifierTailleVerticale(A); }
    void ModifierTailleHorizontale(uint32_t A) override { FReel->ModifierTailleHorizontale(A); }
    void ModifierAfficherLeTexte(bool A) override { FReel->ModifierAfficherLeTexte(A); }
    void ModifierProportions(bool A) override { FReel->ModifierProportions(A); }
    void ModifierAffichageADroite(bool A) override { FReel->ModifierAffichageADroite(A); }
    void ModifierAffichageCadre(bool A) override { FReel->ModifierAffichageCadre(A); }
    void ModifierAlignementTexte(uint8_t A) override { FReel->ModifierAlignementTexte(A); }
    void ModifierTexte(uint32_t L, const QString& A) override { FReel->ModifierTexte(L, A); }
    void ModifierAutorisationTexte(uint32_t L, bool A) override { FReel->ModifierAutorisationTexte(L, A); }
    void ModifierPolice(uint32_t P, const QString& A) override { FReel->ModifierPolice(P, A); }
    void ModifierHeight(uint32_t L, uint16_t A) override { FReel->ModifierHeight(L, A); }
    void ModifierStyle(uint32_t L, uint16_t A) override { FReel->ModifierStyle(L, A); }
    void ModifierCouleur(uint32_t L, int32_t A) override { FReel->ModifierCouleur(L, A); }
    void ModifierBitmapLogo(const QByteArray& A) override
    {
        // Indexed8 holds at most 256 colours, so the picture stays the same only for a logo within
        // that limit; beyond it, Qt reduces the colours and the fault would no longer be one of
        // encoding alone.
        const QImage palette = QImage::fromData(A).convertToFormat(QImage::Format_Indexed8);
        QByteArray octets;
        // The buffer writes straight into octets, which is complete as soon as save returns.
        QBuffer flux(&octets);
        flux.open(QIODevice::WriteOnly);
        (void)palette.save(&flux, "BMP");
        FReel->ModifierBitmapLogo(octets);
    }
    void ModifierInfosLogo(const TypeInfosLogo& A) override { FReel->ModifierInfosLogo(A); }

private:
    IPtr<IServiceParametresEtablissementEntete> FReel;
};

// F over the real service of interface I in the open base's list while it lives; the real one
// back after.
template <class I, class F>
class TServiceRemplace
{
public:
    // Puts the replacement in the list in an order that matters: the old proxy and the real
    // service are both read while they are still registered, and DefinirProxy comes last.
    // Registering first would lose the proxy to restore and leave F with nothing real to forward
    // to.
    explicit TServiceRemplace(bool AOption)
    {
        TListeProxiesServicesInvocables* liste = DonnerBaseXiOVCourante()->ListeProxies();
        // The proxy itself is kept, not just the service behind it, so the destructor puts back
        // the very object that was registered.
        FAncien = liste->DonnerProxy(I::IID);
        Service = CreerPartage<F>(liste->DonnerInterface<I>(), AOption);
        IPtr<TProxyServiceLocal> p = CreerPartage<TProxyServiceLocal>();
        // The new proxy answers to the same IID as the old one. As the tests take their service
        // from the list right before each call, they reach the replacement without knowing about
        // it.
        p->SetService(I::IID);
        p->SetServiceImpl(static_cast<I*>(Service.get()));
        liste->DefinirProxy(I::IID, p.get());
    }
    // Looks up the current base again, so the object must die while the base it was built on is
    // still the open one. The tests therefore declare it inside the function given to
    // Programme.Executer.
    ~TServiceRemplace() { DonnerBaseXiOVCourante()->ListeProxies()->DefinirProxy(I::IID, FAncien.get()); }
    // A copy would restore the old proxy a first time while the other object still counts on its
    // replacement being in place.
    TServiceRemplace(const TServiceRemplace&) = delete;
    TServiceRemplace& operator=(const TServiceRemplace&) = delete;

    IPtr<F> Service;

private:
    IPtr<IProxyServiceInvocable> FAncien;
};

// The names of the tests of a run that failed or raised.
QStringList EnEchec(const TTestResult& AResultat)
{
    // Failures come first, then errors with a suffix. A test that raised thus never matches its
    // bare name, and a comparison with plain names accepts failed checks only.
    QStringList noms;
    for (const auto& f : AResultat.Failures())
        noms << f->FailedTest().GetName();
    for (const auto& e : AResultat.Errors())
        noms << e->FailedTest().GetName() + QStringLiteral(" (erreur)");
    return noms;
}

// Runs the suite directly on the open base, with no copy and no report, so the values it sends
// stay there for a later run. Suite and result are new at each call: failures of one run don't
// show up in the next. Only names are returned, as both objects end with the function.
QStringList Executer()
{
    Possede<TTestSuite> suite = TTestAutoParametresBase::Suite();
    TTestResult resultat;
    resultat.Run(*suite);
    return EnEchec(resultat);
}

// Gives each test its own program on a trial base. The test statistics and the random seed outlive
// a test, so they are reset or put back on the way out and one test cannot influence the next.
class TestAutoParametresBase : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitialiserModule_app_demarrage();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so nothing runs on a base
        // that was not prepared.
        ASSERT_TRUE(Programme.Preparer());
        FGraine = RandSeed();
        ReinitialiserStatistiquesTests();
    }
    void TearDown() override
    {
        ReinitialiserStatistiquesTests();
        SetRandSeed(FGraine);
    }

    test::TProgrammeSurBaseEssai Programme{mrYes};
    int32_t FGraine = 0;
};

TEST_F(TestAutoParametresBase, PasseSurUneCopieEtLaBaseDeLUtilisateurResteIntacte)
{
    const QString rapport = Programme.Dossier.filePath(QStringLiteral("TestsParametres.xml"));
    // A folder of the test's own for the copy, so that finding it empty at the end proves the copy
    // was removed.
    const QString temporaire = Programme.Dossier.filePath(QStringLiteral("temp"));
    QByteArray originale;
    bool execute = false;
    QString baseApres;
    QString texteAvant, texteApres;
    const int32_t code = Programme.Executer(Programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        // Lancer chooses by this argument: without OutputPathTestXML it would open the runner
        // modally and wait for a user.
        TCmdLine::DefinirArguments({QStringLiteral("orvanel"), Programme.Base, QStringLiteral("-OutputPathTestXML"), rapport});
        // Read once the program has opened the base, so the record added by that first opening
        // already belongs to the reference.
        originale = LireOctets(Programme.Base);
        texteAvant = ABase.ParametresEtablissementEntete()->GetTexte(1);
        execute = ExecuterSurCopieBaseCourante([] { TTestAutoParametresBase::Lancer(); }, {}, temporaire);
        // The base is looked up again because ABase refers to the object that was open before the
        // copy took its place; it must not be used past this point.
        if (TBaseXiOV* base = DonnerBaseXiOVCourante()) {
            baseApres = NetBaseCourante() ? NetBaseCourante()->GetNomBase() : QString();
            texteApres = base->ParametresEtablissementEntete()->GetTexte(1);
        }
    });
    ASSERT_TRUE(Programme.BaseOuverte) << Programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(execute);
    EXPECT_EQ(code, 0) << Programme.Messages.join(QLatin1Char('|')).toStdString();
    QDomDocument document;
    ASSERT_TRUE(document.setContent(LireOctets(rapport)));
    const QDomElement racine = document.documentElement();
    // One test for each name in ORV_TESTS_PUBLIES; publishing another one there means changing
    // this number.
    EXPECT_EQ(racine.attribute(QStringLiteral("total")), QStringLiteral("57"));
    EXPECT_EQ(racine.attribute(QStringLiteral("failures")), QStringLiteral("0"));
    EXPECT_EQ(racine.attribute(QStringLiteral("not-run")), QStringLiteral("0"));
    // Opening this base appends the same repair of what it read each time (the program's own
    // opening did it too): the reopening adds that record again, the tests nothing.
    const QByteArray apres = LireOctets(Programme.Base);
    // A shorter file has to stop the test here: mid would start past its end and give an empty
    // array, which endsWith accepts.
    ASSERT_GE(apres.size(), originale.size());
    EXPECT_EQ(apres.left(originale.size()), originale) << "nothing of the user's file is rewritten";
    // With 1000 bytes before and 1040 after, the 40 added bytes must equal the last 40 of the
    // original, the record left by the first opening. Nothing added passes as well.
    EXPECT_TRUE(originale.endsWith(apres.mid(originale.size()))) << "nothing but the opening's own record is added";
    EXPECT_EQ(baseApres, Programme.Base) << "the user's base is open again";
    EXPECT_EQ(texteApres, texteAvant) << "its header is not the tests' \"Autre chose\"";
    // Equality alone would prove nothing if the reference base already held the text the tests
    // write.
    EXPECT_NE(texteApres, QStringLiteral("Autre chose"));
    EXPECT_TRUE(QDir(temporaire).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty()) << "the copy is removed";
}

// Each fault is caught by the tests that check what it breaks, and by those only.
TEST_F(TestAutoParametresBase, LesFautesDesServicesFontEchouerLesTestsAttendus)
{
    QStringList espacements, logo;
    const int32_t code = Programme.Executer(Programme.Base, [&](TNetBaseTrans&, TBaseXiOV&) {
        {
            // Each replacement has its own block, so the real lunch-break service is back before
            // the header is tested and a failure can only come from one fault at a time.
            TServiceRemplace<IServiceDemiPension, TDemiPensionEssai> fautif(true);
            espacements = Executer();
        }
        {
            TServiceRemplace<IServiceParametresEtablissementEntete, TEnteteEssai> fautif(false);
            logo = Executer();
        }
    });
    // Executer keeps the failures in its own result; only Lancer adds them to the exit code, so it
    // stays 0 despite the failed tests.
    EXPECT_EQ(code, 0);
    EXPECT_EQ(espacements, (QStringList{"TestDemiPensionEspacementMinimumClasse", "TestDemiPensionEspacementMinimumProfesseur"}));
    EXPECT_EQ(logo, QStringList{"TestEnteteBitmapLogo"});
}

TEST_F(TestAutoParametresBase, UnDebutDeDemiPensionNulPasseSansAppel)
{
    QStringList echecs;
    // Starts at -1 to tell "never measured" from "no call": if the ASSERT in the function below
    // fails, it leaves that function only, and the final comparison with 0 still fails.
    int appels = -1;
    const int32_t code = Programme.Executer(Programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        // Goes through the real service before the counter is installed, so this preparatory call
        // is not counted.
        DonnerServiceOV<IServiceDemiPension>(ABase.ListeProxies())->ModifierDebut(0);
        ASSERT_EQ(ABase.DemiPension()->FDebut, 0u);
        TServiceRemplace<IServiceDemiPension, TDemiPensionEssai> compteur(false);
        echecs = Executer();
        // Read while compteur is alive, as its counter goes with it.
        appels = compteur.Service->AppelsDebut;
    });
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(echecs.isEmpty()) << echecs.join(QLatin1Char(',')).toStdString();
    EXPECT_EQ(appels, 0);
}

} // namespace

namespace {

// Unattended, the failures of the run are added to the program's exit code.
TEST_F(TestAutoParametresBase, SansUtilisateurLesEchecsFontLeCodeDeSortie)
{
    // Here Lancer runs on the trial base itself, without a copy, since a copy would be another
    // open base whose list would not hold the faulty service.
    const QString rapport = Programme.Dossier.filePath(QStringLiteral("TestsParametres.xml"));
    const int32_t code = Programme.Executer(Programme.Base, [&](TNetBaseTrans&, TBaseXiOV&) {
        TCmdLine::DefinirArguments({QStringLiteral("orvanel"), Programme.Base, QStringLiteral("-OutputPathTestXML"), rapport});
        TServiceRemplace<IServiceDemiPension, TDemiPensionEssai> fautif(true);
        TTestAutoParametresBase::Lancer();
    });
    // Nothing else fails, so the code is 0 plus one failed check for each of the two swapped
    // spacings; the report must give the same number.
    EXPECT_EQ(code, 2) << "the two spacing tests";
    QDomDocument document;
    ASSERT_TRUE(document.setContent(LireOctets(rapport)));
    EXPECT_EQ(document.documentElement().attribute(QStringLiteral("failures")), QStringLiteral("2"));
}

} // namespace
