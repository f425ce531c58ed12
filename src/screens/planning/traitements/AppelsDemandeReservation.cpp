/*
 * Turns each request operation of the screens into one guarded service call whose outcome is a
 * status. A call first zeroes the numbers it hands back, and the array calls then leave at once
 * when there is nothing to treat. The rest runs inside a closure given to StatutDemandes, where
 * the service is looked up, called and its answer judged, so that anything raised on the way
 * becomes a failure. Creations are judged by looking the new request up in the table, the other
 * operations by the result object the service returns.
 */
#include "screens/planning/traitements/AppelsDemandeReservation.h"

#include "core/serialisation/StatutResultat.h"
#include "data/acces/ServicesOV.h"
#include "domain/enums/Enumerations.h"
#include "domain/reservations/DemandeReservation.h"
#include "domain/reservations/EnumerationsDemandeReservation.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/StatutException.h"
#include "timetable/base/BaseXiOV.h"
#include "values/conteneurs/ResultatOperationTableau.h"

#include <utility>

namespace orv {

namespace {

// The service, raising when there is none: the caller's guard turns it into a failure.
IPtr<IServiceDemandeReservation> ServiceDemandes(const TAccesDemandesReservation& AAcces)
{
    // An access record with no function and a function that answers null end alike, in the
    // exception below. Testing the function first matters, because calling an empty std::function
    // would raise its own error instead of this message.
    IPtr<IServiceDemandeReservation> s = AAcces.Service ? AAcces.Service() : IPtr<IServiceDemandeReservation>();
    if (!s)
        throw Exception(MsgServiceDemandesAbsent());
    return s;
}

// What the call answers, or the failure of what it raised (the service's refusal).
template <class F>
TStatut StatutDemandes(F&& AAppel)
{
    // The first argument is the text used when a failure brings no reason of its own.
    return StatutDeAppel(MsgEchecSansRaison(), std::forward<F>(AAppel));
}

// The creation operations return nothing, so success is read from the number they wrote. If the
// service announces 8 and the table holds only 7, the creation counts as failed.
TStatut DemandeCreeeExiste(const TAccesDemandesReservation& AAcces, uint32_t ANumero)
{
    // 0 means that no number was written, since the callers zero it beforehand. A record without
    // DemandeExiste cannot confirm anything and so gives a failure too.
    if (ANumero != 0 && AAcces.DemandeExiste && AAcces.DemandeExiste(ANumero))
        return TStatut::Succes();
    return TStatut::Echec(MsgDemandeCreeeIntrouvable());
}

// An answer given only on failure: none is a success; an error gives its message.
TStatut ReponseAcceptee(IResultat* AResultat)
{
    return StatutDeResultat(AResultat, MsgEchecSansRaison());
}

// The full account of an array: it must be there and not an error; the count of its successes.
TStatut CompteAccepte(IResultat* AResultat, int32_t& ANombreSucces)
{
    // The count is set before any failure is returned, so a partly refused array still reports it:
    // two successes and one refusal give a failure with ANombreSucces at 2. An answer that is not
    // an array account counts 0.
    const IPtr<IResultatOperationTableau> t = Supports<IResultatOperationTableau>(AResultat);
    ANombreSucces = t ? t->NombreSucces() : 0;
    // This test has to come before ReponseAcceptee, which takes a missing answer as a success;
    // here it would hide that nothing was accounted for.
    if (!AResultat)
        return TStatut::Echec(MsgCompteDemandesAbsent());
    return ReponseAcceptee(AResultat);
}

// Goes with ReponseAcceptee, for calls where no answer means no failure. Calls that end in
// CompteAccepte need KCompteDemandes instead, because they refuse a missing answer.
constexpr TypeOptionOperationTableau KContinuerDemandes = TypeOptionOperationTableau::OOT_ContinuerSiErreur;

// The recipients added to or removed from the requests (AOperation, the service's array
// operation), going on past a request refused.
template <class TOperation>
TStatut ChangerDestinatairesDemandes(const TAccesDemandesReservation& AAcces, TOperation AOperation,
                                     const std::vector<uint32_t>& ATableauDemandeReservation,
                                     const std::vector<uint32_t>& ATableauCopieUtilisateur,
                                     const std::vector<uint32_t>& ATableauCopieGroupeUtilisateur,
                                     uint32_t ANumeroCopieUtilisateurConnecte)
{
    // Only the array of requests is tested; empty recipient arrays still go to the service.
    // Leaving before the guard means the service is not even looked up, so an empty array succeeds
    // where there is no service.
    if (ATableauDemandeReservation.empty())
        return TStatut::Succes();
    return StatutDemandes([&] {
        // The member pointer is applied to the raw pointer, while the temporary IPtr from
        // ServiceDemandes holds the service until the call ends. r then keeps the answer alive
        // while ReponseAcceptee reads it through a raw pointer.
        const IPtr<IResultat> r = (ServiceDemandes(AAcces).get()->*AOperation)(
            ATableauDemandeReservation, ATableauCopieUtilisateur, ATableauCopieGroupeUtilisateur,
            ANumeroCopieUtilisateurConnecte, KContinuerDemandes);
        return ReponseAcceptee(r.get());
    });
}
// The account comes back whatever happened, so that the successes can be counted.
constexpr TypeOptionOperationTableau KCompteDemandes = TypeOptionOperationTableau::OOT_ContinuerSiErreurRetourSucces;

} // namespace

QString MsgServiceDemandesAbsent()
{
    return QStringLiteral("Le service des demandes de réservation est absent.");
}

QString MsgDemandeCreeeIntrouvable()
{
    return QStringLiteral("La demande créée est introuvable.");
}

QString MsgCompteDemandesAbsent()
{
    return QStringLiteral("Le service n'a pas rendu compte des demandes traitées.");
}

QString MsgDemandeNonCreee()
{
    return QStringLiteral("La demande de réservation n'a pas été créée.");
}

QString MsgDemandeNonRetiree()
{
    return QStringLiteral("La demande de réservation créée pour ce placement n'a pas pu être retirée.");
}

// Both closures keep a pointer to the base and look up the service and the table afresh on each
// call, so building the record needs neither of them to be ready.
TAccesDemandesReservation AccesDemandesReservationDeBase(TBaseXiOV& ABase)
{
    TAccesDemandesReservation a;
    TBaseXiOV* base = &ABase;
    // Runs inside StatutDemandes when a call is made, so an error raised while reaching the
    // proxies becomes that call's failure and does not come out of this function.
    a.Service = [base] { return DonnerServiceDemandeReservation(base->ListeProxies()); };
    a.DemandeExiste = [base](uint32_t ANumero) {
        // A base without a requests table answers false, which makes a creation fail as not found.
        return base->XiDemandeReservation() && base->XiDemandeReservation()->Existe(ANumero);
    };
    return a;
}

// Read the status before ANumeroCree: when the table does not hold the announced request, the call
// fails but the number written by the service stays in place.
TStatut CreerDemandeAvecCours(const TAccesDemandesReservation& AAcces, TypeDemandeurDemandeReservation AGenreDemandeur,
                              uint32_t ANumeroDemandeur, uint32_t ANumeroCours, const TypeDomaine& ADomaineDemande,
                              uint32_t ANumeroSite, uint32_t ANumeroCalendrier, TypeGenreCalendrier APeriodeCalendrier,
                              uint32_t AEffectif, TypeEtatLorsDemande AEtatLorsDemande,
                              const std::vector<uint32_t>& ATableauSalle, const std::vector<uint32_t>& ATableauSousFamille,
                              const QString& ACommentaireDemandeur, uint32_t& ANumeroCree)
{
    // Cleared outside the closure, so that a service that raises before writing leaves 0 and not
    // the caller's old value.
    ANumeroCree = 0;
    return StatutDemandes([&] {
        ServiceDemandes(AAcces)->CreerAvecCoursExistant(AGenreDemandeur, ANumeroDemandeur, ANumeroCours, ADomaineDemande,
                                                        ANumeroSite, ANumeroCalendrier, APeriodeCalendrier, AEffectif,
                                                        AEtatLorsDemande, ATableauSalle, ATableauSousFamille,
                                                        ACommentaireDemandeur, ANumeroCree);
        // Kept inside the closure because the table lookup can raise as well.
        return DemandeCreeeExiste(AAcces, ANumeroCree);
    });
}

// Hands back two numbers but checks only the request; ANumeroCoursCree is passed on as the service
// gave it.
TStatut CreerDemandeSansCours(const TAccesDemandesReservation& AAcces, uint32_t ANumeroDemandeur, uint32_t ADureeDemande,
                              const TypeDomaine& ADomaineDemande, uint32_t APlace,
                              const std::vector<uint32_t>& ATableauRessource, uint32_t& ANumeroCoursCree,
                              uint32_t& ANumeroCree)
{
    ANumeroCoursCree = 0;
    ANumeroCree = 0;
    return StatutDemandes([&] {
        // Most of these arguments are plain integers, so a swap would compile unnoticed. After the
        // domain come subject, site, calendar, calendar kind, typology and head-count, all 0, then
        // the place. ATableauRessource is the first of three lists, and the two empty ones must
        // stay behind it.
        ServiceDemandes(AAcces)->CreerSansCourExistant(
            TypeDemandeurDemandeReservation::ddrUtilisateur, ANumeroDemandeur, ADureeDemande, ADomaineDemande, 0, 0, 0,
            TypeGenreCalendrier(0), 0, 0, APlace, TypeEtatLorsDemande(0), ATableauRessource, {}, {}, QString(),
            ANumeroCoursCree, ANumeroCree);
        return DemandeCreeeExiste(AAcces, ANumeroCree);
    });
}

TStatut ModifierEtatDemandes(const TAccesDemandesReservation& AAcces, const std::vector<uint32_t>& ATableauDemandeReservation,
                             TypeEtatDemandeReservation AEtatDemande, uint32_t ANumeroDemandeurProfesseur,
                             int32_t& ANombreSucces)
{
    // Set before the early return, so an empty array answers success with a count of 0.
    ANombreSucces = 0;
    if (ATableauDemandeReservation.empty())
        return TStatut::Succes();
    return StatutDemandes([&] {
        // The service needs somewhere to write this number; the outcome is judged from the
        // returned account alone.
        int32_t coursProbleme = 0;
        // The bare true asks the service to delete the courses, and the bare false after
        // coursProbleme leaves the operation unforced. They are told apart by position only.
        const IPtr<IResultat> r = ServiceDemandes(AAcces)->ModifierEtatDemandeTableau(
            ATableauDemandeReservation, AEtatDemande, ANumeroDemandeurProfesseur, true, coursProbleme, false,
            KCompteDemandes);
        return CompteAccepte(r.get(), ANombreSucces);
    });
}

// An empty AMotifTransfert is passed on as it stands; only an empty array of requests stops the
// call.
TStatut ModifierMotifTransfertDemandes(const TAccesDemandesReservation& AAcces,
                                       const std::vector<uint32_t>& ATableauDemandeReservation,
                                       const QString& AMotifTransfert)
{
    if (ATableauDemandeReservation.empty())
        return TStatut::Succes();
    return StatutDemandes([&] {
        const IPtr<IResultat> r = ServiceDemandes(AAcces)->ModifierMotifTransfertTableau(
            ATableauDemandeReservation, AMotifTransfert, KContinuerDemandes);
        return ReponseAcceptee(r.get());
    });
}

// Differs from the removal below only by the member pointer, so both service operations must keep
// the same parameters in the same order for the shared template to compile.
TStatut AjouterDestinatairesDemandes(const TAccesDemandesReservation& AAcces,
                                     const std::vector<uint32_t>& ATableauDemandeReservation,
                                     const std::vector<uint32_t>& ATableauCopieUtilisateur,
                                     const std::vector<uint32_t>& ATableauCopieGroupeUtilisateur,
                                     uint32_t ANumeroCopieUtilisateurConnecte)
{
    return ChangerDestinatairesDemandes(AAcces, &IServiceDemandeReservation::AjouterDestinatairesTableau,
                                        ATableauDemandeReservation, ATableauCopieUtilisateur,
                                        ATableauCopieGroupeUtilisateur, ANumeroCopieUtilisateurConnecte);
}

TStatut SupprimerDestinatairesDemandes(const TAccesDemandesReservation& AAcces,
                                       const std::vector<uint32_t>& ATableauDemandeReservation,
                                       const std::vector<uint32_t>& ATableauCopieUtilisateur,
                                       const std::vector<uint32_t>& ATableauCopieGroupeUtilisateur,
                                       uint32_t ANumeroCopieUtilisateurConnecte)
{
    return ChangerDestinatairesDemandes(AAcces, &IServiceDemandeReservation::SupprimerDestinatairesTableau,
                                        ATableauDemandeReservation, ATableauCopieUtilisateur,
                                        ATableauCopieGroupeUtilisateur, ANumeroCopieUtilisateurConnecte);
}

// Three requests of which one is refused give a failure with ANombreSucces at 2, so a caller has
// to look at both the status and the count.
TStatut CopierSallesDansCoursAssocies(const TAccesDemandesReservation& AAcces,
                                      const std::vector<uint32_t>& ATableauDemandeReservation, int32_t& ANombreSucces)
{
    ANombreSucces = 0;
    if (ATableauDemandeReservation.empty())
        return TStatut::Succes();
    return StatutDemandes([&] {
        const IPtr<IResultat> r =
            ServiceDemandes(AAcces)->CopierSallesDansCoursAssociePourTableau(ATableauDemandeReservation, KCompteDemandes);
        return CompteAccepte(r.get(), ANombreSucces);
    });
}

// Gives no count: when some requests are refused, the caller learns that the deletion failed, not
// how many went through.
TStatut SupprimerDemandes(const TAccesDemandesReservation& AAcces, const std::vector<uint32_t>& ATableauDemandeReservation,
                          bool AOnforce)
{
    if (ATableauDemandeReservation.empty())
        return TStatut::Succes();
    return StatutDemandes([&] {
        const IPtr<IResultat> r =
            ServiceDemandes(AAcces)->SupprimerTableau(ATableauDemandeReservation, AOnforce, KContinuerDemandes);
        return ReponseAcceptee(r.get());
    });
}

// Handles one request, so there is no empty case and the numbers go to the service unchecked, 0
// included. A missing answer is a success here too.
TStatut AjouterSalleDansCoursAssocie(const TAccesDemandesReservation& AAcces, uint32_t ANumeroDemandeReservation,
                                     uint32_t ANumeroSalle, const TypeDomaine& ADomaine, bool AAffectationPartielle)
{
    return StatutDemandes([&] {
        const IPtr<IResultat> r = ServiceDemandes(AAcces)->AjouterSalleDansCoursAssocie(
            ANumeroDemandeReservation, ANumeroSalle, ADomaine, AAffectationPartielle);
        return ReponseAcceptee(r.get());
    });
}

} // namespace orv
