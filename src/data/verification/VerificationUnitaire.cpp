/*
 * Turns broken rules and attempted repairs into error texts, and drives the test, correct and test
 * again cycle for one article. Init must bind a verification to its table before the table is
 * deleted from, modified or walked. VerifierLArticleNumero then calls Tester and, when asked,
 * Corriger, and the two talk back through the shared options object: correction count, request for
 * a new test, stop flag. The correctors at the end work apart from that loop: Initialiser finds
 * the field, then Corriger acts on the table. Exceptions raised by a deletion or modification come
 * back as texts.
 */
#include "data/verification/VerificationUnitaire.h"

#include "core/serialisation/TypeInfo.h"
#include "data/verification/Messages.h"
#include "data/xi/XiClientServeur.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Format.h"

#include <cstring>

namespace orv {

namespace {

IPtr<IErreur> ErreurTexte(const QString& ATexte)
{
    return IPtr<IErreur>(CreerPartage<TErreur>(ATexte));
}

// An unbound verification gives an empty name instead of dereferencing null, so an error can be
// worded before Init.
QString NomTable(const TXiClientServeur_* ATable)
{
    return ATable ? ATable->ClassType().Nom() : QString();
}

} // namespace

void AjouterSousErreur(IErreur* AErreur, IPtr<IErreur>& AResultat, const QString& ATitre)
{
    if (AErreur)
        AErreur->AjouterDansErreur(AResultat, ATitre);
}

// ---------------------------------------------------------------------------------------------

IPtr<IErreur> TVerificationUnitaire::GenerationErreurStandard(const QString& AInformation, uint32_t ANumero)
{
    // Article 0 stands for the table as a whole, so the wording without a number is used.
    if (ANumero != 0)
        return ErreurTexte(Format(verification::MsgErreurStandardArticle(), {AInformation, NomTable(FXiObj), ANumero}));
    return ErreurTexte(Format(verification::MsgErreurStandardTable(), {AInformation, NomTable(FXiObj)}));
}

void TVerificationUnitaire::Init(TBaseXi* ABaseXi, TXiClientServeur_* AXiObj)
{
    FBaseXi = ABaseXi;
    FXiObj = AXiObj;
}

// Needs a table bound by Init, since FXiObj is not tested. Both outcomes return an object, so a
// non-null result does not mean failure; only the text tells them apart.
IPtr<IErreur> TVerificationUnitaire::SuppressionArticle(uint32_t ANumero)
{
    try {
        FXiObj->DetruireCS(ANumero);
    } catch (const Exception& e) {
        return ErreurTexte(Format(verification::MsgSuppressionImpossible(), {e.Message()}));
    }
    return ErreurTexte(verification::MsgSuppressionEffectuee());
}

// AContenu is untyped: it must point to a content laid out as the bound table expects. A refusal
// raised as an Exception becomes a text; other exception types pass through.
IPtr<IErreur> TVerificationUnitaire::ModificationArticle(uint32_t ANumero, void* AContenu)
{
    try {
        FXiObj->ModifierCS_Untyped(ANumero, AContenu);
    } catch (const Exception& e) {
        return ErreurTexte(Format(verification::MsgModificationImpossible(), {e.Message()}));
    }
    return ErreurTexte(verification::MsgModificationEffectuee());
}

void TVerificationUnitaire::ChainerErreurEtDetruireErreurFille(QString& ATexte, IPtr<IErreur>& AErreurFille)
{
    if (!AErreurFille)
        return;
    if (!ATexte.isEmpty())
        ATexte += QStringLiteral("\r\n");
    ATexte += AErreurFille->GetStrMessage();
    // Only direct sub-results are read, not their own children. A null one still adds its line
    // break and so leaves an empty line.
    for (const IPtr<IResultat>& r : AErreurFille->Fils())
        ATexte += QStringLiteral("\r\n") + (r ? r->GetStrMessage() : QString());
    AErreurFille = nullptr;
}

// ---------------------------------------------------------------------------------------------

IPtr<IErreur> TVerificationArticle::GenerationErreurStandard(const QString& AInformation, uint32_t ANumero)
{
    // A Tester that returns this result for article 0 therefore reports no problem.
    if (ANumero == 0)
        return {};
    return TVerificationUnitaire::GenerationErreurStandard(AInformation, ANumero);
}

IPtr<IErreur> TVerificationArticle::Tester(uint32_t ANumero, TOptionsVerificationArticle* AOptions)
{
    return {};
}

IPtr<IErreur> TVerificationArticle::Corriger(uint32_t ANumero, TOptionsVerificationArticle* AOptions)
{
    // Nothing was changed, so a new test would fail the same way; without this the loop would
    // repeat until the correction limit. Null options are accepted.
    if (AOptions)
        AOptions->VerifierCorrection = false;
    return {};
}

IPtr<IErreur> TVerificationTable::Tester(TOptionsVerificationArticle* AOptions)
{
    return {};
}

IPtr<IErreur> TVerificationTable::Corriger(TOptionsVerificationArticle* AOptions)
{
    if (AOptions)
        AOptions->VerifierCorrection = false;
    return {};
}

void TVerificationArticles::VerifierLArticleNumero(TVerificationArticle* AVerification, uint32_t ANumero,
                                                   TOptionsVerificationArticle* AOptions, QString& ATexte)
{
    if (!AVerification || !AOptions)
        return;
    // The option set is read once, so a change made to it by Tester or Corriger has no effect on
    // this article's loop.
    const TypeOptionsVerification options = AOptions->OptionsVerification();
    AOptions->NumeroCorrection = 0;
    AOptions->VerifierCorrection = true;
    TXiClientServeur_* table = AVerification->XiObj();
    // Existence is asked again at each turn because a correction may have deleted the article. The
    // stop flag is also read before the first test, so a stopped run tests nothing.
    while (AOptions->VerifierCorrection && !AOptions->GetStopperVerifications() && table && table->Existe(ANumero)) {
        IPtr<IErreur> erreur = AVerification->Tester(ANumero, AOptions);
        if (!erreur)
            return;
        TVerificationUnitaire::ChainerErreurEtDetruireErreurFille(ATexte, erreur);
        // Stopping takes precedence over correcting: with both options set, the problem is
        // reported and no correction is tried.
        if (options.Contient(TypeOptionVerification::OV_ArretSurErreur)) {
            AOptions->SetStopperVerifications(true);
            return;
        }
        if (options.Contient(TypeOptionVerification::OV_AvecCorrection)) {
            // The limit is checked after a failing test and before correcting. With a maximum of
            // 3, a rule that stays broken gives four tests and three corrections, and the fourth
            // problem is already in ATexte.
            if (AOptions->NumeroCorrection >= AOptions->NombreMaximalCorrections) {
                AOptions->VerifierCorrection = false;
                return;
            }
            // Counted before the call, so Corriger sees 1 on its first attempt.
            ++AOptions->NumeroCorrection;
            IPtr<IErreur> correction = AVerification->Corriger(ANumero, AOptions);
            TVerificationUnitaire::ChainerErreurEtDetruireErreurFille(ATexte, correction);
        } else {
            AOptions->VerifierCorrection = false;
        }
    }
}

// ---------------------------------------------------------------------------------------------

bool TCorrecteurArticle::Initialiser(TBaseXi* ABaseXi, TXiClientServeur_* AXiObj)
{
    FBaseXi = ABaseXi;
    FXiObj = AXiObj;
    if (!FChamp && AXiObj) {
        TInfoChamp* champ = TInfosChamps::GetInfoChamp(TSetupXiCS::GetInfosChamps(AXiObj), FNomChamp);
        // The type check protects the four-byte write made by TCorrecteurModification: a field of
        // another type is left unbound and the result is false.
        if (champ && champ->FTypeInfo == TypeInfoCardinal())
            FChamp = champ;
    }
    return FChamp != nullptr;
}

IPtr<IErreur> TCorrecteurSuppression::Corriger(uint32_t ANumero)
{
    // Only the table is needed here; the guarded field is not consulted, unlike in the modifying
    // corrector.
    if (!FXiObj)
        return {};
    try {
        FXiObj->DetruireCS(ANumero);
    } catch (const Exception& e) {
        return ErreurTexte(Format(verification::MsgSuppressionImpossible(), {e.Message()}));
    }
    return ErreurTexte(verification::MsgSuppressionEffectuee());
}

IPtr<IErreur> TCorrecteurModification::Corriger(uint32_t ANumero)
{
    if (!FXiObj || !FChamp)
        return {};
    if (!FXiObj->Existe(ANumero))
        return ErreurTexte(verification::MsgModificationNumeroInvalide());
    // The value is put into a copy, so a refused modification leaves the stored article as it was.
    TBufferTemporaireXi copie(FXiObj);
    FXiObj->TryGet_Untyped(ANumero, copie.get());
    // Overwrites just the four bytes of the field at its offset; the other fields keep the values
    // read from the table.
    std::memcpy(static_cast<char*>(copie.get()) + FChamp->FOffset, &FValeurCorrective, sizeof(FValeurCorrective));
    try {
        FXiObj->ModifierCS_Untyped(ANumero, copie.get());
    } catch (const Exception& e) {
        return ErreurTexte(Format(verification::MsgModificationImpossible(), {e.Message()}));
    }
    return ErreurTexte(verification::MsgModificationEffectuee());
}

} // namespace orv
