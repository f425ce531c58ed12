#pragma once
// TRequetesSeance: lessons, one course in one week, over a period (weeks, the first place of the
// first week, the last place of the last week): for a student, a resource, a teacher, or every
// course that requires a call; and the hours of lessons an absence covers. A lesson is kept when
// the course's places in its week meet the period's places in that week.
// Reads the base's tables and never changes them; holds references it does not own.

#include "data/basexi/BaseXi.h"
#include "domain/enums/Enumerations.h"
#include "domain/temps/SemaineEtPlace.h"
#include "values/conteneurs/Ensemble.h"
#include "values/temps/Domaine.h"

#include <cstdint>

namespace orv {

class TFactoryTypeSemaineEtPlace;
class TRequetesEleves;
class TRequetesElevesCours;
class TXiAbsenceEleve;
class TXiCours;
class TXiRelationCours;
class TXiRelationRessourceEleve;
class TXiRessource;

// One lesson: a course in one week.
struct TypeSeance
{
    uint32_t Semaine = 0;
    uint32_t NumeroCours = 0;

    friend bool operator==(const TypeSeance&, const TypeSeance&) = default;
};

// Lessons by course, then week.
struct OrdreSeance
{
    static int32_t Comparer(const TypeSeance& A, const TypeSeance& B)
    {
        if (A.NumeroCours != B.NumeroCours)
            return A.NumeroCours < B.NumeroCours ? -1 : 1;
        if (A.Semaine != B.Semaine)
            return A.Semaine < B.Semaine ? -1 : 1;
        return 0;
    }
    static bool Egal(const TypeSeance& A, const TypeSeance& B) { return A == B; }
};

using EnsembleSeances = TEMPLATE_ENSEMBLE<TypeSeance, OrdreSeance>;

// The hours an absence covers, as date-time differences (fractions of a day): every lesson, and
// the lessons of courses that require a call.
struct TypeHeuresAbsences
{
    double HCours = 0;
    double HOblig = 0;
};

class TRequetesSeance : public TRequetesXi
{
public:
    TRequetesSeance(TXiCours* AXiCours, TXiRelationCours* AXiRelationCours,
                    TXiRelationRessourceEleve* AXiRelationRessourceEleve, TXiAbsenceEleve* AXiAbsenceEleve,
                    TXiRessource* AXiRessource, TRequetesEleves* ARequetesEleves,
                    TRequetesElevesCours* ARequetesElevesCours, TFactoryTypeSemaineEtPlace* AFactoryTypeSemaineEtPlace);

    // The lessons the student attends through each resource of the stays that meet the weeks.
    void AjouterSeancesSurPeriodePourEleve(EnsembleSeances& AListeSeances, uint32_t ANumeroEleve, TypeDomaine ADomaine,
                                           uint32_t APlaceDebut, uint32_t APlaceFin) const;
    // The lessons of the resource's courses, through its relations of that genre.
    void AjouterSeancesSurPeriodePourRessource(EnsembleSeances& AListeSeances, uint32_t ANumeroRessource,
                                               TypeDomaine ADomaine, uint32_t APlaceDebut, uint32_t APlaceFin,
                                               TypeGenreRessource ATypeGenreRessource) const;
    void AjouterSeancesSurPeriodePourProfesseur(EnsembleSeances& AListeSeances, uint32_t ANumeroProfesseur,
                                                TypeDomaine ADomaine, uint32_t APlaceDebut, uint32_t APlaceFin) const;
    // Every lesson of the courses that require a call (no parent), whatever their teachers.
    void AjouterSeancesAppelNonFaitSurPeriode(EnsembleSeances& AListeSeances, TypeDomaine ADomaine,
                                              uint32_t APlaceDebut, uint32_t APlaceFin) const;
    // The positions of the absence; the factory's default interval when it does not exist.
    TypeIntervalSemaineEtPlace GetIntervalleAbsenceDeAbsence(uint32_t ANumeroAbsenceEleve) const;
    // The absence and the courses of its lessons must exist (EExceptionArticleInexistant).
    TypeHeuresAbsences GetHeuresAbsencesDeAbsence(uint32_t ANumeroAbsenceEleve) const;

protected:
    TXiCours* FXiCours;
    TXiRelationCours* FXiRelationCours;
    TXiRelationRessourceEleve* FXiRelationRessourceEleve;
    TXiAbsenceEleve* FXiAbsenceEleve;
    TFactoryTypeSemaineEtPlace* FFactoryTypeSemaineEtPlace;
    TRequetesEleves* FRequetesEleves;
    TRequetesElevesCours* FRequetesElevesCours;
    TXiRessource* FXiRessource;

private:
    // The lessons of one course over the period, for a student (0: none) through a resource (0:
    // none) of the genre.
    void AjouterSeancesDuCours(EnsembleSeances& AListeSeances, uint32_t ACours, const TypeDomaine& ADomaine,
                               uint32_t APlaceDebut, uint32_t APlaceFin, uint32_t AEleve, uint32_t ARessource,
                               TypeGenreRessource AGenre) const;
    // The course's places in the week.
    TypeIntervalSemaineEtPlace IntervalleDuCours(uint32_t ASemaine, uint32_t APlace, uint32_t ADuree) const;
};

} // namespace orv
