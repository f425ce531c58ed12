/*
 * Turns test events into an NUnit result file and a count for the process's exit code.
 * TestingStarts opens a report in FRapport, the suite and test events fill it, and TestingEnds
 * takes its bytes, drops it and writes them out. The other report events do nothing while FRapport
 * is null, so events before the start or after the end are ignored. The outcome stays in
 * FStatutEcriture, which RunTestXML copies for its caller once the run is over.
 */
#include "selftest/rapport/NUnitXMLTestRunner.h"

#include "core/objet/DictionnaireExtensions.h"
#include "platform/system/FichierEntier.h"
#include "runtime/application/JournauxEvenements.h"
#include "selftest/cadre/TestCase.h"
#include "selftest/cadre/TestNonImplemente.h"
#include "selftest/cadre/TestSuite.h"
#include "selftest/rapport/Messages.h"
#include "selftest/rapport/NUnitResults.h"
#include "selftest/rapport/RapportNUnitEnCours.h"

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

// These two texts are compared as well as written: AddSuccess tests against Faux().
// RapportNUnitEnCours.cpp defines the same pair again for suites and for "executed", so a change
// here has to be made there too.
QString Vrai()
{
    return QStringLiteral("True");
}

QString Faux()
{
    return QStringLiteral("False");
}

// The report's durations hold 32 bits, so the time has to lie between 0 and 4294967295 ms; 1500
// gives "1.5".
QString Duree(int64_t AMillisecondes)
{
    return TexteDureeNUnit(static_cast<uint32_t>(AMillisecondes));
}

void Journaliser(const QString& AMessage, const QString& AFichier)
{
    qCWarning(LogRapportTests).noquote() << AMessage;
    // The journal is an optional extension: when none is given, the logged warning is the only
    // trace.
    if (const IPtr<IJournauxEvenements> journaux = DonnerExtension<IJournauxEvenements>())
        journaux->TracerEvenement(QStringLiteral("Tests"), QStringLiteral("Erreur"), AMessage, AFichier, 1);
}

} // namespace

TNUnitXMLTestListener::TNUnitXMLTestListener() : TNUnitXMLTestListener(QStringLiteral("Nunit-report.xml")) {}

TNUnitXMLTestListener::TNUnitXMLTestListener(QString AOutputFile)
    : FFileName(std::move(AOutputFile)), FMaintenant([] { return Now(); })
{
}

// Defined here because the header only declares TRapportNUnitEnCours, and unique_ptr needs the
// complete type to delete it.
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
    // Read once, so that the date and the time come from the same instant. The whole part is the
    // day and the rest the time of day: 5 March 2024 at 14:07:09 gives "05/03/2024" and
    // "14:07:09".
    const TDateTime maintenant = FMaintenant();
    const TDateTime date = std::floor(maintenant.Valeur());
    FRapport = std::make_unique<TRapportNUnitEnCours>(
        QStringLiteral("Test") + QFileInfo(QCoreApplication::applicationFilePath()).fileName(), TexteDateHeureNUnit(date),
        TexteDateHeureNUnit(maintenant - date));
}

bool TNUnitXMLTestListener::ShouldRunTest(TTest& ATest)
{
    return ATest.Enabled();
}

void TNUnitXMLTestListener::StartSuite(TTest& ASuite)
{
    if (!FRapport)
        return;
    // The suite's remarks (the service operations without a test) in its description, which a
    // build server shows and no reader of the results counts.
    const auto* s = dynamic_cast<const TTestSuite*>(&ASuite);
    FRapport->OuvrirSuite(ASuite.GetName(), s ? s->Remarques().join(QLatin1Char('\n')) : QString());
}

void TNUnitXMLTestListener::StartTest(TTest& ATest)
{
    if (!FRapport || ATest.EstSuite())
        return;
    // A test that is not a TTestCase has no full name to give, so its plain name is used.
    const auto* testCase = dynamic_cast<const TTestCase*>(&ATest);
    FRapport->OuvrirCas(testCase ? testCase->NomCompletTest() : ATest.GetName());
}

void TNUnitXMLTestListener::AddSuccess(TTest& ATest)
{
    if (!FRapport || ATest.EstSuite() || !FRapport->CasOuvert())
        return;
    // A success does not erase a failure already recorded for the same case.
    TCasNUnitEnCours& cas = FRapport->Cas();
    if (cas.Succes != Faux())
        cas.Succes = Vrai();
}

// A case can fail more than once, so messages are appended, each followed by a space: "valeur
// fausse" then "seconde vérification" gives "valeur fausse seconde vérification ". The last stack
// trace that is not empty is kept.
void TNUnitXMLTestListener::AddFailure(TTestFailure& AFailure)
{
    if (!FRapport || !FRapport->CasOuvert())
        return;
    TCasNUnitEnCours& cas = FRapport->Cas();
    cas.Succes = Faux();
    FRapport->MarquerSuitesEnEchec();
    cas.MessageEchec = cas.MessageEchec.value_or(QString()) + AFailure.ThrownExceptionMessage() + QLatin1Char(' ');
    if (!AFailure.StackTrace().isEmpty())
        cas.PileEchec = AFailure.StackTrace();
}

// An ETestNonImplemente marks the case as not run, with a reason, and leaves its suites as they
// are. Another exception fails the case and its open suites, and its message replaces those of
// earlier failures instead of joining them.
void TNUnitXMLTestListener::AddError(TTestFailure& AError)
{
    if (!FRapport || !FRapport->CasOuvert())
        return;
    TCasNUnitEnCours& cas = FRapport->Cas();
    if (AError.EstDeClasse<ETestNonImplemente>()) {
        // Not run: no "success".
        cas.Execute = Faux();
        cas.Succes.clear();
        cas.SetMessageRaison(AError.ThrownExceptionMessage());
        FRapport->AjouterNonExecute();
        return;
    }
    cas.Succes = Faux();
    cas.MessageEchec = AError.ThrownExceptionMessage();
    FRapport->MarquerSuitesEnEchec();
}

void TNUnitXMLTestListener::EndTest(TTest& ATest)
{
    if (!FRapport || !FRapport->CasOuvert())
        return;
    // The time has to be set before FermerCas, which turns the case into text and discards it.
    if (!ATest.EstSuite())
        FRapport->Cas().Temps = Duree(ATest.ElapsedTestTime());
    FRapport->FermerCas();
}

void TNUnitXMLTestListener::EndSuite(TTest& ASuite)
{
    if (FRapport)
        FRapport->FermerSuite(Duree(ASuite.ElapsedTestTime()));
}

void TNUnitXMLTestListener::TestingEnds(TTestResult& AResult)
{
    if (!FRapport)
        return;
    // A build server reads "failures" alone: the errors count there too.
    const QByteArray octets =
        FRapport->Terminer(uint32_t(AResult.FailureCount()) + uint32_t(AResult.ErrorCount()), uint32_t(AResult.RunCount()));
    // The bytes are complete by now, so the report's text is released before the file is written.
    FRapport.reset();
    FStatutEcriture = EnregistrerFichierEntier(FFileName, octets);
    if (!FStatutEcriture)
        Journaliser(QString::fromUtf8(M::RapportNonEcrit).arg(QDir::toNativeSeparators(FFileName), FStatutEcriture.Message()),
                    FFileName);
}

// ---------------------------------------------------------------------------------------------

int32_t TExecutionXML::AjoutCodeSortie() const
{
    // Summed in 64 bits and then capped, so that large counts cannot wrap to a negative or zero
    // exit code. Three failures, one error and a written report give 4; an empty run whose report
    // failed gives 1.
    const int64_t n = (Resultat ? int64_t(Resultat->ErrorCount()) + Resultat->FailureCount() : 0) + (Rapport ? 0 : 1);
    return int32_t(std::min<int64_t>(n, INT32_MAX));
}

TExecutionXML RunTestXML(TTest* ASuite, const QString& AFichier)
{
    TExecutionXML execution;
    execution.Resultat = FairePossede<TIgnorableTestResult>();
    auto rapport = FairePossede<TNUnitXMLTestListener>(AFichier);
    // Taken before the move: the result then owns the listener, and this reference is the way back
    // to its status.
    TNUnitXMLTestListener& listener = *rapport;
    execution.Resultat->AddListener(std::move(rapport));
    if (ASuite)
        execution.Resultat->Run(*ASuite);
    // Read after the run, since the status is set as testing ends. Without a suite it is still the
    // initial success.
    execution.Rapport = listener.StatutEcriture();
    return execution;
}

} // namespace orv
