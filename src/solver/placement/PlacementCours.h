#pragma once
// The placement of a course: once a place and weeks are chosen (by the user, the automatic
// placement or the best-place search), writes them into the course table — state, place,
// weeks — splitting the course through the course service when only part of its weeks moves,
// taking off the courses that block the place when the caller allows it (all of them or none),
// keeping a parent's state and its children consistent, marking the courses that moved (bit 5
// of Familles) and compacting, at the end, the parents of the courses taken off.
//
//   TypeResultatPose r;
//   uint32_t pose = PoserCours(base, c, TypeEtatCours::Pose, place, semaines, {}, 0, DomainePlein, false, r);
//   if (!CoursPoseSurSemaines(base, pose, TypeEtatCours::Pose, place, semaines)) ... // refused
//
// PoserCours answers the course given when nothing could be written (blockers that may not be
// taken off, weeks outside the course's potential weeks): a caller that must know whether the
// course was placed asks CoursPoseSurSemaines. The course table of the base handed in is changed
// directly, inside the caller's transaction.
// Threads: the user-interface thread only.

#include "domain/enums/EnsembleEnum.h"
#include "domain/enums/Enumerations.h"
#include "values/conteneurs/AssociationCardinalDomaine.h"
#include "values/temps/Domaine.h"

#include <cstdint>
#include <set>

namespace orv {

class TBaseXiOV;

enum class TypeOptionPose : uint8_t { cExtraireCours };
using TypeOptionsPose = TEnsembleEnum<TypeOptionPose, 1>;

struct TypeResultatPose
{
    uint32_t NumCoursDansFraction = 0; // the part placed, after a split
    uint32_t NumCoursHorsFraction = 0; // the other part
    uint32_t NumCours = 0;             // the course concerned (after a split, the parent of the part)
    uint32_t NumCoursPose = 0;         // the course finally placed, or the course given
    friend bool operator==(const TypeResultatPose&, const TypeResultatPose&) = default;
};

// The bit of Familles that marks a course whose place or weeks changed during the calculation.
inline constexpr uint8_t BitMarqueDeplacement = 5;

// 0 while the automatic placement runs, 1 otherwise (1 at start-up).
uint8_t& PlacementInteractif();
// Set when a calculation is launched that clears the moved marks; the next placement clears
// the marks and the flag. 0 at start-up.
uint8_t& EffacerMarquesDeplacement();
// Both flags back to their start-up values (tests).
void ReinitialiserDrapeauxPlacement();

class TPlacementCours
{
public:
    // Takes the compacting lock; places the courses of ABase, which must outlive the placement.
    TPlacementCours(TBaseXiOV& ABase, bool AAutoriserDeposeCoursVerrouilles, const TypeDomaine& ADomaineTraitement);
    // Releases the lock, then compacts the parents of the courses taken off.
    ~TPlacementCours();
    TPlacementCours(const TPlacementCours&) = delete;
    TPlacementCours& operator=(const TPlacementCours&) = delete;

    // Places, moves or takes off a simple or child course; ADomaineChoisi receives the weeks
    // actually worked on.
    TypeResultatPose PoserCoursSimpleOuFils(uint32_t ANumeroCours, TypeEtatCours AEtatChoisi, uint32_t ANP,
                                            TypeDomaine& ADomaineChoisi, TypeOptionsPose AOptions,
                                            bool ADeposerGenants);
    // Places a parent course through its children.
    TypeResultatPose PoserCoursPere(uint32_t ANumeroCours, TypeEtatCours AEtatChoisi, uint32_t ANP,
                                    TypeDomaine& ADomaineChoisi, TypeOptionsPose AOptions, bool ADeposerGenants);
    // Takes off every blocker on its weeks, or none: false when one of them is the course
    // itself or an imposed course that may not be taken off.
    bool DeposerGenants(uint32_t ACoursPose, const TypeNumerosEtDomaines& AGenants);

    const std::set<uint32_t>& CoursDeposes() const { return FCoursDeposes; }

private:
    TBaseXiOV& FBase;
    bool FAutoriserDeposeCoursVerrouilles;
    TypeDomaine FDomaineTraitement;
    std::set<uint32_t> FCoursDeposes;
};

// The entry point: AFlags 2 forbids taking off locked courses; answers AResultat.NumCoursPose.
uint32_t PoserCours(TBaseXiOV& ABase, uint32_t ACours, TypeEtatCours AEtatChoisi, uint32_t ANP,
                    const TypeDomaine& ADomaineChoisi, TypeOptionsPose AOptions, uint8_t AFlags,
                    const TypeDomaine& ADomaineTraitement, bool ADeposerGenants, TypeResultatPose& AResultat);

// Takes a simple or child course off its place (locked courses included); ADomaineDepose
// receives the weeks asked (the whole course for a course that cannot be split). Nothing for
// a parent course.
void DeposerCours(TBaseXiOV& ABase, uint32_t ACours, const TypeDomaine& ADomaine, TypeOptionsPose AOptions,
                  TypeDomaine& ADomaineDepose, TypeResultatPose& AResultat);

// Whether the course exists, is in the state at the place, and holds weeks all within
// ASemaines: what a placement asked for actually happened.
bool CoursPoseSurSemaines(TBaseXiOV& ABase, uint32_t ACours, TypeEtatCours AEtat, uint32_t APlace,
                          const TypeDomaine& ASemaines);

} // namespace orv
