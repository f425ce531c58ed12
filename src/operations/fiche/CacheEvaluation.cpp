/*
 * Keeps the result of one course evaluation together with the course's modification date, and
 * answers from it while both still match. The two GetEvaluation methods decide whether to evaluate
 * again; EvaluerCoursDeGrille does it through the replaceable evaluator, then records the result
 * and the date. PlacePossible and MeilleurDomaine never evaluate: they read the place values left
 * by the last evaluation, so one of the evaluating methods must have run before them.
 */
#include "operations/fiche/CacheEvaluation.h"

#include "domain/cours/Cours.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"
#include "rules/traitement/ParametresTraitement.h"
#include "operations/fiche/ContexteFicheCours.h"
#include "operations/fiche/FicheCours.h"
#include "solver/placement/EnvironnementSolveur.h"
#include "solver/valeurs/ValPlaces.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

TCacheEvaluation::TCacheEvaluation(const TypeFicheCours& AFicheCours, TDiagnostics* ADiagnostics)
    : FFicheCours(AFicheCours), FDiagnostics(ADiagnostics)
{
    const TParametresTemps* temps = FFicheCours.Base().ParametresTemps();
    // Sized once, at construction, from the base's places per week, or 0 when the base has no time
    // parameters.
    FValPlaces = FairePossede<TValPlaces>(temps ? temps->PlacesParSemaine() : 0);
    // The function captures this, one reason why the cache must not be copied. The solver's
    // environment is read at each evaluation, so a new setting there counts from the next
    // evaluation on.
    FEvaluateur = [this](uint32_t ACours, const TypeDomaine& ADomaine, uint32_t ADuree,
                         const TypeDomaine& ARestriction, TValPlaces& AValPlaces, TypeEvaluationCours& AResultat) {
        IEnvironnementSolveur& env = DonnerEnvironnementSolveur();
        EvaluerCours(FFicheCours.Base(), ACours, ADomaine, int32_t(ADuree), &AValPlaces, FDiagnostics, true, true,
                     !env.PlacementSurJourFerie(), 0, ARestriction, env.PonderationsCalculateur(), AResultat);
    };
}

// Defined here, where TValPlaces is a complete type; the header only declares it.
TCacheEvaluation::~TCacheEvaluation() = default;

void TCacheEvaluation::InvaliderEvaluation()
{
    // Course 0 is what makes the evaluation invalid, since DateModifCours reports it as missing.
    // The place values stay in memory, but their readers test the validity first.
    FEvaluation.NumeroCours = 0;
    FDateEvaluation = TDateTime();
}

TDateTime TCacheEvaluation::DateModifCours(uint32_t ANumeroCours, bool& AExiste) const
{
    TypeCours cours;
    AExiste = ANumeroCours != 0 && FFicheCours.Base().XiCours()->TryGet(ANumeroCours, cours);
    return AExiste ? cours.DateModif : TDateTime();
}

bool TCacheEvaluation::EvaluationValide() const
{
    bool existe = false;
    const TDateTime date = DateModifCours(FEvaluation.NumeroCours, existe);
    return existe && FFicheCours.Cours.contains(FEvaluation.NumeroCours)
           && date.Valeur() == FDateEvaluation.Valeur();
}

TypeEvaluationCours TCacheEvaluation::SansEvaluation() const
{
    TypeEvaluationCours r;
    const TParametresTemps* temps = FFicheCours.Base().ParametresTemps();
    r.MeilleurePlace = temps ? temps->NONPLACE() : 0;
    return r;
}

void TCacheEvaluation::EvaluerCoursDeGrille(uint32_t ANumeroCours, const TypeDomaine& ADomaine, uint32_t ADuree,
                                           const TypeDomaine& ARestrictionPourMeilleurDomaine)
{
    // The weeks are kept as asked, before the locked ones are taken out, so that the same request
    // compares equal in GetEvaluationSurDomaine.
    FDomaineEvalue = ADomaine;
    FDureeEvaluee = ADuree;
    const TParametresTemps* temps = FFicheCours.Base().ParametresTemps();
    const TypeDomaine verrouillees = temps ? temps->DomaineVerrouillage() : DomaineVide;
    // Asked weeks 1 to 4 (mask 30) with weeks 2 and 3 locked (mask 12) leave 30 & ~12 = 18, weeks
    // 1 and 4.
    const TypeDomaine semaines(ADomaine.FValeur & ~verrouillees.FValeur & TypeDomaine::Masque);
    TypeEvaluationCours resultat;
    FValPlaces->Init();
    FEvaluateur(ANumeroCours, semaines, ADuree, ARestrictionPourMeilleurDomaine, *FValPlaces, resultat);
    FEvaluation = resultat;
    bool existe = false;
    FDateEvaluation = DateModifCours(ANumeroCours, existe);
}

TypeEvaluationCours TCacheEvaluation::GetEvaluation(uint32_t ANumeroCours)
{
    // The weeks and the duration are not compared here, so an evaluation made by
    // GetEvaluationSurDomaine on other weeks is reused too.
    if (FEvaluation.NumeroCours != ANumeroCours || !EvaluationValide()) {
        const TParametresTraitement* t = FFicheCours.Contexte().Traitement();
        EvaluerCoursDeGrille(ANumeroCours, t ? t->GetDomaine(TypeSelectionDomaineTraitement::dt_Seance) : DomainePlein,
                             0, DomaineVide);
    }
    // Still invalid after evaluating means that the course is missing or not on the sheet. Such a
    // course is evaluated again at each call.
    if (!EvaluationValide())
        return SansEvaluation();
    // Only the copy is altered: the cache keeps the place the evaluator found, which
    // GetEvaluationSurDomaine answers as it is.
    TypeEvaluationCours r = FEvaluation;
    if (!r.MeilleurePlacePossible)
        r.MeilleurePlace = SansEvaluation().MeilleurePlace;
    return r;
}

TypeEvaluationCours TCacheEvaluation::GetEvaluationSurDomaine(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                                             uint32_t ADuree)
{
    if (FEvaluation.NumeroCours != ANumeroCours || !EvaluationValide() || !(ADomaine == FDomaineEvalue)
        || ADuree != FDureeEvaluee)
        EvaluerCoursDeGrille(ANumeroCours, ADomaine, ADuree, DomaineVide);
    return EvaluationValide() ? FEvaluation : SansEvaluation();
}

bool TCacheEvaluation::PlacePossible(uint32_t APlace) const
{
    return EvaluationValide() && FValPlaces->PlacePossible(APlace);
}

TypeDomaine TCacheEvaluation::MeilleurDomaine(uint32_t APlace) const
{
    // The bound is checked before the read; a place past the last one gives no week.
    if (!EvaluationValide() || APlace >= FValPlaces->Nombre())
        return DomaineVide;
    return FValPlaces->MeilleurDomaine(APlace);
}

} // namespace orv
