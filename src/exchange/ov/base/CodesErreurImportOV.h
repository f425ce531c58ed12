#pragma once
// The error codes the timetable import kinds report through the import's handler, beside the
// engine's (21 a value refused, 31 a mandatory field empty, 32 a line the kind refused): a kind
// that refuses a line puts its code into the import's error code, calls the handler with it and
// answers false (TImportOV::RefuserLigne); the engine then reports 32. The import log writes the
// code's message, formatted with what the kind gives (names in quotes), and the reason the kind
// attached to the refusal.

#include "exchange/moteur/TypesImportExport.h"

namespace orv {

struct TResourceString;

// Calendars import: no calendar of that name found nor created (its name).
inline constexpr TypeCodeValidationImportExport CodeImportCalendrierIntrouvable = 100;
// Calendars import: a period could not be created (its name).
inline constexpr TypeCodeValidationImportExport CodeImportPeriodeImpossible = 101;
// Subjects and personalised subjects imports: no subject found nor created (identifier, name).
inline constexpr TypeCodeValidationImportExport CodeImportMatiereIntrouvable = 150;
// Subjects import: the subject's update failed (identifier, name).
inline constexpr TypeCodeValidationImportExport CodeImportMatiereMiseAJour = 151;
// Subjects import: the coefficient could not be stored.
inline constexpr TypeCodeValidationImportExport CodeImportMatiereCoefficient = 152;
// Personalised subjects import; no message of its own.
inline constexpr TypeCodeValidationImportExport CodeImportMatierePerso = 190;
// Statutory base import: the teacher's statutory base could not be stored.
inline constexpr TypeCodeValidationImportExport CodeImportBaseStatutaireMiseAJour = 200;
// Statutory base import: the line identifies no teacher.
inline constexpr TypeCodeValidationImportExport CodeImportBaseStatutaireEnseignant = 201;
// Subjects import: the UID-identifier belongs to another subject.
inline constexpr TypeCodeValidationImportExport CodeImportIdentifiantDejaUtilise = 500;

// The message of a kind's code ("%s" for what the kind formats it with); none for a code without
// message (190) and for a code no kind reports.
const TResourceString* MessageCodeImportOV(TypeCodeValidationImportExport ACode);

} // namespace orv
