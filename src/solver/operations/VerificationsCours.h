#pragma once
// The checks the course sheet makes, course by course, before it sends a change of duration, an
// unplacing, a change to or from non-placeable, a locking or an unlocking to the course service.
// Each answers a reason code: 0 lets the course through, 1 lets a change of duration through on
// part of its weeks, any other code excludes the course. The course service runs the duration
// check again on its side. They sit with the solver because the duration check evaluates the
// places the course could take.
//
// Each check works on the base handed in (ABase): it stands that base's course cursor on the
// course for its time and puts it back, whatever the outcome; a parent course is judged through its children (ParcourirFilsDuCoursCourant).
// The predicates work on the current course and serve the walks of child courses as well.
//
// What the checks need of other layers is registered in the extension registry: the connected
// user's right to modify courses (the users layer) and the place evaluation of a course (the
// course evaluation driver). Without the right's registration no change is allowed (16); without
// the evaluation a placed course cannot grow (its reachable duration is its duration).
// Threads: the user-interface thread only.

#include "core/objet/DictionnaireExtensions.h"
#include "core/objet/IPtr.h"
#include "core/objet/Interface.h"
#include "timetable/requetes/RequetesCours.h"
#include "values/temps/Domaine.h"

#include <cstdint>

namespace orv {

class TBaseXiOV;
class TDiagnostics;
class TValPlaces;

// The reason codes, in the order of their numbers.
inline constexpr uint8_t KVerifOK = 0;
inline constexpr uint8_t KVerifHorsSemainesTraitees = 1;   // the duration changes on part of the weeks
inline constexpr uint8_t KVerifDureeInatteignable = 2;     // not reachable from the course's place
inline constexpr uint8_t KVerifProtege = 4;                // protected against the connected user
inline constexpr uint8_t KVerifImpose = 5;                 // imposed (locked)
inline constexpr uint8_t KVerifNonImpose = 6;
inline constexpr uint8_t KVerifPlace = 7;
inline constexpr uint8_t KVerifNonPlace = 8;
inline constexpr uint8_t KVerifNonPlacable = 9;
inline constexpr uint8_t KVerifPasNonPlacable = 10;
inline constexpr uint8_t KVerifDejaNonPlacable = 11;
inline constexpr uint8_t KVerifDureeInvalide = 14;         // 0, or longer than a day
inline constexpr uint8_t KVerifInexistant = 15;            // missing, or outside the states asked for
inline constexpr uint8_t KVerifDroitModification = 16;     // the user may not modify courses

// The right of the connected user of a base to modify its courses (the users layer registers it).
struct IDroitModificationCours : virtual IInterface
{
    ORV_INTERFACE("{0526B8CC-4132-4AD6-89DC-7867846B3D4C}")
    virtual bool DroitUtilisateurModificationDeCours(const TBaseXiOV& ABase) = 0;
};

// The place evaluation of the current course of ABase over weeks (the course evaluation driver
// registers it): fills AValPlaces, one record per place of the week, and ADiagnostics when
// given.
struct IEvaluationPlacesCours : virtual IInterface
{
    ORV_INTERFACE("{3838F41C-E4D5-430A-ACBD-A0F665D27806}")
    virtual void EvaluerPlacesCoursCourant(TBaseXiOV& ABase, const TypeDomaine& ADomaine, TValPlaces& AValPlaces,
                                           TDiagnostics* ADiagnostics) = 0;
};

inline IPtr<IDroitModificationCours> DonnerDroitModificationCours() { return DonnerExtension<IDroitModificationCours>(); }
inline IPtr<IEvaluationPlacesCours> DonnerEvaluationPlacesCours() { return DonnerExtension<IEvaluationPlacesCours>(); }

// ---- checks: 15, 16, 14, 4, 2, then 1 or 0
uint8_t VerifierModificationDureeCours(TBaseXiOV& ABase, uint32_t ANumeroCours, uint32_t ANouvelleDuree,
                                       bool AParLeHaut, bool AAutoriseSurIndisp, const TypeDomaine& ADomaineTraitement);
// 15, then 5 (only while the lock set holds Impose), 8 or 9, then 4, else 0.
uint8_t VerifierDepositionnementCours(TBaseXiOV& ABase, uint32_t ANumeroCours,
                                      TypeEnsembleEtatCours AEtatsouLeVerrouillageEstActif);
// 15, 7, 11, 4, else 0.
uint8_t VerifierRendreNonPlacableCours(TBaseXiOV& ABase, uint32_t ANumeroCours);
// 15, 10, 4, else 0.
uint8_t VerifierRendrePlacableCours(TBaseXiOV& ABase, uint32_t ANumeroCours);
// AEtats: the states asked for (empty: all). 15, 8, 5, 15, 4, else 0.
uint8_t VerifierVerrouillageCours(TBaseXiOV& ABase, uint32_t ANumeroCours, TypeEnsembleEtatCours AEtats);
// 15, 8, 6, 15, 4, else 0.
uint8_t VerifierDeverrouillageCours(TBaseXiOV& ABase, uint32_t ANumeroCours, TypeEnsembleEtatCours AEtats);

// The longest duration the current course can reach on those weeks, growing upwards (its start
// moving earlier, AParLeHaut) or downwards, within its day; a parent reaches the least of its
// placed children. AIndispoInterdites: a place where the course would break an unavailability
// stops the growth as an occupied place does.
uint32_t DureeAtteignableCours(TBaseXiOV& ABase, bool AParLeHaut, bool AIndispoInterdites, const TypeDomaine& ADomaine);

// ---- predicates on the current course (a non-parent course is a child or a simple course)
// Stored in the base, non-parent, failed or to place.
bool CoursCourantAPlacerDeLaBase(TBaseXiOV& ABase);
bool CoursCourantNonPoseNonPere(TBaseXiOV& ABase);
bool CoursCourantPoseNonPere(TBaseXiOV& ABase);
bool CoursCourantImposeNonPere(TBaseXiOV& ABase);
bool CoursCourantPereOuNonPlacable(TBaseXiOV& ABase);
bool CoursCourantPereOuEtatDans(TBaseXiOV& ABase, TypeEnsembleEtatCours AEtats);

} // namespace orv
