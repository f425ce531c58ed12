// The service-test base on the edition's empty base: in transaction mode what a test creates is
// rolled back and the next test sees the empty base, a test leaving its own transaction open
// fails in TearDown; in standard mode each test has a new base. The labels of tests, the
// "Tableau" rule of the missing-test report, the logging of caught exceptions (nothing written
// before the run is configured) and the configuration dialog closed by its close box.

#include "selftest/services/TestService.h"

#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/testing/ClicsEssai.h"
#include "data/base/NetBase.h"
#include "data/basexi/ListeNetBases.h"
#include "domain/referentiel/ModaliteAdmission.h"
#include "platform/rtl/Cp1252.h"
#include "platform/rtl/Random.h"
#include "runtime/application/OptionsLibrairies.h"
#include "selftest/basevide/OrdreCreerBaseVide.h"
#include "selftest/cadre/TestFailure.h"
#include "selftest/cadre/TestResult.h"
#include "selftest/services/testing/EnvironnementTestServiceEssai.h"
#include "selftest/services/FicheConfigurationTestService.h"
#include "timetable/base/BaseXiOV.h"

#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// Looks up slot 0 at each call and keeps no pointer, since the base there is replaced between
// tests in standard mode. Null when the slot holds no TBaseXiOV.
TBaseXiOV* BaseOV()
{
    return dynamic_cast<TBaseXiOV*>(DonnerListeNetBases().GetBaseXi(0));
}

// Gives 0 for a missing base as well as for an empty table, so a test that must tell them apart
// checks BaseOV() first.
uint32_t NombreModalites()
{
    return BaseOV() ? BaseOV()->XiModaliteAdmission()->NombreArticles() : 0;
}

// What the tests below saw, in order.
QStringList& Journal()
{
    // Static because the cases are built by their suite and have no access to the fixture; it
    // outlives each test, so the fixture has to clear it.
    static QStringList journal;
    return journal;
}

class TCasModalites : public TTestService
{
    // The order of the names is the run order. The expected journals depend on it, and so does the
    // standard-mode test, which disables everything from index 2 on.
    ORV_TESTS_PUBLIES(TCasModalites, TesterCreer, TesterCreerEncore, TesterLaisserTransaction, TesterApres)
    void TesterCreer()
    {
        Journal() << QStringLiteral("avant:%1").arg(NombreModalites());
        TypeModaliteAdmission m;
        BaseOV()->XiModaliteAdmission()->InitialiserArticle(m);
        m.Libelle = TypeChaineCourte<60>(QStringLiteral("Sur dossier"));
        (void)BaseOV()->XiModaliteAdmission()->CreerCS(m);
        Journal() << QStringLiteral("apres:%1").arg(NombreModalites());
    }
    // The same creation again: it logs the same two counts only if the first one left nothing
    // behind. Starting from 3 rows, a leak would show as "avant:4".
    void TesterCreerEncore() { TesterCreer(); }
    void TesterLaisserTransaction()
    {
        // Held in a member so that the transaction is still open when TearDown runs; a local
        // pointer would let go of it as the method ends.
        FOuverte = BaseXi()->CreerTransaction(false);
        Journal() << QStringLiteral("ouverte");
    }
    // Writes nothing: its count tells whether the failed test before it was cleaned up too.
    void TesterApres() { Journal() << QStringLiteral("apres:%1").arg(NombreModalites()); }

private:
    IPtr<ITransactionBase> FOuverte;
};

class TCasExceptions : public TTestService
{
    // The method names are part of the test: the label in each message and the operation in each
    // log line are derived from them.
    ORV_TESTS_PUBLIES(TCasExceptions, TesterCreerTableau, TesterModifier)
    void TesterCreerTableau()
    {
        try {
            // The line break is deliberate: the reported message must read "valeur fausse" on one
            // line, or the log would gain a line.
            Check(false, QStringLiteral("valeur\r\nfausse"));
        } catch (...) {
            SignalerException(std::current_exception());
        }
    }
    void TesterModifier()
    {
        try {
            // Not a failed check but another exception: it is reported with its class name and
            // message, and still counts as a failure rather than an error.
            throw Exception(QStringLiteral("service absent"));
        } catch (...) {
            SignalerException(std::current_exception());
        }
    }

protected:
    // No base is touched: the checks of a run are not what these tests look at.
    void SetUp() override {}
    // With both overrides empty, these tests can also run before InitialiserGlobal has been
    // called.
    void TearDown() override {}
};

class TestService : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here makes googletest skip the test body, so no test runs on an invalid
        // environment.
        ASSERT_TRUE(Environnement.Valide());
        Journal().clear();
    }

    template <class T>
    Possede<TTestResult> Executer()
    {
        // The failures name their tests: the suite lives as long as the fixture.
        FSuites.push_back(TTestSuite::DeClasse<T>());
        auto resultat = FairePossede<TTestResult>();
        resultat->Run(*FSuites.back());
        return resultat;
    }
    // One "name=message" entry per problem, failures first and errors after them with the prefix
    // "erreur ", so the order is the run order only within each group.
    static QStringList Echecs(const TTestResult& AResultat)
    {
        QStringList e;
        for (const auto& f : AResultat.Failures())
            e << f->FailedTest().GetName() + QLatin1Char('=') + f->ThrownExceptionMessage();
        for (const auto& f : AResultat.Errors())
            e << QStringLiteral("erreur ") + f->FailedTest().GetName() + QLatin1Char('=') + f->ThrownExceptionMessage();
        return e;
    }
    // An unreadable or unnamed file gives an empty string, which the callers' line count then
    // reports.
    QString LireErreurs() const
    {
        QFile f(TTestService::FichierErreursTests());
        return f.open(QIODevice::ReadOnly) ? DepuisCp1252(f.readAll()) : QString();
    }

    test::TEnvironnementTestServiceEssai Environnement;
    // Bound from Environnement, so it must stay declared after it.
    QTemporaryDir& FDossier = Environnement.Dossier;
    std::vector<Possede<TTestSuite>> FSuites;
};

TEST_F(TestService, EnModeTransactionChaqueTestRetrouveLaBaseVide)
{
    // The fourth flag chooses transaction mode and the fifth the file cache.
    TTestService::InitialiserGlobal(false, false, false, true, true);
    ASSERT_NE(BaseOV(), nullptr) << "the configuration made base 0 the empty test base";
    EXPECT_EQ(QFileInfo(DonnerListeNetBases().GetNetBase(0, nullptr)->NomFichier()).fileName(),
              QStringLiteral("BaseVideTests.orv"));
    // Measured rather than taken as 0, so the expected journal holds whatever rows the empty base
    // already has: with 3, "avant:3" then "apres:4".
    const uint32_t vide = NombreModalites();
    // Set before the run so that a run which switches the trace off without restoring it is
    // noticed.
    OptionsLibrairies().netbase.affichageTrace = true;
    Possede<TTestResult> r = Executer<TCasModalites>();
    EXPECT_TRUE(OptionsLibrairies().netbase.affichageTrace) << "the option is put back";
    EXPECT_EQ(r->RunCount(), 4);
    const QString v = QString::number(vide);
    const QString plus = QString::number(vide + 1);
    EXPECT_EQ(Journal(), (QStringList{"avant:" + v, "apres:" + plus, "avant:" + v, "apres:" + plus, "ouverte",
                                      "apres:" + v}));
    // Only the test that left its own transaction open fails, with an empty message.
    const QStringList echecs = Echecs(*r);
    ASSERT_EQ(echecs.size(), 1) << echecs.join(' ').toStdString();
    // A pattern, because the seed appended to the message changes and may be negative; the space
    // after it is part of the text.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^TesterLaisserTransaction=.*RandSeedSetup: -?\\d+ $")).match(echecs[0]).hasMatch())
        << echecs[0].toStdString();
    EXPECT_EQ(NombreModalites(), vide);
}

TEST_F(TestService, EnModeStandardChaqueTestAUneBaseNeuve)
{
    for (const bool cache : {false, true}) {
        // The fixture's SetUp runs once per test, not once per round, so the journal is emptied
        // here.
        Journal().clear();
        // Closes, then releases, whatever the environment or the previous round left in slot 0;
        // otherwise the check that the slot is unassigned after configuration could not hold.
        if (TNetBase* net = dynamic_cast<TNetBase*>(DonnerListeNetBases().GetNetBase(0, nullptr)))
            net->FermerBase();
        LibererNetBase(0);
        TTestService::InitialiserGlobal(false, false, false, false, cache);
        EXPECT_FALSE(EstNetBaseAssignee(0)) << "standard mode makes the base at each set-up";
        // Executer is not used here because two tests must be disabled between building the suite
        // and running it.
        FSuites.push_back(TTestSuite::DeClasse<TCasModalites>());
        TTestSuite* suite = FSuites.back().get();
        auto r = FairePossede<TTestResult>();
        // The two creating tests only.
        std::vector<TTest*> tests = suite->Tests();
        for (size_t i = 2; i < tests.size(); ++i)
            tests[i]->SetEnabled(false);
        r->Run(*suite);
        EXPECT_EQ(r->RunCount(), 2) << cache;
        EXPECT_TRUE(Echecs(*r).isEmpty()) << Echecs(*r).join(' ').toStdString();
        // Fatal, since the four entries are read by index just below.
        ASSERT_EQ(Journal().size(), 4);
        EXPECT_EQ(Journal()[0], Journal()[2]) << "the second test starts from an empty base again";
        EXPECT_EQ(Journal()[1], Journal()[3]);
        EXPECT_EQ(CacheBaseVide() != nullptr, cache);
    }
}

TEST_F(TestService, LesExceptionsSignaleesEchouentEtSontJournaliseesUneFoisLaCampagneConfiguree)
{
    // Before the configuration: no error file, the tests still fail.
    Possede<TTestResult> avant = Executer<TCasExceptions>();
    // Both count as failures, although one of them comes from an ordinary exception.
    EXPECT_EQ(avant->FailureCount(), 2);
    EXPECT_TRUE(TTestService::FichierErreursTests().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(FDossier.filePath(QStringLiteral("ErreursTestsUnitaires"))));

    TTestService::InitialiserGlobal(false, false, false, false, false);
    const QString fichier = TTestService::FichierErreursTests();
    EXPECT_TRUE(fichier.startsWith(FDossier.filePath(QStringLiteral("ErreursTestsUnitaires/ErreursTestsUnitaires"))))
        << fichier.toStdString();
    EXPECT_TRUE(fichier.endsWith(QStringLiteral(".txt")));
    Possede<TTestResult> r = Executer<TCasExceptions>();
    const QStringList echecs = Echecs(*r);
    ASSERT_EQ(echecs.size(), 2) << echecs.join(' ').toStdString();
    EXPECT_TRUE(echecs[0].startsWith(QStringLiteral("TesterCreerTableau=")));
    EXPECT_TRUE(echecs[0].contains(QStringLiteral("Problème sur test création tableau : valeur fausse")))
        << echecs[0].toStdString();
    EXPECT_TRUE(echecs[1].contains(QStringLiteral(
        "Problème avant le(s) test(s) : Exception.ClassName : Exception, Exception.Message : service absent")))
        << echecs[1].toStdString();
    // Four exceptions have been signalled by now, but only the two raised after the configuration
    // may be in the file. The empty part after the last line break is skipped.
    const QStringList lignes = LireErreurs().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lignes.size(), 2) << LireErreurs().toStdString();
    EXPECT_TRUE(lignes[0].startsWith(QStringLiteral("TCasExceptions   -   CreerTableau  -  Problème sur test création tableau : ")))
        << lignes[0].toStdString();
    EXPECT_TRUE(lignes[1].startsWith(QStringLiteral("TCasExceptions   -   Modifier  -  Problème avant le(s) test(s)")));

    // A new configuration starts a new file.
    TTestService::InitialiserGlobal(false, false, false, false, false);
    // The path was saved before reconfiguring: the earlier file must be gone, and nothing has been
    // logged since.
    EXPECT_FALSE(QFileInfo::exists(fichier));
}

TEST(TestServiceLibelles, LibelleDApresLeNomDuTest)
{
    // The rows fix the precedence: "SurModele" wins over "Tableau", "Liste" counts as a table for
    // a creation but not for a deletion, and a name without a known verb falls back to
    // "modification". Case matters, hence "Testercreer".
    const std::pair<const char*, const char*> cas[] = {
        {"TesterCreerTableauSurModele", "création sur modèle"},
        {"TesterCreerTableau", "création tableau"},
        {"TesterCreerListe", "création tableau"},
        {"TesterCreer", "création simple"},
        {"TesterSupprimerTableau", "suppression tableau"},
        {"TesterSupprimerListe", "suppression"},
        {"TesterDetruire", "suppression"},
        {"TesterModifierSurModele", "modification sur modèle"},
        {"TesterModifierTableau", "modification tableau"},
        {"TesterTableau", "modification tableau"},
        {"TesterModifier", "modification"},
        {"Testercreer", "modification"},
    };
    for (const auto& [nom, libelle] : cas)
        EXPECT_EQ(TTestService::LibelleTestDe(QString::fromLatin1(nom)), QString::fromUtf8(libelle)) << nom;
}

TEST(TestServiceManquants, UnTestCouvreLOperationEtSaVarianteTableau)
{
    const TDescripteurServiceTeste service{IInterface::IID, QStringLiteral("IServiceEssai"),
                                           {"Creer", "CreerTableau", "SupprimerTableau", "Modifier", "ModifierTableau",
                                            "Deplacer"}};
    // TesterCreer also covers CreerTableau, but TesterModifierTableau does not cover Modifier, and
    // "Testerdeplacer" misses Deplacer by its case.
    const std::set<QString> methodes{"TesterCreer", "TesterSupprimerTableau", "TesterModifierTableau", "Testerdeplacer"};
    EXPECT_EQ(TestsManquants(service, methodes),
              (QStringList{"*** Test unitaire de service manquant -> IServiceEssai->Modifier",
                           "*** Test unitaire de service manquant -> IServiceEssai->Deplacer"}));
    QStringList liste;
    // The tested names come from the class's published methods: CreerTableau and Modifier are
    // found, which leaves Copier.
    TTestService::SignalerTestsManquantsEx<TCasExceptions>(
        TDescripteurServiceTeste{IInterface::IID, QStringLiteral("IServiceAutre"), {"CreerTableau", "Modifier", "Copier"}},
        liste);
    EXPECT_EQ(liste, QStringList{"*** Test unitaire de service manquant -> IServiceAutre->Copier"});
    QString ouvert;
    const QString fichier = TTestService::AfficherListeManquants(liste, [&](const QString& AFichier) { ouvert = AFichier; });
    EXPECT_EQ(ouvert, fichier);
    EXPECT_TRUE(QFileInfo(fichier).fileName().startsWith(QStringLiteral("TU")));
    EXPECT_TRUE(fichier.endsWith(QStringLiteral(".txt")));
    QFile f(fichier);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(DepuisCp1252(f.readAll()), liste.first() + QStringLiteral("\r\n"));
    f.remove();
    // With nothing missing, no file is made: the path is empty and the opener must not be called.
    EXPECT_TRUE(TTestService::AfficherListeManquants({}, [&](const QString&) { ADD_FAILURE(); }).isEmpty());
}

TEST_F(TestService, LeDialogueFermeParSaCaseDeFermetureConfigureLaCampagneAvecLEtatAffiche)
{
    // Standard mode, no cache, the write check: what the user set before closing the box.
    bool vu = false;
    // Queued before the dialogue opens, because DialogueConfiguration returns only once it is
    // closed; the timer fires in the dialogue's own event loop.
    QTimer::singleShot(0, [&vu] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* fiche = dynamic_cast<TFicheConfigurationTestService*>(w); fiche && fiche->isVisible()) {
                vu = true;
                EXPECT_EQ(fiche->windowTitle(), QStringLiteral("FicheConfigurationTestService"));
                EXPECT_TRUE(fiche->RBModeTransaction->Checked());
                EXPECT_FALSE(fiche->RBModeStandard->Checked());
                EXPECT_TRUE(fiche->CBGestionCacheFichierPhysique->Checked());
                EXPECT_FALSE(fiche->CBVerifierEcritureBase->Checked());
                EXPECT_FALSE(fiche->CBComparerBaseMemoire->isEnabled());
                EXPECT_FALSE(fiche->CBComparerBaseMemoireEtFichier->isEnabled());
                test::CocherCase(*fiche->RBModeStandard, true);
                EXPECT_FALSE(fiche->RBModeTransaction->Checked());
                test::CocherCase(*fiche->CBGestionCacheFichierPhysique, false);
                test::CocherCase(*fiche->CBVerifierEcritureBase, true);
                // Closing without any confirmation must still keep the choices made above.
                fiche->close();
            }
    });
    TTestService::DialogueConfiguration();
    // Without this check, a dialogue never found would skip every expectation in the timer
    // unnoticed.
    EXPECT_TRUE(vu);
    const TConfigurationTestService& c = TTestService::Configuration();
    EXPECT_FALSE(c.ModeTransaction);
    EXPECT_FALSE(c.GererCacheFichierPhysique);
    EXPECT_TRUE(c.VerifierEcritureBase);
    EXPECT_FALSE(c.ComparerBasesMemoires);
    // The path is empty until a run is configured, so a name here shows that closing the box did
    // configure it.
    EXPECT_FALSE(TTestService::FichierErreursTests().isEmpty());
}

} // namespace
