#pragma once
// TTestCase: the base of a test class. Its tests are the methods it publishes, in order, through
// one macro in the class body; a suite made from the class holds one object of the class per
// method (TTestSuite::DeClasse), each named after its method, and runs them in that order, each
// between SetUp and TearDown:
//
//   class TTestAbsences : public TTestCaseSarvex
//   {
//       ORV_TESTS_PUBLIES(TTestAbsences, TesterCreer, TesterSupprimer)
//       void TesterCreer();
//       void TesterSupprimer();
//   protected:
//       void SetUp() override;
//   };
//
// The macro ends on "public:". The class is known in reports by the name of the file that
// declares the macro (its unit, without folder and extension), its own name and the method's:
// "TestsAbsences.TTestAbsences.TesterCreer" (NomCompletTest). A class lists only its own
// methods, at most 256.
//
// A check that does not hold ends the test through Fail, which raises ETestFailure with the
// check's message: the test then counts as failed, any other exception as an error.
//
// Threads: the thread that runs the tests.
//
// `selftest/cadre` is the framework the program's built-in tests stand on (GoogleTest stays the
// project's own test tool; this one ships in the program): a test class publishes its methods in
// order through one macro (`ORV_TESTS_PUBLIES`), a suite made from it holds one test case per
// method (`TTestSuite::DeClasse`), each run between `SetUp` and `TearDown` (also after a failed
// set-up); a failed check raises `ETestFailure` and counts as a failure, any other exception as an
// error; a result (`TTestResult`) counts them, runs, and tells its listeners (`ITestListener`) in a
// fixed order; a disabled test is not run. Their data is drawn from the run time's one generator
// (`platform/rtl/Random.h`: the linear congruential sequence x × 134775813 + 1 modulo 2^32, whose
// whole state is the 32-bit seed, also behind `TXi::NumeroDArticleAleatoire`); `TTestCaseSarvex`
// keeps the seed as its set-up ends, and a failed check records it under the test's full name
// ("unit.class.method", the unit being the file that declares the class) and says it first
// ("RandSeedSetup: 1234 …"), so that the next set-up of that test, in this run or a later one,
// draws the same data once more. The records live in "UnitTestRandSeeds.txt" (beside the program,
// else in the user's data folder; CR LF, Windows-1252, ordinal order, unreadable lines passed
// over): loaded by the floor's initialisation, written back whole as the application ends when test
// cases were built, left alone otherwise. Tests that touch the generator put its seed back in their
// fixture. `TRandomMot::GetMot` draws the pronounceable words of the test data from it.

#include "selftest/cadre/Test.h"

#include <QString>

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

namespace orv {

class TTestCase;

// The integers a check compares by value, whatever their signedness.
template <class T>
concept EntierVerifiable = std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char>
                           && !std::same_as<T, char8_t> && !std::same_as<T, char16_t> && !std::same_as<T, char32_t>
                           && !std::same_as<T, wchar_t>;

// One published method: its name, and how it is called on an object of its class.
struct TMethodePubliee
{
    const char* Nom;
    void (*Executer)(TTestCase&);
};

// What the macro declares of a test class.
class TClasseTests
{
public:
    // AFichier: the file that declares the class (__FILE__).
    TClasseTests(const char* AFichier, const char* AClasse, std::initializer_list<TMethodePubliee> AMethodes);

    const QString& NomUnite() const { return FNomUnite; }
    const QString& NomClasse() const { return FNomClasse; }
    const std::vector<TMethodePubliee>& Methodes() const { return FMethodes; }

private:
    QString FNomUnite;
    QString FNomClasse;
    std::vector<TMethodePubliee> FMethodes;
};

class TTestCase : public TTest
{
public:
    ~TTestCase() override;

    // The class the test was made from (null before a suite made it) and its method.
    const TClasseTests* Classe() const { return FClasse; }
    // Unit, class and method joined by ".".
    QString NomCompletTest() const;

    // Ends the test as failed with that message (raises ETestFailure).
    [[noreturn]] virtual void Fail(const QString& AMessage);
    void Check(bool ACondition, const QString& AMessage = {});
    void CheckTrue(bool ACondition, const QString& AMessage = {}) { Check(ACondition, AMessage); }
    void CheckFalse(bool ACondition, const QString& AMessage = {}) { Check(!ACondition, AMessage); }
    void CheckEquals(const QString& AAttendu, const QString& AObtenu, const QString& AMessage = {});
    void CheckEquals(double AAttendu, double AObtenu, double AEcart, const QString& AMessage = {});
    void CheckNotEquals(const QString& ANonAttendu, const QString& AObtenu, const QString& AMessage = {});
    void CheckEquals(bool AAttendu, bool AObtenu, const QString& AMessage = {});
    template <EntierVerifiable A, EntierVerifiable B>
    void CheckEquals(A AAttendu, B AObtenu, const QString& AMessage = {})
    {
        if (!std::cmp_equal(AAttendu, AObtenu))
            EchecAttendu(QString::number(AAttendu), QString::number(AObtenu), AMessage);
    }
    template <EntierVerifiable A, EntierVerifiable B>
    void CheckNotEquals(A ANonAttendu, B AObtenu, const QString& AMessage = {})
    {
        if (std::cmp_equal(ANonAttendu, AObtenu))
            EchecNonAttendu(QString::number(AObtenu), AMessage);
    }
    void CheckNotNull(const void* APointeur, const QString& AMessage = {});
    void CheckNull(const void* APointeur, const QString& AMessage = {});

protected:
    TTestCase();

    virtual void SetUp() {}
    virtual void TearDown() {}
    void RunTest(TTestResult& AResult) override;

private:
    friend class TTestSuite;
    void Lier(const TClasseTests& AClasse, const TMethodePubliee& AMethode);
    // Both end in Fail, which does not return (not marked so: a virtual call is not known not to).
    void EchecAttendu(const QString& AAttendu, const QString& AObtenu, const QString& AMessage);
    void EchecNonAttendu(const QString& AObtenu, const QString& AMessage);

    const TClasseTests* FClasse = nullptr;
    void (*FMethode)(TTestCase&) = nullptr;
};

} // namespace orv

// The published methods of a test class, in order (see above). The helpers below apply one
// macro to each name, through up to 256 rescans.
#define ORV_TESTS_PUBLIES(Classe, ...)                                                                   \
public:                                                                                                  \
    static const ::orv::TClasseTests& ClasseTests()                                                      \
    {                                                                                                    \
        static const ::orv::TClasseTests classe(__FILE__, #Classe, {ORV_TESTS_METHODES_(Classe, __VA_ARGS__)}); \
        return classe;                                                                                   \
    }                                                                                                    \
                                                                                                         \
public:

#define ORV_TESTS_PARENTHESES_ ()
#define ORV_TESTS_DEVELOPPER_(...) ORV_TESTS_DEVELOPPER3_(ORV_TESTS_DEVELOPPER3_(ORV_TESTS_DEVELOPPER3_(ORV_TESTS_DEVELOPPER3_(__VA_ARGS__))))
#define ORV_TESTS_DEVELOPPER3_(...) ORV_TESTS_DEVELOPPER2_(ORV_TESTS_DEVELOPPER2_(ORV_TESTS_DEVELOPPER2_(ORV_TESTS_DEVELOPPER2_(__VA_ARGS__))))
#define ORV_TESTS_DEVELOPPER2_(...) ORV_TESTS_DEVELOPPER1_(ORV_TESTS_DEVELOPPER1_(ORV_TESTS_DEVELOPPER1_(ORV_TESTS_DEVELOPPER1_(__VA_ARGS__))))
#define ORV_TESTS_DEVELOPPER1_(...) __VA_ARGS__
#define ORV_TESTS_METHODES_(Classe, ...) __VA_OPT__(ORV_TESTS_DEVELOPPER_(ORV_TESTS_METHODE_SUIVANTE_(Classe, __VA_ARGS__)))
#define ORV_TESTS_METHODE_SUIVANTE_(Classe, Methode, ...)                                                \
    ORV_TESTS_METHODE_(Classe, Methode) __VA_OPT__(ORV_TESTS_METHODE_ENCORE_ ORV_TESTS_PARENTHESES_(Classe, __VA_ARGS__))
#define ORV_TESTS_METHODE_ENCORE_() ORV_TESTS_METHODE_SUIVANTE_
#define ORV_TESTS_METHODE_(Classe, Methode)                                                              \
    ::orv::TMethodePubliee{#Methode, [](::orv::TTestCase& ACas) { static_cast<Classe&>(ACas).Methode(); }},
