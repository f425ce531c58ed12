/*
 * Answers questions about room reservation requests: their rooms, places, durations, the weeks
 * still without a room, who sees them, who may change them and whether their state may change.
 * Most answers fork on the request's state: a pending request is read from its live course and
 * that course's children, a closed one from its history record. Coverage is worked out from the
 * course relations tied to a request, and the room status and the lists by room build on it. The
 * class holds pointers to tables and other query objects and keeps no result between calls. Number
 * lists usually pass through a set, so they come back ascending and without duplicates, which some
 * binary searches here rely on.
 */
#include "timetable/requetes/RequetesDemandeReservation.h"

#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/reservations/DemandeReservation.h"
#include "domain/reservations/DemandeReservationHistoriqueCours.h"
#include "domain/reservations/RelationDemandeReservationDestinataire.h"
#include "domain/reservations/RelationDemandeReservationRelationCours.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "domain/temps/JourOV.h"
#include "timetable/parametres/RequetesParametresTemps.h"
#include "timetable/requetes/RequetesAdministreUtilisateur.h"
#include "timetable/requetes/RequetesCours.h"
#include "timetable/tables/RelationDemandeReservationSalleInitiale.h"

#include <algorithm>
#include <set>

namespace orv {

namespace {

using G = TypeGenreAffectationSalle;

// Weeks are bits, so a union is a bitwise OR; the mask drops bits outside the valid weeks. For
// example 0011 and 0110 give 0111.
TypeDomaine UnionSemainesDemande(const TypeDomaine& A, const TypeDomaine& B)
{
    return TypeDomaine((A.FValeur | B.FValeur) & TypeDomaine::Masque);
}

// Weeks of A that are not in B. For example 0111 without 0010 gives 0101. The result is empty when
// B covers A.
TypeDomaine SemainesDemandeSauf(const TypeDomaine& A, const TypeDomaine& B)
{
    return TypeDomaine(A.FValeur & ~B.FValeur & TypeDomaine::Masque);
}

// True when the two domains share at least one week; an empty domain meets nothing, not even
// another empty one.
bool SemainesDemandeSeRencontrent(const TypeDomaine& A, const TypeDomaine& B)
{
    return !(A & B).EstVide();
}

// The set has already sorted the numbers and dropped repeats, so the vector can be searched with
// std::binary_search, as ListeDemandePourLaSalleEtLeCours does.
std::vector<uint32_t> NumerosDemandeTries(std::set<uint32_t>&& ANumeros)
{
    return std::vector<uint32_t>(ANumeros.begin(), ANumeros.end());
}

// Lets a set order resources with their weeks. Entries for which Comparer returns 0 count as the
// same one, so the second is dropped.
struct OrdreRessourceExDomaineDemande
{
    bool operator()(const TypeRessourceExDomaine& A, const TypeRessourceExDomaine& B) const
    {
        return TypeRessourceExDomaine::Comparer(A, B) < 0;
    }
};
using EnsembleRessourceExDomaineDemande = std::set<TypeRessourceExDomaine, OrdreRessourceExDomaineDemande>;

// The fork used by most readers below: true means the live course is the source, false means the
// history record is.
bool DemandeEstEnAttente(const TypeDemandeReservation& ADemande)
{
    return ADemande.EtatDemande == TypeEtatDemandeReservation::tdrDemandeAttente;
}

} // namespace

// Reduces the status of several requests to one. The values are first turned into flags, so
// neither their order nor repeats matter, then the flags are tested from strongest to weakest.
// Grey and covered give covered; an empty list gives Aucune.
TypeGenreAffectationSalle CombinerGenresAffectationSalle(const std::vector<TypeGenreAffectationSalle>& AGenres)
{
    bool gris = false;
    bool couverte = false;
    bool sansSalle = false;
    bool nonCouverte = false;
    for (G g : AGenres) {
        switch (g) {
        case G::AffectationSalle_Aucune: break;
        case G::AffectationSalle_Grise: gris = true; break;
        case G::AffectationSalle_Couverte: couverte = true; break;
        case G::AffectationSalle_AucuneSalle: sansSalle = true; break;
        case G::AffectationSalle_NonCouverte: nonCouverte = true; break;
        }
    }
    // One covered request next to one without any room is a partial coverage of the whole, so the
    // mix gives NonCouverte even though no single request had that status.
    if (nonCouverte || (couverte && sansSalle))
        return G::AffectationSalle_NonCouverte;
    if (couverte)
        return G::AffectationSalle_Couverte;
    if (sansSalle)
        return G::AffectationSalle_AucuneSalle;
    return gris ? G::AffectationSalle_Grise : G::AffectationSalle_Aucune;
}

// Stores the pointers as they are, so the tables and query objects must outlive this one.
// ARequetesAdministreUtilisateur may be null, since its users test for it; the other pointers are
// used without a test.
TRequetesDemandeReservation::TRequetesDemandeReservation(TXiRessource* AXiRessource,
    TXiDemandeReservation* AXiDemandeReservation,
    TXiRelationDemandeReservationSalleInitiale* AXiRelationDemandeReservationSalleInitiale,
    TXiRelationDemandeReservationDestinataire* AXiDemandeReservationDestinataire,
    TXiDemandeReservationHistoriqueCours* AXiDemandeReservationHistoriqueCours,
    TXiRelationDemandeReservationHistoriqueCoursRessource* AXiRelationDemandeReservationHistoriqueCoursRessource,
    TXiRelationDemandeReservationRelationCours* AXiRelationDemandeReservationRelationCours,
    TXiCopieUtilisateur* AXiCopieUtilisateur,
    TXiCours* AXiCours,
    TXiRelationCours* AXiRelationCours,
    TParametresTemps* AParametresTemps,
    TRequetesAdministreUtilisateur* ARequetesAdministreUtilisateur,
    TRequetesParametresTemps* ARequetesParametresTemps,
    TRequetesCours* ARequetesCours)
    : FXiRessource(AXiRessource),
      FXiDemandeReservation(AXiDemandeReservation),
      FXiRelationDemandeReservationSalleInitiale(AXiRelationDemandeReservationSalleInitiale),
      FXiDemandeReservationDestinataire(AXiDemandeReservationDestinataire),
      FXiDemandeReservationHistoriqueCours(AXiDemandeReservationHistoriqueCours),
      FXiRelationDemandeReservationHistoriqueCoursRessource(AXiRelationDemandeReservationHistoriqueCoursRessource),
      FXiRelationDemandeReservationRelationCours(AXiRelationDemandeReservationRelationCours),
      FXiCopieUtilisateur(AXiCopieUtilisateur),
      FXiCours(AXiCours),
      FXiRelationCours(AXiRelationCours),
      FParametresTemps(AParametresTemps),
      FRequetesAdministreUtilisateur(ARequetesAdministreUtilisateur),
      FRequetesParametresTemps(ARequetesParametresTemps),
      FRequetesCours(ARequetesCours)
{
}

// The cast gives null both when no object was supplied and when it does not implement the
// interface. Callers must test the result.
IRequetesAdministreUtilisateur* TRequetesDemandeReservation::Utilisateurs() const
{
    return dynamic_cast<IRequetesAdministreUtilisateur*>(FRequetesAdministreUtilisateur);
}

// Without a user query object each recipient is taken to exist. Answering false instead would make
// ListeDemandeReservation treat the recipients as gone and show their requests to everybody.
bool TRequetesDemandeReservation::AdministreExiste(const TypeAdministre& AAdministre) const
{
    IRequetesAdministreUtilisateur* u = Utilisateurs();
    return !u || u->AdministreExisteDansTableUtilisateur(AAdministre);
}

// ---- rooms and history

std::vector<uint32_t> TRequetesDemandeReservation::ListeSalleInitiale(uint32_t ANumeroDemandeReservation) const
{
    // The set keeps a room once even if several rows of the request name it.
    std::set<uint32_t> salles;
    for (uint32_t s : FXiRelationDemandeReservationSalleInitiale->NumerosArticlesDeDemandeReservationNumero(
             ANumeroDemandeReservation))
        salles.insert(FXiRelationDemandeReservationSalleInitiale->Get(s).NumeroRessource);
    return NumerosDemandeTries(std::move(salles));
}

TypeRessourceExDynArray TRequetesDemandeReservation::ListeSalleExInitiale(uint32_t ANumeroDemandeReservation) const
{
    TypeRessourceExDynArray r;
    for (uint32_t salle : ListeSalleInitiale(ANumeroDemandeReservation))
        r.push_back(FXiRessource->GetRessourceEx(salle));
    // The numbers arrive in ascending order, but this list follows the resources' own order, so it
    // has to be sorted again.
    std::sort(r.begin(), r.end(), [](const TypeRessourceEx& A, const TypeRessourceEx& B) {
        return TypeRessourceEx::Inferieur(A, B);
    });
    return r;
}

// Fills two parallel arrays: the state at index i belongs to the room at index i. They are neither
// sorted nor freed of duplicates, because changing one alone would break the pairing. Both are
// cleared first, so earlier content is lost.
void TRequetesDemandeReservation::ListeSalleInitialExAvecEtat(uint32_t ANumeroDemandeReservation,
                                                              TypeRessourceExDynArray& AListeRessource,
                                                              std::vector<TypeEtatRessourceDemande>& AListeEtatRessource) const
{
    AListeRessource.clear();
    AListeEtatRessource.clear();
    for (uint32_t s : FXiRelationDemandeReservationSalleInitiale->NumerosArticlesDeDemandeReservationNumero(
             ANumeroDemandeReservation)) {
        const TypeRelationDemandeReservationSalleInitiale salle = FXiRelationDemandeReservationSalleInitiale->Get(s);
        AListeRessource.push_back(FXiRessource->GetRessourceEx(salle.NumeroRessource));
        AListeEtatRessource.push_back(salle.EtatRessourceDemande);
    }
}

// The source depends on the state: the live course relations while the request is pending, the
// history rows once it is validated. Other states give an empty list, as do number 0 and an
// unknown request.
std::vector<uint32_t> TRequetesDemandeReservation::ListeSallesAffectees(uint32_t ANumeroDemandeReservation) const
{
    TypeDemandeReservation d;
    if (ANumeroDemandeReservation == 0 || !FXiDemandeReservation->TryGet(ANumeroDemandeReservation, d))
        return {};
    std::set<uint32_t> salles;
    switch (d.EtatDemande) {
    case TypeEtatDemandeReservation::tdrDemandeAttente:
        for (uint32_t relation : FXiRelationDemandeReservationRelationCours->ListeRelationCours(ANumeroDemandeReservation))
            salles.insert(FXiRelationCours->Get(relation).NumeroRessource);
        break;
    case TypeEtatDemandeReservation::tdrDemandeValidee:
        // History rows can hold resources of several genres, so rooms are asked for explicitly.
        for (uint32_t h : ListeRelationHistoriqueRessource(ANumeroDemandeReservation,
                                                           TypeListeGenreRessource{TypeGenreRessource::Salle}))
            salles.insert(FXiRelationDemandeReservationHistoriqueCoursRessource->Get(h).NumeroRessource);
        break;
    default:
        break;
    }
    return NumerosDemandeTries(std::move(salles));
}

// Returns the numbers of the history rows, not of the resources; callers read each row again for
// its resource or its weeks. A request with no history record, marked by 0, gives an empty list.
std::vector<uint32_t>
TRequetesDemandeReservation::ListeRelationHistoriqueRessource(uint32_t ANumeroDemandeReservation,
                                                              const TypeListeGenreRessource& AListeGenreRessource) const
{
    TypeDemandeReservation d;
    if (ANumeroDemandeReservation == 0 || !FXiDemandeReservation->TryGet(ANumeroDemandeReservation, d) ||
        d.HistoriqueCours == 0)
        return {};
    std::vector<uint32_t> r;
    for (uint32_t h : FXiRelationDemandeReservationHistoriqueCoursRessource
                          ->NumerosArticlesDeDemandeReservationHistoriqueCoursNumero(d.HistoriqueCours)) {
        const uint32_t ressource = FXiRelationDemandeReservationHistoriqueCoursRessource->Get(h).NumeroRessource;
        // The genre is not read from the history row but looked up from the resource it names.
        if (FXiRessource->ArticleNumeroEstDeGenre(ressource, AListeGenreRessource))
            r.push_back(h);
    }
    std::sort(r.begin(), r.end());
    return r;
}

// Keeps the order of the history rows, ascending by row number, and gives one entry per row, so a
// resource named by two rows appears twice.
TypeRessourceExDynArray
TRequetesDemandeReservation::ListeHistoriqueRessourceEx(uint32_t ANumeroDemandeReservation,
                                                        const TypeListeGenreRessource& AListeGenreRessource) const
{
    TypeRessourceExDynArray r;
    for (uint32_t h : ListeRelationHistoriqueRessource(ANumeroDemandeReservation, AListeGenreRessource))
        r.push_back(FXiRessource->GetRessourceEx(FXiRelationDemandeReservationHistoriqueCoursRessource->Get(h).NumeroRessource));
    return r;
}

// Lists the resources of the relations tied to the request, whatever its state, each with the
// weeks in which the relation really applies.
TypeRessourceExDomaineDynArray
TRequetesDemandeReservation::ListeSalleExAffecteesAvecDomaine(uint32_t ANumeroDemandeReservation) const
{
    EnsembleRessourceExDomaineDemande r;
    for (uint32_t relation : FXiRelationDemandeReservationRelationCours->ListeRelationCours(ANumeroDemandeReservation)) {
        const TypeRelationCours rc = FXiRelationCours->Get(relation);
        // The relation's weeks are cut to the useful weeks of its own course. For example weeks 1
        // to 4 on a course useful in weeks 3 to 6 leave weeks 3 and 4.
        r.insert(TypeRessourceExDomaine{FXiRessource->GetRessourceEx(rc.NumeroRessource),
                                        rc.DomaineRelation & FXiCours->GetDomaineUtileDuCours(rc.NumeroCours)});
    }
    return TypeRessourceExDomaineDynArray(r.begin(), r.end());
}

// The history counterpart of ListeSalleExAffecteesAvecDomaine. The weeks come as recorded in the
// history row, with no cut by the present course, which may have changed since.
TypeRessourceExDomaineDynArray TRequetesDemandeReservation::ListeHistoriqueRessourceExDomaine(
    uint32_t ANumeroDemandeReservation, const TypeListeGenreRessource& AListeGenreRessource) const
{
    EnsembleRessourceExDomaineDemande r;
    for (uint32_t h : ListeRelationHistoriqueRessource(ANumeroDemandeReservation, AListeGenreRessource)) {
        const TypeRelationDemandeReservationHistoriqueCoursRessource rh =
            FXiRelationDemandeReservationHistoriqueCoursRessource->Get(h);
        r.insert(TypeRessourceExDomaine{FXiRessource->GetRessourceEx(rh.NumeroRessource), rh.DomaineRessource});
    }
    return TypeRessourceExDomaineDynArray(r.begin(), r.end());
}

TypeRessourceExDynArray TRequetesDemandeReservation::ListeRessources(uint32_t ANumeroDemandeReservation,
                                                                     const TypeListeGenreRessource& AListeGenreRessource) const
{
    TypeDemandeReservation d;
    if (ANumeroDemandeReservation == 0 || !FXiDemandeReservation->TryGet(ANumeroDemandeReservation, d))
        return {};
    if (!DemandeEstEnAttente(d))
        return ListeHistoriqueRessourceEx(ANumeroDemandeReservation, AListeGenreRessource);
    // The full domain means no filter by week: resources of the live course are wanted whichever
    // weeks they attend.
    return FRequetesCours->ListeRessourcesExDeCoursNumero(d.NumeroCours, DomainePlein, AListeGenreRessource);
}

// ---- the course of a request

std::vector<uint32_t> TRequetesDemandeReservation::GetPlace(uint32_t ANumeroDemandeReservation) const
{
    // Unlike the readers that use TryGet, this one reads the request directly, so the caller must
    // pass the number of an existing request.
    const TypeDemandeReservation d = FXiDemandeReservation->Get(ANumeroDemandeReservation);
    std::set<uint32_t> places;
    if (!DemandeEstEnAttente(d)) {
        // A closed request has at most one place, the recorded one; without a history record the
        // list stays empty.
        if (d.HistoriqueCours != 0)
            places.insert(FXiDemandeReservationHistoriqueCours->Get(d.HistoriqueCours).Place);
    } else {
        const TypeCours c = FXiCours->Get(d.NumeroCours);
        // A parent course is not represented by its own place: the places of its children are
        // collected, and children sharing a place add it once.
        if (c.ParenteCours != TypeParenteCours::CoursPere)
            places.insert(c.Place);
        else
            for (uint32_t fils : FRequetesCours->ListeFils(d.NumeroCours))
                places.insert(FXiCours->Get(fils).Place);
    }
    return NumerosDemandeTries(std::move(places));
}

// Gives one duration or 0 when there is no single answer: no history record, or a parent whose
// children differ. Children lasting 2 and 3 give 0, while with equal durations the parent's own
// value is returned.
uint32_t TRequetesDemandeReservation::GetDuree(uint32_t ANumeroDemandeReservation) const
{
    const TypeDemandeReservation d = FXiDemandeReservation->Get(ANumeroDemandeReservation);
    if (!DemandeEstEnAttente(d))
        return d.HistoriqueCours != 0 ? FXiDemandeReservationHistoriqueCours->Get(d.HistoriqueCours).DureeDemande : 0;
    const TypeCours c = FXiCours->Get(d.NumeroCours);
    if (c.ParenteCours != TypeParenteCours::CoursPere ||
        FRequetesCours->TousLesFreresOuFilsDuCoursNumeroOntLaMemeDuree(d.NumeroCours))
        return c.Duree;
    return 0;
}

// Keeps place, duration and weeks together, one entry per child of a parent course. Nothing is
// merged: two children at the same place give two entries here but one number in GetPlace.
TPlaceEtDureeDynArray TRequetesDemandeReservation::GetPlaceEtDuree(uint32_t ANumeroDemandeReservation) const
{
    const TypeDemandeReservation d = FXiDemandeReservation->Get(ANumeroDemandeReservation);
    TPlaceEtDureeDynArray r;
    if (!DemandeEstEnAttente(d)) {
        if (d.HistoriqueCours != 0) {
            const TypeDemandeReservationHistoriqueCours h = FXiDemandeReservationHistoriqueCours->Get(d.HistoriqueCours);
            // Place and duration come from the history record, but the weeks come from the request
            // itself. The live branches below take the potential weeks of the course instead.
            r.push_back(TypePlaceEtDuree{h.Place, h.DureeDemande, d.DomaineDemande});
        }
        return r;
    }
    const TypeCours c = FXiCours->Get(d.NumeroCours);
    if (c.ParenteCours != TypeParenteCours::CoursPere) {
        r.push_back(TypePlaceEtDuree{c.Place, c.Duree, c.DomainePotentiel});
        return r;
    }
    for (uint32_t fils : FRequetesCours->ListeFils(d.NumeroCours)) {
        const TypeCours f = FXiCours->Get(fils);
        r.push_back(TypePlaceEtDuree{f.Place, f.Duree, f.DomainePotentiel});
    }
    return r;
}

// Returns one typology when the course and its relatives agree, otherwise those of the children
// without duplicates. Number 0, an unknown request or a closed one without history gives an empty
// list.
std::vector<uint32_t> TRequetesDemandeReservation::GetListeTypologie(uint32_t ANumeroDemandeReservation) const
{
    TypeDemandeReservation d;
    if (ANumeroDemandeReservation == 0 || !FXiDemandeReservation->TryGet(ANumeroDemandeReservation, d))
        return {};
    std::set<uint32_t> r;
    if (!DemandeEstEnAttente(d)) {
        if (d.HistoriqueCours != 0)
            r.insert(FXiDemandeReservationHistoriqueCours->Get(d.HistoriqueCours).NumeroTypologie);
    } else if (FRequetesCours->TousLesFreresOuFilsDuCoursNumeroOntLaMemeTypologie(d.NumeroCours)) {
        r.insert(FXiCours->Get(d.NumeroCours).NumeroTypologie);
    } else {
        for (uint32_t fils : FRequetesCours->ListeFils(d.NumeroCours))
            r.insert(FXiCours->Get(fils).NumeroTypologie);
    }
    return NumerosDemandeTries(std::move(r));
}

// The single-value form of GetListeTypologie. It returns 0 where that list would be empty and also
// where the children differ, so 0 alone does not tell these cases apart.
uint32_t TRequetesDemandeReservation::GetNumeroTypologie(uint32_t ANumeroDemandeReservation) const
{
    TypeDemandeReservation d;
    if (ANumeroDemandeReservation == 0 || !FXiDemandeReservation->TryGet(ANumeroDemandeReservation, d))
        return 0;
    if (!DemandeEstEnAttente(d))
        return d.HistoriqueCours != 0 ? FXiDemandeReservationHistoriqueCours->Get(d.HistoriqueCours).NumeroTypologie : 0;
    return FRequetesCours->TousLesFreresOuFilsDuCoursNumeroOntLaMemeTypologie(d.NumeroCours)
               ? FXiCours->Get(d.NumeroCours).NumeroTypologie
               : 0;
}

uint32_t TRequetesDemandeReservation::GetNumeroMatiere(uint32_t ANumeroDemandeReservation) const
{
    TypeDemandeReservation d;
    if (ANumeroDemandeReservation == 0 || !FXiDemandeReservation->TryGet(ANumeroDemandeReservation, d))
        return 0;
    if (!DemandeEstEnAttente(d))
        return d.HistoriqueCours != 0 ? FXiDemandeReservationHistoriqueCours->Get(d.HistoriqueCours).NumeroMatiere : 0;
    // The subject is read from the request's own course even when that is a parent; no child is
    // consulted, unlike for places and typologies.
    return FXiCours->Get(d.NumeroCours).NumeroMatiere;
}

// ---- coverage

TypeDomaine TRequetesDemandeReservation::DomaineCouvertureDeRelations(const std::vector<uint32_t>& ARelations) const
{
    // Starts from no week and adds relation after relation. Each one is first cut to the useful
    // weeks of its own course, since the relations may belong to different courses. For example
    // weeks 2 and 3 from one relation and 5 from another give 2, 3 and 5; an empty list gives an
    // empty domain.
    TypeDomaine r;
    for (uint32_t relation : ARelations) {
        const TypeRelationCours rc = FXiRelationCours->Get(relation);
        r = UnionSemainesDemande(r, rc.DomaineRelation & FXiCours->GetDomaineUtileDuCours(rc.NumeroCours));
    }
    return r;
}

TypeDomaine TRequetesDemandeReservation::DomaineCouverture(uint32_t ANumeroDemande) const
{
    return DomaineCouvertureDeRelations(FXiRelationDemandeReservationRelationCours->ListeRelationCours(ANumeroDemande));
}

// Weeks that need a room and have none: the requested weeks, cut to the useful weeks of the
// course, minus those covered. For example weeks 1 to 4 requested, 2 to 6 useful and 3 covered
// leave 2 and 4.
TypeDomaine TRequetesDemandeReservation::DomaineNonCouverture(uint32_t ANumeroDemande) const
{
    const TypeDemandeReservation d = FXiDemandeReservation->Get(ANumeroDemande);
    // Without a course there is no week to cover. The empty result is the same as for a fully
    // covered request, so callers cannot tell the two apart from it.
    if (d.NumeroCours == 0)
        return TypeDomaine();
    return SemainesDemandeSauf(d.DomaineDemande & FXiCours->GetDomaineUtileDuCours(d.NumeroCours),
                              DomaineCouverture(ANumeroDemande));
}

TypeDomaine TRequetesDemandeReservation::GetDomaineAffectationSalle(const TypeDomaine& ADomaineTraitement,
                                                                    uint32_t ANumeroDemande) const
{
    // Locked weeks are removed before keeping the uncovered ones. For example treating weeks 1 to
    // 5 with 1 and 2 locked, and 2, 4 and 6 uncovered, leaves week 4.
    return SemainesDemandeSauf(ADomaineTraitement, FParametresTemps->DomaineVerrouillage()) &
           DomaineNonCouverture(ANumeroDemande);
}

// Finds a status for each request and merges them with CombinerGenresAffectationSalle. An empty
// list of requests therefore gives Aucune.
TypeGenreAffectationSalle TRequetesDemandeReservation::GetGenreAffectationSalle(
    bool APourUtilisateur, const std::vector<uint32_t>& ADemandes) const
{
    std::vector<TypeGenreAffectationSalle> genres;
    genres.reserve(ADemandes.size());
    // The connected user's copy is looked up once for the whole list. When the answer is not for a
    // user, the 0 is never used, because the test in the loop stops at APourUtilisateur.
    const uint32_t copie = APourUtilisateur ? FXiCopieUtilisateur->GetCopieUtilisateurDUtilisateurConnecte() : 0;
    for (uint32_t demande : ADemandes) {
        // A request this user may not change as a recipient is grey, whatever its coverage. That
        // check also demands a pending state, so closed requests are grey too. Beside a request
        // with a stronger status, grey disappears in the merge.
        if (APourUtilisateur && !DemandeModifiableParDestinataire(demande, copie)) {
            genres.push_back(G::AffectationSalle_Grise);
            continue;
        }
        // The uncovered weeks are tested first: a request with no week to cover counts as covered,
        // though its covered domain may be empty as well. After that, no covered week means no
        // room, and anything else is partial.
        if (DomaineNonCouverture(demande).EstVide())
            genres.push_back(G::AffectationSalle_Couverte);
        else if (DomaineCouverture(demande).EstVide())
            genres.push_back(G::AffectationSalle_AucuneSalle);
        else
            genres.push_back(G::AffectationSalle_NonCouverte);
    }
    return CombinerGenresAffectationSalle(genres);
}

// Goes from the relation to the requests tied to it and judges them together, since one relation
// can serve several requests.
TypeGenreAffectationSalle
TRequetesDemandeReservation::GetGenreAffectationSalleDeRelationCours(bool APourUtilisateur,
                                                                     uint32_t ANumeroRelationCours) const
{
    return GetGenreAffectationSalle(APourUtilisateur,
                                    FXiRelationDemandeReservationRelationCours->ListeDemandeReservation(ANumeroRelationCours));
}

// ---- rooms and courses

bool TRequetesDemandeReservation::UneDesSalleEstDansLesDemandesDuCours(const std::vector<uint32_t>& ARessources,
                                                                       uint32_t ANumeroCours,
                                                                       const TypeDomaine& ADomaineTraitement) const
{
    std::vector<uint32_t> demandes;
    // Also fills the list of requests, including those made on the parent when the course is a
    // child.
    if (!EstLieAUneDemandeDeReservation(ANumeroCours, demandes))
        return false;
    for (uint32_t demande : demandes) {
        const std::vector<uint32_t> salles = ListeSalleInitiale(demande);
        const bool rencontre = std::any_of(salles.begin(), salles.end(), [&](uint32_t s) {
            // ARessources must be sorted in ascending order, or the binary search can miss a room.
            return std::binary_search(ARessources.begin(), ARessources.end(), s);
        });
        // The room test comes first, so the uncovered weeks, which need several table reads, are
        // computed just for requests that name one of the rooms.
        if (rencontre && SemainesDemandeSeRencontrent(DomaineNonCouverture(demande), ADomaineTraitement))
            return true;
    }
    return false;
}

// Starts from the requests that name this room and returns the courses, with their weeks, that
// still wait for a room and do not have this one yet.
TypeNumerosEtDomaines TRequetesDemandeReservation::CoursDesDemandesPourLaSalle(uint32_t ANumeroSalle,
                                                                                     const TypeDomaine& ADomaine) const
{
    TAssociationCardinalDomaine r;
    for (uint32_t s : FXiRelationDemandeReservationSalleInitiale->NumerosArticlesDeRessourceNumero(ANumeroSalle)) {
        const uint32_t demande = FXiRelationDemandeReservationSalleInitiale->Get(s).NumeroDemandeReservation;
        const TypeDemandeReservation d = FXiDemandeReservation->Get(demande);
        // Closed requests and those outside the asked weeks are dropped before their course is
        // read, since a closed request is not served from its live course.
        if (!DemandeEstEnAttente(d) || !SemainesDemandeSeRencontrent(d.DomaineDemande, ADomaine))
            continue;
        const TypeCours cours = FXiCours->Get(d.NumeroCours);
        // Computed once per request and used for the parent and for each child.
        const TypeDomaine couvertes = DomaineCouverture(demande);
        // Keeps the weeks that are requested, asked for and held by the course, but not yet
        // covered. For example weeks 1 to 6 requested, 3 to 8 asked, 1 to 5 held and 4 covered
        // leave 3 and 5. The course is skipped if no week remains or if it already has this room
        // in those weeks.
        const auto retenir = [&](uint32_t ACours, const TypeDomaine& ASemainesCours) {
            const TypeDomaine w = SemainesDemandeSauf(d.DomaineDemande & ADomaine & ASemainesCours, couvertes);
            if (!w.EstVide() &&
                !FRequetesCours->ExisteRessourceDeCoursNumero(ACours, w, TypeListeGenreRessource{TypeGenreRessource::Salle},
                                                             ANumeroSalle))
                r.AjouterDomaine(ACours, w);
        };
        // The course of the request is examined first, then its children if it is a parent. Each
        // is judged on its own weeks, so a parent and its children can both be in the result.
        retenir(d.NumeroCours, cours.DomaineCours);
        if (cours.ParenteCours == TypeParenteCours::CoursPere)
            for (uint32_t fils : FRequetesCours->ListeFils(d.NumeroCours))
                retenir(fils, FXiCours->Get(fils).DomaineCours);
    }
    return r.GetListe();
}

TypeNumerosEtDomaines TRequetesDemandeReservation::ListeCoursLieAUneDemandePourLaSalle(uint32_t ANumeroSalle,
                                                                                       const TypeDomaine& ADomaine) const
{
    return CoursDesDemandesPourLaSalle(ANumeroSalle, ADomaine);
}

// Filters the list for the room by the presence of the teacher in each course within ADomaine. A
// kept entry holds the weeks found for the room; they are not narrowed to those of the teacher.
TypeNumerosEtDomaines TRequetesDemandeReservation::ListeCoursLieAUneDemandePourLaSalleEtProfesseur(
    uint32_t ANumeroSalle, uint32_t ANumeroProfesseur, const TypeDomaine& ADomaine) const
{
    TypeNumerosEtDomaines r;
    for (const TypeNumeroEtDomaine& e : ListeCoursLieAUneDemandePourLaSalle(ANumeroSalle, ADomaine))
        if (FRequetesCours->ExisteRessourceDeCoursNumero(
                e.Numero, ADomaine, TypeListeGenreRessource{TypeGenreRessource::Professeur}, ANumeroProfesseur))
            r.push_back(e);
    return r;
}

std::vector<uint32_t> TRequetesDemandeReservation::ListeDemandePourLaSalleEtLeCours(uint32_t ANumeroSalle,
                                                                                    uint32_t ANumeroCours,
                                                                                    const TypeDomaine& ADomaine) const
{
    // The two flags include the parent's requests and limit the weeks to the course's potential
    // ones. The result is sorted, as the binary search in the loop needs.
    const std::vector<uint32_t> duCours = ListeDemandeDeReservationParCours(ANumeroCours, ADomaine, true, true);
    std::set<uint32_t> r;
    for (uint32_t s : FXiRelationDemandeReservationSalleInitiale->NumerosArticlesDeRessourceNumero(ANumeroSalle)) {
        const uint32_t demande = FXiRelationDemandeReservationSalleInitiale->Get(s).NumeroDemandeReservation;
        const TypeDemandeReservation d = FXiDemandeReservation->Get(demande);
        // A request must be pending, meet the asked weeks, belong to the course and leave at least
        // one asked week uncovered. With weeks 1 and 2 asked, a request covering both is dropped
        // and one covering week 1 alone is kept.
        if (DemandeEstEnAttente(d) && SemainesDemandeSeRencontrent(d.DomaineDemande, ADomaine) &&
            std::binary_search(duCours.begin(), duCours.end(), demande) &&
            !SemainesDemandeSauf(ADomaine, DomaineCouverture(demande)).EstVide())
            r.insert(demande);
    }
    return NumerosDemandeTries(std::move(r));
}

// ---- visibility and lists

TDateTime TRequetesDemandeReservation::DerniereDateALaPlace(const TypeDemandeReservation& ADemande,
                                                            uint32_t APlace) const
{
    // Combines the weekday of the place with the last requested week, counted from the first date
    // of the timetable. For a request on weeks 3, 5 and 8 this is the day of the place in week 8.
    return TJourOV::DateDuJourOVEtDeLaSemaineNumero(FRequetesParametresTemps->PlaceDansLaGrilleEnJourOV(APlace),
                                                    int32_t(ADemande.DomaineDemande.DerniereSemaine()),
                                                    FParametresTemps->PremiereDate());
}

// Scans all requests and keeps those whose last date at one of their places falls strictly before
// the bound. A request without any place, such as a closed one with no history record, is never
// listed.
std::vector<uint32_t> TRequetesDemandeReservation::ListeDemandeReservationParDate(
    TDateTime ADateBorneSuperieure, const TypeEnsembleEtatDemandeReservation& AEtats, const TypeDomaine& ADomaine) const
{
    std::set<uint32_t> r;
    for (TypeIter<TypeDemandeReservation> it = FXiDemandeReservation->Articles(); it.Avancer();) {
        const uint32_t demande = it.FSearch.FNumero;
        // Refers to the row held by the iterator, so it is used within this turn of the loop and
        // not kept.
        const TypeDemandeReservation& d = it.FArticle->Contenu;
        if (!AEtats.Contient(d.EtatDemande) || !SemainesDemandeSeRencontrent(d.DomaineDemande, ADomaine))
            continue;
        // One place before the bound is enough, so the search stops there. State and weeks were
        // tested first because reading the places costs further table reads.
        for (uint32_t place : GetPlace(demande))
            if (DerniereDateALaPlace(d, place).Valeur() < ADateBorneSuperieure.Valeur()) {
                r.insert(demande);
                break;
            }
    }
    return NumerosDemandeTries(std::move(r));
}

// Gathers the requests visible to one or more recipients, then filters by state, weeks, extract
// flag and date. A request visible to several of them is returned once.
std::vector<uint32_t> TRequetesDemandeReservation::ListeDemandeReservationParDestinataire(
    const TypeTableauAdministre& ADestinataires, TDateTime ADateBorneSuperieure, const TypeDomaine& ADomaine,
    const TypeEnsembleEtatDemandeReservation& AEtats, bool AEstExtrait) const
{
    // No state can match, so the scan of all requests made for each recipient is avoided.
    if (AEtats.EstVide())
        return {};
    std::set<uint32_t> r;
    for (const TypeAdministre& destinataire : ADestinataires)
        for (uint32_t demande : ListeDemandeReservation(destinataire)) {
            const TypeDemandeReservation d = FXiDemandeReservation->Get(demande);
            if (!AEtats.Contient(d.EtatDemande) || !SemainesDemandeSeRencontrent(d.DomaineDemande, ADomaine) ||
                d.EstExtrait != AEstExtrait)
                continue;
            // A bound of 0 lifts the date limit here. The request still needs at least one place,
            // because the test sits inside the loop over places.
            for (uint32_t place : GetPlace(demande))
                if (ADateBorneSuperieure.Valeur() == 0 ||
                    DerniereDateALaPlace(d, place).Valeur() < ADateBorneSuperieure.Valeur()) {
                    r.insert(demande);
                    break;
                }
        }
    return NumerosDemandeTries(std::move(r));
}

// For one user, joins what is addressed to that user and to the user's group. In the mode showing
// all requests, AAdministre is ignored and the bound goes straight to the search by date.
std::vector<uint32_t> TRequetesDemandeReservation::ListeDemandesReservationParDestinataireEtParDate(
    TDateTime ADateBorneSuperieure, TypeAffichageDestinataireDemandeReservation AAffDest,
    const TypeEnsembleEtatDemandeReservation& AEtats, const TypeAdministre& AAdministre) const
{
    if (AAffDest == TypeAffichageDestinataireDemandeReservation::add_Toutes)
        return ListeDemandeReservationParDate(ADateBorneSuperieure, AEtats, DomainePlein);
    // NumeroAdministre is used as the number of a user copy, so AAdministre must denote a user,
    // not a group.
    const TypeCopieUtilisateur copie = FXiCopieUtilisateur->Get(AAdministre.NumeroAdministre);
    const TypeTableauAdministre destinataires{AAdministre, TypeAdministre{TypeGenreAdministre::Grp, copie.NoCopieGroupe}};
    std::set<uint32_t> r;
    // The search by recipient selects one value of the extract flag at a time, so it runs for both
    // and the results are merged.
    for (bool extrait : {true, false})
        for (uint32_t demande :
             ListeDemandeReservationParDestinataire(destinataires, ADateBorneSuperieure, DomainePlein, AEtats, extrait))
            r.insert(demande);
    return NumerosDemandeTries(std::move(r));
}


// Lists the requests this recipient can see: those with no recipient, those naming it, and those
// whose recipients have all ceased to exist. For a request sent to user 4 and group 7, user 5 sees
// it once neither of the two exists.
std::vector<uint32_t> TRequetesDemandeReservation::ListeDemandeReservation(const TypeAdministre& AAdministre) const
{
    std::vector<uint32_t> r;
    const TypeEnsembleGenreAdministre tousGenres{TypeGenreAdministre::Grp, TypeGenreAdministre::User};
    for (TypeIter<TypeDemandeReservation> it = FXiDemandeReservation->Articles(); it.Avancer();) {
        const uint32_t demande = it.FSearch.FNumero;
        const TypeTableauAdministre destinataires =
            FXiDemandeReservationDestinataire->ListeDestinataire(demande, tousGenres);
        bool visible = destinataires.empty();
        // Matches the recipient exactly. A user's group is not considered here, so callers wanting
        // it pass the group as a second recipient.
        if (!visible)
            visible = std::any_of(destinataires.begin(), destinataires.end(), [&](const TypeAdministre& d) {
                return ComparerAdministre(d, AAdministre) == 0;
            });
        // The last resort, tried when the two cheaper tests fail: a request left without any
        // existing recipient stays visible rather than being lost to everyone.
        if (!visible)
            visible = std::none_of(destinataires.begin(), destinataires.end(),
                                   [&](const TypeAdministre& d) { return AdministreExiste(d); });
        if (visible)
            r.push_back(demande);
    }
    std::sort(r.begin(), r.end());
    return r;
}

// Finds the requests made on a course and, if wanted, on its parent, provided some week remains
// after the filters. For example weeks 1 to 4 requested, 3 to 6 asked and potential weeks 4 and 5
// leave week 4.
std::vector<uint32_t> TRequetesDemandeReservation::ListeDemandeDeReservationParCours(uint32_t ANumeroCours,
                                                                                     const TypeDomaine& ADomaine,
                                                                                     bool AEtenduAuPere,
                                                                                     bool AFiltrePresenceDansLeCours) const
{
    const TypeCours cours = FXiCours->Get(ANumeroCours);
    std::set<uint32_t> r;
    const auto examiner = [&](uint32_t ACours) {
        for (uint32_t demande : FXiDemandeReservation->NumerosArticlesDeCoursNumero(ACours)) {
            TypeDomaine w = FXiDemandeReservation->Get(demande).DomaineDemande & ADomaine;
            // The potential weeks are those of the course passed in, even while the parent's
            // requests are examined: what counts is whether the request concerns this child.
            if (AFiltrePresenceDansLeCours)
                w = w & cours.DomainePotentiel;
            if (!w.EstVide())
                r.insert(demande);
        }
    };
    examiner(ANumeroCours);
    // A child course can be concerned by a request made on its parent. The reverse does not hold:
    // asking for a parent does not collect its children's requests.
    if (AEtenduAuPere && cours.ParenteCours == TypeParenteCours::CoursFils) {
        const uint32_t pere = FRequetesCours->NumeroPere(ANumeroCours);
        // Skips a missing parent, marked by 0, and avoids examining the same course twice.
        if (pere != 0 && pere != ANumeroCours)
            examiner(pere);
    }
    return NumerosDemandeTries(std::move(r));
}

// True as soon as one course has a request in any week, the parent's requests included. An empty
// list gives false.
bool TRequetesDemandeReservation::EstLieAUneDemandeDeReservation(const std::vector<uint32_t>& ACours) const
{
    return std::any_of(ACours.begin(), ACours.end(), [&](uint32_t c) {
        return !ListeDemandeDeReservationParCours(c, DomainePlein, true, true).empty();
    });
}

// Same test for one course, also handing back the requests found. The output list is replaced in
// each case, and is empty when the answer is false.
bool TRequetesDemandeReservation::EstLieAUneDemandeDeReservation(uint32_t ANumeroCours,
                                                                 std::vector<uint32_t>& AListeNumeroDemande) const
{
    AListeNumeroDemande = ListeDemandeDeReservationParCours(ANumeroCours, DomainePlein, true, true);
    return !AListeNumeroDemande.empty();
}

// ---- rights

bool TRequetesDemandeReservation::DemandeModifiableParDemandeur(uint32_t ANumeroDemande,
                                                                uint32_t ANumeroCopieUtilisateur,
                                                                uint32_t ANumeroProfesseur) const
{
    TypeDemandeReservation d;
    if (ANumeroDemande == 0 || !FXiDemandeReservation->TryGet(ANumeroDemande, d))
        return false;
    // The requester's genre decides which identity is compared, because user copies and teachers
    // are numbered separately. A request by teacher 12 is not matched by user copy 12. A 0 stands
    // for no identity and never matches.
    if (d.GenreDemandeur == TypeDemandeurDemandeReservation::ddrUtilisateur)
        return ANumeroCopieUtilisateur != 0 && d.NumeroDemandeur == ANumeroCopieUtilisateur;
    return ANumeroProfesseur != 0 && d.NumeroDemandeur == ANumeroProfesseur;
}

// Grants the right on a pending request to a server profile administrator, to a user named as
// recipient and to members of a recipient group, tested in that order. In another state nobody has
// it through this method, administrators included.
bool TRequetesDemandeReservation::DemandeModifiableParDestinataire(uint32_t ANumeroDemande,
                                                                   uint32_t ANumeroCopieUtilisateur) const
{
    TypeDemandeReservation d;
    if (ANumeroDemande == 0 || !FXiDemandeReservation->TryGet(ANumeroDemande, d) ||
        d.EtatDemande != TypeEtatDemandeReservation::tdrDemandeAttente)
        return false;
    const TypeCopieUtilisateur copie = FXiCopieUtilisateur->Get(ANumeroCopieUtilisateur);
    // The administrator status is asked for the original user, not for the copy. Without a user
    // query object this step is skipped and the recipient rows alone decide.
    if (IRequetesAdministreUtilisateur* u = Utilisateurs())
        if (u->LUtilisateurEstAdministrateurDuProfilServeur(copie.NoOriginal))
            return true;
    if (FXiDemandeReservationDestinataire->NumeroRelationDestinataires(
            ANumeroDemande, TypeAdministre{TypeGenreAdministre::User, ANumeroCopieUtilisateur}) != 0)
        return true;
    // Group 0 means no group; testing it first keeps a user without a group from being looked up
    // as a group recipient.
    return copie.NoCopieGroupe != 0 &&
           FXiDemandeReservationDestinataire->NumeroRelationDestinataires(
               ANumeroDemande, TypeAdministre{TypeGenreAdministre::Grp, copie.NoCopieGroupe}) != 0;
}

// One changeable request is enough, so true does not mean that the whole list may be changed;
// FiltreEstModifiablePar gives the exact ones. An empty list gives false, and any mode other than
// the requester's is treated as the recipient's.
bool TRequetesDemandeReservation::EstModifiablePar(TypeModeModificationDemande AMode,
                                                   const std::vector<uint32_t>& ADemandes,
                                                   uint32_t ANumeroCopieUtilisateur, uint32_t ANumeroProfesseur) const
{
    return std::any_of(ADemandes.begin(), ADemandes.end(), [&](uint32_t demande) {
        return AMode == TypeModeModificationDemande::mmd_Demandeur
                   ? DemandeModifiableParDemandeur(demande, ANumeroCopieUtilisateur, ANumeroProfesseur)
                   : DemandeModifiableParDestinataire(demande, ANumeroCopieUtilisateur);
    });
}

// Keeps the requests made by this user that are in one of the given states. Numbers that are 0 or
// unknown are dropped silently.
std::vector<uint32_t>
TRequetesDemandeReservation::FiltreDemandeModifiable(const std::vector<uint32_t>& ADemandes,
                                                     uint32_t ANumeroCopieUtilisateur,
                                                     const TypeEnsembleEtatDemandeReservation& AEtats) const
{
    std::set<uint32_t> r;
    for (uint32_t demande : ADemandes) {
        TypeDemandeReservation d;
        // TryGet must come before the state test, since it fills the record being tested. The
        // teacher number is passed as 0, so requests made by teachers are never kept here.
        if (demande != 0 && FXiDemandeReservation->TryGet(demande, d) && AEtats.Contient(d.EtatDemande) &&
            DemandeModifiableParDemandeur(demande, ANumeroCopieUtilisateur, 0))
            r.insert(demande);
    }
    return NumerosDemandeTries(std::move(r));
}

// Uses the recipient's rights, which demand a pending state, so closed requests are always
// filtered out without a separate list of states.
std::vector<uint32_t> TRequetesDemandeReservation::FiltreEstModifiablePar(const std::vector<uint32_t>& ADemandes,
                                                                          uint32_t ANumeroCopieUtilisateur) const
{
    std::set<uint32_t> r;
    for (uint32_t demande : ADemandes)
        if (DemandeModifiableParDestinataire(demande, ANumeroCopieUtilisateur))
            r.insert(demande);
    return NumerosDemandeTries(std::move(r));
}

// Judges just the requests this user made: a request in a wanted state but made by somebody else,
// or by a teacher, does not count.
bool TRequetesDemandeReservation::IlYAAuMoinsUnEtatAppartenantA(const std::vector<uint32_t>& ADemandes,
                                                                 uint32_t ANumeroCopieUtilisateur,
                                                                 const TypeEnsembleEtatDemandeReservation& AEtats) const
{
    return !FiltreDemandeModifiable(ADemandes, ANumeroCopieUtilisateur, AEtats).empty();
}

// True when a pending request has at least one room recorded with it. It does not check whether
// that room is free.
bool TRequetesDemandeReservation::IlExisteAuMoinsSalleAffectable(const std::vector<uint32_t>& ADemandes) const
{
    return std::any_of(ADemandes.begin(), ADemandes.end(), [&](uint32_t demande) {
        TypeDemandeReservation d;
        return demande != 0 && FXiDemandeReservation->TryGet(demande, d) && DemandeEstEnAttente(d) &&
               !FXiRelationDemandeReservationSalleInitiale->NumerosArticlesDeDemandeReservationNumero(demande).empty();
    });
}

// ---- state changes

TypeResultatChangementEtatDemandes TRequetesDemandeReservation::ChangementEtatEstPossible(
    const std::vector<uint32_t>& ADemandes, bool AForcer, TypeEtatDemandeReservation ANouvelEtat) const
{
    using R = TypeResultatChangementEtatDemande;
    // Collects one entry per obstacle, so an empty list means the change is possible. The entries
    // do not say which request they come from; a caller needing that must ask for one request at a
    // time.
    TypeResultatChangementEtatDemandes r;
    for (uint32_t demande : ADemandes) {
        const TypeDemandeReservation d = FXiDemandeReservation->Get(demande);
        const bool sallesDonnees = !FXiRelationDemandeReservationRelationCours->ListeRelationCours(demande).empty();
        // Cancelling is held up when rooms have already been given, unless forced. AForcer has no
        // effect on the validation checks below.
        if (ANouvelEtat == TypeEtatDemandeReservation::tdrDemandeAnnulee && !AForcer && sallesDonnees)
            r.push_back(R::ece_ErreurAnnulation_SallePresenteReponse);
        // The remaining checks concern validation; other target states have no further condition.
        if (ANouvelEtat != TypeEtatDemandeReservation::tdrDemandeValidee)
            continue;
        TypeCours cours;
        // If the course is missing, the placement checks are skipped, but the check for rooms at
        // the end still applies.
        if (d.NumeroCours != 0 && FXiCours->TryGet(d.NumeroCours, cours)) {
            if (cours.ParenteCours != TypeParenteCours::CoursPere) {
                if (cours.Place == FParametresTemps->NONPLACE())
                    r.push_back(R::ece_ErreurValidation_CoursNonPlacer);
            } else {
                // For a parent the children are judged instead, and by their state rather than by
                // their place. Each unplaced child adds its own entry, so the same error can
                // appear several times.
                for (uint32_t fils : FRequetesCours->ListeFils(d.NumeroCours)) {
                    TypeCours f;
                    if (!FXiCours->TryGet(fils, f))
                        continue;
                    const bool nonPlace = f.Etat == TypeEtatCours::EnEchec || f.Etat == TypeEtatCours::APoser ||
                                          f.Etat == TypeEtatCours::NonPlacable;
                    // An unplaced child matters if its potential weeks meet the requested ones. A
                    // child limited to weeks 9 and 10 does not block a request for weeks 1 to 4.
                    if (nonPlace && SemainesDemandeSeRencontrent(f.DomainePotentiel, d.DomaineDemande))
                        r.push_back(R::ece_ErreurValidation_CoursNonPlacer);
                }
            }
        }
        // Added on top of any placement error: an unplaced simple course without a room gives two
        // entries.
        if (!sallesDonnees)
            r.push_back(R::ece_ErreurValidation_AucuneSalle);
    }
    return r;
}

} // namespace orv
