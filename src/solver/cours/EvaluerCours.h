#pragma once
// What the rest of the program asks the solver about one course: evaluate every place of the
// week over a set of weeks, filling the table of place values and the course diagnosis and
// finding the best place (EvaluerCours and its shorter forms); count the lessons still to place
// and whether they can be (NombreSemainesRestantAPlacer, EvaluerPlacabilite); score how urgent
// a course is for the automatic placement (UrgenceCours); decide whether an evaluated best place
// is worth applying (PlacementAcceptable); the weeks in which a course may be placed
// (DomaineAPoser); and the courses that share resources with a course.
//
//   TypeEvaluationCours r;
//   TValPlaces valeurs(placesParSemaine);
//   EvaluerMeilleurePlace(base, cours, semaines, &valeurs, false, 0, ponderations, r);
//   if (PlacementAcceptable(r, semaines, false)) ... r.MeilleurePlace, r.MeilleurDomaine
//
// The courses are read in the base handed in (ABase), the evaluations run over it.
// Threads: the user-interface thread only.

#include "business/evaluation/PonderationsCalculateur.h"
#include "solver/valeurs/DiagnosticPlace.h"
#include "values/conteneurs/EnsembleCardinal.h"
#include "values/temps/Domaine.h"

#include <cstdint>
#include <map>

namespace orv {

class TBaseXiOV;
class TDiagnostics;
class TValPlaces;

// The answer of EvaluerCours.
struct TypeEvaluationCours
{
    uint32_t NumeroCours = 0;
    // The best place, or the base's not-placed marker (its number of places per week).
    uint32_t MeilleurePlace = 0;
    TypeDomaine MeilleurDomaine;
    // The best place takes every lesson still to place.
    bool PlacePossibleToutesSemaines = false;
    // A conflict-free place with at least one week was found.
    bool MeilleurePlacePossible = false;
    // The best place or its weeks differ from the course's current ones.
    bool CoursAReplacer = false;
    bool PereNonDeplacable = false;
};

// Options of EvaluerCours (a byte of flags).
enum : uint8_t {
    OptionEvaluationImposesComptes = 2, // imposed children count as placed
};

// A diagnosis that stops as soon as a place cannot keep enough weeks: each symptom not ignored
// removes its weeks from the weeks still possible.
class TDiagnosticPlacePossibles : public TDiagnosticPlaceCours
{
public:
    explicit TDiagnosticPlacePossibles(const TypeDomaine& ADomaineInitial);

    void Initialiser(const TypeDomaine& ADomaineInitial, int32_t ANbSemaines, const TypeSymptomes& ASymptomesIgnores);

    void Clear() override;
    int32_t Ajouter(const TypeElementDiagnostic& AEltDiag) override;
    bool PlacePossible() const override { return FNbSemainesPossibles >= FMinSemainesPossibles; }
    bool Complet() const override { return !PlacePossible(); }

    const TypeDomaine& DomainePossible() const { return FDomainePossible; }

private:
    TypeSymptomes FSymptomesIgnores;
    TypeDomaine FDomainePossible;
    int32_t FNbSemainesPossibles = 0;
    int32_t FMinSemainesPossibles = 0;
};

// Evaluates the course at every place of the week over ADomaine (ADuree 0: its own duration):
// fills AValPlaces and ADiagnostics when given and, when AChercherMeilleurePlace, the best place
// into AResultat. A local copy of a course is evaluated with the course it copies taken off.
// AOptions: OptionEvaluationImposesComptes. ADomaineRestriction (when not empty) restricts the
// weeks the best place may take.
void EvaluerCours(TBaseXiOV& ABase, uint32_t ACours, const TypeDomaine& ADomaine, int32_t ADuree,
                  TValPlaces* AValPlaces, TDiagnostics* ADiagnostics, bool AChercherMeilleurePlace,
                  bool AAvecDomaineResidu, bool AIgnorerJoursFeries, uint8_t AOptions,
                  const TypeDomaine& ADomaineRestriction, const TypePonderationsCalculateur& APonderationsCalculateur,
                  TypeEvaluationCours& AResultat);
void EvaluerPlacesCours(TBaseXiOV& ABase, uint32_t ACours, const TypeDomaine& ADomaine, TValPlaces* AValPlaces,
                        TDiagnostics* ADiagnostics, bool AChercherMeilleurePlace, bool AAvecDomaineResidu,
                        bool AIgnorerJoursFeries, uint8_t AOptions,
                        const TypePonderationsCalculateur& APonderationsCalculateur, TypeEvaluationCours& AResultat);
// The best place without diagnosis; AResultat.NumeroCours stays 0 for a course that does not
// exist.
void EvaluerMeilleurePlace(TBaseXiOV& ABase, uint32_t ACours, const TypeDomaine& ADomaine, TValPlaces* AValPlaces,
                           bool AIgnorerJoursFeries, uint8_t AOptions,
                           const TypePonderationsCalculateur& APonderationsCalculateur, TypeEvaluationCours& AResultat);
inline void EvaluerMeilleurePlaceCours(TBaseXiOV& ABase, uint32_t ACours, const TypeDomaine& ADomaine,
                                       TValPlaces* AValPlaces, bool AIgnorerJoursFeries, uint8_t AOptions,
                                       const TypePonderationsCalculateur& APonderationsCalculateur,
                                       TypeEvaluationCours& AResultat)
{
    EvaluerMeilleurePlace(ABase, ACours, ADomaine, AValPlaces, AIgnorerJoursFeries, AOptions, APonderationsCalculateur,
                          AResultat);
}

// The lessons of the course still to place within ADomaine; for a parent course, the weeks of
// children counted whole are removed from ADomaine (unless superposable).
int32_t NombreSemainesRestantAPlacer(TBaseXiOV& ABase, uint32_t ACours, TypeDomaine& ADomaine, bool AImposeCompte);
// 0 nothing to place; 1 only some of the lessons can be placed and the course cannot spread
// them; 2 otherwise (the counts tell how many can).
int32_t EvaluerPlacabilite(TBaseXiOV& ABase, uint32_t ACours, const TypeDomaine& ADomaine, bool AIgnorerJoursFeries,
                           uint8_t AOptions, int32_t& APlacablesMemePlace, int32_t& APlacablesTotal,
                           int32_t& ANbSeances);
// Smaller means harder to place (saturating arithmetic); 0 for a course that does not exist or
// has no week in ADomaine.
int32_t UrgenceCours(TBaseXiOV& ABase, uint32_t ACours, const TypeDomaine& ADomaine, bool AIgnorerJoursFeries,
                     const TypePonderationsCalculateur& APonderationsCalculateur);
inline int32_t NonUrgenceCours(TBaseXiOV& ABase, uint32_t ACours, const TypeDomaine& ADomaine, bool AIgnorerJoursFeries,
                               const TypePonderationsCalculateur& APonderationsCalculateur)
{
    return UrgenceCours(ABase, ACours, ADomaine, AIgnorerJoursFeries, APonderationsCalculateur);
}
// Whether the evaluated best place is worth applying.
bool PlacementAcceptable(TBaseXiOV& ABase, const TypeEvaluationCours& AEvaluation, const TypeDomaine& ADomaine,
                         bool AMobileAussi);
// ADomaine for a fractionable course or when forced; otherwise the whole year but the base's
// locked weeks.
TypeDomaine DomaineAPoser(TBaseXiOV& ABase, uint32_t ACours, const TypeDomaine& ADomaine, bool AForcer);
inline TypeDomaine DomaineTraitementCours(TBaseXiOV& ABase, uint32_t ACours, const TypeDomaine& ADomaine, bool AForcer)
{
    return DomaineAPoser(ABase, ACours, ADomaine, AForcer);
}

// Resource number → weeks.
using TypeDomainesParRessource = std::map<uint32_t, TypeDomaine>;
// The resources the course uses within ADomaine, with their related resources, and their weeks.
TypeDomainesParRessource DomainesRessourcesDuCours(TBaseXiOV& ABase, uint32_t ACours, const TypeDomaine& ADomaine);
inline TypeDomainesParRessource RessourcesTouchees(TBaseXiOV& ABase, uint32_t ACours, const TypeDomaine& ADomaine)
{
    return DomainesRessourcesDuCours(ABase, ACours, ADomaine);
}
// The courses (never parents; placed ones only unless AAvecNonPlaces) of those resources in
// their weeks.
EnsembleCardinal CoursDesRessources(TBaseXiOV& ABase, const TypeDomainesParRessource& AAssociation,
                                    const TypeDomaine& ADomaine, bool AAvecNonPlaces);
inline EnsembleCardinal CoursTouchesParRessources(TBaseXiOV& ABase, const TypeDomainesParRessource& AAssociation,
                                                  const TypeDomaine& ADomaine, bool AAvecNonPlaces)
{
    return CoursDesRessources(ABase, AAssociation, ADomaine, AAvecNonPlaces);
}
// The other courses (never parents, never the course itself) using the course's resources or
// their related resources within ADomaine.
EnsembleCardinal CoursPartageantRessources(TBaseXiOV& ABase, uint32_t ACours, const TypeDomaine& ADomaine);

} // namespace orv
