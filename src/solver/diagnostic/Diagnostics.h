#pragma once
// TDiagnostics: the course diagnosis over the week. For every place of the week it keeps, by
// cause, the weeks in which the course cannot go there (or would cost more): once for the
// course itself, once per (resource, course relation) of the course, and in three totals (all
// resources, resources that are not rooms, every diagnosis). The place values write into it;
// grids, the course sheet, the week editor and the searches read it.
//
//   TDiagnostics d(base, PlacesParSemaine);
//   d.Initialiser(false);
//   d.FDomaineCours = ...; d.FDomainePotentiel = ...;
//   d.Ajouter(place, semaines, TypeDiagnostic::DOccupe, TypeGenreDiagnostic::DiagnoPourRessource, prof, relation);
//   TypeDomaine gris = d.DomaineBloquantCours(place, TypeGenreDomaine::DDomaineCours);
//
// Resources are looked up in the base handed to the constructor, which outlives the diagnosis:
// a resource number 0 is the resource table's current article, a relation number 0 the course
// relations table's current one (for a parent course, which is diagnosed per resource only, every relation
// number counts as 0). A resource's diagnosis is allocated at its first diagnosis; adding
// never allocates afterwards.
//
// Threads: the user-interface thread only; two readers must not interleave on one object.

#include "platform/rtl/Possede.h"
#include "solver/diagnostic/Diagnostic.h"

#include <cstdint>
#include <map>
#include <memory>
#include <utility>

namespace orv {

class TBaseXiOV;

enum class TypeGenreDiagnostic : uint8_t { DiagnoPourCours, DiagnoPourRessource };
enum class TypeGenreDomaine : uint8_t { DToutDomaine, DHorsDomaineCours, DDomaineCours, DDomainePotentiel };

class TDiagnostics
{
public:
    TDiagnostics(TBaseXiOV& ABase, uint32_t ANombrePlaces);
    ~TDiagnostics();
    TDiagnostics(const TDiagnostics&) = delete;
    TDiagnostics& operator=(const TDiagnostics&) = delete;

    uint32_t NombrePlaces() const { return FNombrePlaces; }
    bool CoursContraintEstUnPere() const { return FCoursContraintEstUnPere; }
    // Zeroes the totals and drops every resource's diagnosis; FDomaineCours and
    // FDomainePotentiel are the caller's to set afterwards.
    void Initialiser(bool ACoursContraintEstUnPere);

    void Ajouter(uint32_t APlace, const TypeDomaine& ADomaine, TypeDiagnostic ACauseDiagno,
                 TypeGenreDiagnostic AGenreDiagno, uint32_t ANumeroRessource, uint32_t ANumeroRelationCours);

    // The course (with the total of resources where said), filtered.
    TypeDomaine DomaineTolereCours(uint32_t APlace, TypeGenreDomaine AGenreDomaine) const;
    TypeDomaine DomaineTolereCoursSeul(uint32_t APlace, TypeGenreDomaine AGenreDomaine) const;
    TypeDomaine DomaineFerieCours(uint32_t APlace, TypeGenreDomaine AGenreDomaine) const;
    TypeDomaine DomaineBloquantCours(uint32_t APlace, TypeGenreDomaine AGenreDomaine) const;
    TypeDomaine DomaineProblemeCours(uint32_t APlace, TypeGenreDomaine AGenreDomaine) const;
    TypeDomaine DomaineBloquantCours(uint32_t APlace, const TypeDomaine& AFiltreDomaine) const;

    // One resource's diagnosis (empty when it has none, which creates nothing), filtered.
    TypeDomaine DomaineTolere(uint32_t APlace, uint32_t ANumeroRessource, uint32_t ANumeroRelationCours,
                              TypeGenreDomaine AGenreDomaine);
    TypeDomaine DomaineBloquant(uint32_t APlace, uint32_t ANumeroRessource, uint32_t ANumeroRelationCours,
                                TypeGenreDomaine AGenreDomaine);
    TypeDomaine DomaineProbleme(uint32_t APlace, uint32_t ANumeroRessource, uint32_t ANumeroRelationCours,
                                TypeGenreDomaine AGenreDomaine);

    // Causes and their weeks, unfiltered.
    TypeDomaine DomaineParDiagnosticsCours(uint32_t APlace, const TypeDiagnostics& ARaisonDiagno,
                                           const TypeDomaine& ADomaineDiagno) const;
    TypeDiagnostics DiagnosticsCoursParDomaine(uint32_t APlace, const TypeDomaine& ADomaineDiagno) const;
    TypeDomaine DomaineParDiagnosticsCumulSurDomainePlace(uint32_t APlace, const TypeDiagnostics& ARaisonDiagno,
                                                          const TypeDomaine& ADomaineDiagno) const;
    TypeDiagnostics DiagnosticsCumulSurDomainePlaceParDomaine(uint32_t APlace, const TypeDomaine& ADomaineDiagno) const;
    TypeDomaine DomaineParDiagnosticsCumulRessources(uint32_t APlace, const TypeDiagnostics& ARaisonDiagno,
                                                     const TypeDomaine& ADomaineDiagno) const;
    TypeDiagnostics DiagnosticsCumulRessourcesParDomaine(uint32_t APlace, const TypeDomaine& ADomaineDiagno) const;
    TypeDomaine DomaineParDiagnosticsRessource(uint32_t APlace, const TypeDiagnostics& ARaisonDiagno,
                                               const TypeDomaine& ADomaineDiagno, uint32_t ANumeroRessource,
                                               uint32_t ANumeroRelationCours);
    TypeDiagnostics DiagnosticsRessourceParDomaine(uint32_t APlace, const TypeDomaine& ADomaineDiagno,
                                                   uint32_t ANumeroRessource, uint32_t ANumeroRelationCours);

    TypeDomaine FiltreDomaine(const TypeDomaine& ADomaine, TypeGenreDomaine AGenreDomaine) const;
    // The weeks of ADomaineFiltre in which at least one place of the week is free for the
    // course, rooms and tolerated causes not counted; then filtered.
    TypeDomaine DomaineUnePlaceLibre(const TypeDomaine& ADomaineFiltre, TypeGenreDomaine AGenreDomaine) const;

    // The stores themselves (readers that walk them place by place).
    const TDiagnostic& DiagnosticCours() const { return *FDiagnosticCours; }
    const TDiagnostic& CumulDiagnosticsRessources() const { return *FCumulDiagnosticsRessources; }
    const TDiagnostic& CumulDiagnosticsRessourcesSansSalle() const { return *FCumulDiagnosticsRessourcesSansSalle; }
    const TDiagnostic& CumulTousDiagnoSurDomaineCours() const { return *FCumulTousDiagnoSurDomaineCours; }
    // The number of (resource, relation) pairs that received a diagnosis.
    int32_t NombreDiagnosticsRessources() const { return int32_t(FTableDiagnosticsRessources.size()); }

    TypeDomaine FDomaineCours;
    TypeDomaine FDomainePotentiel;

private:
    struct TElementTableDiagno
    {
        Possede<TDiagnostic> ODiagnostic;
        bool EstSalle = false;
    };
    using TCle = std::pair<uint32_t, uint32_t>;

    // The (resource, relation) pair after the replacements of numbers 0 (see the header).
    TCle CleRessource(uint32_t ANumeroRessource, uint32_t ANumeroRelationCours) const;
    TElementTableDiagno* DiagnosticRessource(uint32_t ANumeroRessource, uint32_t ANumeroRelationCours, bool ACreer);

    TBaseXiOV* FBase;
    uint32_t FNombrePlaces;
    bool FCoursContraintEstUnPere = false;
    Possede<TDiagnostic> FDiagnosticCours;
    Possede<TDiagnostic> FCumulDiagnosticsRessources;
    Possede<TDiagnostic> FCumulDiagnosticsRessourcesSansSalle;
    Possede<TDiagnostic> FCumulTousDiagnoSurDomaineCours;
    std::map<TCle, TElementTableDiagno> FTableDiagnosticsRessources;
};

// The diagnosis of the course shown on the course sheet and in the week editor: none at start,
// replaced by the course-sheet layer, freed at the end of the program.
TDiagnostics* DiagnosticsCoursCourant();
void DefinirDiagnosticsCoursCourant(Possede<TDiagnostics> ADiagnostics);

} // namespace orv
