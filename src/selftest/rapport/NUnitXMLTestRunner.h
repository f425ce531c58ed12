#pragma once
// The report of an unattended run: TNUnitXMLTestListener writes, while the tests run, an NUnit
// 2.x result file (NUnitResults.h) that a build server reads, each test as text as it ends
// (RapportNUnitEnCours.h), and RunTestXML runs a suite with it and answers what the caller adds
// to the process's exit code.
//
//   TExecutionXML x = RunTestXML(suite.get(), dossier + "TestServicesInvocables.XML");
//   application.AjouterCodeSortie(x.AjoutCodeSortie());
//
// The report of an earlier run goes as testing starts, so that a run that stops early leaves no
// report a build server would take for its own; the new one is written whole at the end, through
// a temporary file (platform/system/FichierEntier.h). A report that cannot be written is logged,
// journalled, and counts one in the exit code. The file's "failures" counts the failures and the
// errors, "not-run" the tests not written yet; a suite in which a test failed reads "False", and
// so do the suites around it; a suite's remarks (the service operations its tests leave
// uncovered) are its "description", one a line. A disabled test is not run and does not appear.
//
// Threads: the thread that runs the tests.

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Possede.h"
#include "platform/rtl/Statut.h"
#include "selftest/cadre/TestListener.h"
#include "selftest/rapport/IgnorableTestResult.h"

#include <QString>

#include <functional>
#include <memory>

namespace orv {

class TRapportNUnitEnCours;

class TNUnitXMLTestListener : public ITestListener
{
public:
    // A listener writing "Nunit-report.xml" in the current folder.
    TNUnitXMLTestListener();
    explicit TNUnitXMLTestListener(QString AOutputFile);
    ~TNUnitXMLTestListener() override;

    const QString& FileName() const { return FFileName; }
    void SetFileName(QString AFileName) { FFileName = std::move(AFileName); }
    // The moment testing starts is read from this (the local time by default).
    void SetMaintenant(std::function<TDateTime()> AMaintenant) { FMaintenant = std::move(AMaintenant); }
    // The report written at the end of testing, or why it was not (success before the end).
    const TStatut& StatutEcriture() const { return FStatutEcriture; }

    // Runs ASuite into a plain result that this listener, writing AOutputFile, is attached to.
    static Possede<TTestResult> RunTest(TTest& ASuite, const QString& AOutputFile);

    void AddSuccess(TTest& ATest) override;
    void AddError(TTestFailure& AError) override;
    void AddFailure(TTestFailure& AFailure) override;
    bool ShouldRunTest(TTest& ATest) override;
    void StartSuite(TTest& ASuite) override;
    void EndSuite(TTest& ASuite) override;
    void StartTest(TTest& ATest) override;
    void EndTest(TTest& ATest) override;
    void TestingStarts() override;
    void TestingEnds(TTestResult& AResult) override;

private:
    QString FFileName;
    std::function<TDateTime()> FMaintenant;
    // From the start of testing to its end.
    std::unique_ptr<TRapportNUnitEnCours> FRapport;
    TStatut FStatutEcriture;
};

// What an unattended run leaves.
struct TExecutionXML
{
    Possede<TIgnorableTestResult> Resultat;
    // The report written, or why it was not.
    TStatut Rapport;

    // The errors and the failures, and one more for a report not written.
    int32_t AjoutCodeSortie() const;
};

// Runs ASuite (when given) into a TIgnorableTestResult with a listener writing AFichier.
TExecutionXML RunTestXML(TTest* ASuite, const QString& AFichier);

} // namespace orv
