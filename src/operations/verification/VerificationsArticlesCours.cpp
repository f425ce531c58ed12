/*
 * Applies the rules on courses and on the records tied to them, such as calls, memos, protections,
 * family relations and subject flags. A Tester returns an empty pointer for a correct article and
 * an error otherwise. Rules on courses read them through FBaseXiOV, while rules on other tables
 * reach their own article through FXiObj and then look at the course it cites. Corrections alter a
 * copy for the inherited Corriger, write through a service or ModificationArticle, or are the
 * inherited deletion.
 */
#include "operations/verification/VerificationsArticlesOV.h"

#include "business/services/EnveloppesCours.h"
#include "domain/cours/Appel.h"
#include "domain/cours/Cours.h"
#include "domain/cours/ProtectionCours.h"
#include "domain/matieres/MemoCours.h"
#include "domain/matieres/TypologieCours.h"
#include "domain/temps/ParametresTemps.h"
#include "operations/verification/Messages.h"
#include "platform/rtl/Format.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCours.h"
#include "timetable/tables/RelationFamille.h"
#include "values/types/InfosChamps.h"

#include <cstring>

namespace orv {

namespace {

// The weeks a stored set may hold (weeks 1 to 55 of its bits), and those the program uses.
constexpr uint64_t SemainesStockables = 0x00FFFFFFFFFFFFFEull;

// Week n is bit n of FValeur. With program weeks 1 to 52, a set holding week 53 is caught, while
// bit 0 and bits 56 to 63 are masked out and never cause a report.
bool HorsSemainesProgramme(const TypeDomaine& ADomaine)
{
    return (ADomaine.FValeur & SemainesStockables & ~DomainePlein.FValeur) != 0;
}

// T must be the record type of ATable, which an untyped read cannot check. The article starts
// value-initialised because the result of the read is not tested.
template <class T>
T LireArticle(TXiClientServeur_* ATable, uint32_t ANumero)
{
    T article{};
    ATable->TryGet_Untyped(ANumero, &article);
    return article;
}

// A missing course counts as no parent, so the deleting rules built on this do not act on a number
// that leads nowhere.
bool EstPere(TBaseXiOV* ABase, uint32_t ANumeroCours)
{
    TypeCours c;
    return ABase->XiCours()->TryGet(ANumeroCours, c) && c.ParenteCours == TypeParenteCours::CoursPere;
}

} // namespace

IPtr<IErreur> TVerificateurTypologieCours::Tester(uint32_t ANumero, TOptionsVerificationArticle*)
{
    const uint32_t typologie = FBaseXiOV->XiCours()->Get(ANumero).NumeroTypologie;
    if (typologie != 0 && FBaseXiOV->XiTypologieCours()->Existe(typologie))
        return {};
    return GenerationErreurStandard(verificationov::MsgTypologieIncorrecte(), ANumero);
}

IPtr<IErreur> TVerificateurTypologieCours::Corriger(uint32_t ANumero, TOptionsVerificationArticle* AOptions)
{
    // False lets the course's other rules go on, unlike the corrections that delete.
    AOptions->SetStopperVerifications(false);
    // A refusal is knowingly left: the course is tested again and stays listed while wrong.
    (void)ModifierTypologieCoursViaService(*FBaseXiOV, ANumero, FBaseXiOV->XiTypologieCours()->FNumeroTypologieAucun,
                                           DomainePlein);
    return {};
}

IPtr<IErreur> TVerificateurEtatCours::Tester(uint32_t ANumero, TOptionsVerificationArticle*)
{
    // The comparison is made on the stored number, so a byte that names no state is caught as
    // well. NonPlacable must stay the highest state: one added after it would be reported and
    // overwritten.
    if (uint8_t(FBaseXiOV->XiCours()->Get(ANumero).Etat) <= uint8_t(TypeEtatCours::NonPlacable))
        return {};
    return GenerationErreurStandard(verificationov::MsgEtatIncorrect(), ANumero);
}

void TVerificateurEtatCours::CorrigerArticle(void* AContenu)
{
    TypeCours& c = *static_cast<TypeCours*>(AContenu);
    // The state is inferred from the place alone. Both results must rank no higher than
    // NonPlacable, or the new test would fail and the course would be deleted at the second round.
    c.Etat = c.Place == FBaseXiOV->ParametresTemps()->NONPLACE() ? TypeEtatCours::APoser : TypeEtatCours::Pose;
}

IPtr<IErreur> TVerificateurDomainesCours::Tester(uint32_t ANumero, TOptionsVerificationArticle*)
{
    const TypeCours c = FBaseXiOV->XiCours()->Get(ANumero);
    if (!HorsSemainesProgramme(c.DomaineCours) && !HorsSemainesProgramme(c.DomainePotentiel))
        return {};
    return GenerationErreurStandard(verificationov::MsgDomainesIncorrects(), ANumero);
}

void TVerificateurDomainesCours::CorrigerArticle(void* AContenu)
{
    TypeCours& c = *static_cast<TypeCours*>(AContenu);
    // The mask only removes weeks: 10, 52 and 53 become 10 and 52. A set holding week 53 alone
    // becomes empty and is written so.
    c.DomaineCours = TypeDomaine(c.DomaineCours.FValeur & DomainePlein.FValeur);
    c.DomainePotentiel = TypeDomaine(c.DomainePotentiel.FValeur & DomainePlein.FValeur);
}

IPtr<IErreur> TVerificateurRespecterPausesCours::Tester(uint32_t ANumero, TOptionsVerificationArticle*)
{
    const TypeCours c = FBaseXiOV->XiCours()->Get(ANumero);
    if (c.ParenteCours != TypeParenteCours::CoursFils)
        return {};
    const uint32_t pere = FBaseXiOV->RequetesCours()->NumeroPere(ANumero);
    TypeCours p;
    // A child whose parent number is 0 or leads to no course is not reported here. The order
    // matters, as p is filled by TryGet before its flag is compared.
    if (pere == 0 || !FBaseXiOV->XiCours()->TryGet(pere, p) || p.RespecterPauses == c.RespecterPauses)
        return {};
    return IPtr<IErreur>(CreerPartage<TErreur>(verificationov::MsgRespecterPauses()));
}

IPtr<IErreur> TVerificateurRespecterPausesCours::Corriger(uint32_t ANumero, TOptionsVerificationArticle* AOptions)
{
    AOptions->SetStopperVerifications(false);
    // Relies on Tester having just found the parent, and so takes its number without testing it
    // again.
    const uint32_t pere = FBaseXiOV->RequetesCours()->NumeroPere(ANumero);
    TypeCours c = FBaseXiOV->XiCours()->Get(ANumero);
    c.RespecterPauses = FBaseXiOV->XiCours()->Get(pere).RespecterPauses;
    // The whole record is written, which is why c is read from the table first: the other fields
    // keep their stored values.
    return ModificationArticle(ANumero, &c);
}

IPtr<IErreur> TVerificateurNumeroCours::Tester(uint32_t ANumero, TOptionsVerificationArticle*)
{
    if (!EstPere(FBaseXiOV, LireArticle<TypeAppel>(FXiObj, ANumero).NumeroCours))
        return {};
    return GenerationErreurStandard(verificationov::MsgAppelSurPere(), ANumero);
}

IPtr<IErreur> TVerificateurCoursDeMemoCours::Tester(uint32_t ANumero, TOptionsVerificationArticle*)
{
    // The link is held by the courses, so the search goes from the memo's number to the courses
    // that cite it. One is enough to keep the memo.
    if (!FBaseXiOV->XiCours()->NumerosArticlesDeMemoNumero(ANumero).empty())
        return {};
    return IPtr<IErreur>(CreerPartage<TErreur>(Format(verificationov::MsgMemoSansCours(), {ANumero})));
}

IPtr<IErreur> TVerificateurParenteCoursDeProtectionCours::Tester(uint32_t ANumero, TOptionsVerificationArticle*)
{
    TypeCours c;
    const uint32_t cours = LireArticle<TypeProtectionCours>(FXiObj, ANumero).NumeroCours;
    // A protection whose course is missing passes this rule; only an existing child course leads
    // to the deletion.
    if (!FBaseXiOV->XiCours()->TryGet(cours, c) || c.ParenteCours != TypeParenteCours::CoursFils)
        return {};
    return GenerationErreurStandard(verificationov::MsgProtectionSurFils(), ANumero);
}

IPtr<IErreur> TVerificateurCoursPere::Tester(uint32_t ANumero, TOptionsVerificationArticle*)
{
    const TypeRelationFamille r = LireArticle<TypeRelationFamille>(FXiObj, ANumero);
    // NumeroElement is a course number only for GF_Cours. Without the test of the kind, element 15
    // of another kind could be taken for parent course 15 and its relation deleted.
    if (r.GenreFamille != TypeGenreFamilles::GF_Cours || !EstPere(FBaseXiOV, r.NumeroElement))
        return {};
    return IPtr<IErreur>(CreerPartage<TErreur>(verificationov::MsgFamilleSurPere()));
}

bool TVerificateurMatiereBoolean::Champs()
{
    // The search needs FXiObj and is repeated until at least one offset is found, then never
    // again. A field name that is not found is skipped, so one known flag is enough for the rule
    // to run.
    if (FDecalages.empty() && FXiObj)
        for (const char* nom : {"EstPublie", "NonImprimable"})
            if (TInfoChamp* c = TInfosChamps::GetInfoChamp(TSetupXiCS::GetInfosChamps(FXiObj), QString::fromUtf8(nom)))
                FDecalages.push_back(uint32_t(c->FOffset));
    return !FDecalages.empty();
}

IPtr<IErreur> TVerificateurMatiereBoolean::Tester(uint32_t ANumero, TOptionsVerificationArticle*)
{
    if (!Champs())
        return {};
    // Read in place: a copy would load the flags as booleans.
    const uint8_t* article = OctetsStockes(ANumero);
    if (!article)
        return {};
    for (uint32_t d : FDecalages) {
        uint8_t octet = 0;
        std::memcpy(&octet, article + d, 1);
        // A stored 255 is reported, while 0 and 1 pass.
        if (octet > 1)
            return IPtr<IErreur>(CreerPartage<TErreur>(Format(verificationov::MsgMatiereBooleen(), {ANumero})));
    }
    return {};
}

// The pointer leads into the table's own storage, so a write through it changes the stored
// article. CopierArticle has to undo its own writes for that reason.
uint8_t* TVerificateurMatiereBoolean::OctetsStockes(uint32_t ANumero) const
{
    TArticleXi_* a = FXiObj->GetArticle_Untyped(ANumero);
    return a ? static_cast<uint8_t*>(FXiObj->Contenu(a)) : nullptr;
}

void TVerificateurMatiereBoolean::CopierArticle(uint32_t ANumero, void* ACopie)
{
    uint8_t* article = Champs() ? OctetsStockes(ANumero) : nullptr;
    // With no known offset or no stored article there is no byte to prepare, and the inherited
    // copy is enough.
    if (!article) {
        TVerificationArticleOVCorrectionModification::CopierArticle(ANumero, ACopie);
        return;
    }
    // The stored flags read as 0 or 1 for the copy, then go back to what they were: the table
    // still holds its article as stored until the mended copy is written.
    std::vector<uint8_t> stockes(FDecalages.size());
    for (size_t i = 0; i < FDecalages.size(); ++i) {
        std::memcpy(&stockes[i], article + FDecalages[i], 1);
        const uint8_t lisible = stockes[i] != 0 ? 1 : 0;
        std::memcpy(article + FDecalages[i], &lisible, 1);
    }
    // The copy must be taken between the two loops. With stored flags 255 and 0, the article reads
    // 1 and 0 at this point, and the next loop puts 255 and 0 back.
    FXiObj->TryGet_Untyped(ANumero, ACopie);
    for (size_t i = 0; i < FDecalages.size(); ++i)
        std::memcpy(article + FDecalages[i], &stockes[i], 1);
}

void TVerificateurMatiereBoolean::CorrigerArticle(void* AContenu)
{
    // Offsets count from the start of the record, so they hold for the copy as for the stored
    // article. Flags already brought to 0 or 1 by CopierArticle keep their value.
    for (uint32_t d : FDecalages) {
        uint8_t* octet = static_cast<uint8_t*>(AContenu) + d;
        *octet = *octet != 0 ? 1 : 0;
    }
}

} // namespace orv
