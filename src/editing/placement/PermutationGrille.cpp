/*
 * Finds the courses that can swap places with an initial course, or that can move to a given
 * place. The public searches remove the locked weeks and hand their candidates to
 * FiltrerPermutables, which takes the compacting lock and opens a simulation. There it screens the
 * candidates with one evaluation of the initial course, lifts that course off the grid, and lets
 * EssayerCandidat play out each remaining swap in a simulation of its own. The moves are made on
 * the open base and rolled back, so what comes out is lists of course numbers.
 */
#include "editing/placement/PermutationGrille.h"

#include "business/parcours/Parcours.h"
#include "business/relations/Compactage.h"
#include "data/stockagexi/TransactionBase.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "solver/cours/EvaluerCours.h"
#include "solver/diagnostic/Diagnostics.h"
#include "solver/placement/EnvironnementSolveur.h"
#include "solver/placement/PlacementCours.h"
#include "solver/valeurs/ValPlaces.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesRessources.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <algorithm>
#include <set>

namespace orv {

namespace {

using D = TypeDiagnostic;

// The weeks of A that are not in B: 1 to 5 without 2 and 3 gives 1, 4 and 5.
TypeDomaine SemainesSauf(const TypeDomaine& A, const TypeDomaine& B)
{
    return TypeDomaine(A.Masquee() & ~B.Masquee());
}

// True when the two sets share at least one week, so an empty set on either side gives false.
bool Rencontre(const TypeDomaine& A, const TypeDomaine& B)
{
    return !(A & B).EstVide();
}

// A simulation of the open base, rolled back when it goes out of scope, whatever happened.
class TSimulationAnnulee
{
public:
    explicit TSimulationAnnulee(TBaseXiOV& ABase) : FTransaction(ABase.CreerTransaction(true)) {}
    ~TSimulationAnnulee()
    {
        // A destructor is noexcept by default: an exception leaving it would end the program
        // through std::terminate.
        try {
            FTransaction->Rollback();
        } catch (...) {
            // A rollback that fails leaves nothing better to do here; the search is over.
        }
    }
    // A copy would roll the same transaction back twice.
    TSimulationAnnulee(const TSimulationAnnulee&) = delete;
    TSimulationAnnulee& operator=(const TSimulationAnnulee&) = delete;

private:
    IPtr<ITransactionBase> FTransaction;
};

// The compacting lock for the time of a search.
class TVerrouCompactageRecherche
{
public:
    TVerrouCompactageRecherche() { VerrouillerCompactage(); }
    ~TVerrouCompactageRecherche() { DeverrouillerCompactage(); }
    // A copy would release the lock once more than it was taken.
    TVerrouCompactageRecherche(const TVerrouCompactageRecherche&) = delete;
    TVerrouCompactageRecherche& operator=(const TVerrouCompactageRecherche&) = delete;
};

// Decides which weeks count for a course: those it occupies when placed, its potential ones
// otherwise.
bool EstPlace(TypeEtatCours AEtat)
{
    return AEtat == TypeEtatCours::Impose || AEtat == TypeEtatCours::Pose;
}

// Keeps the order in which courses were found, which a set of numbers would lose.
void AjouterUnique(std::vector<uint32_t>& AListe, uint32_t ANumero)
{
    if (std::find(AListe.begin(), AListe.end(), ANumero) == AListe.end())
        AListe.push_back(ANumero);
}

} // namespace

TPermutationGrille::TPermutationGrille(TBaseXiOV& ABase, const TypeReglagesPermutation& AReglages)
    : FBase(ABase), FReglages(AReglages)
{
}

TypeReglagesPermutation TPermutationGrille::ReglagesDepuis(const TParametresUtilisateur& AParametres)
{
    TypeReglagesPermutation r;
    r.AfficherGroupeSeuleSurGrille = AParametres.AfficherGroupeSeuleSurGrille();
    r.AfficherClasseSeuleSurGrille = AParametres.AfficherClasseSeuleSurGrille();
    r.AfficherPartieSeuleSurGrille = AParametres.AfficherPartieSeuleSurGrille();
    r.PlacementSurJourFerie = AParametres.PlacementSurJourFerie();
    r.EtatsVerrouillage = AParametres.EtatsOuLeVerrouillageEstActif(true);
    r.Ponderations = AParametres.PonderationsCalculateur();
    return r;
}

// Kinds removed from a diagnosis before it is judged, so that a wish neither refuses a swap nor
// marks it as having a problem.
const TypeDiagnostics& TPermutationGrille::DiagnosticsIgnores()
{
    static const TypeDiagnostics ignores{D::DAucune, D::DVoeuCours, D::DVoeuRessource};
    return ignores;
}

// One of these kinds is enough to refuse a swap. A kind found neither here nor among the ignored
// ones lets the swap through but puts the course in the list with problems.
const TypeDiagnostics& TPermutationGrille::DiagnosticsBloquants()
{
    static const TypeDiagnostics bloquants{
        D::DOccupe,          D::DOccupeVerrouille,     D::DOccupeVerrouilleSouple, D::DOccupeProtege,
        D::DGroupeSature,    D::DEspacementCours,      D::DIndispoRessource,       D::DDemiPension,
        D::DJourFerie,       D::DHorsGrille,           D::DSitesHeureTransition,   D::DSitesDureeTrajet,
        D::DSitesNbTransitions, D::DSitesInterdiction, D::DSitesIncoherence};
    return bloquants;
}

namespace {

// Must come before a test with EstVide, which would otherwise count an ignored kind as a problem.
TypeDiagnostics SansIgnores(const TypeDiagnostics& A)
{
    return TypeDiagnostics(A.FBits & ~TPermutationGrille::DiagnosticsIgnores().FBits);
}

bool Bloquant(const TypeDiagnostics& A)
{
    return A.Rencontre(TPermutationGrille::DiagnosticsBloquants());
}

} // namespace

TypeDomaine TPermutationGrille::DomaineSansVerrouillage(const TypeDomaine& ADomaine) const
{
    // Without time parameters the weeks come back unchanged. With weeks 1 to 5 locked, a search
    // over 3 to 8 is reduced to 6 to 8.
    const TParametresTemps* temps = FBase.ParametresTemps();
    return temps ? SemainesSauf(ADomaine, temps->DomaineVerrouillage()) : ADomaine;
}

std::vector<uint32_t> TPermutationGrille::ChercherPermutablesCours(const std::vector<uint32_t>& ATabRessource,
                                                                   uint32_t ACoursInitial, uint32_t APlace,
                                                                   const TypeEnsembleEtatCours& AEtatCours,
                                                                   const TypeDomaine& ADomaineRecherche)
{
    const TypeDomaine d = DomaineSansVerrouillage(ADomaineRecherche);
    std::vector<uint32_t> resultat;
    for (uint32_t ressource : ATabRessource) {
        // Each resource is listed and filtered apart, with its own simulation. A course reached
        // through two resources enters the result once.
        const std::vector<uint32_t> candidats = ListerCandidats(ressource, ACoursInitial, AEtatCours, d);
        std::vector<uint32_t> permutables, avecPb;
        // With an initial course the place passed is 0 and goes unused, since the filter takes the
        // place that course occupies. APlace serves when ACoursInitial is 0. The list avecPb can
        // be dropped because its courses are in permutables too.
        FiltrerPermutables(candidats, ACoursInitial, ACoursInitial == 0 ? APlace : 0, d, permutables, avecPb);
        for (uint32_t c : permutables)
            AjouterUnique(resultat, c);
    }
    return resultat;
}

void TPermutationGrille::ChercherPermutablesCours(const std::vector<uint32_t>& ACoursCandidats,
                                                  uint32_t ACoursInitial, const TypeDomaine& ADomaineRecherche,
                                                  std::vector<uint32_t>& APermutablesSansPb,
                                                  std::vector<uint32_t>& APermutablesAvecPb)
{
    // The initial course cannot be swapped with itself. The place 0 passed below has no effect as
    // long as ACoursInitial is not 0.
    std::vector<uint32_t> candidats;
    for (uint32_t c : ACoursCandidats)
        if (c != ACoursInitial)
            candidats.push_back(c);
    FiltrerPermutables(candidats, ACoursInitial, 0, DomaineSansVerrouillage(ADomaineRecherche), APermutablesSansPb,
                       APermutablesAvecPb);
}

void TPermutationGrille::ChercherPermutablesPlace(const std::vector<uint32_t>& ACoursCandidats, uint32_t APlace,
                                                  const TypeDomaine& ADomaineRecherche,
                                                  std::vector<uint32_t>& APermutablesSansPb,
                                                  std::vector<uint32_t>& APermutablesAvecPb)
{
    // An initial course of 0 means that nothing is lifted off the grid: the candidates are tried
    // at APlace against the timetable as it stands.
    FiltrerPermutables(ACoursCandidats, 0, APlace, DomaineSansVerrouillage(ADomaineRecherche), APermutablesSansPb,
                       APermutablesAvecPb);
}

bool TPermutationGrille::LesCoursSontPermutables(uint32_t ANumeroCours1, uint32_t ANumeroCours2,
                                                 const TypeDomaine& ADomaineRecherche, bool& AAvecPbMatiere)
{
    // There is one candidate, so each list holds 0 or 1 course. A course with a problem is in both
    // lists. The same number given twice leaves no candidate and returns false.
    std::vector<uint32_t> sansPb, avecPb;
    ChercherPermutablesCours({ANumeroCours1}, ANumeroCours2, ADomaineRecherche, sansPb, avecPb);
    AAvecPbMatiere = avecPb.size() == 1;
    return AAvecPbMatiere || sansPb.size() == 1;
}

std::vector<uint32_t> TPermutationGrille::ListerCandidats(uint32_t ARessource, uint32_t ACoursInitial,
                                                          const TypeEnsembleEtatCours& AEtatCours,
                                                          const TypeDomaine& ADomaine)
{
    TXiRessource* xiRessource = FBase.XiRessource();
    TXiCours* xiCours = FBase.XiCours();
    TRequetesRessources* requetes = FBase.RequetesRessources();
    TypeRessource r;
    if (!xiRessource->TryGet(ARessource, r))
        return {};

    std::vector<uint32_t> ressources{ARessource};
    // The parts of a group, class, TD or option add their courses to the search, unless the
    // settings show that kind of resource alone on the grid.
    const bool avecParties =
        (r.Genre == TypeGenreRessource::Groupe && !FReglages.AfficherGroupeSeuleSurGrille)
        || (r.Genre == TypeGenreRessource::Classe && !FReglages.AfficherClasseSeuleSurGrille)
        || ((r.Genre == TypeGenreRessource::TD || r.Genre == TypeGenreRessource::Option)
            && !FReglages.AfficherPartieSeuleSurGrille);
    if (avecParties)
        for (uint32_t p : requetes->ListePartiesDeRessourceNumero(ARessource, false))
            AjouterUnique(ressources, p);

    // The resources of the initial course over the weeks, widened to what they gather.
    std::set<uint32_t> ressourcesInitial;
    // The number goes in before the lookup, so a resource that cannot be read still counts as
    // itself. Components are added one level deep and are not widened in turn.
    const auto elargir = [&](uint32_t ANumero, std::set<uint32_t>& AEnsemble) {
        AEnsemble.insert(ANumero);
        TypeRessource e;
        if (!xiRessource->TryGet(ANumero, e))
            return;
        if (e.Genre == TypeGenreRessource::Groupe || e.Genre == TypeGenreRessource::Classe
            || e.Genre == TypeGenreRessource::Salle)
            for (uint32_t c : requetes->ListeComposantesDuGroupe(ANumero))
                AEnsemble.insert(c);
    };
    const auto ressourcesDuCours = [&](uint32_t ACours) {
        std::set<uint32_t> ensemble;
        for (uint32_t rel : FBase.XiRelationCours()->NumerosArticlesDeCoursNumero(ACours)) {
            const TypeRelationCours rc = FBase.XiRelationCours()->Get(rel);
            // Relations whose weeks lie outside the search are left out, so a resource used in
            // other weeks creates no link between two courses.
            if (Rencontre(rc.DomaineRelation, ADomaine))
                elargir(rc.NumeroRessource, ensemble);
        }
        return ensemble;
    };
    if (ACoursInitial != 0)
        ressourcesInitial = ressourcesDuCours(ACoursInitial);

    std::vector<uint32_t> candidats;
    for (uint32_t ressource : ressources)
        for (uint32_t c : ListerCoursDeRessourceSurDomaine(FBase, ressource, false, false, false, 0, false, ADomaine)) {
            TypeCours x;
            if (c == ACoursInitial || !xiCours->TryGet(c, x) || x.ParenteCours == TypeParenteCours::CoursPere
                || !AEtatCours.Contient(x.Etat))
                continue;
            // A placed course is judged on the weeks it occupies, an unplaced one on the weeks it
            // could take.
            if (EstPlace(x.Etat) ? !Rencontre(x.DomaineCours, ADomaine) : !Rencontre(x.DomainePotentiel, ADomaine))
                continue;
            if (ACoursInitial != 0) {
                // Both sides are widened in the same way. If class A has component P, a course of
                // A gives {A, P} and a course of P alone gives {P}, so the two share P and the
                // candidate is kept.
                const std::set<uint32_t> siennes = ressourcesDuCours(c);
                const bool partage = std::any_of(siennes.begin(), siennes.end(),
                                                 [&](uint32_t n) { return ressourcesInitial.count(n) != 0; });
                if (!partage)
                    continue;
            }
            AjouterUnique(candidats, c);
        }
    return candidats;
}

bool TPermutationGrille::EvaluerCoursSurDomaine(uint32_t ACours, const TypeDomaine& ADomaine, TValPlaces& AValPlaces,
                                                TDiagnostics& ADiagnostics)
{
    TypeCours c;
    // These returns leave ADiagnostics as the previous evaluation left it, so callers must not
    // read it after false.
    if (ADomaine.EstVide() || !FBase.XiCours()->TryGet(ACours, c) || (c.DomainePotentiel & ADomaine).EstVide())
        return false;
    try {
        // The result r is dropped: callers read the outcome from ADiagnostics.
        TypeEvaluationCours r;
        EvaluerCours(FBase, ACours, ADomaine, 0, &AValPlaces, &ADiagnostics, false, false,
                     FReglages.PlacementSurJourFerie, 0, DomaineVide, FReglages.Ponderations, r);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

TypeDiagnostics TPermutationGrille::DiagnosticCoursAPlace(uint32_t ACours, uint32_t APlace, const TypeDomaine& ADomaine,
                                                          TValPlaces& AValPlaces, TDiagnostics& ADiagnostics)
{
    // A place out of range or an evaluation that cannot run comes back as DOccupe, a blocking
    // kind, so callers need no separate error path. The range is tested first, which spares the
    // evaluation.
    if (APlace >= ADiagnostics.NombrePlaces() || !EvaluerCoursSurDomaine(ACours, ADomaine, AValPlaces, ADiagnostics))
        return TypeDiagnostics{D::DOccupe};
    return SansIgnores(ADiagnostics.DiagnosticsCumulRessourcesParDomaine(APlace, ADomaine)
                       | ADiagnostics.DiagnosticsCoursParDomaine(APlace, ADomaine));
}

void TPermutationGrille::FiltrerPermutables(const std::vector<uint32_t>& ACandidats, uint32_t ACoursInitial,
                                            uint32_t APlace, const TypeDomaine& ADomaine,
                                            std::vector<uint32_t>& APermutables, std::vector<uint32_t>& AAvecPb)
{
    // Cleared before the first return, so that a search that stops early gives empty lists and not
    // those of a previous call.
    APermutables.clear();
    AAvecPb.clear();
    const TParametresTemps* temps = FBase.ParametresTemps();
    if (ACandidats.empty() || !temps)
        return;
    // Places below this number are on the grid. The number itself is where a lifted course is put.
    const uint32_t nonPlace = temps->NONPLACE();

    // The order of these four matters: locals are destroyed in reverse, so the simulation is
    // rolled back while the compacting lock is still held.
    TVerrouCompactageRecherche verrou;
    TValPlaces valPlaces(nonPlace);
    TDiagnostics diagnostics(FBase, nonPlace);
    TSimulationAnnulee simulation(FBase);

    std::vector<uint32_t> restants;
    std::set<uint32_t> avecPb;
    uint32_t place = APlace;
    // Stays empty without an initial course. EssayerCandidat reads it just when there is one.
    TypeDomaine w;
    if (ACoursInitial != 0) {
        TypeCours initial;
        if (!FBase.XiCours()->TryGet(ACoursInitial, initial))
            return;
        // The weeks actually freed: those the initial course occupies within the search. If there
        // are none, there is nothing to swap.
        w = initial.DomaineCours & ADomaine;
        if (w.EstVide() || !EvaluerCoursSurDomaine(ACoursInitial, w, valPlaces, diagnostics))
            return;
        // The one evaluation of the initial course screens every candidate.
        for (uint32_t x : ACandidats) {
            TypeCours c;
            // A candidate must occupy one of the freed weeks. One with no weeks in DomaineCours is
            // therefore dropped here.
            if (!FBase.XiCours()->TryGet(x, c) || !Rencontre(c.DomaineCours, w))
                continue;
            if (c.Place < nonPlace) {
                // Asks whether the initial course could stand at the candidate's place. The
                // candidate is still there, so the kinds due to resources are left to
                // EssayerCandidat, which lifts it first.
                const TypeDiagnostics v = SansIgnores(diagnostics.DiagnosticsCoursParDomaine(c.Place, w));
                if (Bloquant(v))
                    continue;
                // Remembered until the end, so that a problem seen in this screening still marks
                // the course if its trial finds none.
                if (!v.EstVide())
                    avecPb.insert(x);
            }
            restants.push_back(x);
        }
        try {
            // Done once, in the outer simulation, so that each trial below starts with the place
            // already free.
            TypeResultatPose r;
            PoserCours(FBase, ACoursInitial, TypeEtatCours::APoser, nonPlace, w, {},
                       FlagsEtatsVerrouillage(FReglages.EtatsVerrouillage), ADomaine, false, r);
        } catch (const std::exception&) {
            // The initial course cannot leave its place: nothing can take it.
            AAvecPb.clear();
            return;
        }
        // The record was read before the course was lifted, so it still holds the original place.
        place = initial.Place;
    } else
        restants = ACandidats;

    for (uint32_t x : restants) {
        const TypeDiagnostics v = EssayerCandidat(x, ACoursInitial, place, w, ADomaine, valPlaces, diagnostics);
        if (Bloquant(v))
            continue;
        // This list receives the courses with a problem as well; the second one is a subset of it.
        APermutables.push_back(x);
        if (!v.EstVide() || avecPb.count(x) != 0)
            AAvecPb.push_back(x);
    }
}

TypeDiagnostics TPermutationGrille::EssayerCandidat(uint32_t ACandidat, uint32_t ACoursInitial, uint32_t APlace,
                                                    const TypeDomaine& ADomaineInitial, const TypeDomaine& ADomaine,
                                                    TValPlaces& AValPlaces, TDiagnostics& ADiagnostics)
{
    TypeCours x;
    if (!FBase.XiCours()->TryGet(ACandidat, x))
        return TypeDiagnostics{D::DOccupe};
    // Not tested for null: FiltrerPermutables returns before any trial when there are no time
    // parameters.
    const uint32_t nonPlace = FBase.ParametresTemps()->NONPLACE();
    const uint8_t drapeaux = FlagsEtatsVerrouillage(FReglages.EtatsVerrouillage);
    // The candidate is judged at its new place on these weeks, while the initial course is judged
    // on ADomaineInitial.
    const TypeDomaine u = FBase.XiCours()->GetDomaineUtileDuCours(ACandidat) & ADomaine;
    const bool xPlace = EstPlace(x.Etat) && x.Place < nonPlace;

    // Opened inside the caller's simulation: it undoes the moves of this candidate, and the
    // initial course stays lifted for the next one.
    TSimulationAnnulee simulation(FBase);
    TypeDiagnostics v;
    try {
        if (ACoursInitial != 0 && xPlace) {
            TypeResultatPose r;
            // Lifts the candidate from the weeks of the initial course, not from all its own.
            // Until this is done, the diagnosis below would find the candidate itself in the way.
            PoserCours(FBase, ACandidat, TypeEtatCours::APoser, nonPlace, ADomaineInitial, {}, drapeaux, ADomaine,
                       false, r);
            v = DiagnosticCoursAPlace(ACoursInitial, x.Place, ADomaineInitial, AValPlaces, ADiagnostics);
            // The initial course really takes the place, so that the candidate is then judged
            // against the timetable as it would be after the swap.
            if (!Bloquant(v))
                PoserCours(FBase, ACoursInitial, TypeEtatCours::Pose, x.Place, ADomaineInitial, {}, drapeaux, ADomaine,
                           false, r);
        }
        if (!xPlace) {
            bool assez = false;
            // An unplaced candidate needs enough free weeks, not a diagnosis free of blocking
            // kinds. With 10 useful weeks, 3 blocked and 1 other a holiday, 6 remain: a course of
            // 6 sessions passes, one of 7 is refused as DOccupe. When holidays are accepted, 7
            // weeks remain and both pass.
            if (APlace < nonPlace && EvaluerCoursSurDomaine(ACandidat, u, AValPlaces, ADiagnostics)) {
                TypeDomaine libres = SemainesSauf(u, ADiagnostics.DomaineBloquantCours(APlace, TypeGenreDomaine::DDomainePotentiel));
                if (!FReglages.PlacementSurJourFerie)
                    libres = SemainesSauf(libres, ADiagnostics.DomaineFerieCours(APlace, TypeGenreDomaine::DDomainePotentiel));
                assez = libres.NombreSemaines() >= x.NombreSemaines;
            }
            if (!assez)
                v = TypeDiagnostics{D::DOccupe};
        } else if (!Bloquant(v))
            v |= DiagnosticCoursAPlace(ACandidat, APlace, u, AValPlaces, ADiagnostics);
    } catch (const std::exception&) {
        // A trial that cannot run is no swap.
        v = TypeDiagnostics{D::DOccupe};
    }
    return v;
}

} // namespace orv
