#pragma once
// The state of one export run to Lumerel: the base, the period and its weeks, the courses of one
// week the preparation made, the minute the day's first place starts at, the program's version;
// and the conversions and choices every file shares.

#include "core/objet/TypeVersion.h"
#include "platform/rtl/DateTime.h"
#include "values/temps/Domaine.h"

#include <QString>

#include <cstdint>
#include <set>

namespace orv {

class TBaseXiOV;

// The marker of "no place", written as the unsigned form of -1.
inline constexpr uint32_t KSansPlaceLumerel = 4294967295u;

struct TContexteExportLumerel
{
    explicit TContexteExportLumerel(TBaseXiOV& ABase) : Base(ABase) {}

    TBaseXiOV& Base;
    TDateTime Debut;
    TDateTime Fin;
    TypeDomaine Semaines = DomainePlein;
    std::set<uint32_t> CoursUneSemaine;
    // Hours x 60 + minutes of the start label of place 0.
    uint32_t MinuteDebutJournee = 0;
    TypeVersion Version;
};

// Whole days; the start outside [first date, last date] becomes the first date; the end after
// the last date or before the start becomes the last date.
void BornerPeriodeLumerel(TContexteExportLumerel& AContexte, TDateTime ADebut, TDateTime AFin);
// Hours and minutes of a label such as "8h00": cut at the first "h", each side trimmed and read
// as an integer (0 when it is none); no "h": the whole label is the hours.
void DecomposerLibelleHeure(const QString& ALibelle, int32_t& AHeures, int32_t& AMinutes);
void CalculerMinuteDebutJournee(TContexteExportLumerel& AContexte);
// A length in places as minutes (the no-value marker gives 0).
uint32_t PlacesEnMinutes(const TContexteExportLumerel& AContexte, uint32_t APlaces);
// A place of the week as minutes from Monday 0:00; KSansPlaceLumerel when it is no place.
uint32_t PlaceEnMinutes(const TContexteExportLumerel& AContexte, uint32_t APlace);
// The word of a resource genre in the GENRE columns.
QString LibelleGenreLumerel(uint32_t AGenre);
// The word of a course state in COURS.ETAT; empty for another value.
QString LibelleEtatLumerel(uint32_t AEtat);
// Whether a course goes to COURS and RELATIONCOURS: a course of one week of the run without a
// finding that keeps it out, within the period; any other only unplaced, exported with its
// marks service, within the period.
bool EstCoursExportable(const TContexteExportLumerel& AContexte, uint32_t ACours);

} // namespace orv
