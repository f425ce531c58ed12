/*
 * Finds the weeks on which rooms are taken at each place of the grid, by giving them to a course
 * and reading the solver's diagnostic of the places. CalculerOccupationSalles sorts the numbers
 * into rooms and groups, opens the simulation, then has the three Simuler methods add weeks to one
 * shared AOccupation. SimulerSites comes last because it looks only at weeks the other two left
 * free. CalculerSallesLibresParPlace turns the result round into lists of free rooms. The Simuler
 * methods change the open base, so they count on a TSimulationLocale around them to undo it.
 */
#include "selftest/calcul/OccupationSalles.h"

#include "business/relations/Compactage.h"
#include "business/services/EnveloppesCours.h"
#include "business/services/ServiceCours.h"
#include "business/sites/Sites.h"
#include "data/basexi/ListeNetBases.h"
#include "data/stockagexi/TransactionBase.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/matieres/Matiere.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "solver/contexte/RessourcesEvaluees.h"
#include "solver/cours/EvaluateurCours.h"
#include "solver/familles/ContraintesDisponibilite.h"
#include "solver/familles/ContraintesOccupation.h"
#include "solver/familles/ContraintesSite.h"
#include "solver/valeurs/DiagnosticPlace.h"
#include "solver/valeurs/InfosParPlace.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "timetable/requetes/RequetesSalles.h"
#include "values/temps/Domaine.h"

#include <algorithm>

namespace orv {

namespace {

using S = TypeSymptome;

// The weeks of A that are not in B: weeks 1 to 4 less week 2 leaves 1, 3 and 4.
TypeDomaine Moins(const TypeDomaine& A, const TypeDomaine& B)
{
    return TypeDomaine(A.Masquee() & ~B.Masquee());
}

// What makes a room occupied at a place: every symptom on weeks but the wishes (a wish never
// keeps a course away) and the empty one.
bool Bloquant(const TypeElementDiagnostic& AElement)
{
    return !AElement.Domaine.EstVide() && AElement.Symptome != S::DAucune && AElement.Symptome != S::DVoeuCours
        && AElement.Symptome != S::DVoeuRessource;
}

bool Contient(const std::vector<uint32_t>& ANumeros, uint32_t ANumero)
{
    return std::find(ANumeros.begin(), ANumeros.end(), ANumero) != ANumeros.end();
}

void AjouterUneFois(std::vector<uint32_t>& ANumeros, uint32_t ANumero)
{
    if (!Contient(ANumeros, ANumero))
        ANumeros.push_back(ANumero);
}

// The number of the base's resource an element concerns, 0 for the course itself.
uint32_t RessourceDe(const TypeElementDiagnostic& AElement)
{
    // The cast gives null for a null resource as well as for one of another class, so both answer
    // 0.
    const auto* r = dynamic_cast<const TRessourceEvalueeOV*>(AElement.Ressource);
    return r ? r->FNumero : 0;
}

TBaseXiOV& BaseOuverte()
{
    TBaseXiOV* base = DonnerBaseXiOVCourante();
    if (!base)
        throw EInvalidOperation(QStringLiteral("Aucune base ouverte"));
    return *base;
}

// The simulation of the open base and the lock on compacting for a scope: whatever leaves it
// (an exception included), what the simulation changed is rolled back, the transactions a
// service left open inside it first, and compacting is unlocked.
class TSimulationLocale
{
public:
    // The transaction comes before the lock: if it cannot be created, the destructor does not run
    // and there is no lock to release.
    explicit TSimulationLocale(TBaseXiOV& ABase) : FTransaction(ABase.CreerTransaction(true)) { VerrouillerCompactage(); }
    ~TSimulationLocale()
    {
        // An exception leaving a destructor would end the program, so it is swallowed here. The
        // unlocking stands after the try block so that a failed rollback cannot skip it.
        try {
            if (auto* trans = dynamic_cast<IBaseTrans*>(DonnerListeNetBases().GetNetBase(0, nullptr)))
                while (IPtr<ITransactionBase> courante = trans->GetTransactionCourante()) {
                    // Reaching our own transaction ends the loop; it is rolled back last, once
                    // those opened inside it are gone. The loop also ends when no transaction is
                    // current.
                    if (courante.get() == FTransaction.get())
                        break;
                    courante->Rollback();
                }
            FTransaction->Rollback();
        } catch (...) {
            // Nothing better to do on the way out: the computation is over either way.
        }
        DeverrouillerCompactage();
    }
    // A copy would roll back the same transaction and unlock compacting a second time.
    TSimulationLocale(const TSimulationLocale&) = delete;
    TSimulationLocale& operator=(const TSimulationLocale&) = delete;

private:
    IPtr<ITransactionBase> FTransaction;
};

// The temporary course: the blank subject, ADuree places, every resource on ADomaine, variable.
uint32_t CreerCoursLocal(TBaseXiOV& ABase, const std::vector<uint32_t>& ARessources, uint32_t ADuree,
                         const TypeDomaine& ADomaine)
{
    // A failed creation comes out as 0, which is raised as an exception below, so callers can use
    // the number without testing it.
    const uint32_t cours =
        CreerCoursAvecRessourcesViaService(ABase, ABase.XiMatiere()->FNumeroArticleVide, ADuree, ARessources, ADomaine,
                                           true)
            .ValeurOu(0);
    if (cours == 0)
        throw EErreurDansSimulationLocale(QStringLiteral("Erreur création cours local"));
    return cours;
}

// Every place of the occupation's grid where the temporary course can start: each blocking
// element handed to AEnregistrer with the place.
template <class F>
void ParcourirDiagnostics(TBaseXiOV& ABase, uint32_t ACours, const TypeDomaine& ADomaine,
                          const TMetaContrainteClassDynArray& AFamilles, const TDomaineParIdParPlace& AOccupation,
                          F AEnregistrer)
{
    // AFamilles limits which constraints are evaluated, and so which symptoms can reach
    // AEnregistrer.
    Possede<TEvaluation> evaluation =
        TEvaluateurCours::CreerEvaluationSimple(ABase, ACours, ADomaine, AFamilles, AOccupation.Grille());
    TDiagnosticPlaceCours diagnostic(ADomaine);
    TypeIterateurGrille place;
    place.Init(AOccupation.Grille());
    while (place.MoveNext()) {
        // A place that gives no diagnostic is passed over and leaves the table as it was there.
        if (!evaluation->GetDiagnosticPlace(place.Courant, diagnostic, false))
            continue;
        for (const TypeElementDiagnostic& element : diagnostic.TousElements())
            if (Bloquant(element))
                AEnregistrer(place.Courant, element);
    }
}

} // namespace

TypeGrille GrilleOccupationSalles(const TParametresTemps& ATemps)
{
    TypeGrille g;
    const uint32_t parJour = ATemps.PlacesParJour();
    // With 60 places a week and 12 a day the grid is 5 days by 12. A day of 0 places gives an
    // empty grid instead of a division by zero.
    g.InitTaille(parJour == 0 ? 0 : int32_t(ATemps.PlacesParSemaine() / parJour), int32_t(parJour));
    return g;
}

void SimulerSalles(TBaseXiOV& ABase, const std::vector<uint32_t>& ASalles, uint32_t ADuree,
                   TDomaineParIdParPlace& AOccupation, const TypeDomaine& ADomaine)
{
    if (ASalles.empty())
        return;
    // One course carries all the rooms, so a single walk of the grid serves them all; each
    // diagnostic element tells which room it concerns.
    const uint32_t cours = CreerCoursLocal(ABase, ASalles, ADuree, ADomaine);
    ParcourirDiagnostics(ABase, cours, ADomaine,
                         {&TMetaContrainteSuperposition::Classe(), &TMetaContrainteIndispo::Classe()}, AOccupation,
                         [&](const TypeCoordGrille& APlace, const TypeElementDiagnostic& AElement) {
                             // An element about the course itself gives 0 and is charged to no
                             // room.
                             if (const uint32_t salle = RessourceDe(AElement))
                                 (void)AOccupation.AjouterDomaine(APlace, salle, AElement.Domaine);
                         });
}

void SimulerGroupesDeSalles(TBaseXiOV& ABase, const TypeGroupesSimules& AGroupes, uint32_t ADuree,
                            TDomaineParIdParPlace& AOccupation, const TypeDomaine& ADomaine)
{
    if (AGroupes.empty())
        return;
    // The course is given the groups, not their rooms; the rooms listed under each group are
    // looked up again when an element names it.
    std::vector<uint32_t> groupes;
    for (const auto& [groupe, numeros] : AGroupes)
        groupes.push_back(groupe);
    const uint32_t cours = CreerCoursLocal(ABase, groupes, ADuree, ADomaine);
    ParcourirDiagnostics(ABase, cours, ADomaine,
                         {&TMetaContrainteSuperposition::Classe(), &TMetaContraintePicOccupation::Classe(),
                          &TMetaContrainteIndispo::Classe()},
                         AOccupation, [&](const TypeCoordGrille& APlace, const TypeElementDiagnostic& AElement) {
                             const uint32_t groupe = RessourceDe(AElement);
                             const auto entree = AGroupes.find(groupe);
                             // The course itself, or a resource that is not one of the simulated
                             // groups, has no list to charge; the test also guards the use of
                             // entree below.
                             if (groupe == 0 || entree == AGroupes.end())
                                 return;
                             // A saturated group takes each of its listed rooms, named by a
                             // course or not; itself only when it is listed.
                             for (const uint32_t numero : entree->second)
                                 (void)AOccupation.AjouterDomaine(APlace, numero == 0 ? groupe : numero, AElement.Domaine);
                         });
}

void DepositionnerCours(TBaseXiOV& ABase, uint32_t ACours)
{
    std::vector<uint32_t> sortie;
    (void)DonnerServiceCours(ABase.ListeProxies())
        ->DepositionnerTableau({ACours}, TypeEnsembleEtatCours{}, DomainePlein, sortie,
                               TypeOptionOperationTableau::OOT_ContinuerSiErreur);
}

// Adds the weeks on which site rules keep ACours out of a room. For each place and room it ties
// the course to the room by a simulated relation, evaluates that place and keeps the site
// symptoms. The last relation is still there on return, and the course may have lost its place:
// the caller's rollback restores both.
void SimulerSites(TBaseXiOV& ABase, const std::vector<uint32_t>& ASalles, const TypeDomaine& ADomaine,
                  TDomaineParIdParPlace& AOccupation, uint32_t ACours)
{
    static const TypeSymptomes sites{S::DSitesHeureTransition, S::DSitesDureeTrajet, S::DSitesNbTransitions,
                                     S::DSitesInterdiction, S::DSitesIncoherence};
    // Superposition is evaluated too, but its symptoms are not in the set above and add no weeks
    // here.
    const TMetaContrainteClassDynArray familles{&TMetaContrainteSuperposition::Classe(), &TMetaContrainteSiteTrajet::Classe(),
                                                &TMetaContrainteSitePauses::Classe(),
                                                &TMetaContrainteSiteNbChangements::Classe()};
    const IPtr<IServiceCours> service = DonnerServiceCours(ABase.ListeProxies());
    TDiagnosticPlaceCours diagnostic(DomainePlein);
    // One simulated relation at a time: each room replaces the previous one's.
    uint32_t relation = 0;
    TypeIterateurGrille place;
    place.Init(AOccupation.Grille());
    while (place.MoveNext()) {
        const TypeCoordGrille p = place.Courant;
        // The evaluation grid is the whole day of the place, from the first to the last hour of
        // the occupation's grid, although only the place p is read from it.
        TypeGrille jour;
        jour.Init(TypeCoordGrille::Creer(p.Jour, AOccupation.Grille().FCoordDebut.Horaire),
                  TypeCoordGrille::Creer(p.Jour, AOccupation.Grille().FCoordFin.Horaire));
        for (const uint32_t salle : ASalles) {
            // Weeks already taken need no second look. A room with none left, one missing from the
            // base or one without a site is skipped before any relation is made.
            const TypeDomaine semaines = Moins(ADomaine, AOccupation.GetDomaine(p, salle));
            TypeRessource ressource;
            if (semaines.EstVide() || !ABase.XiRessource()->TryGet(salle, ressource) || ressource.NumeroSite == 0)
                continue;
            // Either the previous room's relation goes, or, when there is none, the course is
            // taken off its place if it still has one, so that the new relation is made on an
            // unplaced course.
            if (relation != 0)
                service->SupprimerRelationCours(relation, false);
            else if (ABase.XiCours()->EstPlace(ACours))
                DepositionnerCours(ABase, ACours);
            // Cleared because the number just deleted must not pass for a new relation if the
            // creation below sets nothing.
            relation = 0;
            service->CreerRelationCours(ACours, salle, semaines, false, relation);
            // A number the base does not know counts as no relation: the room is skipped at this
            // place, and the next turn does not try to delete it.
            if (relation != 0 && !ABase.XiRelationCours()->Existe(relation))
                relation = 0;
            if (relation == 0)
                continue;
            Possede<TEvaluation> evaluation =
                TEvaluateurCours::CreerEvaluationSimple(ABase, ACours, semaines, familles, jour);
            if (!evaluation->GetDiagnosticPlace(p, diagnostic, false) || diagnostic.PlacePossible())
                continue;
            // Union of the weeks of the site symptoms: one on weeks 1 and 2 and another on 2 and 5
            // give 1, 2 and 5.
            TypeDomaine trajets;
            for (const TypeElementDiagnostic& element : diagnostic.TousElements())
                if (sites.Contient(element.Symptome))
                    trajets = TypeDomaine(trajets.Masquee() | element.Domaine.Masquee());
            if (!trajets.EstVide())
                (void)AOccupation.AjouterDomaine(p, salle, trajets);
        }
    }
}

void CalculerOccupationSalles(const std::vector<uint32_t>& ASalles, uint32_t ADuree, uint32_t ANumeroCours,
                              TDomaineParIdParPlace& AOccupation, const TypeDomaine& ADomaine)
{
    if (ASalles.empty())
        return;
    TBaseXiOV& base = BaseOuverte();
    // With group 50 and its room 7 both asked for, salles becomes {7} and groupes[50] becomes {0,
    // 7}, where 0 stands for the group itself. A saturated group 50 then marks both 50 and 7.
    std::vector<uint32_t> salles;
    TypeGroupesSimules groupes;
    for (const uint32_t numero : ASalles) {
        if (base.RequetesSalles()->EstUnGroupeDeSalles(numero)) {
            AjouterUneFois(groupes[numero], 0);
            continue;
        }
        salles.push_back(numero);
        // The room's group is simulated even when nobody asked for it, since a full group takes
        // the room without any course naming it.
        if (const uint32_t groupe = base.RequetesSalles()->NumeroGroupeDeSalles(numero))
            AjouterUneFois(groupes[groupe], numero);
    }
    // From here the base is altered; the destructor undoes it on return or on an exception.
    // AOccupation is the caller's and keeps its results.
    TSimulationLocale simulation(base);
    SimulerSalles(base, salles, ADuree, AOccupation, ADomaine);
    SimulerGroupesDeSalles(base, groupes, ADuree, AOccupation, ADomaine);
    // Travel depends on the course to be placed, so it is left out when there is none or when
    // sites are not activated.
    if (ANumeroCours != 0 && TSites(base).GetGenreActivation() != TypeGenreActivation::Aucune)
        SimulerSites(base, ASalles, ADomaine, AOccupation, ANumeroCours);
}

void CalculerSallesLibresParPlace(const std::vector<uint32_t>& ASalles, uint32_t ADuree, TypeListeParPlace& AListe,
                                  const TypeDomaine& ADomaine)
{
    // Emptied before the test on the duration, so a duration of 0 gives an empty list, not one
    // entry per place.
    AListe.clear();
    if (ADuree == 0)
        return;
    TBaseXiOV& base = BaseOuverte();
    const TParametresTemps& temps = *base.ParametresTemps();
    TDomaineParIdParPlace occupation(GrilleOccupationSalles(temps));
    // The course number 0 leaves out the site rules: a room listed as free may still be too far
    // for a given course.
    CalculerOccupationSalles(ASalles, ADuree, 0, occupation, ADomaine);
    const uint32_t parJour = temps.PlacesParJour();
    AListe.resize(temps.PlacesParSemaine());
    // Place p counts from 0 through the week: with 12 places a day, 25 is day 2, hour 1. If a day
    // has no places the loop does not start, which avoids dividing by zero.
    for (uint32_t p = 0; p < AListe.size() && parJour != 0; ++p) {
        // Asked over the full domain, so a room occupied on a single week is already counted as
        // taken.
        const EnsembleCardinal prises =
            occupation.GetNumerosSurDomaine(TypeCoordGrille::Creer(int32_t(p / parJour), int32_t(p % parJour)), DomainePlein);
        // Free rooms keep the order of ASalles, and a number given twice is listed twice.
        for (const uint32_t salle : ASalles) {
            int32_t position = 0;
            if (!prises.Chercher(salle, position))
                AListe[p].push_back(salle);
        }
    }
}

} // namespace orv
