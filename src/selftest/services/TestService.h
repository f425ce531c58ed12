#pragma once
// TTestService: the base of the service tests, test cases that drive the data services of base
// number 0 (the services the screens use, from the base's own list) and then read its in-memory
// tables back. The run is configured once for the process (InitialiserGlobal, or the dialog of
// DialogueConfiguration):
//
// - transaction mode: base 0 becomes the empty test base once, at the configuration; each
//   SetUp opens a transaction on it and each TearDown rolls it back, so every test starts
//   from the empty base;
// - standard mode: each SetUp makes base 0 a new empty base (with the cache, the same base
//   object read back from the image of the empty base kept in memory, selftest/basevide).
//
// After each test TearDown runs the base verifier, writes the base when asked, and fails a
// test that left a transaction of its own open. Failures caught by SignalerException are also
// appended to the run's error file ("ErreursTestsUnitaires/ErreursTestsUnitaires<application>.txt",
// beside the program, else in the user's data folder; Windows-1252, CR LF).
//
//   class TTestCalendriers : public TTestService
//   {
//       ORV_TESTS_PUBLIES(TTestCalendriers, TesterCreer)
//       void TesterCreer() { ... BaseXi() ... }
//   };
//   TTestService::InitialiserGlobal(false, false, false, true, true);
//   TTestService::AjouterSuite<TTestCalendriers>(*racine, DescripteurServiceCalendrier(), manquants);
//
// Threads: the user-interface thread only; the configuration is an unguarded process-wide value.
//
// `selftest/services` is the service-test base (`TTestService`): the run is configured once
// (`InitialiserGlobal`, or the dialog `TFicheConfigurationTestService`); in transaction mode base 0
// is made the empty base once and every test runs in a transaction rolled back by `TearDown` (a
// transaction the test left open is rolled back first and the test fails); in standard mode every
// `SetUp` makes a new empty base. `TearDown` runs the base verifier and, when asked, writes the
// base. Caught exceptions go to the error file
// "ErreursTestsUnitaires/ErreursTestsUnitaires<application>.txt" (Windows-1252) once the run is
// configured. C++ cannot list an interface's operations: a service interface tested declares them
// once (`TDescripteurServiceTeste`), compared with the test class's published names ("Tester" +
// operation, "Tableau" optional) for the missing-test report. The suites of a run come from
// `IFournisseurSuitesTests`; `selftest/programme` answers the program's "Tests des services"
// (`IOutilsTestsProgramme`): the user's base is offered to save and closed first (cancelling stops
// the run), then the dialog and the runner, or, with "OutputPathTestXML", the transaction mode and
// the report "TestServicesInvocables.XML" whose errors and failures go to the exit code; after the
// run the test base is closed, so no base is open. The "UnitTests" value is read as a comma text
// (`ElementsTexteVirgules`, display/menus).

#include "core/objet/IPtr.h"
#include "platform/rtl/Possede.h"
#include "selftest/cadre/TestCaseSarvex.h"
#include "selftest/cadre/TestSuite.h"
#include "selftest/services/DescripteurServiceTeste.h"

#include <QString>
#include <QStringList>

#include <exception>
#include <functional>
#include <set>

class QWidget;

namespace orv {

struct IParametrageCreationBase;
struct ITransactionBase;
class TBaseXi;

// The configuration of a run, as InitialiserGlobal stores it.
struct TConfigurationTestService
{
    // After each test the base is written to its files; a failed write fails the test.
    bool VerifierEcritureBase = false;
    // Kept only: nothing in this edition compares bases.
    bool ComparerBasesMemoires = false;
    bool ComparerBasesMemoireEtFichier = false;
    // One empty base for the run, one rolled-back transaction per test.
    bool ModeTransaction = false;
    // The image of the empty base kept in memory and read back instead of new files.
    bool GererCacheFichierPhysique = false;
};

class TTestService : public TTestCaseSarvex
{
public:
    // In order: the image of the empty base forgotten, the configuration stored, the error file
    // named and its folder made, a former error file deleted; in transaction mode, base 0 closed
    // and freed and made the empty test base. The caller has offered to save the user's base.
    static void InitialiserGlobal(bool AVerifierEcritureBase, bool AComparerBasesMemoires,
                                  bool AComparerBasesMemoireEtFichier, bool AModeTransaction,
                                  bool AGererCacheFichierPhysique);
    static const TConfigurationTestService& Configuration();
    // Empty until InitialiserGlobal has run.
    static const QString& FichierErreursTests();
    // The folder that holds "ErreursTestsUnitaires"; empty (the default): the program's folder
    // when it can be written, else the user's data folder.
    static void DefinirDossierErreursTests(const QString& ADossier);
    // For tests: the configuration and the error file as at start.
    static void ReinitialiserConfiguration();

    // The configuration dialog, modal; the run is then configured with its states, whatever
    // closed it.
    static void DialogueConfiguration(QWidget* AParent = nullptr);

    // The suite of T added to ASuite (T::Suite() when the class makes its own, with child
    // suites), then the operations of AService that no test of that suite covers added to
    // AListeManquants.
    template <class T>
    static void AjouterSuite(TTestSuite& ASuite, const TDescripteurServiceTeste& AService, QStringList& AListeManquants)
    {
        Possede<TTestSuite> suite;
        if constexpr (requires { T::Suite(); })
            suite = T::Suite();
        else
            suite = TTestSuite::DeClasse<T>();
        const std::set<QString> methodes = MethodesDeLaSuite(*suite);
        ASuite.AddTest(std::move(suite));
        AListeManquants << TestsManquants(AService, methodes);
    }
    // The operations of AService that T does not test, sent to the debugger's output.
    template <class T>
    static void SignalerTestsManquants(const TDescripteurServiceTeste& AService)
    {
        EnvoyerSortieDebogage(TestsManquants(AService, MethodesPubliees(T::ClasseTests())));
    }
    template <class T>
    static void SignalerTestsManquantsEx(const TDescripteurServiceTeste& AService, QStringList& AListeManquants)
    {
        AListeManquants << TestsManquants(AService, MethodesPubliees(T::ClasseTests()));
    }
    // A non-empty list saved into a new temporary file "TU….txt", then opened (AOuvrir; none:
    // the desktop's viewer). The file's name, empty when nothing was written.
    static QString AfficherListeManquants(const QStringList& AListeManquants,
                                          const std::function<void(const QString&)>& AOuvrir = {});

    // The label of a test from its method name ("création simple", "suppression tableau"…).
    static QString LibelleTestDe(const QString& ANomTest);
    QString LibelleTest() const { return LibelleTestDe(GetName()); }
    // Logs an exception a test caught (a line of the error file, once configured) and fails the
    // test with its text.
    void SignalerException(std::exception_ptr AException);
    // The verifier of the in-memory base, without correction; its report fails the test.
    void VerifierBase();

    // The in-memory base of base 0 between SetUp and TearDown; none otherwise.
    TBaseXi* BaseXi() const { return FBaseXi; }

protected:
    void SetUp() override;
    void TearDown() override;
    // The creation parameters of the empty base: none, the defaults.
    virtual IPtr<IParametrageCreationBase> ParametrageCreationBase() const;

    bool FDansSetUp = false;
    bool FDansTearDown = false;
    bool FMemAffichageTraceNetBase = false;
    TBaseXi* FBaseXi = nullptr;
    IPtr<ITransactionBase> FTransactionBase;
    bool FVerifierBase = false;

private:
    static std::set<QString> MethodesPubliees(const TClasseTests& AClasse);
    // The names of the test cases under ATest, child suites included.
    static std::set<QString> MethodesDeLaSuite(const TTest& ATest);
    static void EnvoyerSortieDebogage(const QStringList& ALignes);
    static void CreerBaseVide(IParametrageCreationBase* AParametrage, bool AGererCache);
};

} // namespace orv
