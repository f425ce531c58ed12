/*
 * Takes a test case through set-up, body and tear-down, and turns what they raise into outcomes. A
 * check that does not hold ends in Fail, whose exception unwinds the step up to Proteger; there it
 * becomes a failure or an error of the result, and RunTest can go on to the tear-down and the end
 * event. Lier ties the object to its class and method before the run: without a method, only the
 * set-up and the tear-down run.
 */
#include "selftest/cadre/TestCase.h"

#include "selftest/cadre/Messages.h"
#include "selftest/cadre/TestFailure.h"
#include "selftest/cadre/TestResult.h"

#include <QFileInfo>

#include <cmath>
#include <exception>
#include <functional>

namespace orv {

namespace {

namespace M = MessagesCadreTests;

QString Texte(const char* AFormat)
{
    return QString::fromUtf8(AFormat);
}

// The check's own message, then its detail.
QString AvecMessage(const QString& AMessage, const QString& ADetail)
{
    return AMessage.isEmpty() ? ADetail : AMessage + QStringLiteral(", ") + ADetail;
}

// Throws the stored exception again, only to sort it by type and read its text.
QString MessageException(const std::exception_ptr& AException)
{
    try {
        std::rethrow_exception(AException);
    } catch (const Exception& e) {
        return e.Message();
    } catch (const std::exception& e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        // No text of its own: the report reads the unknown exception's text below.
    }
    return Texte(M::ExceptionInconnue);
}

// Runs one of the three steps of a test; what it raises is one failure or error of the test
// (AContexte, when given, says which step it was). False when it raised.
bool Proteger(TTestResult& AResult, TTestCase& ATest, const std::function<void()>& AEtape, const char* AContexte)
{
    // The order of the handlers decides how the test counts: ETestFailure has to come first, as
    // the catch-all would make an error of it.
    try {
        AEtape();
        return true;
    } catch (const ETestFailure&) {
        const std::exception_ptr e = std::current_exception();
        const QString message = MessageException(e);
        (void)AResult.AddFailure(ATest, e, AContexte ? Texte(AContexte).arg(message) : message);
    } catch (...) {
        const std::exception_ptr e = std::current_exception();
        const QString message = MessageException(e);
        (void)AResult.AddError(ATest, e, AContexte ? Texte(AContexte).arg(message) : message);
    }
    return false;
}

} // namespace

// completeBaseName drops the folder and the last extension only: "x/TestCase_test.cpp" gives
// "TestCase_test", and "a.b.cpp" would give "a.b".
TClasseTests::TClasseTests(const char* AFichier, const char* AClasse, std::initializer_list<TMethodePubliee> AMethodes)
    : FNomUnite(QFileInfo(QString::fromUtf8(AFichier)).completeBaseName()), FNomClasse(QString::fromUtf8(AClasse)),
      FMethodes(AMethodes)
{
}

TTestCase::TTestCase() = default;
TTestCase::~TTestCase() = default;

void TTestCase::Lier(const TClasseTests& AClasse, const TMethodePubliee& AMethode)
{
    // Only the address is kept, so the class description must outlive the test; the static object
    // the macro makes does.
    FClasse = &AClasse;
    FMethode = AMethode.Executer;
    SetName(QString::fromUtf8(AMethode.Nom));
}

QString TTestCase::NomCompletTest() const
{
    // A test no suite has bound has only its own name to give.
    if (!FClasse)
        return GetName();
    return FClasse->NomUnite() + QLatin1Char('.') + FClasse->NomClasse() + QLatin1Char('.') + GetName();
}

// One run can record two outcomes, as a body and a tear-down that both raise are each reported.
// The tear-down's call stands left of the &&: on the right, an earlier failure would short-circuit
// it.
void TTestCase::RunTest(TTestResult& AResult)
{
    AResult.StartTest(*this);
    bool reussi = Proteger(AResult, *this, [this] { SetUp(); }, M::EchecSetUp);
    if (reussi && FMethode)
        reussi = Proteger(AResult, *this, [this] { FMethode(*this); }, nullptr);
    // The tear-down runs also after a failed set-up, to free what it made before it failed.
    reussi = Proteger(AResult, *this, [this] { TearDown(); }, M::EchecTearDown) && reussi;
    if (reussi)
        AResult.AddSuccess(*this);
    AResult.EndTest(*this);
}

void TTestCase::Fail(const QString& AMessage)
{
    throw ETestFailure(AMessage);
}

void TTestCase::Check(bool ACondition, const QString& AMessage)
{
    if (!ACondition)
        Fail(AMessage);
}

void TTestCase::CheckEquals(const QString& AAttendu, const QString& AObtenu, const QString& AMessage)
{
    if (AAttendu != AObtenu)
        EchecAttendu(AAttendu, AObtenu, AMessage);
}

void TTestCase::CheckEquals(bool AAttendu, bool AObtenu, const QString& AMessage)
{
    if (AAttendu != AObtenu)
        EchecAttendu(AAttendu ? QStringLiteral("True") : QStringLiteral("False"),
                     AObtenu ? QStringLiteral("True") : QStringLiteral("False"), AMessage);
}

void TTestCase::CheckEquals(double AAttendu, double AObtenu, double AEcart, const QString& AMessage)
{
    // Written as a negated <= so that NaN fails the check: each comparison with NaN is false, and
    // a plain > would let it pass. The gap itself is accepted: 10 against 10.5 holds with AEcart
    // 0.5.
    if (!(std::abs(AAttendu - AObtenu) <= AEcart))
        EchecAttendu(QString::number(AAttendu, 'g', 15), QString::number(AObtenu, 'g', 15), AMessage);
}

void TTestCase::CheckNotEquals(const QString& ANonAttendu, const QString& AObtenu, const QString& AMessage)
{
    if (ANonAttendu == AObtenu)
        EchecNonAttendu(AObtenu, AMessage);
}

void TTestCase::CheckNotNull(const void* APointeur, const QString& AMessage)
{
    if (!APointeur)
        Fail(AvecMessage(AMessage, Texte(M::PointeurNul)));
}

void TTestCase::CheckNull(const void* APointeur, const QString& AMessage)
{
    if (APointeur)
        Fail(AvecMessage(AMessage, Texte(M::PointeurNonNul)));
}

void TTestCase::EchecAttendu(const QString& AAttendu, const QString& AObtenu, const QString& AMessage)
{
    // Both values go through one call of arg: in two chained calls, a "%2" inside the expected
    // text would be taken for the second place.
    Fail(AvecMessage(AMessage, Texte(M::AttenduObtenu).arg(AAttendu, AObtenu)));
}

void TTestCase::EchecNonAttendu(const QString& AObtenu, const QString& AMessage)
{
    Fail(AvecMessage(AMessage, Texte(M::NonAttendu).arg(AObtenu)));
}

} // namespace orv
