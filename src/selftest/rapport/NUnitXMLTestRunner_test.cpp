// The XML report of an unattended run: a suite of four tests (a pass, a failure, an error, one
// not written yet) inside another suite against a file written by hand, read by xmllint; the old
// report removed as testing starts, a report that cannot be written, the counts the exit code
// takes; the binding's rules.

#include "selftest/rapport/NUnitXMLTestRunner.h"

#include "platform/testing/CaptureMessagesEssai.h"
#include "runtime/testing/JournauxEssai.h"
#include "selftest/cadre/TestNonImplemente.h"
#include "selftest/cadre/TestSuite.h"
#include "selftest/rapport/NUnitResults.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>

#include <clocale>

namespace orv {
namespace {

// The run's clock, moved on by the tests themselves.
int64_t& Horloge()
{
    // Shared by the whole process, so the fixture's SetUp puts it back to 0 before each test.
    static int64_t maintenant = 0;
    return maintenant;
}

// One method for each outcome the report tells apart. Their order in the macro is the order of the
// cases in the suite, on which SuiteImbriquee and the checks by index rely.
class TCasRapport : public TTestCase
{
    ORV_TESTS_PUBLIES(TCasRapport, Reussir, Echouer, Lever, NonEcrit, Desactive)
    void Reussir() {}
    void Echouer()
    {
        // The clock moves before the check fails, so the duration is known whatever the machine's
        // speed: 15 ms reads "0.015" in the report.
        Horloge() += 15;
        Check(false, QStringLiteral("valeur fausse"));
    }
    void Lever()
    {
        // A round 1500 ms covers the dropping of trailing zeros: "1.5", not "1.500".
        Horloge() += 1500;
        Check(false, QStringLiteral("valeur fausse"));
    }
    void NonEcrit() { throw ETestNonImplemente(QStringLiteral("à écrire")); }
    // Fails if it is ever run, which would raise the failure count above the expected 3.
    void Desactive() { Fail(QStringLiteral("jamais lancé")); }

protected:
    // A second failure, then an error after a failure.
    void TearDown() override
    {
        // Runs after the method's own failure, so this case has two messages to join.
        if (GetName() == QStringLiteral("Echouer"))
            Check(false, QStringLiteral("seconde vérification"));
        // The case already holds the message "valeur fausse "; this error has to replace it.
        if (GetName() == QStringLiteral("Lever"))
            throw EInvalidOperation(QStringLiteral("transaction perdue"));
    }
};

// A file that cannot be opened reads as empty, so callers that need its content check for that
// first.
QByteArray Lire(const QString& AFichier)
{
    QFile f(AFichier);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// xmllint's verdict on a file (its messages when it refuses it).
QString VerdictXmllint(const QString& AFichier)
{
    // Empty means that the file is well formed. An xmllint that is missing or takes over 30
    // seconds gives a text as well, so the test fails rather than passing unchecked.
    QProcess xmllint;
    xmllint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), AFichier});
    if (!xmllint.waitForFinished(30000))
        return QStringLiteral("xmllint absent (scripts/setup)");
    return xmllint.exitCode() == 0 ? QString() : QString::fromUtf8(xmllint.readAllStandardError());
}

class RapportXML : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Horloge() = 0;
        ASSERT_TRUE(FDossier.isValid());
        // Durations must not take the decimal comma of the user's locale.
        FLocale = QLocale();
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        // Copied into a std::string at once, because the next setlocale call may overwrite the
        // text the returned pointer leads to.
        FLocaleC = std::setlocale(LC_NUMERIC, nullptr);
        (void)std::setlocale(LC_NUMERIC, "fr_FR.UTF-8");
    }
    // Both locales belong to the whole process, so they are put back for the tests that follow.
    void TearDown() override
    {
        QLocale::setDefault(FLocale);
        (void)std::setlocale(LC_NUMERIC, FLocaleC.c_str());
    }

    // Two levels, so that a failure has to mark both the class's suite and the one around it.
    Possede<TTestSuite> SuiteImbriquee() const
    {
        auto racine = FairePossede<TTestSuite>(QStringLiteral("Tests des services"));
        Possede<TTestSuite> classe = TTestSuite::DeClasse<TCasRapport>();
        // Index 4 is Desactive, the fifth name in ORV_TESTS_PUBLIES; a method inserted before it
        // would shift this. It has to be done before the move below, which empties `classe`.
        classe->Tests()[4]->SetEnabled(false);
        racine->AddTest(std::move(classe));
        return racine;
    }

    // Runs the suite into a report at AFichier, at a fixed date, timed by the tests' clock.
    TExecutionXML Executer(TTest& ASuite, const QString& AFichier)
    {
        TExecutionXML x;
        x.Resultat = FairePossede<TIgnorableTestResult>();
        // Replaces the real clock, so that durations depend only on what the tests add to
        // Horloge().
        x.Resultat->SetHorloge([] { return Horloge(); });
        auto rapport = FairePossede<TNUnitXMLTestListener>(AFichier);
        // A date and a time together, which the listener has to split between the root's "date"
        // and "time".
        rapport->SetMaintenant([] { return EncodeDate(2024, 3, 5) + EncodeTime(14, 7, 9, 0); });
        TNUnitXMLTestListener& r = *rapport;
        x.Resultat->AddListener(std::move(rapport));
        x.Resultat->Run(ASuite);
        // Before Run ends this would read as a success, whatever becomes of the file.
        x.Rapport = r.StatutEcriture();
        return x;
    }

    // A new folder for each test, removed with the fixture, so no report is left over from another
    // test.
    QTemporaryDir FDossier;

private:
    QLocale FLocale;
    std::string FLocaleC;
};

TEST_F(RapportXML, QuatreTestsDansUneSuiteImbriqueeDonnentLeFichierAttendu)
{
    const QString fichier = FDossier.filePath(QStringLiteral("TestServicesInvocables.XML"));
    Possede<TTestSuite> suite = SuiteImbriquee();
    const TExecutionXML x = Executer(*suite, fichier);
    ASSERT_TRUE(x.Rapport) << x.Rapport.Message().toStdString();
    const QByteArray attendu = Lire(QDir(qEnvironmentVariable("ORV_TEST_DATA")).filePath(QStringLiteral("testdata/rapport_quatre_tests.xml")));
    // Lire gives nothing for a missing file; stopping here tells a missing reference from a wrong
    // report.
    ASSERT_FALSE(attendu.isEmpty());
    EXPECT_EQ(QString::fromUtf8(Lire(fichier)), QString::fromUtf8(attendu));
    EXPECT_EQ(VerdictXmllint(fichier), QString());

    // The exit code takes the error and the failures, not the test not written yet.
    EXPECT_EQ(x.Resultat->RunCount(), 4);
    // Echouer fails twice, in its method and in TearDown, and Lever once before its exception:
    // three failures from two tests.
    EXPECT_EQ(x.Resultat->FailureCount(), 3);
    EXPECT_EQ(x.Resultat->ErrorCount(), 1);
    // NonEcrit's exception is counted here and not among the errors, where only Lever's appears.
    EXPECT_EQ(x.Resultat->IgnoredCount(), 1);
    // Three failures and one error, with nothing added because the report was written.
    EXPECT_EQ(x.AjoutCodeSortie(), 4);

    // The file reads back through the binding.
    QDomDocument relu;
    ASSERT_TRUE(relu.setContent(Lire(fichier)));
    const TXMLResultType racine = GetTestResults(relu);
    EXPECT_EQ(racine.NotRun(), 1u);
    EXPECT_EQ(racine.Date(), TDateTime(EncodeDate(2024, 3, 5)));
    // The time is a fraction of a day in floating point; 1e-9 of a day is less than a tenth of a
    // millisecond.
    EXPECT_NEAR(racine.Time(), EncodeTime(14, 7, 9, 0), 1e-9);
    // Goes down from the root's suite, "Tests des services", through its results to the class's
    // suite, then to that suite's cases.
    const TXMLTestcaseTypeList cas = racine.Testsuite().Results().Testsuite().Items(0).Results().Testcase();
    ASSERT_EQ(cas.Count(), 4);
    EXPECT_EQ(cas.Items(3).Reason().Message(), QStringLiteral("à écrire"));
}

// A suite's remarks, the service operations its tests leave uncovered, are in the report: the
// suite's description, one a line, the file still valid; a suite without remarks has none.
TEST_F(RapportXML, LesOperationsSansTestSontDansLeRapport)
{
    const QString fichier = FDossier.filePath(QStringLiteral("rapport.xml"));
    Possede<TTestSuite> suite = SuiteImbriquee();
    const QStringList manquants{QStringLiteral("*** Test unitaire de service manquant -> IServiceEssai->Supprimer"),
                                QStringLiteral("*** Test unitaire de service manquant -> IServiceEssai->Copier")};
    // Added to the outer suite alone, so that the inner one can show the case without remarks.
    suite->AjouterRemarques(manquants);
    const TExecutionXML x = Executer(*suite, fichier);
    ASSERT_TRUE(x.Rapport) << x.Rapport.Message().toStdString();
    EXPECT_EQ(VerdictXmllint(fichier), QString());
    QDomDocument relu;
    ASSERT_TRUE(relu.setContent(Lire(fichier)));
    const TXMLTestsuiteType racine = GetTestResults(relu).Testsuite();
    // An XML reader turns a raw line break in an attribute into a space, so getting two entries
    // back shows that the break was written escaped.
    EXPECT_EQ(racine.Description().split(QLatin1Char('\n')), manquants);
    // A missing attribute reads as an empty text.
    EXPECT_EQ(racine.Results().Testsuite().Items(0).Description(), QString());
}

TEST_F(RapportXML, UnRapportPrecedentDisparaitDesLeDebut)
{
    const QString fichier = FDossier.filePath(QStringLiteral("rapport.xml"));
    {
        QFile f(fichier);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<test-results name=\"ancien\" failures=\"0\"/>");
    }
    // Looks at the disk as each test starts, while the report is still only in memory. It begins
    // at true, so a run in which no test starts fails the check instead of passing it.
    struct TTemoin : ITestListener
    {
        QString Fichier;
        bool ExisteAuPremierTest = true;
        void StartTest(TTest&) override { ExisteAuPremierTest = QFile::exists(Fichier); }
    };
    auto temoin = FairePossede<TTemoin>();
    temoin->Fichier = fichier;
    TTemoin& t = *temoin;
    TIgnorableTestResult resultat;
    TNUnitXMLTestListener rapport(fichier);
    // Attached by reference, so `rapport` stays a local of this test and has to last until the run
    // ends.
    resultat.AddListener(rapport);
    resultat.AddListener(std::move(temoin));
    Possede<TTestSuite> suite = SuiteImbriquee();
    resultat.Run(*suite);
    EXPECT_FALSE(t.ExisteAuPremierTest);
    // Three failures and one error, in place of the old file's 0.
    EXPECT_TRUE(Lire(fichier).contains("failures=\"4\""));
}

TEST_F(RapportXML, UnRapportQuiNePeutEtreEcritCompteDansLeCodeDeSortie)
{
    test::TCaptureMessages capture;
    test::TJournauxInstallesEssai journaux;
    // The folder "absent" is never created, so the file cannot be written there.
    const QString fichier = FDossier.filePath(QStringLiteral("absent/rapport.xml"));
    // A suite without tests adds no failure or error, so the exit code's 1 can come only from the
    // report.
    auto suite = FairePossede<TTestSuite>(QStringLiteral("Vide"));
    const TExecutionXML x = RunTestXML(suite.get(), fichier);
    EXPECT_FALSE(x.Rapport);
    EXPECT_EQ(x.AjoutCodeSortie(), 1);
    EXPECT_EQ(capture.Nombre(QStringLiteral("n'a pas pu être écrit")), 1);
    // Stops the test here when nothing was traced, since the next line reads the first entry.
    ASSERT_EQ(journaux->Traces.size(), 1);
    EXPECT_TRUE(journaux->Traces[0].contains(QStringLiteral("absent")));

    // Nothing run, nothing written, nothing added.
    const TExecutionXML rien = RunTestXML(nullptr, fichier);
    // TestingEnds never comes without a suite, so the status keeps its initial success.
    EXPECT_TRUE(rien.Rapport);
    EXPECT_EQ(rien.AjoutCodeSortie(), 0);
}

TEST_F(RapportXML, UnMessageAvecDesCaracteresDeControleResteLisible)
{
    struct TCasControle : TTestCase
    {
        ORV_TESTS_PUBLIES(TCasControle, Echouer)
        void Echouer() { Fail(QStringLiteral("octet ") + QChar(0x01) + QStringLiteral(" et <balise> & \"guillemets\"")); }
    };
    const QString fichier = FDossier.filePath(QStringLiteral("controle.xml"));
    Possede<TTestSuite> suite = TTestSuite::DeClasse<TCasControle>();
    ASSERT_TRUE(RunTestXML(suite.get(), fichier).Rapport);
    EXPECT_EQ(VerdictXmllint(fichier), QString());
    QDomDocument relu;
    ASSERT_TRUE(relu.setContent(Lire(fichier)));
    // XML 1.0 does not allow the character 0x01, so the report holds U+FFFD in its place, while
    // the markup characters come back unchanged. The final space is the one AddFailure puts after
    // each message. The class's suite is the outermost here, hence one level less than in the
    // nested tests.
    EXPECT_EQ(GetTestResults(relu).Testsuite().Results().Testcase().Items(0).Failure().Message(),
              QStringLiteral("octet \uFFFD et <balise> & \"guillemets\" "));
}

// Each element's attributes in the order the report creates them, whatever order they were
// set in; an attribute outside that order comes after, in the order of the names.
TEST(LiaisonNUnit, LesAttributsDansLOrdreDuRapport)
{
    struct Cas
    {
        const char* Balise;
        QStringList Poses;
        const char* Attendu;
    };
    // In the second row "success" and "name" have a place in the report's order and come first;
    // "alpha" and "zeta" have none and follow by name.
    const Cas cas[] = {
        {"test-case", {"asserts", "time", "success", "executed", "name"},
         R"(<test-case name="v" executed="v" success="v" time="v" asserts="v"/>)"},
        {"test-suite", {"zeta", "name", "alpha", "success"}, R"(<test-suite success="v" name="v" alpha="v" zeta="v"/>)"},
        {"test-results", {"total", "failures", "not-run", "time", "date", "name"},
         R"(<test-results name="v" date="v" time="v" not-run="v" failures="v" total="v"/>)"},
        {"reason", {"message", "name"}, R"(<reason name="v" message="v"/>)"},
    };
    for (const Cas& c : cas) {
        QDomDocument document;
        QDomElement e = document.createElement(QString::fromLatin1(c.Balise));
        // The attributes all get the same value, so two outputs can differ only by their order.
        for (const QString& nom : c.Poses)
            e.setAttribute(nom, QStringLiteral("v"));
        document.appendChild(e);
        EXPECT_EQ(QString::fromUtf8(EcrireDocumentNUnit(document)),
                  QStringLiteral("<?xml version=\"1.0\"?>") + QString::fromLatin1(c.Attendu))
            << c.Balise;
    }
}

TEST(LiaisonNUnit, LesReglesDesValeursEtDesEnfants)
{
    QDomDocument document;
    TXMLResultType racine = NouveauTestResults(document);
    TXMLTestsuiteType suite = racine.Testsuite();
    // Looked up through the raw element, because calling Results() may create what the check
    // expects to be absent.
    EXPECT_TRUE(suite.Element().firstChildElement(QStringLiteral("results")).isNull())
        << "no results before a test starts under it";
    TXMLTestcaseType cas = suite.Results().Testcase().Add();
    EXPECT_EQ(cas.Success(), QString());
    EXPECT_FALSE(cas.Element().hasAttribute(QStringLiteral("success"))) << "reading creates no attribute";
    cas.SetSuccess(QStringLiteral("True"));
    // Setting an empty text removes the attribute instead of writing an empty one.
    cas.SetSuccess(QString());
    EXPECT_FALSE(cas.Element().hasAttribute(QStringLiteral("success")));
    cas.SetSuccess(QStringLiteral("True"));
    // Marking a case as not executed drops its "success", as the listener does for a test not
    // written yet.
    cas.SetExecuted(QStringLiteral("False"));
    EXPECT_FALSE(cas.Element().hasAttribute(QStringLiteral("success")));

    // Items in the order they were added; an insertion goes before the item at its position.
    suite.Results().Testcase().Items(0).SetName(QStringLiteral("premier"));
    suite.Results().Testcase().Add().SetName(QStringLiteral("troisième"));
    suite.Results().Testsuite().Add().SetName(QStringLiteral("sous-suite"));
    // The position counts the cases alone: 1 falls between "premier" and "troisième", and the
    // sub-suite, added earlier, stays last.
    suite.Results().Testcase().Insert(1).SetName(QStringLiteral("deuxième"));
    const TXMLTestcaseTypeList liste = suite.Results().Testcase();
    ASSERT_EQ(liste.Count(), 3);
    EXPECT_EQ(liste.Items(1).Name(), QStringLiteral("deuxième"));
    EXPECT_EQ(suite.Results().Element().lastChildElement().tagName(), QStringLiteral("test-suite"));
    // A position past the end gives a null item, which the caller can test.
    EXPECT_TRUE(liste.Items(7).EstNul());

    // Above 65535, so a count cut to 16 bits would show.
    racine.SetTotal(70000);
    EXPECT_EQ(racine.Total(), 70000u) << "counts hold 32 bits";
}

TEST(LiaisonNUnit, DureesEtDates)
{
    struct TCas
    {
        uint32_t Millisecondes;
        const char* Texte;
    };
    // Covers zero without decimals, padding after the point, dropped trailing zeros and the
    // largest 32-bit value.
    for (const TCas& c : {TCas{0, "0"}, TCas{15, "0.015"}, TCas{1500, "1.5"}, TCas{61234, "61.234"},
                          TCas{4294967295u, "4294967.295"}})
        EXPECT_EQ(TexteDureeNUnit(c.Millisecondes), QLatin1String(c.Texte)) << c.Millisecondes;
    // A whole day is written without a time and a value below one day without a date. Zero is the
    // exception that TestingStarts needs: a run started exactly at midnight still gets a "time".
    EXPECT_EQ(TexteDateHeureNUnit(EncodeDate(2024, 3, 5)), QStringLiteral("05/03/2024"));
    EXPECT_EQ(TexteDateHeureNUnit(EncodeTime(9, 5, 1, 0)), QStringLiteral("09:05:01"));
    EXPECT_EQ(TexteDateHeureNUnit(0), QStringLiteral("00:00:00")) << "midnight is a time of day";
    EXPECT_EQ(TexteDateHeureNUnit(EncodeDate(2024, 3, 5) + EncodeTime(9, 5, 1, 0)), QStringLiteral("05/03/2024 09:05:01"));
}

} // namespace
} // namespace orv
