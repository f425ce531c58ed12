#pragma once
// IContenuRelevesAbsences: what the absence statements read of the base for one student and
// one period: the student's heading line and document name, the absences with the hours
// missed (sorted on date and hour, filtered by justification) and the hours missed per subject
// (sorted on the subject), with the year's first date and the week-day of a place for the
// period's dates. The program answers it over the absence tables of the open base; tests hand
// in a fixed table.

#include "domain/temps/JourOV.h"
#include "platform/rtl/DateTime.h"
#include "screens/impression/absences/OptionsAbsenceReleve.h"
#include "values/temps/Domaine.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

struct TLigneReleveAbsence
{
    QString DateEtHeure;
    // Hours of courses and of compulsory courses missed.
    QString HCours;
    QString HOblig;
    QString Justifiee;
};

struct TLigneDetailMatiere
{
    QString Matiere;
    QString HCoursPeriode;
    QString HObligPeriode;
};

class IContenuRelevesAbsences
{
public:
    virtual ~IContenuRelevesAbsences() = default;

    // The student's name and first name, " - ", the student's promotions.
    virtual QString LigneEleve(uint32_t ANumeroEleve) const = 0;
    // The name of the student's own document (its unique key, words separated by spaces).
    virtual QString NomDocumentEleve(uint32_t ANumeroEleve) const = 0;
    // The student's absences over the weeks from place APlaceDebut of the first day to place
    // APlaceFin of the last.
    virtual std::vector<TLigneReleveAbsence> AbsencesEleve(uint32_t ANumeroEleve, const TypeDomaine& ADomaine,
                                                           int32_t APlaceDebut, int32_t APlaceFin,
                                                           TypeFiltreJustification AFiltre) const = 0;
    // The hours missed per subject over the first week of ADomaine from APlaceDebut to its last
    // week up to APlaceFin.
    virtual std::vector<TLigneDetailMatiere> MatieresEleve(uint32_t ANumeroEleve, const TypeDomaine& ADomaine,
                                                           int32_t APlaceDebut, int32_t APlaceFin) const = 0;
    virtual TDateTime PremiereDate() const = 0;
    virtual TypeJourOV JourDeLaPlace(uint32_t APlace) const = 0;
};

} // namespace orv
