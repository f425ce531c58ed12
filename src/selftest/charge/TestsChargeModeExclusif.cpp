/*
 * Switches the program into and out of exclusive mode and gives a base on which other tests run
 * under that mode. Each RunExec hands its action to ExecuterAvecVerdict, which runs it, turns
 * standard exceptions into a failed verdict and closes the test. The mode is reached only through
 * FEnvironnement, whose state can settle after the switch call has returned. Attendre therefore
 * polls while processing events, and the callers read the state again afterwards to choose the
 * verdict.
 */
#include "selftest/charge/TestsChargeModeExclusif.h"

#include "platform/rtl/Exception.h"
#include "runtime/application/ApplicationCommuneSarvex.h"
#include "selftest/charge/Messages.h"

#include <chrono>
#include <exception>

namespace orv {

namespace {
using I = TypeInfoModeExclusif;
using V = TypeCptrTestDeCharge;

const QString KAttentePassage = QStringLiteral("!!Attente Passage en exclusif effectif");
// The five minutes are fixed text here and below, while the wait is bounded by DelaiAttenteMs;
// changing the delay means changing these lines too.
const QString KPassageNonEffectif = QStringLiteral("??BOF :Passage en exclusif pas effectif au bout de 5 minutes ");
const QString KArretUtilisateur = QStringLiteral("??BOF :Demande arrêt par utilisateur ");
const QString KEncoreExclusif = QStringLiteral("??BOF : Encore en exclusif");
const QString KEnConsultation = QStringLiteral("??NOK : En consult");
const QString KAttenteBase = QStringLiteral("!!Attente Base chargee ");
const QString KAttenteReautorise = QStringLiteral("!!Attente Passage en exclusif réautorisé ");
const QString KRepasseTemporaire = QStringLiteral("??BOF :Repassé en temporaire ");
const QString KBaseNonChargee = QStringLiteral("??BOF :Base pas chargée au bout de 5 minutes ");
const QString KNonReautorise = QStringLiteral("??BOF :Passage en exclusif pas réautorisé au bout de 5 minutes ");
} // namespace

TTestDeChargeEnExclusif::TTestDeChargeEnExclusif(ITesteurDeCharge* ATesteur, IGestionnaireTestsCharge* AGestionnaire,
                                                 TEnvironnementModeExclusif AEnvironnement)
    : TTestDeCharge(ATesteur, AGestionnaire), FEnvironnement(std::move(AEnvironnement))
{
    // Made switched off.
    Reinitialiser(false, false);
}

TypeModeTestDeCharge TTestDeChargeEnExclusif::GetMode()
{
    // Asked of the environment at each call, so the mode follows what the program supports at that
    // moment.
    return FEnvironnement.Info(I::IME_PassageModeExclusifSupporte) ? TypeModeTestDeCharge::eMTDC_EnExclusif
                                                                   : TypeModeTestDeCharge::eMTDC_EnModification;
}

bool TTestDeChargeEnExclusif::DemandeArretTesteur()
{
    // Without a tester there is nobody to ask for a stop, so the answer is false.
    return Testeur() != nullptr && Testeur()->DemandeArret();
}

// Waits until ASortir holds, the user asks to stop or the delay runs out. It does not tell which
// of them ended it, so callers must test the state again. A delay of 0 never enters the loop.
void TTestDeChargeEnExclusif::Attendre(const std::function<bool()>& ASortir)
{
    const auto debut = THorloge::now();
    const auto limite = std::chrono::milliseconds(FEnvironnement.DelaiAttenteMs);
    while (THorloge::now() - debut < limite) {
        // Events are processed before the conditions are tested: the wait holds the user-interface
        // thread, and without this the stop button could not be handled.
        FEnvironnement.TraiterEvenements();
        if (DemandeArretTesteur() || ASortir())
            return;
    }
}

bool TTestDeChargeEnExclusif::ExecuterAvecVerdict(TypeRunExecTestDeCharge AType,
                                                  const std::function<TypeCptrTestDeCharge()>& AExecution)
{
    // The base class runs first for every type. The action is skipped, and true returned, when it
    // answers false or when this is the Init call.
    if (!TTestDeCharge::RunExec(AType) || AType == TypeRunExecTestDeCharge::eRETDC_Init)
        return true;
    V verdict = V::eCTDC_Nok;
    {
        // The inner block keeps the capture alive through the action, the exception detail and
        // Terminer, and ends it before the result is returned.
        TCapture capture(*this);
        try {
            verdict = AExecution();
        } catch (const std::exception& e) {
            // The program's own Exception carries its text in Message; other standard exceptions
            // give theirs through what(), read as UTF-8.
            const auto* ex = dynamic_cast<const Exception*>(&e);
            AjouterDetail(QString::fromUtf8(MessagesCharge::Exception) + (ex ? ex->Message() : QString::fromUtf8(e.what())));
            verdict = V::eCTDC_Nok;
        }
        Terminer(verdict);
    }
    // Bof counts as a pass for the caller, though the detail lines still show the reservation.
    return verdict == V::eCTDC_Ok || verdict == V::eCTDC_Bof;
}

TTestDeChargePassageModeExclusif::TTestDeChargePassageModeExclusif(ITesteurDeCharge* ATesteur,
                                                                   IGestionnaireTestsCharge* AGestionnaire,
                                                                   TEnvironnementModeExclusif AEnvironnement)
    : TTestDeChargeEnExclusif(ATesteur, AGestionnaire, std::move(AEnvironnement))
{
}

bool TTestDeChargePassageModeExclusif::RunExec(TypeRunExecTestDeCharge ATypeRunExecTestDeCharge)
{
    return ExecuterAvecVerdict(ATypeRunExecTestDeCharge, [this] {
        // A refused switch fails at once, with no wait.
        if (!FEnvironnement.Changer(true))
            return V::eCTDC_Nok;
        V verdict = V::eCTDC_Ok;
        // A wait is needed only when the mode is supported but not yet on. Where it is not
        // supported, an accepted switch is enough for Ok.
        if (FEnvironnement.Info(I::IME_PassageModeExclusifSupporte) && !FEnvironnement.Info(I::IME_ExclusifOn)) {
            AjouterDetail(KAttentePassage);
            Attendre([this] { return FEnvironnement.Info(I::IME_ExclusifOn); });
            if (!FEnvironnement.Info(I::IME_ExclusifOn)) {
                AjouterDetail(KPassageNonEffectif);
                verdict = V::eCTDC_Bof;
            }
            // A stop during the wait usually leaves the mode off, so both this line and the
            // previous one are then written, and the verdict is Bof.
            if (DemandeArretTesteur()) {
                AjouterDetail(KArretUtilisateur);
                verdict = V::eCTDC_Bof;
            }
        }
        return verdict;
    });
}

TTestDeChargeQuitterModeExclusif::TTestDeChargeQuitterModeExclusif(ITesteurDeCharge* ATesteur,
                                                                   IGestionnaireTestsCharge* AGestionnaire,
                                                                   TEnvironnementModeExclusif AEnvironnement)
    : TTestDeChargeEnExclusif(ATesteur, AGestionnaire, std::move(AEnvironnement))
{
}

bool TTestDeChargeQuitterModeExclusif::RunExec(TypeRunExecTestDeCharge ATypeRunExecTestDeCharge)
{
    return ExecuterAvecVerdict(ATypeRunExecTestDeCharge, [this] {
        // Nothing to leave: the test passes without calling Changer.
        if (!FEnvironnement.Info(I::IME_ExclusifOn))
            return V::eCTDC_Ok;
        if (!FEnvironnement.Changer(false))
            return V::eCTDC_Nok;
        V verdict = V::eCTDC_Ok;
        const bool chargee = FEnvironnement.BaseChargee();
        // Still being exclusive lowers the verdict but does not end the test; the checks below go
        // on.
        if (FEnvironnement.Info(I::IME_ExclusifOn)) {
            AjouterDetail(KEncoreExclusif);
            verdict = V::eCTDC_Bof;
        }
        // Temporary consultation right after the switch overrides an earlier Bof and ends in Nok.
        // The same state appearing during the wait below gives only Bof.
        if (FEnvironnement.Info(I::IME_ConsultationTemporaire)) {
            AjouterDetail(KEnConsultation);
            return V::eCTDC_Nok;
        }
        const bool autorise = FEnvironnement.Info(I::IME_ChangementAutorise);
        // Each missing condition gets its own line. With the base loaded but the change not yet
        // authorised, only the authorisation line is written before the wait.
        if (!chargee || !autorise) {
            if (!chargee)
                AjouterDetail(KAttenteBase);
            if (!autorise)
                AjouterDetail(KAttenteReautorise);
            // Falling back to temporary consultation ends the wait early; otherwise the base must
            // be loaded and the change authorised at the same moment.
            Attendre([this] {
                return FEnvironnement.Info(I::IME_ConsultationTemporaire) ||
                       (FEnvironnement.BaseChargee() && FEnvironnement.Info(I::IME_ChangementAutorise));
            });
            // Conditions are read afresh after the wait, and several may be reported together. The
            // verdict can only go down to Bof here; a Bof set before the wait stays even when all
            // conditions are now met.
            const auto signaler = [&](bool ACondition, const QString& ALigne) {
                if (ACondition) {
                    AjouterDetail(ALigne);
                    verdict = V::eCTDC_Bof;
                }
            };
            signaler(FEnvironnement.Info(I::IME_ConsultationTemporaire), KRepasseTemporaire);
            signaler(!FEnvironnement.BaseChargee(), KBaseNonChargee);
            signaler(!FEnvironnement.Info(I::IME_ChangementAutorise), KNonReautorise);
            signaler(DemandeArretTesteur(), KArretUtilisateur);
        }
        return verdict;
    });
}

} // namespace orv
