#pragma once
// TTestSuite: a named list of tests, test cases or suites, run in order; a suite made from a test
// class holds one test case per published method and bears the class's name.
//
//   Possede<TTestSuite> racine = FairePossede<TTestSuite>(QStringLiteral("Tests des services"));
//   racine->AddTest(TTestSuite::DeClasse<TTestAbsences>());
//
// Threads: the thread that runs the tests.

#include "platform/rtl/Possede.h"
#include "selftest/cadre/TestCase.h"

#include <QStringList>

#include <vector>

namespace orv {

class TTestSuite : public TTest
{
public:
    explicit TTestSuite(QString AName);
    ~TTestSuite() override;

    void AddTest(Possede<TTest> ATest);

    bool EstSuite() const override { return true; }
    std::vector<TTest*> Tests() const override;

    // What the suite's report tells beside its results: the service operations its tests leave
    // uncovered, one a line. The run's report carries them (never the program's error output).
    const QStringList& Remarques() const { return FRemarques; }
    void AjouterRemarques(const QStringList& ARemarques) { FRemarques += ARemarques; }

    // The suite of a test class: one object of T, made from AArguments, per published method.
    template <class T, class... A>
    static Possede<TTestSuite> DeClasse(const A&... AArguments)
    {
        const TClasseTests& classe = T::ClasseTests();
        Possede<TTestSuite> suite = FairePossede<TTestSuite>(classe.NomClasse());
        for (const TMethodePubliee& m : classe.Methodes()) {
            Possede<T> test = FairePossede<T>(AArguments...);
            static_cast<TTestCase&>(*test).Lier(classe, m);
            suite->AddTest(std::move(test));
        }
        return suite;
    }

protected:
    void RunTest(TTestResult& AResult) override;

private:
    std::vector<Possede<TTest>> FTests;
    QStringList FRemarques;
};

} // namespace orv
