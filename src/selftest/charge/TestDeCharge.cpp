/*
 * Carries the bookkeeping shared by load tests: RunExec resets a test or stamps its start,
 * Terminer stamps the end with the verdict, and GetDuree needs both steady-clock points.
 * Identities remembered by another test are reached through the runner, by class name. Captured
 * message boxes find their test through one static pointer, because the hooks are static functions
 * that receive no test. The hooks found at installation are kept in the capturing test until it
 * puts them back.
 */
#include "selftest/charge/TestDeCharge.h"

#include "data/services/Codage.h"
#include "platform/rtl/Random.h"
#include "selftest/charge/Messages.h"

#include <algorithm>

namespace orv {

namespace {

TTestDeCharge* GTestCapturant = nullptr;

constexpr double MillisecondesParJour = 86400000.0;

} // namespace

TTestDeCharge::TTestDeCharge(ITesteurDeCharge* AITesteurDeCharge, IGestionnaireTestsCharge* AGestionnaire,
                             const QString& ANomEntite)
    : FITesteurDeCharge(AITesteurDeCharge), FGestionnaire(AGestionnaire), FNomEntite(ANomEntite)
{
    Reinitialiser(true, true);
}

// Registration waits until here because NomClasse is pure virtual and cannot be called from this
// class's constructor.
void TTestDeCharge::AfterConstruction()
{
    TObjetInterfacable::AfterConstruction();
    if (FITesteurDeCharge)
        FReference = FITesteurDeCharge->AddTest(this, NomClasse());
}

TTestDeCharge::~TTestDeCharge()
{
    // A test destroyed while capturing would leave the hooks writing through a dangling pointer.
    if (GTestCapturant == this)
        RetirerCaptureMessages();
}

TDateTime TTestDeCharge::GetDuree()
{
    if (!FTickDebut || !FTickFin || *FTickFin <= *FTickDebut)
        return 0;
    const auto us = std::chrono::duration_cast<std::chrono::microseconds>(*FTickFin - *FTickDebut).count();
    // Microseconds become milliseconds, then a fraction of a day: 1.5 s is 1500 ms, about
    // 0.0000174.
    return double(us) / 1000.0 / MillisecondesParJour;
}

bool TTestDeCharge::RunExec(TypeRunExecTestDeCharge ATypeRunExecTestDeCharge)
{
    if (ATypeRunExecTestDeCharge == TypeRunExecTestDeCharge::eRETDC_Init) {
        Reinitialiser(true, false);
        return true;
    }
    FDateDebut = Now();
    FTickDebut = THorloge::now();
    // Clearing the end makes GetDuree answer 0 while a test runs again, instead of mixing two
    // runs.
    FTickFin.reset();
    return true;
}

void TTestDeCharge::SetOn(bool AbOn)
{
    // Only a real change resets: switching on a test that is already on keeps its verdict and
    // details.
    const bool off = FCptr == TypeCptrTestDeCharge::eCTDC_Off;
    if (AbOn && off)
        Reinitialiser(true, true);
    else if (!AbOn && !off)
        Reinitialiser(false, false);
}

TListeIdentsTraites TTestDeCharge::GetListeDesTraites(const QString& AClassName)
{
    if (!FITesteurDeCharge)
        return {};
    const IPtr<ITestDeCharge> test = FITesteurDeCharge->GetTest(AClassName);
    return test ? test->GetListeDesTraites() : TListeIdentsTraites();
}

void TTestDeCharge::VideListeDesTraites(int32_t APos)
{
    // A negative position clears the list and one past the end is ignored. Removing an entry
    // shifts the later ones down, so a caller deleting by position should go from last to first.
    if (APos < 0)
        FListeIdentTraites.clear();
    else if (APos < FListeIdentTraites.size())
        FListeIdentTraites.removeAt(APos);
}

void TTestDeCharge::VideListeDesTraites(const QString& AClassName, int32_t APos)
{
    if (!FITesteurDeCharge)
        return;
    if (const IPtr<ITestDeCharge> test = FITesteurDeCharge->GetTest(AClassName))
        test->VideListeDesTraites(APos);
}

int32_t TTestDeCharge::GetNbreEntitesACreer()
{
    return FITesteurDeCharge ? FITesteurDeCharge->GetNbreEntitesACreerParDefaut() : 0;
}

void TTestDeCharge::Reinitialiser(bool AActivation, bool AGarderEtat)
{
    // Activation with AGarderEtat makes even an off test ready, as SetOn needs; without it, a
    // finished test returns to ready but an off one stays off.
    FCptr = AActivation && (AGarderEtat || FCptr != TypeCptrTestDeCharge::eCTDC_Off) ? TypeCptrTestDeCharge::eCTDC_Pret
                                                                                     : TypeCptrTestDeCharge::eCTDC_Off;
    FDateDebut = 0;
    FDateFin = 0;
    FTickDebut.reset();
    FTickFin.reset();
    // FListeIdentTraites is left alone on purpose of later runs: the identities outlive a reset
    // and go only through VideListeDesTraites.
    FCptrStrsDetails.clear();
}

void TTestDeCharge::Terminer(TypeCptrTestDeCharge AVerdict)
{
    FDateFin = Now();
    FTickFin = THorloge::now();
    FCptr = AVerdict;
}

int32_t TTestDeCharge::RandomRange(int32_t A, int32_t B)
{
    const int32_t bas = std::min(A, B);
    const int32_t haut = std::max(A, B);
    // Equal bounds return without a draw, so the shared generator's sequence does not advance.
    if (bas == haut)
        return bas;
    return bas + int32_t(Random(uint32_t(int64_t(haut) - bas)));
}

QString TTestDeCharge::RandomStringAvecPrefixe(const QString& AStrPref, int32_t ANombreCaracteres)
{
    // The + 1 offsets the excluded upper bound: a 2-character prefix and a limit of 10 draw from 4
    // to 10.
    const int32_t longueur = RandomRange(int32_t(AStrPref.size()) + 2, ANombreCaracteres + 1);
    // Drawn from the shared generator, so that a seed replays the run.
    static const QString alphabet = TCustomCodage::Alphabet(true, false);
    QString texte = AStrPref;
    for (int32_t i = 0; i < longueur; ++i)
        texte += alphabet.at(qsizetype(Random(uint32_t(alphabet.size()))));
    // The loop adds longueur characters after the prefix, so the cut brings the total back to
    // longueur; a prefix longer than the limit is itself cut.
    return texte.left(std::max(0, std::min(longueur, ANombreCaracteres)));
}

QString TTestDeCharge::RandomEmailAvecPrefixe(const QString& AStrPref, int32_t ANombreCaracteres)
{
    static const QString domaine = QStringLiteral("@essai.invalid");
    // The domain takes 14 characters, so a limit of 30 leaves 16 for the local part; the prefix
    // plus two is the minimum kept.
    const auto local = std::max(int32_t(AStrPref.size()) + 2, ANombreCaracteres - int32_t(domaine.size()));
    return RandomStringAvecPrefixe(AStrPref, local) + domaine;
}

uint32_t TTestDeCharge::RandomNumeroXi(uint32_t ARange, bool AAvecZero)
{
    if (AAvecZero)
        return Random(ARange);
    // The zero case comes first because ARange - 1 would wrap around in unsigned arithmetic.
    return ARange == 0 ? 1 : Random(ARange - 1) + 1;
}

TTestDeCharge* TTestDeCharge::TestCapturantCourant()
{
    return GTestCapturant;
}

void TTestDeCharge::InstallerCaptureMessages()
{
    // Also stops a second installation by the same test, which must not replace the hooks already
    // saved.
    if (GTestCapturant)
        return;
    GTestCapturant = this;
    if (!FG_OZMMessage)
        FG_OZMMessage = HookOzmMessage();
    if (!FG_OZMMessageAvecDelai)
        FG_OZMMessageAvecDelai = HookOzmMessageAvecDelai();
    HookOzmMessage() = &TTestDeCharge::CaptureMessage;
    HookOzmMessageAvecDelai() = &TTestDeCharge::CaptureMessageAvecDelai;
}

void TTestDeCharge::RetirerCaptureMessages()
{
    // A test that did not obtain the capture leaves the hooks of the one that did.
    if (GTestCapturant != this)
        return;
    // The exchanges below also empty the saved members, so the next installation reads the hooks
    // current at that time.
    GTestCapturant = nullptr;
    // An empty saved hook is put back too: the entry points then store their default again.
    HookOzmMessage() = std::exchange(FG_OZMMessage, TOzmMessage());
    HookOzmMessageAvecDelai() = std::exchange(FG_OZMMessageAvecDelai, TOzmMessageAvecDelai());
}

int32_t TTestDeCharge::CaptureMessage(bool, const QString& AMessage, const QString& ATitre, TOzMMsgDlgType AType,
                                      TOzMMsgDlgButtons, QWidget*, const TOzmFinMessage&, int32_t, bool, bool)
{
    if (GTestCapturant)
        GTestCapturant->AjouterDetail(QString::fromUtf8(MessagesCharge::MessageOzm) + ATitre + QStringLiteral(" - ") +
                                      AMessage);
    // The answer does not depend on a capturing test: information and help boxes get OK, other
    // types get Yes.
    return AType == TOzMMsgDlgType::MDTInformation || AType == TOzMMsgDlgType::MDTAide ? mrOk : mrYes;
}

void TTestDeCharge::CaptureMessageAvecDelai(const QString& AMessage, const QString& ATitre, uint32_t, TOzMMsgDlgType,
                                            TOzMMsgDlgButtons, int32_t, bool)
{
    if (GTestCapturant)
        GTestCapturant->AjouterDetail(QString::fromUtf8(MessagesCharge::MessageOzmAvecDelai) + ATitre +
                                      QStringLiteral(" - ") + AMessage);
}

} // namespace orv
