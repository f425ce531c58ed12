/*
 * Stores, for each place, sets of weeks as bit masks in one array, and answers queries with
 * bitwise unions and intersections. Ajouter writes the same weeks twice, under a group and under a
 * cause. DomaineProbleme and Fusionner read the group sets, while the two queries by cause read
 * the cause sets.
 */
#include "solver/diagnostic/Diagnostic.h"

#include "business/domaines/TableauDomaine.h"

#include <bit>
#include <cstring>

namespace orv {

namespace {

constexpr uint64_t MasqueSemainesDiagnostic = TypeDomaine::Masque;

} // namespace

// make_unique value-initialises the array, so a new object already holds only zeros before any
// call to Initialiser.
TDiagnostic::TDiagnostic(uint32_t ANombrePlaces)
    : FNombre(ANombrePlaces), FTable(std::make_unique<TypeDiagnosticPlaceSemaines[]>(ANombrePlaces))
{
}

void TDiagnostic::Initialiser()
{
    if (FNombre > 0)
        std::memset(FTable.get(), 0, sizeof(TypeDiagnosticPlaceSemaines) * FNombre);
}

void TDiagnostic::Ajouter(uint32_t APlace, const TypeDomaine& ADomaine, TypeDiagnostic ACauseDiagno)
{
    TypeDiagnosticPlaceSemaines& p = FTable[APlace];
    const uint64_t d = ADomaine.FValeur;
    switch (GroupeDiagnostic(ACauseDiagno)) {
    // Aucun returns before the cause set is touched, so nothing is recorded. CauseSeule breaks
    // instead: its weeks can be found by cause but never count in DomaineProbleme.
    case TypeGroupeDiagnostic::Aucun: return;
    case TypeGroupeDiagnostic::CauseSeule: break;
    case TypeGroupeDiagnostic::Tolere: p.Tolere = (p.Tolere | d) & MasqueSemainesDiagnostic; break;
    case TypeGroupeDiagnostic::Ferie: p.Ferie = (p.Ferie | d) & MasqueSemainesDiagnostic; break;
    case TypeGroupeDiagnostic::Bloquant: p.Bloquant = (p.Bloquant | d) & MasqueSemainesDiagnostic; break;
    }
    uint64_t& c = p.Causes[uint32_t(ACauseDiagno)];
    c = (c | d) & MasqueSemainesDiagnostic;
}

TypeDomaine TDiagnostic::DomaineProbleme(uint32_t APlace) const
{
    const TypeDiagnosticPlaceSemaines& p = FTable[APlace];
    return TypeDomaine((p.Tolere | p.Ferie | p.Bloquant) & MasqueSemainesDiagnostic);
}

TypeDomaine TDiagnostic::DomaineParDiagnostics(uint32_t APlace, const TypeDiagnostics& ARaisonDiagno,
                                               const TypeDomaine& ADomaineDiagno) const
{
    const TypeDiagnosticPlaceSemaines& p = FTable[APlace];
    uint64_t d = 0;
    // Each turn clears the lowest set bit, so only the requested causes are visited: FBits 0b10010
    // reads Causes[1], then Causes[4], then stops.
    for (uint32_t bits = ARaisonDiagno.FBits; bits != 0; bits &= bits - 1)
        d |= p.Causes[std::countr_zero(bits)];
    return TypeDomaine(d & ADomaineDiagno.FValeur & MasqueSemainesDiagnostic);
}

TypeDiagnostics TDiagnostic::DiagnosticsParDomaine(uint32_t APlace, const TypeDomaine& ADomaineDiagno) const
{
    const TypeDiagnosticPlaceSemaines& p = FTable[APlace];
    const uint64_t filtre = ADomaineDiagno.FValeur & MasqueSemainesDiagnostic;
    TypeDiagnostics resultat;
    if (filtre == 0)
        return resultat;
    // DAucune's entry stays empty, so it never answers.
    for (int32_t i = 1; i < NombreSymptomes; ++i)
        if (p.Causes[i] & filtre)
            resultat.Inclure(TypeDiagnostic(i));
    return resultat;
}

void TDiagnostic::Fusionner(TTableauDomaine& ATableDomaine) const
{
    for (uint32_t p = 0; p < FNombre; ++p) {
        const TypeDomaine probleme = DomaineProbleme(p);
        ATableDomaine.Ajouter(probleme, int32_t(p));
    }
}

} // namespace orv
