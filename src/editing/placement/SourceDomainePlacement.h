#pragma once
// What the placement domain of a dropped course reads of the course's last evaluation: its best
// weeks at a place and the diagnosis the evaluation left, on the potential weeks of the course.
// TSourceDomainePlacementCache answers it over the course sheet's evaluation cache and the
// diagnostics object that cache fills; tests answer it with a table of weeks.
//
// Threads: the user-interface thread only.

#include "solver/diagnostic/Symptomes.h"
#include "values/temps/Domaine.h"

#include <cstdint>

namespace orv {

class TCacheEvaluation;
class TDiagnostics;

class ISourceDomainePlacement
{
public:
    ISourceDomainePlacement() = default;
    virtual ~ISourceDomainePlacement() = default;
    ISourceDomainePlacement(const ISourceDomainePlacement&) = delete;
    ISourceDomainePlacement& operator=(const ISourceDomainePlacement&) = delete;

    // Evaluates the course on the weeks for the duration (0: its own); what follows reads that
    // evaluation.
    virtual void Evaluer(uint32_t ANumeroCours, const TypeDomaine& ADomaine, uint32_t ADuree) = 0;
    virtual TypeDomaine MeilleurDomaine(uint32_t APlace) = 0;
    // Weeks of the potential weeks blocked, on public holidays, tolerated at the place.
    virtual TypeDomaine DomaineBloquant(uint32_t APlace) = 0;
    virtual TypeDomaine DomaineFerie(uint32_t APlace) = 0;
    virtual TypeDomaine DomaineTolere(uint32_t APlace) = 0;
    // The diagnosis kinds of the resources at the place, cumulated over the weeks.
    virtual TypeDiagnostics DiagnosticsCumulRessources(uint32_t APlace, const TypeDomaine& ADomaine) = 0;
    // The weeks of ADomaine where the cumulated kinds of the resources meet AKinds.
    virtual TypeDomaine DomaineParDiagnosticsCumulRessources(uint32_t APlace, const TypeDiagnostics& AKinds,
                                                             const TypeDomaine& ADomaine) = 0;
};

class TSourceDomainePlacementCache : public ISourceDomainePlacement
{
public:
    // Both outlive this object; ADiagnostics is the one the cache fills.
    TSourceDomainePlacementCache(TCacheEvaluation& ACacheEvaluation, TDiagnostics& ADiagnostics)
        : FCache(ACacheEvaluation), FDiagnostics(ADiagnostics)
    {
    }

    void Evaluer(uint32_t ANumeroCours, const TypeDomaine& ADomaine, uint32_t ADuree) override;
    TypeDomaine MeilleurDomaine(uint32_t APlace) override;
    TypeDomaine DomaineBloquant(uint32_t APlace) override;
    TypeDomaine DomaineFerie(uint32_t APlace) override;
    TypeDomaine DomaineTolere(uint32_t APlace) override;
    TypeDiagnostics DiagnosticsCumulRessources(uint32_t APlace, const TypeDomaine& ADomaine) override;
    TypeDomaine DomaineParDiagnosticsCumulRessources(uint32_t APlace, const TypeDiagnostics& AKinds,
                                                     const TypeDomaine& ADomaine) override;

private:
    TCacheEvaluation& FCache;
    TDiagnostics& FDiagnostics;
};

} // namespace orv
