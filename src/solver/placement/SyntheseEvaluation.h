#pragma once
// The ranking of the places of an evaluated course for the best-place search: every cell of the
// evaluation grid is diagnosed on the weeks the course would take there; the possible places go
// to the free list, best value first (ties: earlier hour), the places that evicting blocking
// courses could free go to the resolvable list, cheapest first (weeks to resolve × blocking
// courses; ties: later hour). Sorts are stable, so that equal places keep the grid's order and
// a run repeats exactly.
//
// The ranking sits behind an interface that the course-editing layer may replace
// (DefinirSyntheseEvaluation); TSyntheseEvaluation is the default.
//
//   std::array<TypeSynthesesPlaces, 2> s;
//   DonnerSyntheseEvaluation().LancerSyntheseAvecTri(evaluation, diagnostic, s, 0, false, semaines);
//   for (const TypeSynthesePlace& p : s[0]) ...   // free places
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"
#include "solver/diagnostic/Symptomes.h"
#include "solver/grille/Grille.h"
#include "solver/valeurs/ValeurPlace.h"
#include "values/conteneurs/AssociationCardinalDomaine.h"
#include "values/temps/Domaine.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace orv {

class TDiagnosticPlaceResoluteur;
class TEvaluation;

struct TypeSynthesePlace
{
    TypeCoordGrille Coord;
    uint32_t Place = 0;
    TypeDomaine DomaineEspere;    // the weeks wanted at the place
    TypeDomaine DomaineInsoluble; // weeks that cannot be freed
    TypeDomaine DomaineAResoudre; // weeks that evicting the blockers could free
    TypeSymptomes Symptomes;
    TypeNumerosEtDomaines Genants;
    Possede<TValeurPlace> Valeur; // free places only
};
using TypeSynthesesPlaces = std::vector<TypeSynthesePlace>;

class ISyntheseEvaluation
{
public:
    ISyntheseEvaluation() = default;
    virtual ~ISyntheseEvaluation() = default;
    ISyntheseEvaluation(const ISyntheseEvaluation&) = delete;
    ISyntheseEvaluation& operator=(const ISyntheseEvaluation&) = delete;

    // ASyntheses[0]: the free places, ASyntheses[1]: the resolvable places, both sorted.
    // ANombreSemaines: the weeks of a mobile course, 0 otherwise; ADomaineFige: a splittable
    // course keeps the weeks evaluated.
    virtual void LancerSyntheseAvecTri(TEvaluation& AEvaluation, TDiagnosticPlaceResoluteur& ADiagnostic,
                                       std::array<TypeSynthesesPlaces, 2>& ASyntheses, int32_t ANombreSemaines,
                                       bool ADomaineFige, const TypeDomaine& ADomaine) = 0;
    // The single best place of the evaluation on ADomaine, for a ranking that knows one; nullptr
    // when it does not (the caller then walks the sorted lists).
    virtual Possede<TValeurPlace> DeterminerMeilleurePlace(TEvaluation& AEvaluation,
                                                           const TypeDomaine& ADomaine) = 0;
};

class TSyntheseEvaluation : public ISyntheseEvaluation
{
public:
    void LancerSyntheseAvecTri(TEvaluation& AEvaluation, TDiagnosticPlaceResoluteur& ADiagnostic,
                               std::array<TypeSynthesesPlaces, 2>& ASyntheses, int32_t ANombreSemaines,
                               bool ADomaineFige, const TypeDomaine& ADomaine) override;
    // The default ranking names no single best place: nullptr.
    Possede<TValeurPlace> DeterminerMeilleurePlace(TEvaluation& AEvaluation,
                                                   const TypeDomaine& ADomaine) override;

    // The weeks a course takes at a place whose best weeks are AMeilleures (see the header).
    static TypeDomaine DomaineEspere(const TypeDomaine& AMeilleures, int32_t ANombreSemaines, bool ADomaineFige,
                                     const TypeDomaine& ADomaine);
    // Negative when A comes first: clean places (wishes at most) first, by value then earlier
    // hour; the others by increasing cost, then later hour.
    virtual int32_t Comparer(const TypeSynthesePlace& A, const TypeSynthesePlace& B, const TypeDomaine& ADomaine) const;
    virtual int32_t Departager(const TypeSynthesePlace& A, const TypeSynthesePlace& B) const;
};

// The installed ranking; the default one when none is.
ISyntheseEvaluation& DonnerSyntheseEvaluation();
// Not owned; nullptr puts the default back.
void DefinirSyntheseEvaluation(ISyntheseEvaluation* ASynthese);

} // namespace orv
