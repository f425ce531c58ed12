#pragma once
// TDiagnosticGrilleCours: the diagnosis of a course on a course grid, from the solver's evaluation
// of the course over the grid's weeks. The evaluation of each positive duration is made once per
// course and kept (resizing back and forth costs nothing); that of duration 0 (a simulated course)
// is made again each time. It says where the best place is and whether a resize is allowed.

#include "controls/grillemodele/DiagnosticGrille.h"

#include "platform/rtl/Possede.h"
#include "solver/cours/EvaluerCours.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace orv {

class TDiagnostics;
class TValPlaces;
class TInfoGrilleCours;

// The diagnoses that block a week: occupied, unavailable, holidays and the hard limits.
inline constexpr uint32_t cMasqueDiagnosticsRetaillage = 0x403E;

class TDiagnosticGrilleCours : public TDiagnosticGrille
{
public:
    explicit TDiagnosticGrilleCours(IContexteGrille* AContexte);
    ~TDiagnosticGrilleCours() override;

    void Diagnostiquer(TInfoCours* AInfoCours, const TypePosition& APosition) override;
    TypePosition DiagnostiquerMarqueur(const TMarqueur& AMarqueur) override;
    bool ValiderRetaillage(const TypePosition& APosition, const TInfoCours* AInfoCours) override;

    // The weeks evaluated for the course: those the grid's model picks out of its weeks.
    TypeDomaine DomaineAEvaluer(const TInfoCours* AInfoCours) const;
    // The tables of the duration last diagnosed; none before a diagnosis.
    const TDiagnostics* GetDiagnostics() const;
    const TValPlaces* GetValPlaces() const;
    const TypeEvaluationCours* GetEvaluation() const;
    // How many evaluations were made (for tests and benches).
    int32_t NbEvaluations() const { return FNbEvaluations; }

private:
    struct TypeEntree
    {
        Possede<TDiagnostics> Diagnostics;
        TypeEvaluationCours Evaluation;
        Possede<TValPlaces> ValPlaces;
    };
    TInfoGrilleCours* Grille() const;
    TypeEntree* Entree(int32_t ADuree) const;

    std::vector<TypeEntree> FParDuree;
    // The entries belong to one course: another course starts afresh.
    uint32_t FCours = 0;
    int32_t FDureeDernierDiag = -1;
    int32_t FNbEvaluations = 0;
};

} // namespace orv
