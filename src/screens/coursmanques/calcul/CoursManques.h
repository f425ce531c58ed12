#pragma once
// The rows of the missed-courses list: a lesson a student missed during one of his absences (a
// detail row: one occurrence of a course, the part of it the absence covers and its duration),
// or the head line of a group of them at one cumulation level (student, subject, course type,
// teacher or promotion) carrying the group's totals.

#include "domain/eleves/AbsenceEleve.h"
#include "domain/temps/SemaineEtPlace.h"
#include "platform/rtl/DateTime.h"
#include "printing/aides/ColonnesCoursManques.h"
#include "timetable/requetes/RequetesSeance.h"
#include "timetable/visu/NomEtCouleur.h"
#include "timetable/visu/ParametresAffichage.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

// The cumulation levels, outermost first: each of student .. promotion at most once, at most
// four of them.
using TColonnesCumulCoursManques = std::vector<TypeColonneCoursManques>;

inline constexpr size_t NombreMaxNiveauxCoursManques = 4;

// The levels of the user's stored setting: unknown values and repeats dropped, cut to four;
// student, subject, type and teacher when nothing is left.
TColonnesCumulCoursManques ColonnesCumulDepuisReglage(const std::vector<uint8_t>& AReglage);
std::vector<uint8_t> ReglageDepuisColonnesCumul(const TColonnesCumulCoursManques& AColonnes);

struct TypeAffichageListeCoursManques
{
    // Every column computed; always true on a cumulation row.
    bool EstCalcule = false;
    uint32_t NumeroAbsenceEleve = 0; // 0 on a cumulation row
    TypeSeance Seance;               // empty on a cumulation row
    // The course; on a cumulation row that of the first detail row of its group.
    uint32_t NumeroCours = 0;
    TypeAbsenceEleve AbsenceEleve;
    // ColCoursManquesDate on a detail row, the row's own level on a cumulation row.
    TypeColonneCoursManques NiveauCumul = TypeColonneCoursManques::ColCoursManquesDate;
    QString Etudiant;
    int32_t RangEtudiantPrTri = 0;
    TypeNomEtCouleur NomEtCouleurMatiere;
    TypeParametresAffichage ParamsAffMatiere;
    int32_t RangMatierePrTri = 0;
    TypeNomEtCouleur NomEtCouleurTypologie;
    QString Enseignant;
    QString Promotion;
    QString StrDate;
    // The missed part of the occurrence; on a cumulation row Du is week 1, place 0.
    TypeIntervalSemaineEtPlace IntervalAbsence;
    // Missed durations, in days (1 = 24 hours); the compulsory one is 0 for a course whose
    // attendance is free.
    TDateTime HHCours;
    TDateTime HHOblig;
    QString StrHCours;
    // Empty on a detail row of a course whose attendance is free.
    QString StrHOblig;
    bool EstDeploye = false;
    bool IntervalAbsenceCalculee = false;
    // On a cumulation row: Du is the start of the absence of the first detail row of its group.
    TypeIntervalSemaineEtPlace IntervalAbsenceBis;
};

} // namespace orv
