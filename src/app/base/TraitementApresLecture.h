#pragma once
// What every base read from a file goes through before the screens see it: repairs of what an
// older version left, and the conversions that depend on the version the file was written with.
// It runs under one waiting box, hidden at the end, also on failure.
//
// The steps, in order (versions are the file's, compared on version, sub-version, release):
//   - the family relations of no element are deleted;
//   - below 6.0.6, the parts of every class are given their class's families;
//   - the availabilities and wishes of the parts (TD and options) are cleared; no room's are
//     touched;
//   - below 5.0.99, a family named "CFA" switches the apprenticeship centre on;
//   - while the base is converted to another time grid, the availabilities of no resource or
//     of no course are deleted;
//   - with the apprenticeship centre on and the contributions not counted yearly, a teacher's
//     service quota becomes weekly-to-yearly (× 52) and the first-term quota follows it;
//   - with the stamping of course changes suspended (these repairs are not a user's): a course
//     of duration 0 takes the day's places as duration, is put in failure and made mobile; in a
//     conversion of the time grid, each placed course takes its recorded place and weeks, or
//     is put in failure when one of its resources is busy there (CoursLibreALaPlace); below
//     8.0.0, of two links between parts (A, B) and (B, A) only the first remains; below 9.0.2,
//     the base is verified: the courses found wrong are the repaired ones, and the base is
//     then to be considered modified;
//   - the screens' end of reading, then the week-set object takes the user's calendar (or the
//     first one); after 6.0.3.1 and before 6.0.6 (four numbers), the split courses are corrected;
//   - below 7.0.99 the old contribution tables are converted; from 7.0.99 on the cursus
//     contributions of quota 0 are removed;
//   - below 8.0.99, every student gets a new random password;
//   - the resource lists re-sorted and the teachers' quotas reconciled with their status; the
//     partition colours of every class recomputed (this alone leaves the session unmodified);
//     the week-set refresh asked of the main menu; the automatic closing armed when it is on;
//     the occupancy rates recomputed.
// Every step works on the base handed in, whether or not it is the program's open base (the
// families go through that base's own family service, the occupancy rates are counted with that
// base's own cumulated families). The screens' steps are the caller's hooks
// (CrochetsApresLecture.h).
// The answer says whether the base must be considered modified and which courses were repaired.
//
//   TResultatTraitementApresLecture r = TraiterBaseApresLecture(*base, versionLue, enConversion, dialogues);

#include "core/objet/TypeVersion.h"
#include "values/temps/Domaine.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class IDialoguesApplication;
class TBaseXiOV;
struct ISessionDeTravail;
struct IServicesApresLecture;
struct TCrochetsApresLecture;
struct TypeInfosPositionCours;

// Where a course of a base converted to another time grid is to go (by course ident); false for
// a course without recorded position.
using TRechercheReplacement = std::function<bool(uint32_t AIdentCours, TypeInfosPositionCours& AInfos)>;

struct TResultatTraitementApresLecture
{
    bool Modifiee = false;
    std::vector<uint32_t> Numeros;
};

// ADialogues: the waiting box's provider (none: the program's). AServices: the base's services
// for the verification, the students' passwords and the family relations (none: the steps that
// need them are left out, and orphan family relations are deleted from the table). ACrochets:
// the screens' steps and the work session (none: those steps are left out).
TResultatTraitementApresLecture TraiterBaseApresLecture(TBaseXiOV& ABase, const TypeVersion& AVersionLue,
                                                        bool AEnConversionGrille,
                                                        IDialoguesApplication* ADialogues = nullptr,
                                                        IServicesApresLecture* AServices = nullptr,
                                                        const TCrochetsApresLecture* ACrochets = nullptr);

// The steps on their own.
void SupprimerDisponibilitesOrphelines(TBaseXiOV& ABase);
// In a conversion of the time grid, a placed course takes its recorded place and weeks, or is put
// in failure when that place is taken by one of its resources (a parent course is unplaced and
// keeps its state); ARecherche none: the stored courses' record of the conversion.
void ReplacerCoursApresLecture(TBaseXiOV& ABase, bool AEnConversionGrille, const TRechercheReplacement& ARecherche = {});
// Whether none of the course's resources is busy at [APlace, APlace + ADuree) in a week of
// ASemaines: a student group never is; a room group is when all its rooms are taken; any other
// resource when another placed course of it takes one of those places in a common week.
bool CoursLibreALaPlace(TBaseXiOV& ABase, uint32_t ACours, uint32_t APlace, uint32_t ADuree, const TypeDomaine& ASemaines);
void SupprimerLiensPartieEnDouble(TBaseXiOV& ABase);
void ConvertirQuotitesEnAnnuel(TBaseXiOV& ABase);
void SupprimerRelationsFamilleOrphelines(TBaseXiOV& ABase, IServicesApresLecture* AServices);
// Every student gets a new password of random characters (no character twice, look-alikes
// left out), of the publication space's length or 8.
void DonnerMotsDePasseEleves(TBaseXiOV& ABase, IServicesApresLecture& AServices);
// A family named "CFA" switches the apprenticeship centre on; whether it did.
bool ActiverCFASelonFamille(TBaseXiOV& ABase);
// Every cursus contribution of quota 0 is removed with its personalisations; one that cannot
// be removed stays.
void SupprimerApportsCursusVides(TBaseXiOV& ABase, IServicesApresLecture& AServices);
// The calendar the week-set object shows after a reading: the connected user's, or else the
// base's first one (0: none).
uint32_t CalendrierASelectionner(TBaseXiOV& ABase);
// The partition colours of every class of the base recomputed in memory (the file read is not
// written); a session unmodified before stays so.
void RecalculerCouleursPartitions(TBaseXiOV& ABase, ISessionDeTravail* ASession);

} // namespace orv
