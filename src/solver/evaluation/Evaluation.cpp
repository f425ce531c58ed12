/*
 * Builds the evaluation of a course and answers questions about its places. TEvaluateur runs the
 * initialisers on the master context, creates the context, generates and applies the constraints,
 * and leaves the evaluation with those that accepted. The evaluation then asks them, place by
 * place, for values and diagnoses, and keeps the latest diagnosis of each grid place in a memo.
 * MeilleurDomaine relies on week evaluators, which may read that memo, to rank weeks and keep a
 * compatible set.
 */
#include "solver/evaluation/Evaluation.h"

#include "business/parcours/OperationsDomaine.h"
#include "platform/rtl/Possede.h"
#include "solver/evaluation/CompteursEvaluation.h"

#include <algorithm>
#include <array>

namespace orv {

namespace {

constexpr size_t PasContraintesAppliquees = 20;

} // namespace

TEvaluateurDomainePossibilite::TEvaluateurDomainePossibilite(TEvaluation& AEval) : FEval(&AEval)
{
    // -1 marks a week not computed yet; computed categories are 0 or more.
    FEvalSemaine.fill(-1);
}

TEvaluateurDomainePossibilite::~TEvaluateurDomainePossibilite() = default;

// Must run before weeks are judged at a new place, since the cached categories and the best one
// belong to the previous place. FDiag points at a diagnosis owned by the evaluation, which is
// rebuilt when the same place is asked for other weeks.
void TEvaluateurDomainePossibilite::Initialiser(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine)
{
    FMeilleure = -1;
    FEvalSemaine.fill(-1);
    bool dansGrille = false;
    FDiag = &FEval->DiagnosticPlaceMemorise(ACoord, ADomaine, dansGrille);
}

// The highest category present wins and index c becomes c + 2: with categories 0 and 2 set, the
// result is 4. No category gives 0, as does a week outside the year or a call before Initialiser.
// The value 1 is never returned.
int32_t TEvaluateurDomainePossibilite::CategorieSemaine(int32_t ASemaine)
{
    if (ASemaine < 1 || ASemaine > int32_t(TypeDomaine::NombreSemainesAnnee) || !FDiag)
        return 0;
    int32_t& cache = FEvalSemaine[size_t(ASemaine - 1)];
    if (cache >= 0)
        return cache;
    const std::array<bool, 4> categories = FDiag->CategoriserSymptomes(uint32_t(ASemaine));
    int32_t valeur = 0;
    for (int32_t c = int32_t(categories.size()) - 1; c >= 0; --c)
        if (categories[size_t(c)]) {
            valeur = c + 2;
            break;
        }
    FCategorieNonForcable = int32_t(categories.size()) - 1;
    cache = valeur;
    return valeur;
}

TypeAcceptationSemaine TEvaluateurDomainePossibilite::AccepterSemaine(int32_t ASemaine, bool, const TypeDomaine&)
{
    const int32_t valeur = CategorieSemaine(ASemaine);
    // The first week accepted here fixes the category that later weeks must share. With categories
    // 0, 0, 3 in that order, the first two are accepted and the third, if it can be forced,
    // answers saturation, which ends the walk in MeilleurDomaine. A week that cannot be forced is
    // merely refused and the walk goes on.
    if (FMeilleure < 0) {
        if (EstNonForcable(valeur))
            return TypeAcceptationSemaine::cSemaineRefusee;
        FMeilleure = valeur;
        return TypeAcceptationSemaine::cSemaineAcceptee;
    }
    if (valeur == FMeilleure)
        return TypeAcceptationSemaine::cSemaineAcceptee;
    if (EstNonForcable(valeur))
        return TypeAcceptationSemaine::cSemaineRefusee;
    return TypeAcceptationSemaine::cSemaineRefuseeSaturation;
}

TEvaluation::TEvaluation(Possede<TContexteEval> AContexte) : FContexte(std::move(AContexte)) {}

TEvaluation::~TEvaluation()
{
    // Constraints first, then the child evaluations (which share the master without owning it),
    // the week-choice evaluators and the context with its master.
    FContraintesAppliquees.clear();
    FEvaluationsFils.clear();
    FEvaluateursDomaines.clear();
    FDiagnosticsMemorises.clear();
    FDiagnosticHorsGrille.reset();
    FContexte.reset();
}

void TEvaluation::CreerEvaluateursDomaines(TypeEvaluateursDomaines& AListe)
{
    AListe.push_back(FairePossede<TEvaluateurDomainePossibilite>(*this));
}

void TEvaluation::AjouterContrainte(Possede<TContrainte> AContrainteAppliquee)
{
    if (!AContrainteAppliquee)
        return;
    // Read before the move below, after which the parameter no longer holds the constraint.
    FCategoriesContraintes |= AContrainteAppliquee->GetCategories();
    if (FContraintesAppliquees.size() == FContraintesAppliquees.capacity())
        FContraintesAppliquees.reserve(FContraintesAppliquees.size() + PasContraintesAppliquees);
    FContraintesAppliquees.push_back(std::move(AContrainteAppliquee));
}

void TEvaluation::Finaliser()
{
    // Gives back the spare capacity that AjouterContrainte reserves in steps of twenty.
    FContraintesAppliquees.shrink_to_fit();
}

// Returns whether the place is in the grid, not whether it is possible; the verdict on the place
// is in ADiag. With no week to diagnose it answers without running a constraint or counting a
// diagnosis.
bool TEvaluation::GetDiagnosticPlace(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiag, bool ACumuler)
{
    if (!ACumuler)
        ADiag.Clear();
    const bool dansGrille = FContexte->FGrilleEval.Contient(ACoord);
    if (ADiag.DomaineDiag().EstVide())
        return dansGrille;
    if (!dansGrille) {
        ADiag.SetSymptomeHorsGrille();
        return false;
    }
    ++CompteursEvaluation().PlacesDiagnostiquees;
    for (const Possede<TContrainte>& c : FContraintesAppliquees) {
        // Tested before each constraint, so once the diagnosis is complete the remaining ones are
        // not consulted and the order of the constraints matters.
        if (ADiag.Complet())
            break;
        c->CalculerDiagnostic(ACoord, ADiag);
    }
    return true;
}

// The memo keeps one diagnosis per place, for the last weeks asked: the same place asked for weeks
// A, B, then A again is computed three times. The returned reference is rewritten by the next call
// for that place with other weeks, so it must not be kept across such calls.
const TDiagnosticPlace& TEvaluation::DiagnosticPlaceMemorise(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine,
                                                             bool& ADansGrille)
{
    const TypeGrille& grille = FContexte->FGrilleEval;
    if (!grille.Contient(ACoord)) {
        // Places outside the grid have no slot in the memo and share this one object, rebuilt at
        // each call.
        if (!FDiagnosticHorsGrille)
            FDiagnosticHorsGrille = CreerDiagnosticPlace();
        FDiagnosticHorsGrille->Recreer(ADomaine);
        ADansGrille = GetDiagnosticPlace(ACoord, *FDiagnosticHorsGrille, false);
        return *FDiagnosticHorsGrille;
    }
    ADansGrille = true;
    // Sized at the first request, one slot per day and hour: 5 days of 10 hours make 50 slots.
    if (FDiagnosticsMemorises.empty())
        FDiagnosticsMemorises.resize(size_t(grille.FNbJours) * size_t(grille.FNbHoraires));
    TypeDiagnosticMemorise& m = FDiagnosticsMemorises[size_t(grille.Position(ACoord))];
    if (m.Valide && TypeDomaine::Egal(m.Semaines, ADomaine)) {
        ++CompteursEvaluation().DiagnosticsMemorises;
        return *m.Diagnostic;
    }
    if (!m.Diagnostic)
        m.Diagnostic = CreerDiagnosticPlace();
    m.Diagnostic->Recreer(ADomaine);
    GetDiagnosticPlace(ACoord, *m.Diagnostic, false);
    m.Semaines = ADomaine;
    m.Valide = true;
    return *m.Diagnostic;
}

void TEvaluation::OublierDiagnosticsPlaces()
{
    // Only the flags fall. The diagnosis objects stay allocated, so references already handed out
    // remain alive and are refilled at the next request.
    for (TypeDiagnosticMemorise& m : FDiagnosticsMemorises)
        m.Valide = false;
}

bool TEvaluation::GetDiagnosticPlacePourDomaine(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiag,
                                                const TypeDomaine& ADomaine)
{
    ADiag.ClearPourDomaine(ADomaine);
    // Accumulating here means the state just prepared for ADomaine is not cleared again.
    return GetDiagnosticPlace(ACoord, ADiag, true);
}

void TEvaluation::GetValeurPlace(const TypeCoordGrille& ACoord, TValeurPlace& AVP, bool ACumuler)
{
    if (!ACumuler)
        AVP.Clear();
    if (!FContexte->FGrilleEval.Contient(ACoord))
        return;
    // Unlike the diagnosis there is no early stop, as every constraint may add to the value.
    for (const Possede<TContrainte>& c : FContraintesAppliquees)
        c->CalculerValeur(ACoord, AVP);
}

TypeNumerosEtDomaines TEvaluation::GetGenantsDirects(const TypeCoordGrille& ACoord, const TypeDomaine&) const
{
    if (!FContexte->FGenantsDirects)
        return {};
    return FContexte->FGenantsDirects->GetNumerosEtDomaines(ACoord);
}

// ADiagnostic serves as a work area, overwritten at each place, and the memo is not used. A day
// with three possible places gives 3; a day with none has no entry in the map.
std::map<int32_t, int32_t> TEvaluation::PlacesPossiblesParJour(TDiagnosticPlace& ADiagnostic)
{
    std::map<int32_t, int32_t> r;
    TypeIterateurGrille it;
    it.Init(FContexte->FGrilleEval);
    while (it.MoveNext())
        if (GetDiagnosticPlace(it.Courant, ADiagnostic, false) && ADiagnostic.PlacePossible())
            ++r[it.Courant.Jour];
    return r;
}

TypeEvaluateursDomaines& TEvaluation::EvaluateursDomaines()
{
    if (!FEvaluateursDomainesEnCache) {
        // The list is built once, on first use. A constraint added afterwards would not bring its
        // evaluator, so the constraints must be in place before this call.
        FEvaluateursDomainesEnCache = true;
        CreerEvaluateursDomaines(FEvaluateursDomaines);
        for (const Possede<TContrainte>& c : FContraintesAppliquees)
            if (Possede<TEvaluateurDomaine> e = c->GetEvaluateurDomaine())
                FEvaluateursDomaines.push_back(std::move(e));
    }
    return FEvaluateursDomaines;
}

// Scores each week, then offers the weeks from best to worst to every evaluator and keeps those
// all of them accept. Weeks of ADomaine outside the evaluated weeks are ignored and appear neither
// in the result nor in AImpossible. If weeks 3 and 5 score 10 and week 1 scores 4, the order is 3,
// 5, 1.
TypeDomaine TEvaluation::MeilleurDomaine(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine,
                                         bool AAvecDomaineResidu, TypeDomaine& AImpossible)
{
    const TypeDomaine d = ADomaine & FContexte->FDomaineEvalue;
    AImpossible = DomaineVide;
    TypeEvaluateursDomaines& evaluateurs = EvaluateursDomaines();
    for (const Possede<TEvaluateurDomaine>& e : evaluateurs)
        e->Initialiser(ACoord, d);

    struct TypeSemaineValeur
    {
        int64_t Valeur;
        int32_t Semaine;
    };
    std::array<TypeSemaineValeur, TypeDomaine::NombreSemainesAnnee> semaines{};
    size_t nombre = 0;
    PourChaqueSemaineDe(d, [&](uint32_t w) {
        int64_t v = 0;
        // Both factors are widened to 64 bits before the product, so it is not computed in 32
        // bits.
        for (const Possede<TEvaluateurDomaine>& e : evaluateurs)
            v += int64_t(e->Coef()) * int64_t(e->ValeurSemaine(int32_t(w)));
        // An impossible week is noted but still joins the ranking; whether it is kept is left to
        // the evaluators.
        if (TEvaluateurDomainePossibilite::IndiquePlaceImpossible(v))
            AImpossible.Ajouter(w);
        semaines[nombre++] = TypeSemaineValeur{v, int32_t(w)};
    });
    // Decreasing value; equal values keep increasing week order.
    std::stable_sort(semaines.begin(), semaines.begin() + std::ptrdiff_t(nombre),
                     [](const TypeSemaineValeur& A, const TypeSemaineValeur& B) { return A.Valeur > B.Valeur; });

    TypeDomaine resultat;
    bool sature = false;
    for (size_t i = 0; i < nombre && !sature; ++i) {
        const int32_t w = semaines[i].Semaine;
        bool acceptee = true;
        for (const Possede<TEvaluateurDomaine>& e : evaluateurs) {
            // The evaluators see the weeks already kept in resultat, so the answer can depend on
            // the order. The first refusal settles the week and the evaluators after it are not
            // asked. Saturation also ends the outer loop, while a plain refusal moves on to the
            // next week.
            const TypeAcceptationSemaine a = e->AccepterSemaine(w, AAvecDomaineResidu, resultat);
            if (a == TypeAcceptationSemaine::cSemaineAcceptee)
                continue;
            acceptee = false;
            sature = a == TypeAcceptationSemaine::cSemaineRefuseeSaturation;
            break;
        }
        if (acceptee)
            resultat.Ajouter(uint32_t(w));
    }
    // Reached only when no week was kept and the walk was not cut short by saturation, which
    // includes having no week to offer.
    if (!sature && AAvecDomaineResidu && resultat.EstVide()) {
        for (const Possede<TEvaluateurDomaine>& e : evaluateurs)
            e->CompleterDiagnosticToutRefuseCauseResidu(DifferenceDomaines(ADomaine, AImpossible));
        // A week evaluator may have completed what its constraint diagnoses from now on (the
        // yearly presence records why every week was refused): the memorised diagnoses are out
        // of date.
        OublierDiagnosticsPlaces();
    }
    return resultat;
}

TEvaluateur::TEvaluateur(std::vector<TInitialiseurContexteClasse> AInitialiseurs,
                         TMetaContrainteClassDynArray AMetaContraintes)
    : FInitialiseurs(std::move(AInitialiseurs)), FMetaContraintes(std::move(AMetaContraintes))
{
}

TEvaluateur::~TEvaluateur() = default;

void TEvaluateur::AppliquerContraintes(TEvaluation& AEvaluation)
{
    std::vector<TypeListeContraintes> listes;
    listes.reserve(FMetaContraintes.size());
    // All families generate before the context is prepared, and nothing is applied until that is
    // done, because Appliquer reads cousinages that must already exist. A null family gives an
    // empty list.
    for (TMetaContrainteClasse famille : FMetaContraintes)
        listes.push_back(famille ? famille->GenererContraintes(AEvaluation.Contexte()) : TypeListeContraintes());
    PreparerContexte(AEvaluation.Contexte());
    for (TypeListeContraintes& liste : listes)
        for (Possede<TContrainte>& c : liste) {
            if (c->Appliquer()) {
                AEvaluation.AjouterContrainte(std::move(c));
                ++CompteursEvaluation().ContraintesAppliquees;
            } else
                c.reset();
        }
    AEvaluation.Finaliser();
}

Possede<TEvaluation> TEvaluateur::CreerEvaluation(uint32_t ACours,
                                                          Possede<TContexteMaster> AContexteMaster,
                                                          int32_t ADuree)
{
    // The initialisers must run here, while the master is still held by this method; the next step
    // moves it into the context. Each one is made for this call and destroyed after use.
    for (TInitialiseurContexteClasse classe : FInitialiseurs)
        if (classe)
            if (Possede<TInitialiseurContexte> i = classe())
                i->Appliquer(*AContexteMaster);
    Possede<TContexteEval> contexte = CreerContexte(ACours, std::move(AContexteMaster), ADuree);
    Possede<TEvaluation> evaluation = CreerEvaluationContexte(std::move(contexte));
    AppliquerContraintes(*evaluation);
    ++CompteursEvaluation().Evaluations;
    return evaluation;
}

} // namespace orv
