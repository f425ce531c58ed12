#pragma once
// TRequetesElevesCours: students in courses, through the classes, parts and groups they stay
// in. A student attends a course through a resource in the weeks of the stays in that resource
// that the course has, less the week of arrival when the course comes before the day of
// arrival, and the week of departure when the course comes after the day of departure (an
// unplaced course counts as the last day of the week).
//   - the students of a course over weeks; the weeks a student attends a course;
//   - the days with lessons, the weeks with lessons and the minutes of lessons of a student;
//   - the courses a student follows.
// Lists are ascending and hold each number once.
// Reads the base's tables and never changes them; holds references it does not own.

#include "data/basexi/BaseXi.h"
#include "domain/enums/Enumerations.h"
#include "values/temps/Domaine.h"

#include <array>
#include <cstdint>
#include <vector>

namespace orv {

class TParametresTemps;
class TRequetesCours;
class TRequetesEleves;
class TRequetesRessources;
class TXiCours;
class TXiEleve;
class TXiRelationCours;
class TXiRelationRessourceEleve;
struct TypeCours;

class TRequetesElevesCours : public TRequetesXi
{
public:
    TRequetesElevesCours(TXiEleve* AXiEleve, TXiRelationRessourceEleve* AXiRelationRessourceEleve,
                         TXiRelationCours* AXiRelationCours, TXiCours* AXiCours, TRequetesCours* ARequetesCours,
                         TRequetesEleves* ARequetesEleves, TRequetesRessources* ARequetesRessources,
                         TParametresTemps* AParametresTemps);

    std::vector<uint32_t> NumerosElevesDeCoursNumeroEtGenreRessource(uint32_t ANumeroCours,
                                                                     TypeDomaine ADomaineDeReference,
                                                                     TypeGenreRessource AGenreRessource) const;
    // Through the course's classes and parts.
    std::vector<uint32_t> NumerosElevesDeCoursNumero(uint32_t ANumeroCours, TypeDomaine ADomaineDeReference) const;
    // The weeks in which the student attends the course through the resource; empty for a
    // missing or parent course or a missing student.
    TypeDomaine GetDomainePresenceEtudiantDeRessourceDansCours(uint32_t ANumeroEleve, uint32_t ANumeroRessource,
                                                               uint32_t ANumeroCours) const;
    // Through each group, class or part linked to the course by exactly one relation, within
    // that relation's weeks.
    TypeDomaine GetDomainePresenceEtudiantDansCours(uint32_t ANumeroEleve, uint32_t ANumeroCours) const;
    // The (week, week-day) pairs with a placed lesson of the student within the weeks.
    uint32_t NombreJoursDePresenceEtudiantDansDomaine(uint32_t ANumero, TypeDomaine ADomaine) const;
    // For each week-day (Monday first), the weeks within ADomaine with a placed lesson of the
    // student that day.
    std::array<TypeDomaine, 7> JoursDePresenceEleveParJour(uint32_t ANumero, TypeDomaine ADomaine) const;
    // The weeks with a placed lesson of the student within the weeks.
    TypeDomaine DomaineDePresenceEleve(uint32_t ANumero, TypeDomaine ADomaine) const;
    // The minutes of placed lessons within the weeks; a course reached through two resources
    // of the student counts twice.
    int32_t VolumeHoraireEleve(int32_t ANumeroEleve, TypeDomaine ADomaine) const;
    // The courses of the student's classes and parts within the weeks (placed ones, or all when
    // AAvecNonPlaces).
    std::vector<uint32_t> NumerosCoursEleveSurDomaine(uint32_t ANumeroEleve, TypeDomaine ADomaine,
                                                      bool AAvecNonPlaces) const;

protected:
    TXiEleve* FXiEleve;
    TXiRelationRessourceEleve* FXiRelationRessourceEleve;
    TXiRelationCours* FXiRelationCours;
    TXiCours* FXiCours;
    TRequetesRessources* FRequetesRessources;
    TRequetesCours* FRequetesCours;
    TRequetesEleves* FRequetesEleves;
    TParametresTemps* FParametresTemps;

private:
    struct TypeSejourEnSemaines;
    // The stays of the student in the resource, as weeks and the (week, day rank) of their
    // entry and exit.
    std::vector<TypeSejourEnSemaines> SejoursEnSemaines(uint32_t AEleve, uint32_t ARessource) const;
    // The weeks of the course attended through those stays.
    TypeDomaine PresenceDansCours(const std::vector<TypeSejourEnSemaines>& ASejours, const TypeCours& ACours) const;
    // Calls AAction(course, P ∩ R) for each placed course (no parent) of each resource of the
    // student, P the weeks attended through that resource, R the relation's weeks.
    template <class F>
    void ParcourirCoursPlacesDeLEleve(uint32_t AEleve, F AAction) const;
};

} // namespace orv
