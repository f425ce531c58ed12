#pragma once
// What every base read from a file goes through before the screens see it: repairs of what an
// older version left, and the conversions that depend on the version the file was written with.
// It runs under one waiting box, hidden at the end, also on failure.
//
// The steps done here, in order:
//   - the availabilities and wishes of the parts (TD and options) are cleared; no room's are
//     touched;
//   - while the base is converted to another time grid, the availabilities of no resource or
//     of no course are deleted;
//   - with the apprenticeship centre on and the contributions not counted yearly, a teacher's
//     service quota becomes weekly-to-yearly (× 52) and the first-term quota follows it;
//   - a course of duration 0 takes the day's places as duration and is put in failure (and made
//     mobile when the base is not converted);
//   - below 8.0.0, of two links between parts (A, B) and (B, A) only the first remains;
//   - below 9.0.2, the base is verified: the courses found wrong are the repaired ones, and
//     the base is then to be considered modified;
//   - below 8.0.99, every student gets a new random password;
//   - the family relations of no element are deleted.
// The answer says whether the base must be considered modified and which courses were repaired.
//
//   TResultatTraitementApresLecture r = TraiterBaseApresLecture(*base, versionLue, enConversion, dialogues);

#include "core/objet/TypeVersion.h"

#include <cstdint>
#include <vector>

namespace orv {

class IDialoguesApplication;
class TBaseXiOV;
struct IServicesApresLecture;

struct TResultatTraitementApresLecture
{
    bool Modifiee = false;
    std::vector<uint32_t> Numeros;
};

// ADialogues: the waiting box's provider (none: the program's). AServices: the base's services
// for the verification, the students' passwords and the family relations (none: the steps that
// need them are left out, and orphan family relations are deleted from the table).
TResultatTraitementApresLecture TraiterBaseApresLecture(TBaseXiOV& ABase, const TypeVersion& AVersionLue,
                                                        bool AEnConversionGrille,
                                                        IDialoguesApplication* ADialogues = nullptr,
                                                        IServicesApresLecture* AServices = nullptr);

// The steps on their own.
void SupprimerDisponibilitesOrphelines(TBaseXiOV& ABase);
void ReplacerCoursApresLecture(TBaseXiOV& ABase, bool AEnConversionGrille);
void SupprimerLiensPartieEnDouble(TBaseXiOV& ABase);
void ConvertirQuotitesEnAnnuel(TBaseXiOV& ABase);
void SupprimerRelationsFamilleOrphelines(TBaseXiOV& ABase, IServicesApresLecture* AServices);
// Every student gets a new password of random characters (no character twice, look-alikes
// left out), of the publication space's length or 8.
void DonnerMotsDePasseEleves(TBaseXiOV& ABase, IServicesApresLecture& AServices);

} // namespace orv
