#pragma once
// The best-place search: given a list of courses, places them last entry first. For the course
// at hand it ranks its places (free places best first, then places that evicting the blocking
// courses could free, cheapest first) and tries them in turn: a free place, a part of its weeks
// (a splittable course), or a place freed by taking its blockers off and placing them again one
// level deeper. A trial counts only when the course, its brothers and every evicted course end
// up placed. Each course of a list gets its own nested transaction of the base searched, kept on
// success and rolled back otherwise, so that a failed branch leaves the base as it found it.
// Depth is bounded by the level the caller allows, breadth by the blockers a place may have
// (NombreMaxGenants), the trials per day (SeuilEssaisParJour) and the symptoms a level may
// resolve (SymptomesAcceptes).
//
//   TRecherchePlace r(base, TypeModeResolution::mrResoluteurEchecs, nullptr, interruption, semaines);
//   TypeListeCoursATraiter l;
//   AjouterCoursATraiter(base, l, cours, true);
//   if (r.RechercheMeilleurePlace(2, l, nonPlace, nonPlace, false)) ...
//
// A placement answers the course placed even when it refused the place: every trial checks
// that the course (or the part of it placed) is placed at that place on the weeks asked, and
// fails otherwise.
// Threads: the user-interface thread only.

#include "core/objet/IPtr.h"
#include "solver/diagnostic/Symptomes.h"
#include "solver/placement/InterfacesCalculateur.h"
#include "values/temps/Domaine.h"

#include <cstdint>
#include <functional>
#include <set>
#include <vector>

namespace orv {

struct ITransactionBase;
struct TypeSynthesePlace;
class TBaseXiOV;
class TDiagnosticResoluteur;

enum class TypeModeResolution : uint8_t { mrAucun, mrResoluteurEchecs, mrPlacerEtAmenager };

struct TypeCoursATraiter
{
    uint32_t NumeroPere = 0;
    uint32_t NumeroCours = 0;
    bool PlacementPartiel = false; // the unplaced rest is set aside instead of searched at once
    friend bool operator==(const TypeCoursATraiter&, const TypeCoursATraiter&) = default;
};

struct TypeListeCoursATraiter
{
    std::vector<TypeCoursATraiter> FArray;
    int32_t Count() const { return int32_t(FArray.size()); }
};

void ViderListeCours(TypeListeCoursATraiter& AListe);
// False, nothing added, when the course is already in the list; its parent is read in ABase.
bool AjouterCoursATraiter(TBaseXiOV& ABase, TypeListeCoursATraiter& AListe, uint32_t ANumeroCours,
                          bool APlacementPartiel);
// The first entry of the course; the others keep their order.
void RetirerCoursATraiter(TypeListeCoursATraiter& AListe, uint32_t ANumeroCours);
// Every entry of the other list, duplicates included.
void ConcatenerListeCours(TypeListeCoursATraiter& AListe, const TypeListeCoursATraiter& AAutre);
TypeListeCoursATraiter ListeCoursDepuisNumeros(TBaseXiOV& ABase, const std::vector<uint32_t>& ANumeros);
std::set<uint32_t> EnsembleDesCours(const TypeListeCoursATraiter& AListe);

// Work done by every search of the process since the last reset: placements tried, trials
// rolled back (benches read them).
struct TypeStatistiquesRecherche
{
    uint64_t Essais = 0;
    uint64_t Retours = 0;
};
TypeStatistiquesRecherche& StatistiquesRecherche();

class TRecherchePlace
{
public:
    // Searches the courses of ABase, which must outlive the search. Either interface may be
    // null. The locked weeks are read from the base now.
    TRecherchePlace(TBaseXiOV& ABase, TypeModeResolution AModeResolution,
                    IPtr<IProgressionOptimiseur> AInterfaceProgression, IPtr<IInterruptible> AInterfaceInterruption,
                    const TypeDomaine& ADomaineTraitement);
    ~TRecherchePlace();
    TRecherchePlace(const TRecherchePlace&) = delete;
    TRecherchePlace& operator=(const TRecherchePlace&) = delete;

    // Places the list at level 1 with the deepest level allowed; APlaceTestee (a place, or the
    // not-placed marker) is the only place evaluated for the first course. APlaceInitiale and
    // AFractionnerCoursFixes are handed to the nested calls and decide nothing.
    [[nodiscard]] bool RechercheMeilleurePlace(uint32_t ANiveauDeRecursiviteAutorise,
                                               const TypeListeCoursATraiter& AListeCoursATraiter,
                                               uint32_t APlaceInitiale, uint32_t APlaceTestee,
                                               bool AFractionnerCoursFixes);

    // The courses placed during the search (and their parents) that still exist.
    std::set<uint32_t> GetCoursModifies() const;
    // The rests set aside by partial placements, each once, ascending, but those of ASauf.
    std::vector<uint32_t> ReliquatNonPlace(const std::vector<uint32_t>& ASauf) const;
    bool LimiteResoluteurAtteinte() const { return FLimiteResoluteurAtteinte; }

    // Limits per level.
    uint32_t NombreMaxGenants(uint32_t ANiveau) const;
    int32_t SeuilEssaisParJour(uint32_t ANiveau) const;
    TypeSymptomes SymptomesAcceptes(uint32_t ANiveau) const;
    // The weeks on which a blocking course may be taken off: none for an imposed course, none
    // within the locked weeks, none for a course that cannot be split and would keep weeks.
    TypeDomaine DomaineDeposable(uint32_t ANumeroCours, const TypeDomaine& ADomaine) const;
    bool PlaceEnvisageable(uint32_t ANiveau, const TypeSynthesePlace& APlace) const;
    void DefinirNiveauAutorise(uint32_t ANiveau) { FNiveauDeRecursiviteAutorise = ANiveau; }

    // Measures of the work done: placements tried, trials rolled back.
    uint32_t NombreEssais() const { return FNombreEssais; }
    uint32_t NombreRetours() const { return FNombreRetours; }

private:
    bool RechercherPlaceRecursive(uint32_t ANiveau, const TypeListeCoursATraiter& AListe,
                                  TypeListeCoursATraiter& AListeTraites, uint32_t APlaceInitiale,
                                  uint32_t APlaceTestee, bool AFractionnerCoursFixes, bool APremier);
    bool Interrompu() const;
    void MarquerCoursModifie(uint32_t ANumeroCours);
    void RedemarrerTransaction(uint32_t ANiveau, IPtr<ITransactionBase>& ATransaction);
    // Places the course at the place on the weeks; answers the course placed, 0 when the
    // placement did not happen.
    uint32_t Poser(uint32_t ACours, uint32_t APlace, const TypeDomaine& ASemaines);
    void Tracer(uint32_t ANiveau, const std::function<QString()>& AMessage) const;

    TBaseXiOV& FBase;
    IPtr<IInterruptible> FInterfaceInterruption;
    IPtr<IProgressionOptimiseur> FInterfaceProgression;
    TypeDomaine FDomaineCloture;
    TypeDomaine FDomaineTraitement;
    TypeModeResolution FModeResolution;
    std::set<uint32_t> FCoursModifies;
    TypeListeCoursATraiter FReliquat;
    uint32_t FNiveauDeRecursiviteAutorise = 0;
    bool FLimiteResoluteurAtteinte = false;
    int32_t FNumTraceTransaction = 0;
    uint32_t FNombreEssais = 0;
    uint32_t FNombreRetours = 0;
};

} // namespace orv
