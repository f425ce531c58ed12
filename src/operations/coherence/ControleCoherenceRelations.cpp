// The resource relations of a course: a course holds weeks of some resource or goes, a resource
// is booked once (a room group as many times as its rooms), a parent's relations sum up its
// children's, a relation stays within the course's weeks, a course never holds a class and one
// of its parts, or two linked parts, in the same weeks, and a placed course finds its resources
// free of other courses at its place.

#include "business/services/EnveloppesCours.h"
#include "business/services/Messages.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "operations/coherence/ControleCoherence.h"
#include "operations/coherence/VerificationCoherence.h"
#include "platform/rtl/RefusCumules.h"
#include "solver/placement/PlacementCours.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCours.h"
#include "timetable/requetes/RequetesRessources.h"

#include <algorithm>
#include <exception>
#include <map>

namespace orv {

using coherence::Moins;
using coherence::Union;

namespace {

// The relations of a course, in the order of the index (by kind, then resource), cut into runs
// of one resource; only the resources held more than once.
std::vector<std::vector<uint32_t>> RelationsRepetees(TXiRelationCours* ARelations, const std::vector<uint32_t>& AListe)
{
    // Resources 5, 5, 7, 9, 9, 9 in the list give the runs {5, 5}, {7} and {9, 9, 9}, and the lone
    // 7 is then dropped. Only neighbours are compared, so a list not grouped by resource would
    // split one resource over several runs.
    std::vector<std::vector<uint32_t>> r;
    uint32_t precedente = 0;
    for (uint32_t n : AListe) {
        const uint32_t ressource = ARelations->Get(n).NumeroRessource;
        // The test on an empty result opens the first run whatever its resource number, even 0,
        // the value precedente starts with; without it back() would be called on an empty vector.
        if (r.empty() || ressource != precedente)
            r.push_back({});
        r.back().push_back(n);
        precedente = ressource;
    }
    std::erase_if(r, [](const std::vector<uint32_t>& AListeRessource) { return AListeRessource.size() < 2; });
    return r;
}

// The first repair the service refused stays in the run, with its reason, for the command that
// started the repair to tell; each refusal goes to the journal.
void NoterRefus(TParcoursCoherence& AParcours, const TStatut& AStatut)
{
    GarderPremierRefus(AParcours.Refus, AStatut);
}

// A parent's relations made again from its children's.
void ReconstruireRelationsDuPere(TBaseXiOV& ABase, TParcoursCoherence& AParcours, uint32_t APere)
{
    // The status reads as true on success. A refusal is logged and kept, and the caller goes on
    // with its check.
    const TStatut s = MAJRelationsCoursPourPereViaService(ABase, APere);
    if (s)
        return;
    qCWarning(LogCoherence) << "relations du cours père" << APere << "non reconstruites :" << s.Message();
    NoterRefus(AParcours, s);
}

} // namespace

// True only when the service accepted the change. In a walk that only reports, it returns false
// before touching anything, so callers may call it straight after noting a cause, and may chain a
// second repair on its result.
bool TControleCoherence::ModifierRelation(uint32_t ARelation, const TypeDomaine& ADomaine)
{
    if (!E.Reparer)
        return false;
    const TStatut s = ModifierRelationCoursViaService(B, ARelation, ADomaine);
    if (s)
        return true;
    qCWarning(LogCoherence) << "relation de cours" << ARelation << "non modifiée :" << s.Message();
    NoterRefus(E, s);
    return false;
}

// Same contract as ModifierRelation: true means the relation is gone, false means no repair was
// asked for or the service refused. AAussiLesFils goes to the service as it stands.
bool TControleCoherence::SupprimerRelation(uint32_t ARelation, bool AAussiLesFils)
{
    if (!E.Reparer)
        return false;
    const TStatut s = SupprimerRelationCoursViaService(B, ARelation, AAussiLesFils);
    if (s)
        return true;
    qCWarning(LogCoherence) << "relation de cours" << ARelation << "non supprimée :" << s.Message();
    NoterRefus(E, s);
    return false;
}

void TControleCoherence::ReconstruireRelationsPere(uint32_t AFils)
{
    // A parent number of 0 means the course has none, and nothing is rebuilt.
    const uint32_t pere = B.RequetesCours()->NumeroPere(AFils);
    if (E.Reparer && pere != 0)
        ReconstruireRelationsDuPere(B, E, pere);
}

// It does not test E.Reparer itself: the caller must, because the state is written and the
// deletion asked for at once.
bool TControleCoherence::SupprimerCours(uint32_t ANumero)
{
    TypeCours c = B.XiCours()->Get(ANumero);
    // An imposed course is not deleted by the service: it is placed like any other first.
    if (c.Etat == TypeEtatCours::Impose) {
        c.Etat = TypeEtatCours::Pose;
        EcrireCours(ANumero, c);
    }
    // The object has to live until the method returns, so that it covers the service call below.
    coherence::TSansCompactage sansCompactage;
    int32_t echecs = 0;
    const TStatut s = SupprimerTableauViaService(B, {ANumero}, DomainePlein, TypeEnsembleEtatCours(), echecs);
    // Both tests are needed: the status can be a success while the count of failures says the
    // course was not deleted.
    if (s && echecs == 0)
        return true;
    qCWarning(LogCoherence) << "cours" << ANumero << "sans ressource non supprimé :" << s.Message();
    // A successful status with a failure count carries no reason, so a general failure message is
    // kept in its place; otherwise the service's own status is kept.
    NoterRefus(E, s ? TStatut::Echec(services::MsgEchecServiceSansRaison()) : s);
    return false;
}

// Checks the whole family of the course, its parent and the parent's children, and returns true
// when the course asked about no longer exists, so that the caller can stop working on it.
bool TControleCoherence::CoursSansRessource(uint32_t ANumero)
{
    TXiCours* cours = B.XiCours();
    const TypeCours c = cours->Get(ANumero);
    // The head is the parent for a child and the course itself otherwise. If a child's parent
    // number is 0, the family is reduced to that child alone.
    const uint32_t tete = c.ParenteCours == TypeParenteCours::CoursFils ? B.RequetesCours()->NumeroPere(ANumero) : ANumero;
    std::vector<uint32_t> famille{tete != 0 ? tete : ANumero};
    if (tete != 0) {
        const std::vector<uint32_t> fils = B.RequetesCours()->ListeFils(tete);
        famille.insert(famille.end(), fils.begin(), fils.end());
    }
    bool supprime = false;
    for (uint32_t n : famille) {
        TypeCours k;
        // A member may have gone with one deleted earlier in this loop, hence TryGet. A course
        // that still has potential weeks is left alone, even with no resource.
        if (!cours->TryGet(n, k) || !k.DomainePotentiel.EstVide())
            continue;
        TypeDomaine semaines;
        // Only the weeks inside DomainePlein count, so a course whose relations are all empty is
        // treated like a course with no relation.
        for (uint32_t r : B.XiRelationCours()->NumerosArticlesDeCoursNumero(n))
            semaines = Union(semaines, B.XiRelationCours()->Get(r).DomaineRelation & DomainePlein);
        if (!semaines.EstVide())
            continue;
        CauseCours(n, TypeCauseReparation::CoursSansRessource);
        if (E.Reparer && SupprimerCours(n) && n == ANumero)
            supprime = true;
    }
    // The second test covers a course that disappeared with another member of its family, without
    // its own deletion in the loop.
    return supprime || !cours->Existe(ANumero);
}

// Returns true as soon as a resource is held more than once, even where a room group allows it and
// nothing is changed; the caller takes it as a signal to read the list again. ARelations must be
// in index order for the runs to be complete.
bool TControleCoherence::RelationsEnDouble(uint32_t ANumero, const std::vector<uint32_t>& ARelations)
{
    using C = TypeCauseReparation;
    TXiRelationCours* relations = B.XiRelationCours();
    const std::vector<std::vector<uint32_t>> repetees = RelationsRepetees(relations, ARelations);
    if (repetees.empty())
        return false;
    const bool pere = B.XiCours()->Get(ANumero).ParenteCours == TypeParenteCours::CoursPere;
    for (const std::vector<uint32_t>& liste : repetees) {
        const uint32_t ressource = relations->Get(liste.front()).NumeroRessource;
        TypeRessource r;
        const bool trouvee = B.XiRessource()->TryGet(ressource, r);
        // A room with NombreSalles 3 may be held three times: index 0 is the reference, 1 and 2
        // are further rooms, and index 3 onwards is too many. A count of 0, an unknown resource or
        // any other kind allows one.
        const size_t permis = trouvee && r.Genre == TypeGenreRessource::Salle ? std::max<uint32_t>(r.NombreSalles, 1) : 1;
        uint32_t reference = liste.front();
        for (size_t i = 1; i < liste.size(); ++i) {
            // Repairs made earlier in the loop may have deleted either relation, while the list
            // keeps its number.
            if (!relations->Existe(reference) || !relations->Existe(liste[i]))
                continue;
            const TypeDomaine semainesReference = relations->Get(reference).DomaineRelation;
            const TypeDomaine semaines = relations->Get(liste[i]).DomaineRelation;
            if (i < permis) {
                // A further room of the group: its weeks stay within the reference's.
                const TypeDomaine dehors = Moins(semaines, semainesReference);
                if (dehors.EstVide())
                    continue;
                CauseCours(ANumero, C::RelationCoursInvalide);
                // A parent's relations are only reported here; RelationsDuPere then compares them
                // with the children's.
                if (pere || !E.Reparer)
                    continue;
                // With reference weeks {1, 2, 3} and a further room in {3, 4}, the reference
                // becomes {1, 2, 3, 4} and the further room keeps {3}, so five room-weeks stay
                // five. The reference is widened first: if that is refused, the further room is
                // left as it was and no week is lost.
                if (ModifierRelation(reference, Union(semainesReference, dehors))) {
                    const TypeDomaine restant = semaines & semainesReference;
                    if (restant.EstVide())
                        SupprimerRelation(liste[i], true);
                    else
                        ModifierRelation(liste[i], restant);
                }
                continue;
            }
            // One relation too many: it takes the reference's weeks and the reference goes.
            CauseCours(ANumero, C::DoublonRelationCours);
            // The weeks are merged before the reference is deleted, so a refused merge loses
            // nothing. With relations 10, 11, 12 and one allowed, 11 takes the weeks of 10, which
            // goes, then 12 takes those of 11. The reference must move on to the survivor, or the
            // next turn would look at a deleted relation.
            if (E.Reparer && ModifierRelation(liste[i], Union(semaines, semainesReference)) &&
                SupprimerRelation(reference, true))
                reference = liste[i];
        }
    }
    return true;
}

// Expects for each resource of the children one parent relation with exactly the union of their
// weeks. Children holding a resource in {1, 2} and {2, 5} call for {1, 2, 5} on the parent.
void TControleCoherence::RelationsDuPere(uint32_t APere)
{
    TXiRelationCours* relations = B.XiRelationCours();
    std::map<uint32_t, TypeDomaine> unions;
    for (uint32_t f : B.RequetesCours()->ListeFils(APere))
        for (uint32_t r : relations->NumerosArticlesDeCoursNumero(f)) {
            const TypeRelationCours k = relations->Get(r);
            unions[k.NumeroRessource] = Union(unions[k.NumeroRessource], k.DomaineRelation);
        }
    // Named fields, not a structured binding: the lambda below reads the weeks, and clang 14
    // cannot capture a binding.
    for (const auto& paire : unions) {
        const uint32_t ressource = paire.first;
        const TypeDomaine& semaines = paire.second;
        const std::vector<uint32_t> duPere = relations->NumerosArticlesDeCoursEtRessource(APere, ressource);
        // One exact match among the parent's relations with this resource is enough; a wider or
        // narrower one is reported.
        if (std::any_of(duPere.begin(), duPere.end(),
                        [&](uint32_t r) { return relations->Get(r).DomaineRelation == semaines; }))
            continue;
        CauseCours(APere, TypeCauseReparation::RelationCoursInvalide);
        if (!E.Reparer)
            continue;
        // With no relation to correct, all the parent's relations are rebuilt from the children.
        // The parent's relations are looked up again for each resource, so the next turns see
        // those a rebuild has added.
        if (duPere.empty())
            ReconstruireRelationsDuPere(B, E, APere);
        else
            ModifierRelation(duPere.front(), semaines);
    }
}

void TControleCoherence::RelationsDansLesSemaines(uint32_t ANumero, const std::vector<uint32_t>& ARelations)
{
    TXiRelationCours* relations = B.XiRelationCours();
    const TypeCours c = B.XiCours()->Get(ANumero);
    const bool fils = c.ParenteCours == TypeParenteCours::CoursFils;
    TypeDomaine potentiel = c.DomainePotentiel;
    TypeCours pere;
    // A movable child is held to its parent's potential weeks rather than its own, which serve
    // only if the parent cannot be read.
    if (fils && c.CoursMobile && B.XiCours()->TryGet(B.RequetesCours()->NumeroPere(ANumero), pere))
        potentiel = pere.DomainePotentiel;
    const TypeCauseReparation cause =
        fils ? TypeCauseReparation::DomaineRelationFilsInvalide : TypeCauseReparation::DomaineRelationInvalide;
    bool dehors = false;
    TypeDomaine semaines;
    for (uint32_t r : ARelations) {
        const TypeDomaine d = relations->Get(r).DomaineRelation;
        semaines = Union(semaines, d);
        const TypeDomaine dedans = d & potentiel;
        // With potential weeks 1 to 10, a relation in 9 to 12 is cut to 9 and 10, and one in 11
        // and 12 is deleted, as is one with no week. For a course that is not movable, a relation
        // sharing no week with DomaineCours is deleted too, even if it lies within the potential.
        if (dedans.EstVide() || (!c.CoursMobile && (d & c.DomaineCours).EstVide())) {
            dehors = true;
            CauseCours(ANumero, cause);
            SupprimerRelation(r, false);
        } else if (!(dedans == d)) {
            dehors = true;
            CauseCours(ANumero, cause);
            ModifierRelation(r, dedans);
        }
        // Unless the walk is to go on after a finding, the first relation out of the weeks ends
        // the check of this course.
        if (dehors && !E.Continuer)
            break;
    }
    if (fils && ((!dehors && !semaines.EstVide()) || semaines.EstVide()))
        ReconstruireRelationsPere(ANumero);
}

void TControleCoherence::RelationsCours(uint32_t ANumero)
{
    std::vector<uint32_t> liste = B.XiRelationCours()->NumerosArticlesDeCoursNumero(ANumero);
    if (liste.empty())
        return;
    // A repair of repeated relations changes the list.
    if (RelationsEnDouble(ANumero, liste) && E.Reparer)
        liste = B.XiRelationCours()->NumerosArticlesDeCoursNumero(ANumero);
    // A parent is judged against its children, any other course against its own weeks. This comes
    // after the repeated relations, so that the weeks are checked on the merged relations.
    if (B.XiCours()->Get(ANumero).ParenteCours == TypeParenteCours::CoursPere)
        RelationsDuPere(ANumero);
    else
        RelationsDansLesSemaines(ANumero, liste);
}

// The list may hold the resource itself, so callers skip that entry.
const std::vector<uint32_t>& TControleCoherence::PartiesDe(uint32_t ARessource)
{
    // Resource relations do not change while courses are checked: each resource's parts are
    // looked up once per walk.
    auto it = FParties.find(ARessource);
    if (it == FParties.end())
        it = FParties.emplace(ARessource, B.RequetesRessources()->ListePartiesDeRessourceNumero(ARessource, false)).first;
    return it->second;
}

// Parents are left out, since their relations only sum up their children's. The overlaps inside
// the course are dealt with first, so that the search for collisions reads the weeks left to each
// relation.
bool TControleCoherence::ControlerSuperposition(uint32_t ANumero)
{
    TXiRelationCours* relations = B.XiRelationCours();
    TypeCours c;
    if (!B.XiCours()->TryGet(ANumero, c) || c.ParenteCours == TypeParenteCours::CoursPere)
        return false;
    const std::vector<uint32_t> liste = relations->NumerosArticlesDeCoursNumero(ANumero);
    bool trouvee = liste.size() >= 2 && PartiesSuperposees(ANumero, liste);
    // The child's weeks may just have been cut, so the parent's sums have to be made again.
    if (trouvee && c.ParenteCours == TypeParenteCours::CoursFils)
        ReconstruireRelationsPere(ANumero);
    // The list dates from before the repairs above; EnCollision skips the relations that are gone
    // and reads the weeks of the others from the tables.
    if (EnCollision(ANumero, c, liste)) {
        trouvee = true;
        CauseCours(ANumero, TypeCauseReparation::Superposition);
        Deplacer(ANumero, c);
    }
    return trouvee;
}

bool TControleCoherence::PartiesSuperposees(uint32_t ANumero, const std::vector<uint32_t>& ARelations)
{
    TXiRelationCours* relations = B.XiRelationCours();
    std::map<uint32_t, std::vector<uint32_t>> parRessource;
    for (uint32_t r : ARelations)
        parRessource[relations->Get(r).NumeroRessource].push_back(r);
    bool trouvee = false;
    // The relations of the course with the parts of a class it holds, or with the parts linked
    // to a part it holds, must leave the weeks of that class or part.
    for (uint32_t r : ARelations) {
        if (!relations->Existe(r))
            continue;
        // The relation is read at its own turn, so weeks cut earlier in the loop count. If two
        // linked parts share week 4, the first one met keeps it and the second loses it; at the
        // second's turn nothing is shared any more.
        const TypeRelationCours k = relations->Get(r);
        if (k.Genre != TypeGenreRessource::Classe && k.Genre != TypeGenreRessource::TD &&
            k.Genre != TypeGenreRessource::Option)
            continue;
        if (!B.XiRessource()->Existe(k.NumeroRessource))
            continue;
        for (uint32_t partie : PartiesDe(k.NumeroRessource)) {
            // Only parts the course itself holds matter, and each may have several relations,
            // hence a list per resource.
            const auto autres = parRessource.find(partie);
            if (partie == k.NumeroRessource || autres == parRessource.end())
                continue;
            for (uint32_t rp : autres->second) {
                if (!relations->Existe(rp))
                    continue;
                const TypeDomaine semaines = relations->Get(rp).DomaineRelation;
                const TypeDomaine communes = semaines & k.DomaineRelation;
                if (communes.EstVide())
                    continue;
                trouvee = true;
                CauseCours(ANumero, TypeCauseReparation::Superposition);
                // The part gives way: with the class in weeks 1 to 10 and the part in 8 to 12, the
                // part keeps 11 and 12 and the class is unchanged.
                ModifierRelation(rp, Moins(semaines, communes));
            }
        }
    }
    return trouvee;
}

const std::vector<std::pair<uint32_t, uint32_t>>& TControleCoherence::OccupationDe(uint32_t ARessource)
{
    // The relations of the resource's placed courses, as (place of the week, relation) sorted by
    // place, built once per walk; what a check reads of them is read again from the tables, so
    // repairs made since count.
    auto it = FOccupations.find(ARessource);
    // In a full walk ControlerSuperpositions has already filled the lists, so the building below
    // serves mainly a course checked outside it.
    if (it != FOccupations.end())
        return it->second;
    std::vector<std::pair<uint32_t, uint32_t>> occupation;
    const uint32_t nonPlace = B.ParametresTemps()->NONPLACE();
    for (uint32_t r : B.XiRelationCours()->NumerosArticlesDeRessourceNumero(ARessource)) {
        TArticle<TypeCours>* a = nullptr;
        if (!B.XiCours()->TryGetArticle(B.XiRelationCours()->GetArticleEx(r)->Contenu.NumeroCours, a))
            continue;
        const TypeCours& c = a->Contenu;
        if (!coherence::EstPose(c.Etat) || c.Place >= nonPlace)
            continue;
        // A course at place 12 with duration 3 gives entries at 12, 13 and 14; a duration of 0
        // counts as one place.
        for (uint32_t p = c.Place; p < c.Place + std::max<uint32_t>(c.Duree, 1); ++p)
            occupation.emplace_back(p, r);
    }
    std::sort(occupation.begin(), occupation.end());
    return FOccupations.emplace(ARessource, std::move(occupation)).first->second;
}

// Tells whether a placed course of the base shares a resource, a place and a week with another
// course. It changes nothing and stops at the first collision.
bool TControleCoherence::EnCollision(uint32_t ANumero, const TypeCours& ACours, const std::vector<uint32_t>& ARelations)
{
    const uint32_t nonPlace = B.ParametresTemps()->NONPLACE();
    if (!coherence::EstPose(ACours.Etat) || ACours.Place >= nonPlace || ACours.Persistance != TypePersistance::epBase)
        return false;
    TXiRelationCours* relations = B.XiRelationCours();
    // The end is exclusive: place 10 with duration 2 gives 12, and a course starting at 12 does
    // not collide.
    const uint32_t fin = ACours.Place + std::max<uint32_t>(ACours.Duree, 1);
    for (uint32_t r : ARelations) {
        TArticle<TypeRelationCours>* ar = nullptr;
        TArticle<TypeRessource>* aressource = nullptr;
        if (!relations->TryGetArticle(r, ar))
            continue;
        const TypeRelationCours& k = ar->Contenu;
        if (k.Genre == TypeGenreRessource::Groupe || !B.XiRessource()->TryGetArticle(k.NumeroRessource, aressource))
            continue;
        // A room standing for several rooms holds as many courses at once.
        if (aressource->Contenu.Genre == TypeGenreRessource::Salle && aressource->Contenu.NombreSalles > 1)
            continue;
        // The weeks in which the course really takes place with this resource; if there are none,
        // the resource cannot be busy because of it.
        const TypeDomaine presentes = ACours.DomaineCours & k.DomaineRelation;
        if (presentes.EstVide())
            continue;
        // The resource, and a class's parts or a part's class, are busy with another course of
        // the base at one of its places.
        std::vector<uint32_t> visitees{k.NumeroRessource};
        if (k.Genre == TypeGenreRessource::Classe) {
            for (uint32_t partie : PartiesDe(k.NumeroRessource))
                if (partie != k.NumeroRessource)
                    visitees.push_back(partie);
        } else if (k.Genre == TypeGenreRessource::TD || k.Genre == TypeGenreRessource::Option) {
            // A part is checked against its class, but its sibling parts are not added to the
            // list.
            const uint32_t mere = B.RequetesRessources()->NumeroMere(k.NumeroRessource);
            if (mere != 0 && mere != k.NumeroRessource)
                visitees.push_back(mere);
        }
        for (uint32_t v : visitees) {
            const std::vector<std::pair<uint32_t, uint32_t>>& occupation = OccupationDe(v);
            // Pairs sort by place first, so searching for the place with relation 0 lands on the
            // first entry at or after the start. The list must therefore be sorted.
            for (auto o = std::lower_bound(occupation.begin(), occupation.end(), std::pair<uint32_t, uint32_t>(ACours.Place, 0));
                 o != occupation.end() && o->first < fin; ++o) {
                TArticle<TypeRelationCours>* autre = nullptr;
                TArticle<TypeCours>* ac = nullptr;
                // The course's own relations are in the list too and must be skipped, or it would
                // collide with itself.
                if (!relations->TryGetArticle(o->second, autre) || autre->Contenu.NumeroCours == ANumero ||
                    !B.XiCours()->TryGetArticle(autre->Contenu.NumeroCours, ac))
                    continue;
                const TypeCours& ca = ac->Contenu;
                // The entries may date from before a repair, so state and place are checked again
                // on the current course. For a course at 10, another at 8 with duration 2 ends at
                // 10 and does not overlap, while duration 3 does.
                if (!coherence::EstPose(ca.Etat) || ca.Place >= nonPlace || ca.Place >= fin ||
                    ca.Place + std::max<uint32_t>(ca.Duree, 1) <= ACours.Place)
                    continue;
                // All the domains must share a week: the same place and resource in weeks {1, 3}
                // and {2, 4} is no collision.
                if (!(presentes & ca.DomaineCours & autre->Contenu.DomaineRelation).EstVide())
                    return true;
            }
        }
    }
    return false;
}

// Takes the course off its place, to the state EnEchec, rather than looking for another one.
// EnCollision then ignores it, so of two colliding courses the first one checked gives way and the
// other can stay.
void TControleCoherence::Deplacer(uint32_t ANumero, const TypeCours& ACours)
{
    if (!E.Reparer)
        return;
    // An exception is logged and stops here, so one course that cannot be moved does not end the
    // walk over the others.
    try {
        TypeResultatPose resultat;
        (void)PoserCours(B, ANumero, TypeEtatCours::EnEchec, B.ParametresTemps()->NONPLACE(), ACours.DomainePotentiel,
                         TypeOptionsPose(), 0, DomainePlein, false, resultat);
    } catch (const std::exception& e) {
        qCWarning(LogCoherence) << "cours superposé" << ANumero << "non déplacé :" << e.what();
        return;
    }
    TypeCours c;
    // The result of the call is not read; the table decides, and a course still at a real place is
    // logged.
    if (B.XiCours()->TryGet(ANumero, c) && c.Place < B.ParametresTemps()->NONPLACE())
        qCWarning(LogCoherence) << "cours superposé" << ANumero << "non déplacé";
}

void TControleCoherence::ControlerSuperpositions()
{
    // Every resource's occupation at once, in one walk of the relations in their stored order.
    const uint32_t nonPlace = B.ParametresTemps()->NONPLACE();
    // Lists left by an earlier walk would describe old places, so they are dropped before the new
    // ones are built.
    FOccupations.clear();
    // Each resource gets a list, even an empty one, so that OccupationDe finds it and does not
    // search for the relations of an unused resource.
    for (uint32_t r : B.XiRessource()->NumerosArticles())
        FOccupations[r];
    for (uint32_t r : B.XiRelationCours()->NumerosArticles()) {
        const TypeRelationCours& k = B.XiRelationCours()->GetArticleEx(r)->Contenu;
        TArticle<TypeCours>* a = nullptr;
        const auto occupation = FOccupations.find(k.NumeroRessource);
        // A relation whose resource or course is not in the tables occupies nothing.
        if (occupation == FOccupations.end() || !B.XiCours()->TryGetArticle(k.NumeroCours, a))
            continue;
        const TypeCours& c = a->Contenu;
        if (!coherence::EstPose(c.Etat) || c.Place >= nonPlace)
            continue;
        for (uint32_t p = c.Place; p < c.Place + std::max<uint32_t>(c.Duree, 1); ++p)
            occupation->second.emplace_back(p, r);
    }
    // The entries were added in the order of the relations, while the search in EnCollision needs
    // them by place.
    for (auto& [ressource, occupation] : FOccupations)
        std::sort(occupation.begin(), occupation.end());
    for (uint32_t n : B.XiCours()->NumerosArticles()) {
        // The stop is tested between two courses, so a course whose check has begun is finished
        // first.
        if (Arrete())
            return;
        ControlerSuperposition(n);
    }
}

} // namespace orv
