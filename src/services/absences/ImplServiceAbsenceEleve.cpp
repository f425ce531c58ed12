/*
 * Changes students' absences along two paths. A change of period, or of settlement, goes through
 * ChangerPeriode to a TMergeHandler, which may delete, trim and create several absences for the
 * one request. A change of a template or a counter goes through ModifierChamp and touches one
 * field of one absence. The array forms share Tableau, which applies the matching single-absence
 * method to each number. The merge handler calls back into this class to delete absences and to
 * check references, so Supprimer and VerifierClesEtrangeres serve both the callers and the merge.
 */
#include "services/absences/ImplServiceAbsenceEleve.h"

#include "services/absences/MergeHandler.h"
#include "services/base/OperationsService.h"
#include "services/cours/OperationCours.h"

#include "data/xi/Xi.h"
#include "domain/eleves/AbsenceEleve.h"
#include "domain/eleves/Eleve.h"
#include "domain/messages/LettreType.h"
#include "domain/messages/SMSType.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

void TServiceAbsenceEleve::DefinirProxies()
{
    EnregistrerServiceLocal(IServiceAbsenceEleve::IID);
}

TXiAbsenceEleve* TServiceAbsenceEleve::Absences() const
{
    // Fetched from the base at each call rather than kept in a field of the service.
    return FBaseXiOV->XiAbsenceEleve();
}

// Public because TMergeHandler writes straight to the table and calls this before it stores a
// trimmed or merged absence. The last argument says whether 0 is accepted: an absence may go
// without any of its four templates, but not without a student.
void TServiceAbsenceEleve::VerifierClesEtrangeres(const TypeAbsenceEleve& AArticle)
{
    TXi::VerifierReference(FBaseXiOV->XiEleve(), AArticle.NumeroEleve, false);
    TXi::VerifierReference(FBaseXiOV->XiLettreType(), AArticle.NumeroLettreTypeEleve, true);
    TXi::VerifierReference(FBaseXiOV->XiLettreType(), AArticle.NumeroLettreTypeResponsable, true);
    TXi::VerifierReference(FBaseXiOV->XiSMSType(), AArticle.NumeroSMSTypeEleve, true);
    TXi::VerifierReference(FBaseXiOV->XiSMSType(), AArticle.NumeroSMSTypeResponsable, true);
}

// The merge deletes the absences it touches before writing what replaces them: one transaction
// for the whole change, so that a refused write gives them back.
void TServiceAbsenceEleve::ChangerPeriode(uint32_t ANumeroEleve, uint32_t ASemaineDebut, uint32_t APlaceDebut,
                                          uint32_t ASemaineFin, uint32_t APlaceFin, bool ASuppression, bool AReglee)
{
    // Everything the merge does happens inside this lambda, including building the handler, so an
    // exception from any of its steps leaves through ExecuterDansTransaction and undoes the
    // earlier ones.
    ExecuterDansTransaction(*this, true, [&] {
        // The handler lives for one change only. It supplies the conversion from week and place to
        // a single position, since it knows the number of places in a week; both ends of the
        // period are inclusive.
        TMergeHandler fusion(*this, Absences(), *FBaseXiOV->ParametresTemps());
        fusion.HandleMerge(ANumeroEleve,
                           {fusion.Position(ASemaineDebut, APlaceDebut), fusion.Position(ASemaineFin, APlaceFin)},
                           ASuppression, AReglee);
    });
}

void TServiceAbsenceEleve::AjouterPeriode(uint32_t ANumeroEleve, uint32_t ASemaineDebut, uint32_t APlaceDebut,
                                          uint32_t ASemaineFin, uint32_t APlaceFin, bool AReglee)
{
    ChangerPeriode(ANumeroEleve, ASemaineDebut, APlaceDebut, ASemaineFin, APlaceFin, false, AReglee);
}

void TServiceAbsenceEleve::SupprimerPeriode(uint32_t ANumeroEleve, uint32_t ASemaineDebut, uint32_t APlaceDebut,
                                            uint32_t ASemaineFin, uint32_t APlaceFin)
{
    // The settlement passed here has no effect on the outcome: when removing, the merge cuts
    // whatever overlaps the period, settled or not, and returns before it would write an absence
    // carrying that value.
    ChangerPeriode(ANumeroEleve, ASemaineDebut, APlaceDebut, ASemaineFin, APlaceFin, true, true);
}

// The absence goes through the merge again with the new settlement: it keeps its templates and
// counters and joins the touching absences settled alike; its parts in locked weeks stay as they were.
void TServiceAbsenceEleve::ModifierReglement(uint32_t ANumeroAbsenceEleve, bool AReglee)
{
    // Checked before the read, so that a number that cannot be modified stops here and no merge is
    // started.
    VerifierModifiable(Absences(), ANumeroAbsenceEleve);
    // A copy, because the merge deletes this absence and writes another in its place. The number
    // given by the caller may therefore no longer designate the absence afterwards; callers must
    // read the numbers again.
    const TypeAbsenceEleve a = Absences()->Get(ANumeroAbsenceEleve);
    AjouterPeriode(a.NumeroEleve, a.SemaineDebut, a.PlaceDebut, a.SemaineFin, a.PlaceFin, AReglee);
}

// Takes a pointer to the field, so that one body serves the template numbers (uint32_t) and the
// counters (int32_t). V is deduced from both the field and the value, which must have exactly the
// same type. The merge is not involved: the absence keeps its number and its period.
template <class V>
void TServiceAbsenceEleve::ModifierChamp(uint32_t ANumeroAbsenceEleve, V TypeAbsenceEleve::*AChamp, V AValeur)
{
    ModifierArticleSiDifferent(
        *this, Absences(), ANumeroAbsenceEleve, [&](TypeAbsenceEleve& a) { return Changer(a.*AChamp, AValeur); },
        [](const TypeAbsenceEleve&) {}, false);
}

// Common body of the array forms. ASuppression only selects the kind of operation announced to
// ExecuterTableauCours; the work itself is in AElement, called with one absence number at a time.
// AOption governs what follows a failure: with OOT_ContinuerSiErreur the other elements are still
// handled and the failed number is listed in the result.
template <class Element>
IPtr<IResultat> TServiceAbsenceEleve::Tableau(const TNumeros& ATableauAbsences, bool ASuppression, TOption AOption,
                                              Element&& AElement)
{
    return ExecuterTableauCours(*this, TypeOperationUtilisateur::TO_OperationNulle, Absences(), Absences(),
                                ATableauAbsences, nullptr,
                                ASuppression ? TypeGenreOperationTableau::Suppression
                                             : TypeGenreOperationTableau::Modification,
                                AOption, [&](uint32_t n) {
                                    // AElement signals failure by throwing, as the single-absence
                                    // methods do; the number is returned only when it came back
                                    // normally.
                                    AElement(n);
                                    return n;
                                });
}

IPtr<IResultat> TServiceAbsenceEleve::ModifierReglementTableau(const TNumeros& ATableauAbsences, bool AReglee,
                                                               TOption AOption)
{
    // Each element has a merge of its own, which sees what the previous ones wrote. With unsettled
    // absences at week 10 places 0 to 9 and 10 to 19, settling both first rewrites the former as
    // settled, then the latter meets it and the two end as one absence, places 0 to 19.
    return Tableau(ATableauAbsences, false, AOption, [&](uint32_t n) { ModifierReglement(n, AReglee); });
}

void TServiceAbsenceEleve::ModifierLettreTypeEleve(uint32_t ANumeroAbsenceEleve, uint32_t ANumeroLettreTypeEleve)
{
    ModifierChamp(ANumeroAbsenceEleve, &TypeAbsenceEleve::NumeroLettreTypeEleve, ANumeroLettreTypeEleve);
}

IPtr<IResultat> TServiceAbsenceEleve::ModifierLettreTypeEleveTableau(const TNumeros& ATableauAbsences,
                                                                     uint32_t ANumeroLettreTypeEleve, TOption AOption)
{
    return Tableau(ATableauAbsences, false, AOption,
                   [&](uint32_t n) { ModifierLettreTypeEleve(n, ANumeroLettreTypeEleve); });
}

void TServiceAbsenceEleve::ModifierLettreTypeResponsable(uint32_t ANumeroAbsenceEleve,
                                                         uint32_t ANumeroLettreTypeResponsable)
{
    ModifierChamp(ANumeroAbsenceEleve, &TypeAbsenceEleve::NumeroLettreTypeResponsable, ANumeroLettreTypeResponsable);
}

IPtr<IResultat> TServiceAbsenceEleve::ModifierLettreTypeResponsableTableau(const TNumeros& ATableauAbsences,
                                                                           uint32_t ANumeroLettreTypeResponsable,
                                                                           TOption AOption)
{
    return Tableau(ATableauAbsences, false, AOption,
                   [&](uint32_t n) { ModifierLettreTypeResponsable(n, ANumeroLettreTypeResponsable); });
}

void TServiceAbsenceEleve::ModifierSMSTypeEleve(uint32_t ANumeroAbsenceEleve, uint32_t ANumeroSMSTypeEleve)
{
    ModifierChamp(ANumeroAbsenceEleve, &TypeAbsenceEleve::NumeroSMSTypeEleve, ANumeroSMSTypeEleve);
}

IPtr<IResultat> TServiceAbsenceEleve::ModifierSMSTypeEleveTableau(const TNumeros& ATableauAbsences,
                                                                  uint32_t ANumeroSMSTypeEleve, TOption AOption)
{
    return Tableau(ATableauAbsences, false, AOption, [&](uint32_t n) { ModifierSMSTypeEleve(n, ANumeroSMSTypeEleve); });
}

void TServiceAbsenceEleve::ModifierSMSTypeResponsable(uint32_t ANumeroAbsenceEleve, uint32_t ANumeroSMSTypeResponsable)
{
    ModifierChamp(ANumeroAbsenceEleve, &TypeAbsenceEleve::NumeroSMSTypeResponsable, ANumeroSMSTypeResponsable);
}

IPtr<IResultat> TServiceAbsenceEleve::ModifierSMSTypeResponsableTableau(const TNumeros& ATableauAbsences,
                                                                        uint32_t ANumeroSMSTypeResponsable,
                                                                        TOption AOption)
{
    return Tableau(ATableauAbsences, false, AOption,
                   [&](uint32_t n) { ModifierSMSTypeResponsable(n, ANumeroSMSTypeResponsable); });
}

void TServiceAbsenceEleve::ModifierCompteurLettresEnvoyees(uint32_t ANumeroAbsenceEleve, int32_t ANombreLettresEnvoyees)
{
    // Sets the counter to the given value and adds nothing to it; counters are only summed when
    // the merge joins absences.
    ModifierChamp(ANumeroAbsenceEleve, &TypeAbsenceEleve::CompteurLettresEnvoyees, ANombreLettresEnvoyees);
}

void TServiceAbsenceEleve::ModifierCompteurSMSEnvoyes(uint32_t ANumeroAbsenceEleve, int32_t ANombreSMSEnvoyes)
{
    ModifierChamp(ANumeroAbsenceEleve, &TypeAbsenceEleve::CompteurSMSEnvoyes, ANombreSMSEnvoyes);
}

void TServiceAbsenceEleve::Supprimer(uint32_t ANumeroAbsenceEleve)
{
    // The merge deletes through this method too, so a refusal here also stops a period change and,
    // by its transaction, undoes it.
    VerifierSupprimable(Absences(), ANumeroAbsenceEleve);
    Absences()->DetruireCS(ANumeroAbsenceEleve);
}

IPtr<IResultat> TServiceAbsenceEleve::SupprimerTableau(const TNumeros& ATableauAbsences, TOption AOption)
{
    return Tableau(ATableauAbsences, true, AOption, [&](uint32_t n) { Supprimer(n); });
}

} // namespace orv
