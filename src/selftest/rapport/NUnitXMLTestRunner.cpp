#include "selftest/rapport/NUnitXMLTestRunner.h"

#include "core/objet/DictionnaireExtensions.h"
#include "platform/system/FichierEntier.h"
#include "runtime/application/JournauxEvenements.h"
#include "selftest/cadre/TestCase.h"
#include "selftest/cadre/TestNonImplemente.h"
#include "selftest/cadre/TestSuite.h"
#include "selftest/rapport/Messages.h"
#include "selftest/rapport/NUnitResults.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

#include <algorithm>
#include <cmath>

namespace orv {

namespace {

Q_LOGGING_CATEGORY(LogRapportTests, "orv.autotests")

namespace M = MessagesRapportTests;

QString Vrai()
{
    return QStringLiteral("True");
}

QString Faux()
{
    return QStringLiteral("False");
}

QString Duree(int64_t AMillisecondes)
{
    return TexteDureeNUnit(static_cast<uint32_t>(AMillisecondes));
}

// The "test-suite" element that holds this one ("results", then its parent); none at the top.
QDomElement SuiteEnglobante(const QDomElement& ASuite)
{
    const QDomElement results = ASuite.parentNode().toElement();
    if (results.tagName() != QLatin1String("results"))
        return {};
    const QDomElement suite = results.parentNode().toElement();
    return suite.tagName() == QLatin1String("test-suite") ? suite : QDomElement();
}

void Journaliser(const QString& AMessage, const QString& AFichier)
{
    qCWarning(LogRapportTests).noquote() << AMessage;
    if (const IPtr<IJournauxEvenements> journaux = DonnerExtension<IJournauxEvenements>())
        journaux->TracerEvenement(QStringLiteral("Tests"), QStringLiteral("Erreur"), AMessage, AFichier, 1);
}

} // namespace

TNUnitXMLTestListener::TNUnitXMLTestListener() : TNUnitXMLTestListener(QStringLiteral("Nunit-report.xml")) {}

TNUnitXMLTestListener::TNUnitXMLTestListener(QString AOutputFile)
    : FFileName(std::move(AOutputFile)), FMaintenant([] { return Now(); })
{
}

TNUnitXMLTestListener::~TNUnitXMLTestListener() = default;

Possede<TTestResult> TNUnitXMLTestListener::RunTest(TTest& ASuite, const QString& AOutputFile)
{
    auto resultat = FairePossede<TTestResult>();
    resultat->AddListener(FairePossede<TNUnitXMLTestListener>(AOutputFile));
    resultat->Run(ASuite);
    return resultat;
}

void TNUnitXMLTestListener::TestingStarts()
{
    FStatutEcriture = {};
    // The report of an earlier run must not be taken for this one's, should this one stop early.
    if (QFile::exists(FFileName) && !QFile::remove(FFileName))
        Journaliser(QString::fromUtf8(M::AncienRapportConserve).arg(QDir::toNativeSeparators(FFileName)), FFileName);
    TXMLResultType racine = NouveauTestResults(FDocument);
    FTestResults = racine.Element();
    racine.SetName(QStringLiteral("Test") + QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    const TDateTime maintenant = FMaintenant();
    racine.SetDate(std::floor(maintenant.Valeur()));
    racine.SetTime(maintenant - racine.Date());
    FTestSuite = {};
    FTestCase = {};
    racine.SetNotRun(0);
    racine.SetFailures(0);
}

bool TNUnitXMLTestListener::ShouldRunTest(TTest& ATest)
{
    return ATest.Enabled();
}

void TNUnitXMLTestListener::StartSuite(TTest& ASuite)
{
    TXMLTestsuiteType suite;
    if (FTestSuite.isNull())
        suite = TXMLResultType(FTestResults).Testsuite();
    else
        suite = TXMLTestsuiteType(FTestSuite).Results().Testsuite().Add();
    FTestSuite = suite.Element();
    suite.SetSuccess(Vrai());
    suite.SetName(ASuite.GetName());
    // The suite's remarks (the service operations without a test) in its description, which a
    // build server shows and no reader of the results counts.
    if (const auto* s = dynamic_cast<const TTestSuite*>(&ASuite); s && !s->Remarques().isEmpty())
        suite.SetDescription(s->Remarques().join(QLatin1Char('\n')));
}

void TNUnitXMLTestListener::StartTest(TTest& ATest)
{
    if (ATest.EstSuite() || FTestSuite.isNull())
        return;
    TXMLTestcaseType cas = TXMLTestsuiteType(FTestSuite).Results().Testcase().Add();
    FTestCase = cas.Element();
    const auto* testCase = dynamic_cast<const TTestCase*>(&ATest);
    cas.SetName(testCase ? testCase->NomCompletTest() : ATest.GetName());
    cas.SetExecuted(Vrai());
}

void TNUnitXMLTestListener::AddSuccess(TTest& ATest)
{
    if (ATest.EstSuite() || FTestCase.isNull())
        return;
    TXMLTestcaseType cas(FTestCase);
    if (cas.Success() != Faux())
        cas.SetSuccess(Vrai());
}

void TNUnitXMLTestListener::AddFailure(TTestFailure& AFailure)
{
    if (FTestCase.isNull())
        return;
    TXMLTestcaseType cas(FTestCase);
    cas.SetSuccess(Faux());
    MarquerSuitesEnEchec();
    TXMLFailureType echec = cas.Failure();
    echec.SetMessage(echec.Message() + AFailure.ThrownExceptionMessage() + QLatin1Char(' '));
    if (!AFailure.StackTrace().isEmpty())
        echec.SetStacktrace(AFailure.StackTrace());
    AjouterAuCompte("failures");
}

void TNUnitXMLTestListener::AddError(TTestFailure& AError)
{
    if (FTestCase.isNull())
        return;
    TXMLTestcaseType cas(FTestCase);
    if (AError.EstDeClasse<ETestNonImplemente>()) {
        cas.SetExecuted(Faux());
        cas.Reason().SetMessage(AError.ThrownExceptionMessage());
        AjouterAuCompte("not-run");
        return;
    }
    cas.SetSuccess(Faux());
    cas.Failure().SetMessage(AError.ThrownExceptionMessage());
    MarquerSuitesEnEchec();
    AjouterAuCompte("failures");
}

void TNUnitXMLTestListener::EndTest(TTest& ATest)
{
    if (!ATest.EstSuite() && !FTestCase.isNull())
        TXMLTestcaseType(FTestCase).SetTime(Duree(ATest.ElapsedTestTime()));
    FTestCase = {};
}

void TNUnitXMLTestListener::EndSuite(TTest& ASuite)
{
    if (FTestSuite.isNull())
        return;
    TXMLTestsuiteType(FTestSuite).SetTime(Duree(ASuite.ElapsedTestTime()));
    if (const QDomElement englobante = SuiteEnglobante(FTestSuite); !englobante.isNull())
        FTestSuite = englobante;
}

void TNUnitXMLTestListener::TestingEnds(TTestResult& AResult)
{
    if (FTestResults.isNull())
        return;
    TXMLResultType racine(FTestResults);
    racine.SetTotal(uint32_t(AResult.RunCount()));
    // A build server reads "failures" alone: the errors count there too.
    racine.SetFailures(uint32_t(AResult.FailureCount()) + uint32_t(AResult.ErrorCount()));
    FStatutEcriture = EnregistrerFichierEntier(FFileName, EcrireDocumentNUnit(FDocument));
    if (!FStatutEcriture)
        Journaliser(QString::fromUtf8(M::RapportNonEcrit).arg(QDir::toNativeSeparators(FFileName), FStatutEcriture.Message()),
                    FFileName);
    FTestResults = {};
    FTestSuite = {};
    FTestCase = {};
    FDocument = QDomDocument();
}

void TNUnitXMLTestListener::MarquerSuitesEnEchec()
{
    for (QDomElement s = FTestSuite; !s.isNull(); s = SuiteEnglobante(s))
        TXMLTestsuiteType(s).SetSuccess(Faux());
}

void TNUnitXMLTestListener::AjouterAuCompte(const char* AAttribut)
{
    QDomElement racine = FTestResults;
    const QString nom = QLatin1String(AAttribut);
    racine.setAttribute(nom, QString::number(racine.attribute(nom).toUInt() + 1));
}

// ---------------------------------------------------------------------------------------------

int32_t TExecutionXML::AjoutCodeSortie() const
{
    const int64_t n = (Resultat ? int64_t(Resultat->ErrorCount()) + Resultat->FailureCount() : 0) + (Rapport ? 0 : 1);
    return int32_t(std::min<int64_t>(n, INT32_MAX));
}

TExecutionXML RunTestXML(TTest* ASuite, const QString& AFichier)
{
    TExecutionXML execution;
    execution.Resultat = FairePossede<TIgnorableTestResult>();
    auto rapport = FairePossede<TNUnitXMLTestListener>(AFichier);
    TNUnitXMLTestListener& listener = *rapport;
    execution.Resultat->AddListener(std::move(rapport));
    if (ASuite)
        execution.Resultat->Run(*ASuite);
    execution.Rapport = listener.StatutEcriture();
    return execution;
}

} // namespace orv
