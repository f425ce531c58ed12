#pragma once
// The rows of the list of calls not made: an occurrence of a compulsory-attendance course (a
// course in one week) whose call was not recorded, or the head line of a group of them.

#include "timetable/visu/NomEtCouleur.h"
#include "timetable/visu/ParametresAffichage.h"

#include <QString>

#include <cstdint>

namespace orv {

// The list's columns; their names are stored in the user's column choice.
enum class TypeColonneAppelsNonFaits : uint8_t {
    ColAppelsNonFaitsBidon,
    ColAppelsNonFaitsEnseignant,
    ColAppelsNonFaitsJour,
    ColAppelsNonFaitsPromotion,
    ColAppelsNonFaitsMatiere,
    ColAppelsNonFaitsType,
    ColAppelsNonFaitsSalle
};

// The stored name of a column ("ColAppelsNonFaitsMaitere" for the subject, as stored).
QString NomColonneAppelsNonFaits(TypeColonneAppelsNonFaits AColonne);

// The grouping of the rows: by teacher or by day.
enum class TypeColonCumulAppelsNonFaits : uint8_t { ccEnseignant, ccJour };

struct TypeAffichageAppelsNonFaits
{
    // The texts other than the teacher and the day are filled (on first display).
    bool EstCalcule = false;
    uint32_t NumeroCours = 0; // 0 on a group line
    uint32_t Semaine = 0;
    QString Enseignant;       // the teachers of the week, or "Sans enseignant"
    uint32_t Place = 0;
    QString DateEtHeureStr;
    QString Promotion;
    TypeNomEtCouleur NomEtCouleurMatiere;
    TypeParametresAffichage ParamsAffMatiere;
    int32_t RangMatierePrTri = 0;
    TypeNomEtCouleur NomEtCouleurTypologie;
    QString Salle;
    int32_t Cumul = 0;
    QString StrCumul;         // on a group line: the group's text
    bool EstDeploye = true;   // an occurrence row: its group is expanded
    bool EstLigneCumul = false;
};

} // namespace orv
