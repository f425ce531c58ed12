#pragma once
// TPlacementAuto: one run of the automatic placement. The extracted courses still to place in
// the working weeks are placed one at a time, the hardest first (smallest non-urgency, the first
// met in the course index on ties); a course without an acceptable place is recorded as failed
// and handed to the resolver. The non-urgencies are kept and computed again only for the
// courses of the resources whose timetable changed, every j placements (j: the urgent courses,
// at most ParametresPlacementAuto::MaxCoursUrgents) or at once after a course the resolver
// placed. When no course is left, the placed courses are rearranged (AmenagerCoursPlaces).
//
//   TPlacementAuto p(base, fenetre, mode, semaines, verrouillees, fractionnerFixes);
//   p.LancerCalcul(p.ListeCoursAPlacer());
//
// The run brackets itself with the user operation of the automatic placement and exclusive
// mode (given back on every path); the entry LancerPlacementAutomatique prepares the base around
// it. Every course is read in the base handed in, the open base the solver works on.
// Threads: the user-interface thread only; pending events are processed once per course.
//
// The automatic placement:
// `TPlacementAuto` places the extracted courses still to place in the working weeks one at a time,
// the hardest first, through the solver's own entries (non-urgency, best place, placement, the
// resolver of failures, the rearrangement at the end); `LancerPlacementAutomatique` prepares the
// base around one run. `TFicheCalcul` (the calculation window) and `TFicheSolutioneur` (the
// resolver over the failed courses of the active period) are the solver's progress receivers
// (`IProgressionCalculCours`, `IProgressionSolutionneur` of
// `solver/placement/InterfacesCalculateur.h`, which also holds the phases
// `TypeEtatProgressionCalcul` and the run's mode `TypeInfosModeCalcul`). Decisions:
//
// - **Everything comes back on every path.** Exclusive mode is given back when it was granted, the
//   user operation ends, compacting is unlocked and the permission for placements to take off locked
//   courses is restored by guards, an exception included; a run given no receiver uses one that does
//   nothing. The calculation window leaves its phases (cursor, waiting box, counter colours),
//   re-enables its buttons and tells the error of a run that raised; both windows refuse to close
//   while they work, so their stop button stays the way out.
//
// - **Collaborators in records.** The run's outside (user operation, exclusive mode, parents'
//   compacting, occupation rates, refresh of the primary list) and its limits
//   (`TParametresPlacementAuto`: 100 urgent courses at most, resolver passes) are one context
//   record; the solver's environment gives the user's settings and the processing of events. The
//   windows take the course sheet, the active period, the user's settings, the sheet's courses, the
//   run itself, a 64-bit millisecond clock and the pages of the settings tabs from their context
//   (`TContexteFicheCalcul`, `TContexteFicheSolutioneur`); `app/gestionmenus` fills them for the
//   Placement menu's two commands. The tab pages come from `CreerPageOnglet` (a placeholder with the
//   tab's name without one), so the preference frames plug in there.
//
// - **A stop during a resolution holds.** The resolution phase's poll keeps a stop asked with the
//   button as well as the end of the five minutes (the gauge counts milliseconds since the start of
//   the course's resolution, never a wrapping tick count).
//
// - **Not built yet**: the program-level test over a copy of the reference base (the Placement
//   menu's command placing unplaced extracted courses) and the screen tour's visit of both windows;
//   the settings tabs' real frames (the factory is there, the program gives none yet); the work
//   group "PRNCP" with skinned tabs (a plain tab bar stands for it).
//
// - **Build cost**: the window headers include no Qt Widgets header; `PlacementAuto.h` includes only
//   the solver's interfaces and week sets.

#include "core/objet/IPtr.h"
#include "domain/enums/Enumerations.h"
#include "solver/placement/InterfacesCalculateur.h"
#include "values/temps/Domaine.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <vector>

namespace orv {

class TBaseXiOV;
struct TypeCours;

// The limits of the run, with their defaults.
struct TParametresPlacementAuto
{
    // At most this many placements between two re-evaluations (also the value when no course is
    // urgent).
    uint32_t MaxCoursUrgents = 100;
    // Resolver passes per failed course, with and without the integrated resolver.
    uint32_t PassesResoluteurIntegre = 2;
    uint32_t PassesResoluteurSeul = 1;
};

// What the run reaches outside the solver; the defaults are the program's own (the solver's
// environment, the user operations of the connected user).
struct TContextePlacementAuto
{
    // Opens the user operation on the course table; the operation ends when the result goes.
    std::function<IPtr<INotifieurDebutFinOperationCours>(TypeOperationUtilisateur)> OuvrirOperation;
    // Asks (true) or gives back (false) exclusive mode, with the text of the work; false: refused.
    std::function<bool(bool AOn, const QString& ATexte)> ChangeModeExclusif;
    // What the entry does after the run: every parent course compacted, the occupation rates of
    // the resources computed again, the primary list of the current display refreshed (nothing
    // by default: the program gives its own).
    std::function<void()> CompacterCoursPeres;
    std::function<void()> MettreAJourTauxOccupation;
    std::function<void()> ActualiserListePrimaire;
    TParametresPlacementAuto Parametres;
};

// The context with every empty entry filled with its default over ABase, which outlives it.
TContextePlacementAuto CompleterContextePlacementAuto(TBaseXiOV& ABase, TContextePlacementAuto AContexte);

class TPlacementAuto
{
public:
    // ABase outlives the run. AInterface may be null: a receiver that does nothing stands in.
    // ResoluteurIntegre is dropped from the mode when the receiver does not follow the resolver.
    TPlacementAuto(TBaseXiOV& ABase, const IPtr<IProgressionCalculCours>& AInterface, TypeInfosModeCalcul AModeCalcul,
                   const TypeDomaine& ADomaineDeTravail, const TypeDomaine& ADomaineVerrouillage,
                   bool AFractionnerFixesSurDomaineDeTravail, const TContextePlacementAuto& AContexte = {});
    ~TPlacementAuto();
    TPlacementAuto(const TPlacementAuto&) = delete;
    TPlacementAuto& operator=(const TPlacementAuto&) = delete;

    // The extracted, visible courses of the display domain that are eligible, in creation order.
    std::vector<uint32_t> ListeCoursAPlacer();
    void LancerCalcul(const std::vector<uint32_t>& ACours);

    TypeInfosModeCalcul ModeCalcul() const { return FModeCalcul; }
    const TypeDomaine& DomaineTravail() const { return FDomaineTravail; }
    bool EstCoursAPlacer(const TypeCours& ACours) const;
    // The kept non-urgency, 0 for a course not evaluated.
    int32_t NonUrgence(uint32_t ACours) const;
    uint32_t NombreCoursUrgents();
    // 0 when no course qualifies.
    uint32_t CoursLePlusUrgent();

private:
    void ReinitialiserEchecs(const std::vector<uint32_t>& ACours);
    void EvaluerNonUrgence(uint32_t ACours, std::set<uint32_t>& AFaits);
    void EvaluerNonUrgences(const std::vector<uint32_t>& ACours);
    void ReevaluerCoursTouches();
    void CumulerRessourcesModifiees(const std::map<uint32_t, TypeDomaine>& ARessources);
    bool Interrompu();
    void Executer(const std::vector<uint32_t>& ACours);
    // The visible, in-domain, extracted courses to place, in the order of the course index.
    std::vector<uint32_t> CoursAPoserDansIndex();

    TBaseXiOV& FBase;
    TypeDomaine FDomaineTravail;
    TypeDomaine FDomaineVerrouillage;
    IPtr<IProgressionCalculCours> FInterface;
    IPtr<IProgressionSolutionneur> FInterfaceSolutionneur;
    bool FFractionnementFixesSurDomaineVerrouillage;
    TypeInfosModeCalcul FModeCalcul;
    TContextePlacementAuto FContexte;
    std::map<uint32_t, int32_t> FNonUrgences;
    std::map<uint32_t, TypeDomaine> FRessourcesModifiees;
};

// The entry: the run over the locked weeks of the time grid and the user's fixed-course
// splitting, with the lists deselected, placements forbidden to take off locked courses and
// compacting suspended for its time; then every parent course compacted, the rates computed
// again and the primary list refreshed. The permission and the compacting lock come back on
// every path, and the cursors of the course and resource tables are put back.
void LancerPlacementAutomatique(TBaseXiOV& ABase, const IPtr<IProgressionCalculCours>& AInterface, TypeInfosModeCalcul AModeCalcul,
                                const TypeDomaine& ADomaineDeTravail, const TContextePlacementAuto& AContexte = {});

// A receiver of the placement's progress that shows nothing and never interrupts.
IPtr<IProgressionCalculCours> CreerProgressionCalculMuette();

} // namespace orv
