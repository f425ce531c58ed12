/*
 * Sorts the weeks of a place as symptoms are added: an accepted symptom makes its weeks resolvable
 * and queues its index, a refused one makes them impossible. Blockers are attached to an element
 * after Ajouter returns, so the queue is drained only when impossible weeks or blockers are asked
 * for. That drain can still add impossible weeks, so PlaceResoluble may answer differently before
 * and after it.
 */
#include "solver/placement/DiagnosticResoluteur.h"

#include "business/parcours/OperationsDomaine.h"

namespace orv {

TDiagnosticResoluteur::TDiagnosticResoluteur(const TypeDomaine& ADomaineDiagInitial, TypeSymptomes ASymptomesAcceptes,
                                             std::set<uint32_t> AGenantsInterdits, bool AAvecPlacementPartiel)
    : TDiagnosticPlaceResoluteur(ADomaineDiagInitial), FGenantsInterdits(std::move(AGenantsInterdits)),
      FSymptomesAcceptes(ASymptomesAcceptes), FAvecPlacementPartiel(AAvecPlacementPartiel)
{
    Clear();
}

void TDiagnosticResoluteur::Clear()
{
    TDiagnosticPlaceResoluteur::Clear();
    FDomaineImpossible = DomaineVide;
    // Must follow the base Clear, which puts the initial weeks back into DomaineDiag.
    FDomainePossible = DomaineDiag();
    FDomaineResoluble = DomaineVide;
    FListeAResoudre.clear();
    FGenants.clear();
}

int32_t TDiagnosticResoluteur::Ajouter(const TypeElementDiagnostic& AEltDiag)
{
    const int32_t p = TDiagnosticPlaceResoluteur::Ajouter(AEltDiag);
    if (AEltDiag.Symptome == TypeSymptome::DAucune || AEltDiag.Symptome == TypeSymptome::DVoeuCours
        || AEltDiag.Symptome == TypeSymptome::DVoeuRessource)
        return p;
    // Weeks are clipped to the initial ones. A symptom on weeks 20 to 30 of a 1 to 10 diagnosis
    // stays recorded, but is not queued, so its blockers are not gathered.
    const TypeDomaine w = AEltDiag.Domaine & DomaineInitial();
    if (w.EstVide())
        return p;
    if (FSymptomesAcceptes.Contient(AEltDiag.Symptome)) {
        FDomaineResoluble = UnionDomaines(FDomaineResoluble, w);
        FListeAResoudre.push_back(p);
    } else {
        FDomaineImpossible = UnionDomaines(FDomaineImpossible, w);
        FDomainePossible = DifferenceDomaines(FDomainePossible, w);
        DomaineDiag() = DifferenceDomaines(DomaineDiag(), w);
    }
    return p;
}

bool TDiagnosticResoluteur::PlaceResoluble()
{
    if (FAvecPlacementPartiel)
        return !FDomainePossible.EstVide();
    if (!FDomaineImpossible.EstVide())
        return false;
    // Refused weeks have left FDomainePossible, while accepted ones stay in it.
    return UnionDomaines(FDomaineResoluble, FDomainePossible) == DomaineInitial();
}

TypeDomaine TDiagnosticResoluteur::DomaineImpossible()
{
    RassemblerGenants();
    return FDomaineImpossible;
}

TypeNumerosEtDomaines TDiagnosticResoluteur::GetGenantsAResoudre()
{
    RassemblerGenants();
    return FGenants;
}

void TDiagnosticResoluteur::RassemblerGenants()
{
    if (FListeAResoudre.empty())
        return;
    for (int32_t p : FListeAResoudre) {
        const TypeElementDiagnostic& elt = Element(p);
        bool fusionne = false;
        for (const TypeNumeroEtDomaine& g : GetGenants(elt)) {
            if (FGenantsInterdits.count(g.Numero) != 0)
                continue;
            fusionne = true;
            bool trouve = false;
            // One entry per course, in order of first meeting; later weeks are merged into it.
            for (TypeNumeroEtDomaine& e : FGenants)
                if (e.Numero == g.Numero) {
                    e.Domaine = UnionDomaines(e.Domaine, g.Domaine);
                    trouve = true;
                    break;
                }
            if (!trouve)
                FGenants.push_back(g);
        }
        // Also reached when the element has no blocker: nothing can be evicted to free its weeks.
        if (!fusionne)
            FDomaineImpossible = UnionDomaines(FDomaineImpossible, elt.Domaine & DomaineInitial());
    }
    // Emptied so that a later call does not process the same elements again.
    FListeAResoudre.clear();
}

} // namespace orv
