/*
 * Carries out the two ready-made corrections of an article, deletion and mending followed by a new
 * test. Mending works on a temporary copy: CopierArticle fills it, CorrigerContenu alters it, and
 * the table writes it back. AOptions brings in the round number and takes out whether to test
 * again or to stop the article's other rules.
 */
#include "operations/verification/VerificationArticleOV.h"

#include "data/verification/Messages.h"
#include "data/xi/XiClientServeur.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Format.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

void TVerificationArticleOV::Init(TBaseXi* ABaseXi, TXiClientServeur_* AXiObj)
{
    TVerificationArticle::Init(ABaseXi, AXiObj);
    FBaseXiOV = dynamic_cast<TBaseXiOV*>(ABaseXi);
}

IPtr<IErreur> TVerificationArticleOVCorrectionSuppression::Corriger(uint32_t ANumero,
                                                                     TOptionsVerificationArticle* AOptions)
{
    IPtr<IErreur> r = SuppressionArticle(ANumero);
    if (AOptions)
        AOptions->SetStopperVerifications(true);
    return r;
}

void TVerificationArticleOVCorrectionModificationAvecNumero::CopierArticle(uint32_t ANumero, void* ACopie)
{
    FXiObj->TryGet_Untyped(ANumero, ACopie);
}

IPtr<IErreur> TVerificationArticleOVCorrectionModificationAvecNumero::Corriger(uint32_t ANumero,
                                                                                TOptionsVerificationArticle* AOptions)
{
    if (!FXiObj || !AOptions)
        return {};
    TBufferTemporaireXi copie(FXiObj);
    CopierArticle(ANumero, copie.get());
    // NumeroCorrection is 1 at the first round. At 2 the test stops before CorrigerContenu, the
    // copy is dropped unwritten and control falls to the deletion below.
    if (AOptions->NumeroCorrection == 1 && CorrigerContenu(copie.get(), ANumero)) {
        try {
            FXiObj->ModifierCS_Untyped(ANumero, copie.get());
        } catch (const Exception& e) {
            // Returning from here keeps a refused write from reaching the deletion.
            AOptions->VerifierCorrection = false;
            return IPtr<IErreur>(
                CreerPartage<TErreur>(Format(verification::MsgModificationImpossible(), {e.Message()})));
        }
        AOptions->VerifierCorrection = true;
        return IPtr<IErreur>(CreerPartage<TErreur>(verification::MsgModificationEffectuee()));
    }
    IPtr<IErreur> r = SuppressionArticle(ANumero);
    AOptions->SetStopperVerifications(true);
    return r;
}

} // namespace orv
