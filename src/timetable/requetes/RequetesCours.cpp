/*
 * Answers questions about courses by walking the relation and parent-link tables at each call; no
 * result is kept between calls. Reads through LireArticle pass over a missing article, while reads
 * through GetArticleEx require it to exist, and each method's behaviour on a broken link follows
 * from that choice. The resource lists build on one another: a filtered walk of the relations,
 * then sorting, then the removal of what a group already covers. Questions about a family of
 * courses first go up to the parent with NumeroPere, then down to its children with ListeFils.
 */
#include "timetable/requetes/RequetesCours.h"

#include "domain/cours/Cours.h"
#include "domain/cours/DisponibiliteCours.h"
#include "domain/cours/RelationCours.h"
#include "domain/matieres/RegroupementCours.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "timetable/requetes/RequetesRessources.h"
#include "timetable/requetes/internal/LectureArticles.h"
#include "timetable/requetes/internal/Semaines.h"
#include "timetable/requetes/internal/Tri.h"
#include "timetable/tables/RelationParenteCours.h"

#include <algorithm>
#include <map>

namespace orv {

using detail::Difference;
using detail::LireArticle;
using detail::SeRencontrent;
using detail::TrierSansDoublon;

namespace {

// Only these two states make the weeks in DomaineCours count. Callers fall back on the relation's
// weeks, or on a zero duration, for the other states.
bool CoursEstPlace(const TypeCours& ACours)
{
    return ACours.Etat == TypeEtatCours::Impose || ACours.Etat == TypeEtatCours::Pose;
}

// std::unique removes only neighbours, so the sort must come first. Two entries for one resource
// with different weeks both stay, next to each other, and ListeRessourcesExDeCoursNumero depends
// on that adjacency.
void TrierRessourcesEtDomaines(TypeRessourceExDomaineDynArray& AValeurs)
{
    std::sort(AValeurs.begin(), AValeurs.end(), [](const TypeRessourceExDomaine& A, const TypeRessourceExDomaine& B) {
        return TypeRessourceExDomaine::Comparer(A, B) < 0;
    });
    AValeurs.erase(std::unique(AValeurs.begin(), AValeurs.end()), AValeurs.end());
}

} // namespace

// The pointers are kept as given and used without a null test, so the tables a method reads must
// exist for as long as this object is used.
TRequetesCours::TRequetesCours(TXiCours* AXiCours, TXiRelationParenteCours* AXiRelationParenteCours,
                               TXiRegroupementCours* AXiRegroupementCours, TXiRelationCours* AXiRelationCours,
                               TXiRessource* AXiRessource, TXiDemandeReservation* AXiDemandeReservation,
                               TRequetesRessources* ARequetesRessources, TXiDisponibiliteCours* AXiDisponibiliteCours,
                               TParametresTemps* AParametresTemps)
    : FXiCours(AXiCours),
      FXiRelationParenteCours(AXiRelationParenteCours),
      FXiRegroupementCours(AXiRegroupementCours),
      FXiRelationCours(AXiRelationCours),
      FXiRessource(AXiRessource),
      FXiDemandeReservation(AXiDemandeReservation),
      FRequetesRessources(ARequetesRessources),
      FXiDisponibiliteCours(AXiDisponibiliteCours),
      FParametresTemps(AParametresTemps)
{
}

// Serves as the filter of the short form of ListeRessourcesEtDomaineDeCoursNumero: a genre left
// out of this set would disappear from that list.
TypeListeGenreRessource TRequetesCours::TousLesGenres()
{
    return {TypeGenreRessource::Professeur, TypeGenreRessource::Groupe, TypeGenreRessource::Classe,
            TypeGenreRessource::TD,         TypeGenreRessource::Option, TypeGenreRessource::Salle};
}

// ---- resources of a course

std::vector<uint32_t> TRequetesCours::ListeRessourcesDeCoursNumero(uint32_t ANumeroCours) const
{
    std::vector<uint32_t> ressources;
    // A relation number whose article can no longer be read is skipped, not reported.
    for (uint32_t n : FXiRelationCours->NumerosArticlesDeCoursNumero(ANumeroCours))
        if (const TypeRelationCours* relation = LireArticle(FXiRelationCours, n))
            ressources.push_back(relation->NumeroRessource);
    return TrierSansDoublon(std::move(ressources));
}

std::vector<uint32_t> TRequetesCours::ListeRessourcesAvecDoublonDeCoursNumero(uint32_t ANumeroCours,
                                                                              TypeDomaine ADomaineDeReference,
                                                                              TypeListeGenreRessource AListeGenre) const
{
    std::vector<uint32_t> ressources;
    // No relation can meet an empty set of weeks, so the walk is spared.
    // NumerosIntervenantsDePublic relies on this when its intersection is empty.
    if (ADomaineDeReference.EstVide())
        return ressources;
    for (uint32_t n : FXiRelationCours->NumerosArticlesDeCoursNumero(ANumeroCours)) {
        const TypeRelationCours* relation = LireArticle(FXiRelationCours, n);
        // One common week is enough: a relation over weeks 1 to 4 is kept for a reference of 4 to
        // 6. The null test must stay first, as the other two conditions read the relation.
        if (relation && AListeGenre.Contient(relation->Genre) &&
            SeRencontrent(relation->DomaineRelation, ADomaineDeReference))
            ressources.push_back(relation->NumeroRessource);
    }
    return ressources;
}

std::vector<uint32_t> TRequetesCours::ListeRessourcesDeCoursNumero(uint32_t ANumeroCours,
                                                                   TypeDomaine ADomaineDeReference,
                                                                   TypeListeGenreRessource AListeGenre) const
{
    return TrierSansDoublon(ListeRessourcesAvecDoublonDeCoursNumero(ANumeroCours, ADomaineDeReference, AListeGenre));
}

bool TRequetesCours::ExisteRessourceDeCoursNumero(uint32_t ANumeroCours, TypeDomaine ADomaineDeReference,
                                                  TypeListeGenreRessource AListeGenre, uint32_t ANumeroRessource) const
{
    // The list with duplicates is enough to test presence, so the sort is avoided.
    const std::vector<uint32_t> ressources =
        ListeRessourcesAvecDoublonDeCoursNumero(ANumeroCours, ADomaineDeReference, AListeGenre);
    return std::find(ressources.begin(), ressources.end(), ANumeroRessource) != ressources.end();
}

TypeRessourceExDomaineDynArray TRequetesCours::ListeRessourcesEtDomaineDeCoursNumero(
    uint32_t ANumeroCours, TypeDomaine ADomaineDeReference, TypeListeGenreRessource AListeGenre) const
{
    TypeRessourceExDomaineDynArray resultat;
    if (ADomaineDeReference.EstVide())
        return resultat;
    for (uint32_t n : FXiRelationCours->NumerosArticlesDeCoursNumero(ANumeroCours)) {
        const TypeRelationCours* relation = LireArticle(FXiRelationCours, n);
        if (!relation || !AListeGenre.Contient(relation->Genre) ||
            !SeRencontrent(relation->DomaineRelation, ADomaineDeReference))
            continue;
        // The reference only selects the relation. With weeks 1 to 4 and a reference of 4 to 6,
        // the pair holds weeks 1 to 4, not week 4 alone.
        resultat.push_back({FXiRessource->GetRessourceEx(relation->NumeroRessource), relation->DomaineRelation});
    }
    TrierRessourcesEtDomaines(resultat);
    return resultat;
}

TypeRessourceExDomaineDynArray TRequetesCours::ListeRessourcesEtDomaineDeCoursNumero(uint32_t ANumeroCours) const
{
    return ListeRessourcesEtDomaineDeCoursNumero(ANumeroCours, DomainePlein, TousLesGenres());
}

TypeRessourceExDynArray TRequetesCours::ListeRessourcesExDeCoursNumero(uint32_t ANumeroCours,
                                                                       TypeDomaine ADomaineDeReference,
                                                                       TypeListeGenreRessource AListeGenre) const
{
    TypeRessourceExDynArray resultat;
    // Comparing with the last element kept is enough because the source list is sorted by
    // resource: a resource present with weeks 1 to 2 and again with 5 to 6 gives two neighbours,
    // and the second is dropped.
    for (const TypeRessourceExDomaine& e :
         ListeRessourcesEtDomaineDeCoursNumero(ANumeroCours, ADomaineDeReference, AListeGenre))
        if (resultat.empty() || !(resultat.back() == e.RessourceEx))
            resultat.push_back(e.RessourceEx);
    return resultat;
}

// Works in two passes: the first sets the groups apart and adds up the weeks of each class and
// part, the second takes each group's weeks away from its components. For a class present in weeks
// 1 to 6 and a group containing it in weeks 1 to 4, the class leaves the list and returns at its
// end with weeks 5 to 6. The groups themselves stay where they are.
TypeRessourceExDomaineDynArray TRequetesCours::ListeRessourcesEtDomaineDeCoursNumeroSansComposanteDeRegroupement(
    uint32_t ANumeroCours, TypeDomaine ADomaineDeReference, TypeListeGenreRessource AListeGenre) const
{
    TypeRessourceExDomaineDynArray liste =
        ListeRessourcesEtDomaineDeCoursNumero(ANumeroCours, ADomaineDeReference, AListeGenre);
    // The groups are copied because the second pass removes and adds elements in the list, which
    // would invalidate references into it.
    std::vector<TypeRessourceExDomaine> groupes;
    // The weeks of each class and part still to be reduced (the union of its relations' weeks).
    std::map<uint32_t, TypeDomaine> composantes;
    for (const TypeRessourceExDomaine& e : liste) {
        if (e.RessourceEx.Genre == TypeGenreRessourceEx::GroupeEx)
            groupes.push_back(e);
        else if (e.RessourceEx.Genre == TypeGenreRessourceEx::ClasseEx ||
                 e.RessourceEx.Genre == TypeGenreRessourceEx::PartieEx) {
            // The first access creates the entry; later relations of the same component widen it.
            // Weeks 1 to 2 and 5 to 6 thus become one set before any reduction.
            TypeDomaine& d = composantes[e.RessourceEx.Numero];
            d = detail::Union(d, e.Domaine);
        }
    }
    for (const TypeRessourceExDomaine& groupe : groupes) {
        for (uint32_t c : FRequetesRessources->ListeComposantesDuGroupe(groupe.RessourceEx.Numero)) {
            const auto trouvee = composantes.find(c);
            // The group has a component that the course does not hold separately, or that earlier
            // groups have already covered entirely: nothing is left to reduce.
            if (trouvee == composantes.end())
                continue;
            const TypeRessourceEx ressource = FXiRessource->GetRessourceEx(c);
            // The elements of the component (its relations, or its earlier reduction) leave the
            // list; what the group does not cover comes back at the end.
            std::erase_if(liste, [&](const TypeRessourceExDomaine& e) { return e.RessourceEx == ressource; });
            // Starts from what earlier groups left, not from the original weeks, so several groups
            // add up: after a first group leaves 5 to 6, a second one over 5 to 6 leaves nothing.
            // A group sharing no week with the component removes none, yet still moves it to the
            // end as a single element.
            const TypeDomaine reste = Difference(trouvee->second, groupe.Domaine);
            if (reste.EstVide()) {
                // The iterator is dead after this erase, so the loop must go on without touching
                // it. Later groups will no longer find the component.
                composantes.erase(trouvee);
                continue;
            }
            // The remainder is stored for the next groups as well as put in the list; the two must
            // stay equal.
            trouvee->second = reste;
            liste.push_back({ressource, reste});
        }
    }
    return liste;
}

// ---- courses of a resource

std::vector<uint32_t> TRequetesCours::NumerosCoursDeRessourceNumero(uint32_t ANumeroRessource) const
{
    // Several relations may tie the resource to one course, for different weeks for instance; the
    // final sort merges them.
    std::vector<uint32_t> cours;
    for (uint32_t n : FXiRelationCours->NumerosArticlesDeRessourceNumero(ANumeroRessource))
        if (const TypeRelationCours* relation = LireArticle(FXiRelationCours, n))
            cours.push_back(relation->NumeroCours);
    return TrierSansDoublon(std::move(cours));
}

TypeCardinalDomaineDynArray TRequetesCours::ListeCoursEtDomaineDeRessourceNumero(uint32_t ANumeroRessource) const
{
    TypeCardinalDomaineDynArray resultat;
    for (uint32_t n : FXiRelationCours->NumerosArticlesDeRessourceNumero(ANumeroRessource)) {
        const TypeRelationCours* relation = LireArticle(FXiRelationCours, n);
        if (!relation)
            continue;
        const TypeCours* cours = LireArticle(FXiCours, relation->NumeroCours);
        if (!cours)
            continue;
        // A placed course takes place only in its own weeks: a relation over weeks 1 to 10 with a
        // course placed in 3 and 4 gives 3 to 4. Before placement, the relation's weeks 1 to 10
        // are all kept.
        const TypeDomaine domaine =
            CoursEstPlace(*cours) ? relation->DomaineRelation & cours->DomaineCours : relation->DomaineRelation;
        if (!domaine.EstVide())
            resultat.push_back({relation->NumeroCours, domaine});
    }
    // Sorting on number and weeks puts equal pairs side by side, as std::unique needs. A course
    // with two different sets of weeks keeps both pairs.
    std::sort(resultat.begin(), resultat.end(), TypeCardinalDomaine::Inferieur);
    resultat.erase(std::unique(resultat.begin(), resultat.end()), resultat.end());
    return resultat;
}

std::vector<uint32_t> TRequetesCours::NumerosIntervenantsDePublic(uint32_t ANumeroRessource,
                                                                  TypeDomaine ADomaine) const
{
    std::vector<uint32_t> professeurs;
    const TypeListeGenreRessource genres{TypeGenreRessource::Professeur};
    for (const TypeCardinalDomaine& paire : ListeCoursEtDomaineDeRessourceNumero(ANumeroRessource)) {
        // The teacher must be there in the same weeks as the audience, not just in the same
        // course. If the audience attends in weeks 1 to 4 and a teacher in 5 to 8, asking for 1 to
        // 8 narrows the reference to 1 to 4 and leaves that teacher out.
        const std::vector<uint32_t> p =
            ListeRessourcesAvecDoublonDeCoursNumero(paire.Numero, ADomaine & paire.Domaine, genres);
        professeurs.insert(professeurs.end(), p.begin(), p.end());
    }
    return TrierSansDoublon(std::move(professeurs));
}

std::vector<uint32_t> TRequetesCours::ListeDisponibilitesDeCours(uint32_t ANumeroCours) const
{
    // The availabilities are looked up under the parent's number for a child. A course that cannot
    // be read keeps the number received, so NumeroPere, which requires an existing course, is
    // called only after a successful read.
    uint32_t numero = ANumeroCours;
    const TypeCours* cours = LireArticle(FXiCours, ANumeroCours);
    if (cours && cours->ParenteCours == TypeParenteCours::CoursFils)
        numero = NumeroPere(ANumeroCours);
    return FXiDisponibiliteCours->NumerosArticlesDeCoursNumero(numero);
}

// ---- parents and children

uint32_t TRequetesCours::NumeroPere(uint32_t ANumeroFils) const
{
    const TypeCours& cours = FXiCours->GetArticleEx(ANumeroFils)->Contenu;
    if (cours.ParenteCours != TypeParenteCours::CoursFils)
        return ANumeroFils;
    // Comes out as 0 when the link is gone, so callers that go on to the parent have to test for
    // it.
    return FXiRelationParenteCours->NumeroDuPere(ANumeroFils);
}

uint32_t TRequetesCours::NombreFils(uint32_t ANumeroPere) const
{
    return uint32_t(FXiRelationParenteCours->NombreDeFils(ANumeroPere));
}

std::vector<uint32_t> TRequetesCours::ListeFils(uint32_t ANumeroPere) const
{
    return FXiRelationParenteCours->ListeFils(ANumeroPere);
}

std::vector<uint32_t> TRequetesCours::ListeFils(uint32_t ANumeroPere, TypeEnsembleEtatCours AEtatCours,
                                                TypeDomaine ADomaineDeReference) const
{
    std::vector<uint32_t> fils;
    for (uint32_t n : ListeFils(ANumeroPere)) {
        const TypeCours* cours = LireArticle(FXiCours, n);
        // The potential weeks are compared, not those of DomaineCours, and the placed state plays
        // no part beyond the set of states received.
        if (cours && AEtatCours.Contient(cours->Etat) && SeRencontrent(cours->DomainePotentiel, ADomaineDeReference))
            fils.push_back(n);
    }
    return fils;
}

std::vector<uint32_t> TRequetesCours::ListeFreres(uint32_t ANumeroCours) const
{
    // A simple course or a parent gets its own number back here. The removal below then finds
    // nothing to take out, since a course is not its own child: a parent keeps all its children
    // and a simple course has none.
    const uint32_t pere = NumeroPere(ANumeroCours);
    if (pere == 0)
        return {};
    std::vector<uint32_t> freres = ListeFils(pere);
    std::erase(freres, ANumeroCours);
    return freres;
}

uint32_t TRequetesCours::PlaceDuPremierFilsDansLaSemaine(uint32_t ANumeroPere) const
{
    // NONPLACE is the starting bound of the minimum: children at places 12 and 5 give 5, and no
    // readable child leaves NONPLACE.
    uint32_t place = FParametresTemps->NONPLACE();
    for (uint32_t n : ListeFils(ANumeroPere))
        if (const TypeCours* cours = LireArticle(FXiCours, n))
            place = std::min(place, cours->Place);
    return place;
}

uint32_t TRequetesCours::PlaceDuFilsDansLaPremiereSemaine(uint32_t ANumeroPere, TypeDomaine ADomaine) const
{
    uint32_t place = FParametresTemps->NONPLACE();
    // Both sides are cut to ADomaine so that their first weeks can be compared. With ADomaine 3 to
    // 10 and useful weeks 1 to 8, the target is week 3: a child in weeks 3 to 4 counts, a child in
    // 5 to 8 does not, even at a smaller place.
    const TypeDomaine domainePere = ADomaine & FXiCours->GetDomaineUtileDuCours(ANumeroPere);
    for (uint32_t n : ListeFils(ANumeroPere)) {
        const TypeCours* cours = LireArticle(FXiCours, n);
        if (!cours)
            continue;
        const TypeDomaine a = ADomaine & cours->DomaineCours;
        // The emptiness test comes first: a child with no week in ADomaine has no first week to
        // compare.
        if (!a.EstVide() && a.PremiereSemaine() == domainePere.PremiereSemaine())
            place = std::min(place, cours->Place);
    }
    return place;
}

QString TRequetesCours::NomRegroupementDeCoursNumero(uint32_t ANumeroCours) const
{
    const TypeCours* cours = LireArticle(FXiCours, ANumeroCours);
    if (!cours)
        return QString();
    // A grouping number without a readable article gives the same empty name as a missing course.
    const TypeRegroupementCours* regroupement = LireArticle(FXiRegroupementCours, cours->NumeroRegroupement);
    return regroupement ? regroupement->Nom.EnChaine() : QString();
}

uint32_t TRequetesCours::DureePlaceeDuCoursNumeroSurDomaine(uint32_t ANumeroCours,
                                                            TypeDomaine ADomaineDeReference) const
{
    const TypeCours& cours = FXiCours->GetArticleEx(ANumeroCours)->Contenu;
    // This test uses the potential weeks of the course asked about. For a parent it is decided
    // before any child is read, so the parent's potential weeks must cover those of its children
    // for the total to be complete.
    if (!SeRencontrent(cours.DomainePotentiel, ADomaineDeReference))
        return 0;
    // Duration x 2 x weeks in common, and nothing for an unplaced course. A duration of 2 placed
    // in weeks 3 to 6, seen over 5 to 10, shares weeks 5 and 6: 2 x 2 x 2 = 8 half-places.
    const auto contribution = [&](const TypeCours& ACours) -> uint32_t {
        if (!CoursEstPlace(ACours))
            return 0;
        return ACours.Duree * 2 * (ADomaineDeReference & ACours.DomaineCours).NombreSemaines();
    };
    if (cours.ParenteCours != TypeParenteCours::CoursPere)
        return contribution(cours);
    // For a parent only the children count; its own state and duration are not added, which would
    // count the same hours twice.
    uint32_t total = 0;
    for (uint32_t n : ListeFils(ANumeroCours))
        total += contribution(FXiCours->GetArticleEx(n)->Contenu);
    return total;
}

uint32_t TRequetesCours::DureeAnnuelleDuCoursNumero(uint32_t ANumeroCours) const
{
    const TypeCours& cours = FXiCours->GetArticleEx(ANumeroCours)->Contenu;
    // The stored number of weeks is used instead of a set of weeks, so placement has no effect.
    if (cours.ParenteCours != TypeParenteCours::CoursPere)
        return cours.Duree * cours.NombreSemaines * 2;
    // Each child goes through the same method: children of duration 2 over 10 weeks and 1 over 30
    // weeks give 40 + 60 = 100. The recursion ends at courses that are not parents, so the parent
    // links must not form a loop.
    uint32_t total = 0;
    for (uint32_t n : ListeFils(ANumeroCours))
        total += DureeAnnuelleDuCoursNumero(n);
    return total;
}

// True means that the comparison has to be made. The genre is looked up in the course asked about,
// not in its parent, so a child and its parent may get different answers if their sets differ.
bool TRequetesCours::GardeCompactabilite(uint32_t ANumeroCours, TypeGenreCompactabilite AGenre) const
{
    const TypeCours& cours = FXiCours->GetArticleEx(ANumeroCours)->Contenu;
    return cours.ParenteCours != TypeParenteCours::CoursSimple && cours.Compactabilite.Contient(AGenre);
}

// Common path of the family comparisons: the caller works out the guard and names the field, this
// method finds the parent and checks the children. The guard is evaluated before the call, so a
// missing course raises an error even where the comparison would be skipped.
template <class Champ>
bool TRequetesCours::TousLesFilsOntLaMemeValeur(uint32_t ANumeroCours, bool AGarde, Champ AChamp) const
{
    if (!AGarde)
        return true;
    const uint32_t pere = NumeroPere(ANumeroCours);
    // A child whose parent link is gone has no family to compare with.
    if (pere == 0)
        return true;
    // The parent's value is the reference, not the first child's: children that all have 3 under a
    // parent with 2 give false. A parent without children gives true.
    const auto reference = AChamp(FXiCours->GetArticleEx(pere)->Contenu);
    for (uint32_t n : ListeFils(pere))
        if (AChamp(FXiCours->GetArticleEx(n)->Contenu) != reference)
            return false;
    return true;
}

// The duration depends on NonEvaluable, while the typology, memo and weighting comparisons depend
// on NonCompactable. Swapping the two would skip or impose the comparison for the wrong courses.
bool TRequetesCours::TousLesFreresOuFilsDuCoursNumeroOntLaMemeDuree(uint32_t ANumeroCours) const
{
    return TousLesFilsOntLaMemeValeur(ANumeroCours, GardeCompactabilite(ANumeroCours, TypeGenreCompactabilite::NonEvaluable),
                                      [](const TypeCours& c) { return c.Duree; });
}

bool TRequetesCours::TousLesFreresOuFilsDuCoursNumeroOntLaMemeTypologie(uint32_t ANumeroCours) const
{
    return TousLesFilsOntLaMemeValeur(ANumeroCours,
                                      GardeCompactabilite(ANumeroCours, TypeGenreCompactabilite::NonCompactable),
                                      [](const TypeCours& c) { return c.NumeroTypologie; });
}

bool TRequetesCours::TousLesFreresOuFilsDuCoursNumeroOntLeMemeMemo(uint32_t ANumeroCours) const
{
    return TousLesFilsOntLaMemeValeur(ANumeroCours,
                                      GardeCompactabilite(ANumeroCours, TypeGenreCompactabilite::NonCompactable),
                                      [](const TypeCours& c) { return c.NumeroMemo; });
}

bool TRequetesCours::TousLesFreresOuFilsDuCoursNumeroOntLaMemePonderation(uint32_t ANumeroCours) const
{
    return TousLesFilsOntLaMemeValeur(ANumeroCours,
                                      GardeCompactabilite(ANumeroCours, TypeGenreCompactabilite::NonCompactable),
                                      [](const TypeCours& c) { return c.NumeroPonderation; });
}

bool TRequetesCours::TousLesFreresOuFilsDuCoursNumeroOntLaMemePonderationT2(uint32_t ANumeroCours) const
{
    return TousLesFilsOntLaMemeValeur(ANumeroCours,
                                      GardeCompactabilite(ANumeroCours, TypeGenreCompactabilite::NonCompactable),
                                      [](const TypeCours& c) { return c.NumeroPonderationT2; });
}

bool TRequetesCours::TousLesFreresOuFilsDuCoursNumeroOntLeMemeEffectifSaisi(uint32_t ANumeroCours) const
{
    // Compactabilite is not consulted here: belonging to a family is enough for the numbers to be
    // compared.
    const bool garde = FXiCours->GetArticleEx(ANumeroCours)->Contenu.ParenteCours != TypeParenteCours::CoursSimple;
    return TousLesFilsOntLaMemeValeur(ANumeroCours, garde, [](const TypeCours& c) { return c.EffectifCours; });
}

bool TRequetesCours::TousLesFreresOuFilsDuCoursNumeroOntLaMemePlace(uint32_t ANumeroCours) const
{
    (void)FXiCours->GetArticleEx(ANumeroCours);
    // The guard is always open. A simple course still gives true, because it is taken as its own
    // parent and has no children to differ from it.
    return TousLesFilsOntLaMemeValeur(ANumeroCours, true, [](const TypeCours& c) { return c.Place; });
}

// Does not use the common path because a course that cannot be read must give true here instead of
// raising an error. The parent and the children, once reached, are still read strictly.
bool TRequetesCours::TousLesFreresOuFilsDuCoursNumeroOntLaMemeMatiere(uint32_t ANumeroCours) const
{
    const TypeCours* cours = LireArticle(FXiCours, ANumeroCours);
    if (!cours || !cours->Compactabilite.Contient(TypeGenreCompactabilite::NonEvaluable) ||
        cours->ParenteCours == TypeParenteCours::CoursSimple)
        return true;
    // These values suit a parent, which is its own reference. A child replaces both below, so the
    // children are compared with the parent's subject and not with that of the child asked about.
    uint32_t pere = ANumeroCours;
    uint32_t reference = cours->NumeroMatiere;
    if (cours->ParenteCours == TypeParenteCours::CoursFils) {
        pere = FXiRelationParenteCours->NumeroDuPere(ANumeroCours);
        if (pere == 0)
            return true;
        reference = FXiCours->GetArticleEx(pere)->Contenu.NumeroMatiere;
    }
    for (uint32_t n : ListeFils(pere))
        if (FXiCours->GetArticleEx(n)->Contenu.NumeroMatiere != reference)
            return false;
    return true;
}

bool TRequetesCours::LeCoursNumeroEstDeLaMatiereNumero(uint32_t ANumeroCours, uint32_t ANumeroMatiere) const
{
    const TypeCours* cours = LireArticle(FXiCours, ANumeroCours);
    if (!cours || cours->NumeroMatiere != ANumeroMatiere)
        return false;
    // The course's own subject already matches at this point. Without NonEvaluable, a parent
    // speaks for its whole family and the children are not read.
    if (cours->ParenteCours != TypeParenteCours::CoursPere ||
        !cours->Compactabilite.Contient(TypeGenreCompactabilite::NonEvaluable))
        return true;
    for (uint32_t n : ListeFils(ANumeroCours)) {
        const TypeCours* fils = LireArticle(FXiCours, n);
        // A child that cannot be read makes the answer false, unlike the list methods, which pass
        // over it.
        if (!fils || fils->NumeroMatiere != ANumeroMatiere)
            return false;
    }
    return true;
}

bool TRequetesCours::AuMoinsUnCoursAvecAppelOblig() const
{
    // Avancer has to run before each access to FArticle, including the first, which is why the
    // loop condition moves the iterator and the step is left empty. The walk stops at the first
    // match, and an empty table gives false.
    for (auto it = FXiCours->Articles(); it.Avancer() && it.FArticle;)
        if (it.FArticle->Contenu.AppelOblig)
            return true;
    return false;
}

} // namespace orv
