// The booking-request service: the decisions on a request (cancelled, validated, refused) with
// the snapshot of its course, and the deletion of requests.

#include "services/reservations/ImplServiceDemandeReservation.h"

#include "domain/ressources/Ressource.h"
#include "services/base/OperationsService.h"
#include "services/reservations/Messages.h"
#include "services/reservations/internal/RefusDemandeReservation.h"

#include "business/services/ServiceCours.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/reservations/DemandeReservation.h"
#include "domain/reservations/DemandeReservationHistoriqueCours.h"
#include "domain/reservations/RelationDemandeReservationDestinataire.h"
#include "domain/reservations/RelationDemandeReservationRelationCours.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exception.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCours.h"
#include "timetable/requetes/RequetesDemandeReservation.h"
#include "timetable/tables/RelationDemandeReservationSalleInitiale.h"
#include "timetable/tables/RelationDemandeReservationSousFamille.h"

namespace orv {

using reservations::Refuser;
using reservations::RefuserTraitement;

namespace {

bool EstPlace(const TypeCours& ACours)
{
    return ACours.Etat == TypeEtatCours::Impose || ACours.Etat == TypeEtatCours::Pose;
}

bool EstDecidee(TypeEtatDemandeReservation AEtat)
{
    return AEtat != TypeEtatDemandeReservation::tdrDemandeAttente;
}

} // namespace

bool TServiceDemandeReservation::ModifierEtatDemande(uint32_t ADemande, TypeEtatDemandeReservation AEtat,
                                                     bool AOnForce, bool AAvecSupprDuCours, uint32_t AProfesseur)
{
    if (AEtat == TypeEtatDemandeReservation::tdrDemandeAttente)
        Refuser<TResultatBaseContexteIncorrect>();
    const TypeDemandeReservation q = Demande(ADemande);
    if (q.EtatDemande == AEtat)
        return false;
    if (EstDecidee(q.EtatDemande))
        RefuserTraitement();
    TRequetesDemandeReservation* requetes = FBaseXiOV->RequetesDemandeReservation();
    if (!requetes->ChangementEtatEstPossible({ADemande}, AOnForce, AEtat).empty())
        RefuserTraitement();
    const uint32_t u = FContexte->NumeroCopieUtilisateurConnecte();
    if (!AOnForce) {
        const TypeModeModificationDemande mode = AEtat == TypeEtatDemandeReservation::tdrDemandeAnnulee
                                                     ? TypeModeModificationDemande::mmd_Demandeur
                                                     : TypeModeModificationDemande::mmd_Destinataire;
        if (!requetes->EstModifiablePar(mode, {ADemande}, u, AProfesseur))
            RefuserTraitement();
    }
    bool coursProbleme = false;
    ExecuterDansTransaction(*this, true, [&] {
        const uint32_t historique = CreerHistoriqueDemande(ADemande, AEtat);
        const uint32_t cours = q.NumeroCours;
        const IPtr<IServiceCours> service = Cours();
        if (AEtat == TypeEtatDemandeReservation::tdrDemandeValidee) {
            if (!CoursExiste(cours))
                RefuserTraitement();
            // The validating user becomes the course's owner.
            service->ModifierProtection(cours, FBaseXiOV->XiCours()->Get(cours).Protection, u);
        }
        const bool supprimerCours = AEtat == TypeEtatDemandeReservation::tdrDemandeAnnulee && AAvecSupprDuCours
                                    && CoursExiste(cours)
                                    && FBaseXiOV->XiDemandeReservation()->NumerosArticlesDeCoursNumero(cours).size() == 1;
        if (supprimerCours && FBaseXiOV->XiCours()->Get(cours).Etat == TypeEtatCours::Impose)
            (void)service->DeverrouillerTableau({cours}, TypeOptionOperationTableau::OOT_AnnulerSiErreur);
        // The request lets go of its course and of the rooms added for it before the course goes,
        // so that the deletion finds no request of the course left to refuse.
        TXiRelationDemandeReservationRelationCours* liens = FBaseXiOV->XiRelationDemandeReservationRelationCours();
        for (uint32_t l : liens->NumerosArticlesDeDemandeReservationNumero(ADemande))
            liens->DetruireCS(l);
        TypeDemandeReservation d = Demande(ADemande);
        d.NumeroCours = 0;
        EcrireDemande(ADemande, d);
        if (supprimerCours) {
            // The request is cancelled even when its course stays.
            try {
                (void)service->SupprimerTableau({cours}, DomainePlein, true, TypeEnsembleEtatCours{},
                                                TypeOptionOperationTableau::OOT_AnnulerSiErreur);
            } catch (Exception& e) {
                coursProbleme = true;
                SignalerEtapeAbandonnee(servicesreservations::EtapeSuppressionCours(), e);
            }
        }
        d = Demande(ADemande);
        d.HistoriqueCours = historique;
        d.EtatDemande = AEtat;
        d.DateReponse = Now();
        if (AEtat == TypeEtatDemandeReservation::tdrDemandeValidee
            || (AEtat == TypeEtatDemandeReservation::tdrDemandeRefusee && AProfesseur == 0))
            d.TraiteePar = u;
        EcrireDemande(ADemande, d);
    });
    return coursProbleme;
}

// The course as it stands at the decision: a parent whose children differ is described by its
// first child; the resources (rooms aside) of its placed courses on the requested weeks, and on
// validation the rooms added for the request.
uint32_t TServiceDemandeReservation::CreerHistoriqueDemande(uint32_t ADemande, TypeEtatDemandeReservation AEtat)
{
    TBaseXiOV& b = *FBaseXiOV;
    if (AEtat == TypeEtatDemandeReservation::tdrDemandeAttente || !b.XiDemandeReservation()->Existe(ADemande))
        RefuserTraitement();
    const TypeDemandeReservation q = b.XiDemandeReservation()->Get(ADemande);
    if (!CoursExiste(q.NumeroCours))
        RefuserTraitement();
    TXiCours* tableCours = b.XiCours();
    TRequetesCours* requetesCours = b.RequetesCours();
    const TypeCours c = tableCours->Get(q.NumeroCours);
    const bool pere = tableCours->EstPere(q.NumeroCours);
    const std::vector<uint32_t> fils = pere ? requetesCours->ListeFils(q.NumeroCours) : std::vector<uint32_t>{};
    const TypeCours reference = fils.empty() ? c : tableCours->Get(fils.front());
    const bool pereUniforme = !pere || fils.empty();
    const uint32_t duree = pereUniforme || requetesCours->TousLesFreresOuFilsDuCoursNumeroOntLaMemeDuree(q.NumeroCours)
                               ? c.Duree
                               : reference.Duree;
    const uint32_t typologie =
        pereUniforme || requetesCours->TousLesFreresOuFilsDuCoursNumeroOntLaMemeTypologie(q.NumeroCours)
            ? c.NumeroTypologie
            : reference.NumeroTypologie;
    const uint32_t place = pereUniforme || requetesCours->TousLesFreresOuFilsDuCoursNumeroOntLaMemePlace(q.NumeroCours)
                               ? c.Place
                               : reference.Place;
    const uint32_t h = CreerHistoriqueCours(duree, c.NumeroMatiere, typologie, place);

    TXiRelationCours* relations = b.XiRelationCours();
    const std::vector<uint32_t> liees = b.XiRelationDemandeReservationRelationCours()->ListeRelationCours(ADemande);
    for (uint32_t n : pere ? fils : std::vector<uint32_t>{q.NumeroCours}) {
        if (!tableCours->Existe(n) || !EstPlace(tableCours->Get(n)))
            continue;
        for (uint32_t r : relations->NumerosArticlesDeCoursNumero(n)) {
            const TypeRelationCours rel = relations->Get(r);
            if (b.XiRessource()->GenreRessourceNumero(rel.NumeroRessource) == TypeGenreRessource::Salle)
                continue;
            if ((rel.DomaineRelation.Masquee() & q.DomaineDemande.Masquee()) != 0)
                CreerRelationReservationHistoriqueCoursRessource(h, rel.NumeroRessource, rel.DomaineRelation);
        }
        if (AEtat != TypeEtatDemandeReservation::tdrDemandeValidee)
            continue;
        for (uint32_t r : liees)
            if (relations->Existe(r) && relations->Get(r).NumeroCours == n)
                CreerRelationReservationHistoriqueCoursRessource(h, relations->Get(r).NumeroRessource,
                                                                 relations->Get(r).DomaineRelation);
    }
    return h;
}

void TServiceDemandeReservation::SupprimerDemandeReservation(uint32_t ADemande, bool AOnforce)
{
    const TypeDemandeReservation q = Demande(ADemande);
    if (!AOnforce) {
        if (!FContexte->EstAdministrateurDuProfil())
            Refuser<TResultatBaseDroitsInsuffisants>();
        if (!EstDecidee(q.EtatDemande))
            RefuserTraitement();
    }
    TBaseXiOV& b = *FBaseXiOV;
    ExecuterDansTransaction(*this, true, [&] {
        for (uint32_t l : b.XiRelationDemandeReservationSousFamille()->NumerosArticlesDeDemandeReservationNumero(ADemande))
            b.XiRelationDemandeReservationSousFamille()->DetruireCS(l);
        for (uint32_t l : b.XiRelationDemandeReservationDestinataire()->NumerosArticlesDeDemandeReservationNumero(ADemande))
            b.XiRelationDemandeReservationDestinataire()->DetruireCS(l);
        for (uint32_t l : b.XiRelationDemandeReservationSalleInitiale()->NumerosArticlesDeDemandeReservationNumero(ADemande))
            b.XiRelationDemandeReservationSalleInitiale()->DetruireCS(l);
        if (q.HistoriqueCours != 0) {
            TXi::VerifierReference(b.XiDemandeReservationHistoriqueCours(), q.HistoriqueCours, false);
            TXiRelationDemandeReservationHistoriqueCoursRessource* t = b.XiRelationDemandeReservationHistoriqueCoursRessource();
            for (uint32_t l : t->NumerosArticlesDeDemandeReservationHistoriqueCoursNumero(q.HistoriqueCours))
                t->DetruireCS(l);
        }
        for (uint32_t l : b.XiRelationDemandeReservationRelationCours()->NumerosArticlesDeDemandeReservationNumero(ADemande))
            b.XiRelationDemandeReservationRelationCours()->DetruireCS(l);
        b.XiDemandeReservation()->DetruireCS(ADemande);
        if (q.HistoriqueCours != 0)
            b.XiDemandeReservationHistoriqueCours()->DetruireCS(q.HistoriqueCours);
    });
}

} // namespace orv
