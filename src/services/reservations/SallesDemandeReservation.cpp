// The booking-request service: the rooms a request asks for, copied into its course.

#include "services/reservations/ImplServiceDemandeReservation.h"

#include "services/base/OperationsService.h"
#include "services/reservations/internal/RefusDemandeReservation.h"

#include "business/services/ServiceCours.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/reservations/DemandeReservation.h"
#include "domain/reservations/RelationDemandeReservationRelationCours.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCours.h"
#include "timetable/requetes/RequetesDemandeReservation.h"

#include <utility>

namespace orv {

using reservations::RefuserTraitement;

namespace {

// The relations of a course with a resource and their weeks, in order.
std::vector<std::pair<uint32_t, uint64_t>> RelationsAvec(TXiRelationCours* ARelations, uint32_t ACours,
                                                         uint32_t ARessource)
{
    // Pairs each relation's number with its week mask, so comparing two such lists shows a
    // relation added, removed or given other weeks.
    std::vector<std::pair<uint32_t, uint64_t>> r;
    for (uint32_t n : ARelations->NumerosArticlesDeCoursEtRessource(ACours, ARessource))
        r.emplace_back(n, ARelations->Get(n).DomaineRelation.Masquee());
    return r;
}

} // namespace

// Each course of the request's family changes in a transaction of its own; a refusal ends the
// call, the courses already treated staying changed. Answers the last link made to the request.
uint32_t TServiceDemandeReservation::CopierSallesDansCours(uint32_t ADemande, const std::vector<uint32_t>& ASalles,
                                                           const TypeDomaine& ADomaine, bool APartielle)
{
    TBaseXiOV& b = *FBaseXiOV;
    const TypeDemandeReservation q = Demande(ADemande);
    // The empty test must come first: the first room is read further down with front(), which
    // needs at least one element. A request that is no longer pending, or whose course is gone, is
    // refused in the same way.
    if (ASalles.empty() || q.EtatDemande != TypeEtatDemandeReservation::tdrDemandeAttente || !CoursExiste(q.NumeroCours))
        RefuserTraitement();
    // A father course stands for its sons, which are treated one by one; another course is treated
    // alone.
    const std::vector<uint32_t> cours =
        b.XiCours()->EstPere(q.NumeroCours) ? b.RequetesCours()->ListeFils(q.NumeroCours) : std::vector<uint32_t>{q.NumeroCours};
    const TypeDomaine semaines = b.RequetesDemandeReservation()->GetDomaineAffectationSalle(ADomaine, ADemande);
    // Refused before a transaction is opened, so nothing has changed yet.
    if (semaines.EstVide())
        RefuserTraitement();

    TXiRelationCours* relations = b.XiRelationCours();
    TXiRelationDemandeReservationRelationCours* liens = b.XiRelationDemandeReservationRelationCours();
    const IPtr<IServiceCours> service = Cours();
    const uint32_t premiereSalle = ASalles.front();
    uint32_t dernierLien = 0;
    for (uint32_t c : cours) {
        // A course sharing no potential week with the request is passed over, not refused. If that
        // happens to each of them, the answer is 0.
        if ((b.XiCours()->Get(c).DomainePotentiel.Masquee() & semaines.Masquee()) == 0)
            continue;
        ExecuterDansTransaction(*this, true, [&] {
            // Taken before the replacement, as the witness that it changed something.
            const auto avant = RelationsAvec(relations, c, premiereSalle);
            TTableauNumeros dest;
            (void)service->RemplacerRessourcesPourTableau({c}, dest, 0, ASalles, semaines, APartielle,
                                                          TypeOptionOperationTableau::OOT_ContinuerSiErreurRetourSucces);
            // The service's own result is dropped, so success is judged on the data. If the first
            // room's relations have the same numbers and weeks as before, say relation 12 still on
            // weeks 2 and 3, the copy did nothing and is refused.
            if (dest.empty() || RelationsAvec(relations, c, premiereSalle) == avant)
                RefuserTraitement();
            // Searched on the course the service put in dest, which need not be c. The first
            // relation without a request gets the link and the loop stops there, so a treated
            // course gains one link at most.
            for (uint32_t r : relations->NumerosArticlesDeCoursEtRessource(dest.front(), premiereSalle)) {
                if (!liens->ListeDemandeReservation(r).empty())
                    continue;
                TypeRelationDemandeReservationRelationCours lien;
                liens->InitialiserArticle(lien);
                lien.NumeroDemandeReservation = ADemande;
                lien.NumeroRelationCours = r;
                dernierLien = liens->CreerCS(lien);
                break;
            }
        });
    }
    return dernierLien;
}

} // namespace orv
