#pragma once
// TCacheEvaluation: the last solver evaluation of one course of a course sheet, with its value
// at every place of the week, kept while the course is unchanged. Grids ask it at every mouse
// move, so the validity test costs two lookups and a date comparison: the evaluation holds
// while the course exists, is still on the sheet and keeps the modification date it had when
// evaluated. Any change of the course through a service moves that date, so the cache needs no
// notification.
//
// The evaluation itself is handed in (TEvaluateur); by default it is the solver's, with the
// weightings and the public-holiday choice of the solver's environment.
//
//   TCacheEvaluation cache(fiche, diagnostics);
//   TypeEvaluationCours e = cache.GetEvaluation(cours);   // evaluated once, then reused
//   cache.PlacePossible(place);
//
// Threads: the user-interface thread only.

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Possede.h"
#include "solver/cours/EvaluerCours.h"
#include "values/temps/Domaine.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace orv {

class TDiagnostics;
class TValPlaces;
class TypeFicheCours;

class TCacheEvaluation
{
public:
    // Evaluates the course on the weeks for the duration (0: its own) restricting the best
    // weeks to the last set (empty: no restriction), filling the place values.
    using TEvaluateur = std::function<void(uint32_t ACours, const TypeDomaine& ADomaine, uint32_t ADuree,
                                           const TypeDomaine& ARestriction, TValPlaces& AValPlaces,
                                           TypeEvaluationCours& AResultat)>;

    // The sheet outlives the cache; ADiagnostics (may be null) is filled by each evaluation.
    TCacheEvaluation(const TypeFicheCours& AFicheCours, TDiagnostics* ADiagnostics);
    ~TCacheEvaluation();
    TCacheEvaluation(const TCacheEvaluation&) = delete;
    TCacheEvaluation& operator=(const TCacheEvaluation&) = delete;

    void SetEvaluateur(TEvaluateur AEvaluateur) { FEvaluateur = std::move(AEvaluateur); }

    void InvaliderEvaluation();
    bool EvaluationValide() const;
    // On the processing weeks of the session; no possible best place gives the no-place value.
    TypeEvaluationCours GetEvaluation(uint32_t ANumeroCours);
    // Re-evaluated unless the same course was evaluated on the same weeks for the same duration;
    // the best place found is answered even when it is not possible.
    TypeEvaluationCours GetEvaluationSurDomaine(uint32_t ANumeroCours, const TypeDomaine& ADomaine, uint32_t ADuree);
    void EvaluerCoursDeGrille(uint32_t ANumeroCours, const TypeDomaine& ADomaine, uint32_t ADuree,
                              const TypeDomaine& ARestrictionPourMeilleurDomaine);
    bool PlacePossible(uint32_t APlace) const;
    TypeDomaine MeilleurDomaine(uint32_t APlace) const;

private:
    TypeEvaluationCours SansEvaluation() const;
    TDateTime DateModifCours(uint32_t ANumeroCours, bool& AExiste) const;

    const TypeFicheCours& FFicheCours;
    TDiagnostics* FDiagnostics;
    TEvaluateur FEvaluateur;
    Possede<TValPlaces> FValPlaces;
    TDateTime FDateEvaluation;
    TypeEvaluationCours FEvaluation;
    TypeDomaine FDomaineEvalue;
    uint32_t FDureeEvaluee = 0;
};

} // namespace orv
