#pragma once
// The place diagnosis of the best-place search. Besides recording every symptom with its weeks
// and blockers, it sorts the weeks of the place into possible weeks, weeks that evicting the
// blocking courses could free (the symptom is one the search may resolve at its depth) and
// impossible weeks, and gathers the blocking courses to evict, one entry per course. The
// blockers of a resolvable symptom arrive after the symptom itself, so they are gathered only
// when asked (DomaineImpossible, GetGenantsAResoudre): a symptom whose every blocker may not be
// evicted then makes its weeks impossible.
//
//   TDiagnosticResoluteur d(semaines, {TypeSymptome::DOccupe}, {}, false);
//   evaluation.GetDiagnosticPlace(coord, d, false);
//   if (!d.PlacePossible() && d.PlaceResoluble()) genants = d.GetGenantsAResoudre();
//
// Threads: the user-interface thread only.

#include "solver/valeurs/DiagnosticPlace.h"

#include <cstdint>
#include <set>
#include <vector>

namespace orv {

// The diagnosis the synthesis of an evaluation reads: a place diagnosis that also tells whether
// the place can be freed, on which weeks, and by evicting which courses.
class TDiagnosticPlaceResoluteur : public TDiagnosticPlaceCours
{
public:
    using TDiagnosticPlaceCours::TDiagnosticPlaceCours;

    virtual bool PlaceResoluble() = 0;
    virtual TypeDomaine DomaineResoluble() = 0;
    virtual TypeDomaine DomaineImpossible() = 0;
    virtual TypeNumerosEtDomaines GetGenantsAResoudre() = 0;
};

class TDiagnosticResoluteur : public TDiagnosticPlaceResoluteur
{
public:
    TDiagnosticResoluteur(const TypeDomaine& ADomaineDiagInitial, TypeSymptomes ASymptomesAcceptes,
                          std::set<uint32_t> AGenantsInterdits, bool AAvecPlacementPartiel);

    void Clear() override;
    int32_t Ajouter(const TypeElementDiagnostic& AEltDiag) override;

    // With partial placement: some week is possible; otherwise no week is impossible and every
    // week is possible or resolvable. Pending blockers are not gathered first.
    bool PlaceResoluble() override;
    TypeDomaine DomaineResoluble() override { return FDomaineResoluble; }
    TypeDomaine DomaineImpossible() override;
    TypeNumerosEtDomaines GetGenantsAResoudre() override;

    const TypeDomaine& DomainePossible() const { return FDomainePossible; }

private:
    void RassemblerGenants();

    std::set<uint32_t> FGenantsInterdits;
    std::vector<int32_t> FListeAResoudre;
    TypeDomaine FDomainePossible;
    TypeDomaine FDomaineImpossible;
    TypeDomaine FDomaineResoluble;
    TypeSymptomes FSymptomesAcceptes;
    TypeNumerosEtDomaines FGenants;
    bool FAvecPlacementPartiel;
};

} // namespace orv
