#pragma once
// The rows of a student's absence totals per subject: for one subject, the lesson time missed
// during the selected absences, during all absences of the period, and the time planned, each for
// all lessons and for compulsory-attendance ones, in places of the time grid.

#include "timetable/visu/NomEtCouleur.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

// The list's columns; their names are the stored column names.
enum class TypeColonneAbsenceEleveMatiere : uint8_t {
    ColAbsenceEleveMatiereBidon,
    ColAbsenceEleveMatiereMatiere,
    ColAbsenceEleveMatiereAbsenceCours,
    ColAbsenceEleveMatiereAbsenceMatiereOblig,
    ColAbsenceEleveMatiereAbsenceCoursPeriode,
    ColAbsenceEleveMatiereAbsenceMatiereObligPeriode,
    ColAbsenceEleveMatiereCoursPrevuPeriode,
    ColAbsenceEleveMatiereCoursObligPrevuPeriode,
};

// "ColAbsenceEleveMatiereBidon" ... "ColAbsenceEleveMatiereCoursObligPrevuPeriode".
QString NomColonneAbsenceEleveMatiere(TypeColonneAbsenceEleveMatiere AColonne);

// One absence's share in a subject: the places of one lesson it covers.
struct TypeAbsenceDuree
{
    uint32_t NumeroAbsenceEleve = 0;
    uint32_t DureeAbsenceCours = 0;
    uint32_t DureeAbsenceAppelOblig = 0; // 0 for a lesson whose attendance is free
};

struct TypeAffichageListeAbsenceEleveMatiere
{
    uint32_t NumeroMatiere = 0;
    bool EstExtrait = false;
    TypeNomEtCouleur NomEtCouleurMatiere;
    uint32_t DureeAbsenceCours = 0;
    uint32_t DureeAbsenceAppelOblig = 0;
    uint32_t DureeAbsenceCoursPeriode = 0;
    uint32_t DureeAbsenceAppelObligPeriode = 0;
    uint32_t DureeCoursPrevuPeriode = 0;
    uint32_t DureeCoursObligPrevuPeriode = 0;
    QString StrHCours;
    QString StrHOblig;
    QString StrHCoursPeriode;
    QString StrHObligPeriode;
    QString StrHPrevuePeriode;
    QString StrHPrevueObligPeriode;
    // One entry per absence and lesson missed in the subject, in the order found: a change of
    // the selected absences sums them again without reading the base.
    std::vector<TypeAbsenceDuree> TableauAbsenceDuree;
};

} // namespace orv
