#pragma once
// TDiagnostic: why a course cannot go to each place of the week, or what a place would cost.
// One flat zeroed block of records, one per place: the tolerated, holiday and blocking weeks,
// then the weeks of each of the 28 causes. Adding a cause feeds the grouped set of its group
// and its own set; nothing is ever removed until Initialiser.
//
// Places are 0-based places of the week below NombrePlaces(); they are trusted (no bounds
// test), as every caller walks the places of the grid the object was sized for.

#include "solver/diagnostic/Symptomes.h"
#include "values/temps/Domaine.h"

#include <cstdint>
#include <memory>

namespace orv {

class TTableauDomaine;

struct TypeDiagnosticPlaceSemaines
{
    uint64_t Tolere;
    uint64_t Ferie;
    uint64_t Bloquant;
    uint64_t Causes[NombreSymptomes];
};
static_assert(sizeof(TypeDiagnosticPlaceSemaines) == 31 * 8);

class TDiagnostic
{
public:
    explicit TDiagnostic(uint32_t ANombrePlaces);

    uint32_t NombrePlaces() const { return FNombre; }
    // Every record back to zero.
    void Initialiser();
    void Ajouter(uint32_t APlace, const TypeDomaine& ADomaine, TypeDiagnostic ACauseDiagno);

    TypeDomaine DomaineTolere(uint32_t APlace) const { return TypeDomaine(FTable[APlace].Tolere); }
    TypeDomaine DomaineFerie(uint32_t APlace) const { return TypeDomaine(FTable[APlace].Ferie); }
    TypeDomaine DomaineBloquant(uint32_t APlace) const { return TypeDomaine(FTable[APlace].Bloquant); }
    // Tolerated, holiday and blocking weeks together.
    TypeDomaine DomaineProbleme(uint32_t APlace) const;
    // The weeks of one cause at the place.
    TypeDomaine DomaineCause(uint32_t APlace, TypeDiagnostic ACause) const
    {
        return TypeDomaine(FTable[APlace].Causes[uint32_t(ACause)]);
    }
    // The union of (weeks of each cause of ARaisonDiagno ∩ ADomaineDiagno).
    TypeDomaine DomaineParDiagnostics(uint32_t APlace, const TypeDiagnostics& ARaisonDiagno,
                                      const TypeDomaine& ADomaineDiagno) const;
    // The causes whose weeks at the place meet ADomaineDiagno.
    TypeDiagnostics DiagnosticsParDomaine(uint32_t APlace, const TypeDomaine& ADomaineDiagno) const;
    // Element p of the table gains the problem weeks of place p (the table has at least as
    // many elements as this object has places).
    void Fusionner(TTableauDomaine& ATableDomaine) const;

private:
    uint32_t FNombre;
    std::unique_ptr<TypeDiagnosticPlaceSemaines[]> FTable;
};

} // namespace orv
