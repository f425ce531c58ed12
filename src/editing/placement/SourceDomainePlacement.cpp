/*
 * Forwards each question about a course's placement to the evaluation cache or to its diagnostics,
 * so Evaluer has to run before the others are read.
 */
#include "editing/placement/SourceDomainePlacement.h"

#include "operations/fiche/CacheEvaluation.h"
#include "solver/diagnostic/Diagnostics.h"

namespace orv {

// The returned evaluation is dropped on purpose: the call is made for what it leaves in the cache
// and the diagnostics. A later call for another course changes what the readers below answer.
void TSourceDomainePlacementCache::Evaluer(uint32_t ANumeroCours, const TypeDomaine& ADomaine, uint32_t ADuree)
{
    (void)FCache.GetEvaluationSurDomaine(ANumeroCours, ADomaine, ADuree);
}

TypeDomaine TSourceDomainePlacementCache::MeilleurDomaine(uint32_t APlace)
{
    return FCache.MeilleurDomaine(APlace);
}

TypeDomaine TSourceDomainePlacementCache::DomaineBloquant(uint32_t APlace)
{
    // The potential weeks are fixed here, as in the two methods that follow; the cumulated queries
    // take their weeks from the caller instead.
    return FDiagnostics.DomaineBloquantCours(APlace, TypeGenreDomaine::DDomainePotentiel);
}

TypeDomaine TSourceDomainePlacementCache::DomaineFerie(uint32_t APlace)
{
    return FDiagnostics.DomaineFerieCours(APlace, TypeGenreDomaine::DDomainePotentiel);
}

TypeDomaine TSourceDomainePlacementCache::DomaineTolere(uint32_t APlace)
{
    return FDiagnostics.DomaineTolereCours(APlace, TypeGenreDomaine::DDomainePotentiel);
}

TypeDiagnostics TSourceDomainePlacementCache::DiagnosticsCumulRessources(uint32_t APlace,
                                                                         const TypeDomaine& ADomaine)
{
    return FDiagnostics.DiagnosticsCumulRessourcesParDomaine(APlace, ADomaine);
}

TypeDomaine TSourceDomainePlacementCache::DomaineParDiagnosticsCumulRessources(uint32_t APlace,
                                                                               const TypeDiagnostics& AKinds,
                                                                               const TypeDomaine& ADomaine)
{
    return FDiagnostics.DomaineParDiagnosticsCumulRessources(APlace, AKinds, ADomaine);
}

} // namespace orv
