#pragma once
// The rows of the call sheet's attendance list: one student of the course, with the absences of
// the chosen day that the list colours.

#include "domain/temps/SemaineEtPlace.h"
#include "platform/rtl/DateTime.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

// One absence as the list sees it: its positions (the interval's own context stays empty) and
// whether it is justified.
struct TypeAffichageIntervalAbsence
{
    TypeIntervalSemaineEtPlace Interval;
    bool Reglee = false;
};

using TArrayIntervalAbsenceEleve = std::vector<TypeAffichageIntervalAbsence>;

struct TypeAffichageFeuilleAppel
{
    bool EstCalcule = false;
    uint32_t NumeroEleve = 0;
    // The student column's text: the display name, followed by " - " and the student's classes,
    // TD and options in the course when the classes are asked and there are some.
    QString Etudiant;
    QString NomEtudiant;
    QString PrenomEtudiant;
    TDateTime DateNaissance;
    // The student's absences meeting the chosen day, in the order of the absences by end.
    TArrayIntervalAbsenceEleve ArrayIntervalsAbsence;
};

} // namespace orv
