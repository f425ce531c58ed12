/*
 * Changes rows of the parent table and keeps what hangs on them in step. Whole records and single
 * reference fields follow the same path: the references are checked, then the row is written.
 * Single-field changes pass through ModifierChamp, and the batch forms hand the matching
 * single-row method to ExecuterOperationTableau, so a batch applies the same checks as one change.
 * Deletion alone reaches other services, found through FListeProxies, and runs them and the row's
 * removal inside one transaction. The class adds no fields of its own and works on the inherited
 * base and service list.
 */
#include "services/personnes/ServiceResponsableOV.h"

#include "data/base/ResultatsBase.h"
#include "domain/messages/EnumerationsMessages.h"
#include "domain/referentiel/Civilite.h"
#include "domain/referentiel/Profession.h"
#include "services/base/OperationsService.h"
#include "services/ressources/ServicesVoisins.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationEleveResponsable.h"
#include "timetable/tables/Responsable.h"
#include "timetable/tables/Situation.h"

namespace orv {

void TServiceResponsable::DefinirProxies()
{
    EnregistrerServiceLocal(IServiceResponsable::IID);
}

// The last argument, true, lets 0 through, which stands for no situation, title or profession. A
// record fresh from InitialiserArticle, with profession 0, therefore passes, while a number that
// designates no row is refused by an exception. Only these three fields are looked at.
void TServiceResponsable::VerifierReferences(const TypeResponsable& AResponsable)
{
    TXi::VerifierReference(FBaseXiOV->XiSituation(), AResponsable.NumeroSituation, true);
    TXi::VerifierReference(FBaseXiOV->XiCivilite(), AResponsable.NumeroCivilite, true);
    TXi::VerifierReference(FBaseXiOV->XiProfession(), AResponsable.NumeroProfession, true);
}

// Reads the row into a local copy, lets AChanger alter it and writes the whole copy back, so
// fields the callback leaves alone keep their stored values. Nothing is checked here: a caller
// that sets a reference has to verify it first.
void TServiceResponsable::ModifierChamp(uint32_t ANumeroResponsable,
                                        const std::function<void(TypeResponsable&)>& AChanger)
{
    TXiResponsable* responsables = FBaseXiOV->XiResponsable();
    TypeResponsable r = responsables->Get(ANumeroResponsable);
    AChanger(r);
    responsables->ModifierCS(ANumeroResponsable, r);
}

// Batch form for changes only, since the kind of operation is fixed to Modification; deletions
// call ExecuterOperationTableau themselves. The callbacks given here capture their caller's
// arguments by reference, so they must not be kept beyond the call.
IPtr<IResultat> TServiceResponsable::Tableau(const TTableauNumeros& ANumeros, TypeOptionOperationTableau AOption,
                                             const std::function<void(uint32_t)>& AElement)
{
    return ExecuterOperationTableau(*this, FBaseXiOV->XiResponsable(), ANumeros,
                                    TypeGenreOperationTableau::Modification, AOption, AElement);
}

void TServiceResponsable::CreerSurModele(TypeResponsable& AResponsable, uint32_t& ANumeroCree)
{
    // Checked before the creation, so a refused reference adds no row and leaves ANumeroCree as
    // the caller set it.
    VerifierReferences(AResponsable);
    ANumeroCree = FBaseXiOV->XiResponsable()->CreerCS(AResponsable);
}

void TServiceResponsable::Modifier(uint32_t ANumeroResponsable, TypeResponsable& AResponsable)
{
    VerifierReferences(AResponsable);
    TXiResponsable* responsables = FBaseXiOV->XiResponsable();
    // The ident belongs to the stored row, not to the caller. With 5 stored and 1005 in the record
    // received, 5 is put back into AResponsable, written, and seen by the caller afterwards. It
    // has to happen before ModifierCS, or the caller's ident would be written.
    AResponsable.Ident = responsables->Get(ANumeroResponsable).Ident;
    responsables->ModifierCS(ANumeroResponsable, AResponsable);
}

void TServiceResponsable::ModifierSituation(uint32_t ANumeroResponsable, uint32_t ANumeroSituation)
{
    // 0 is accepted and clears the situation; the check comes first because ModifierChamp writes
    // whatever it is given.
    TXi::VerifierReference(FBaseXiOV->XiSituation(), ANumeroSituation, true);
    ModifierChamp(ANumeroResponsable, [&](TypeResponsable& r) { r.NumeroSituation = ANumeroSituation; });
}

IPtr<IResultat> TServiceResponsable::ModifierSituationTableau(const TTableauNumeros& ATableauResponsables,
                                                              uint32_t ANumeroSituation,
                                                              TypeOptionOperationTableau AOption)
{
    // The situation is verified again for each row, as part of that row's change, so a wrong
    // number is a refusal of the element and AOption governs what the batch does with it.
    return Tableau(ATableauResponsables, AOption, [&](uint32_t n) { ModifierSituation(n, ANumeroSituation); });
}

void TServiceResponsable::ModifierProfession(uint32_t ANumeroResponsable, uint32_t ANumeroProfession)
{
    TXi::VerifierReference(FBaseXiOV->XiProfession(), ANumeroProfession, true);
    ModifierChamp(ANumeroResponsable, [&](TypeResponsable& r) { r.NumeroProfession = ANumeroProfession; });
}

IPtr<IResultat> TServiceResponsable::ModifierProfessionTableau(const TTableauNumeros& ATableauResponsables,
                                                               uint32_t ANumeroProfession,
                                                               TypeOptionOperationTableau AOption)
{
    return Tableau(ATableauResponsables, AOption, [&](uint32_t n) { ModifierProfession(n, ANumeroProfession); });
}

void TServiceResponsable::ModifierAutorisationEmail(uint32_t ANumeroResponsable, bool AAutorisationEmail)
{
    // The permission is kept in DestinataireEnvoiInfo; no field bears the name used by the method.
    ModifierChamp(ANumeroResponsable, [&](TypeResponsable& r) { r.DestinataireEnvoiInfo = AAutorisationEmail; });
}

IPtr<IResultat> TServiceResponsable::ModifierAutorisationEmailTableau(const TTableauNumeros& ATableauResponsables,
                                                                      bool AValeur, TypeOptionOperationTableau AOption)
{
    return Tableau(ATableauResponsables, AOption, [&](uint32_t n) { ModifierAutorisationEmail(n, AValeur); });
}

void TServiceResponsable::ModifierAutorisationSMS(uint32_t ANumeroResponsable, bool AAutorisationSMS)
{
    ModifierChamp(ANumeroResponsable, [&](TypeResponsable& r) { r.SMSAutorise = AAutorisationSMS; });
}

IPtr<IResultat> TServiceResponsable::ModifierAutorisationSMSTableau(const TTableauNumeros& ATableauResponsables,
                                                                    bool AValeur, TypeOptionOperationTableau AOption)
{
    return Tableau(ATableauResponsables, AOption, [&](uint32_t n) { ModifierAutorisationSMS(n, AValeur); });
}

void TServiceResponsable::ModifierCivilite(uint32_t ANumeroResponsable, uint32_t ANumeroCivilite)
{
    TXi::VerifierReference(FBaseXiOV->XiCivilite(), ANumeroCivilite, true);
    ModifierChamp(ANumeroResponsable, [&](TypeResponsable& r) { r.NumeroCivilite = ANumeroCivilite; });
}

IPtr<IResultat> TServiceResponsable::ModifierCiviliteTableau(const TTableauNumeros& ATableauResponsables,
                                                             uint32_t ANumeroCivilite,
                                                             TypeOptionOperationTableau AOption)
{
    return Tableau(ATableauResponsables, AOption, [&](uint32_t n) { ModifierCivilite(n, ANumeroCivilite); });
}

void TServiceResponsable::ModifierTelephonePortableIndicatif(uint32_t ANumeroResponsable, const QString& AIndicatif)
{
    // Replaces only the prefix part of the mobile number; the rest of TelephonePortable is written
    // back as it was read. The text is stored as given, with no check of its form.
    ModifierChamp(ANumeroResponsable, [&](TypeResponsable& r) { r.TelephonePortable.Indicatif = AIndicatif; });
}

IPtr<IResultat> TServiceResponsable::ModifierTelephonePortableIndicatifTableau(const TTableauNumeros& ATableauResponsables,
                                                                               const QString& AIndicatif,
                                                                               TypeOptionOperationTableau AOption)
{
    return Tableau(ATableauResponsables, AOption,
                   [&](uint32_t n) { ModifierTelephonePortableIndicatif(n, AIndicatif); });
}

void TServiceResponsable::Supprimer(uint32_t ANumeroResponsable)
{
    TXiResponsable* responsables = FBaseXiOV->XiResponsable();
    // Here 0 is not accepted: the parent must exist before any tie or message is touched.
    TXi::VerifierReference(responsables, ANumeroResponsable, false);
    ExecuterDansTransaction(*this, true, [&] {
        // The numbers are gathered into a local list before the first tie goes, so the deletions
        // cannot disturb the list being worked through.
        const std::vector<uint32_t> liens =
            FBaseXiOV->XiRelationEleveResponsable()->NumerosArticlesDeResponsableNumero(ANumeroResponsable);
        // Without ties the tie service is not asked for at all. With some, they go before the
        // parent, so that no tie is left naming a deleted row.
        if (!liens.empty())
            (void)DonnerServiceRelationEleveResponsable(FListeProxies)
                ->SupprimerTableau(liens, TypeOptionOperationTableau::OOT_AnnulerSiErreur);
        // The letter and SMS services are optional: one that is not registered in the list gives a
        // null pointer and its step is skipped. A refusal raised by either leaves the transaction
        // by exception, which brings back the ties already deleted.
        if (IPtr<IServiceLettreEnvoyeeOV> lettres = ServiceRecense<IServiceLettreEnvoyeeOV>(FListeProxies))
            lettres->GererSuppressionCibleOuDestinataire(TypeGenreIndividuMessage::GIM_Parent, ANumeroResponsable);
        if (IPtr<IServiceSMSEnvoyeOV> sms = ServiceRecense<IServiceSMSEnvoyeOV>(FListeProxies))
            sms->GererSuppressionCibleOuDestinataire(TypeGenreIndividuMessage::GIM_Parent, ANumeroResponsable);
        // Last, once nothing handled above still refers to the parent.
        responsables->DetruireCS(ANumeroResponsable);
    });
}

IPtr<IResultat> TServiceResponsable::SupprimerTableau(const TTableauNumeros& ATableauResponsables,
                                                      TypeOptionOperationTableau AOption)
{
    // Each element goes through Supprimer, so its ties and messages are dealt with as for a single
    // deletion.
    return ExecuterOperationTableau(*this, FBaseXiOV->XiResponsable(), ATableauResponsables,
                                    TypeGenreOperationTableau::Suppression, AOption,
                                    [&](uint32_t n) { Supprimer(n); });
}

} // namespace orv
