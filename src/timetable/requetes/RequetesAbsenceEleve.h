#pragma once
// TRequetesAbsenceEleve: student absences over sets of weeks and places. An absence covers the
// positions from (SemaineDebut, PlaceDebut) to (SemaineFin, PlaceFin) of one student. A week set
// is examined run by run (maximal ranges of consecutive weeks 1 to 52), each run from its first
// week's place 0 to its last week's last place.
// Reads the base's tables and never changes them; holds references it does not own.

#include "data/basexi/BaseXi.h"
#include "domain/messages/EnumerationsMessages.h"
#include "values/temps/Domaine.h"

#include <cstdint>
#include <vector>

namespace orv {

class TParametresTemps;
class TXiAbsenceEleve;

class TRequetesAbsenceEleve : public TRequetesXi
{
public:
    TRequetesAbsenceEleve(TXiAbsenceEleve* AXiAbsenceEleve, TParametresTemps* AParametresTemps);

    bool AuMoinsUneAbsenceSurDomaine(TypeDomaine ADomaine) const;
    // An existing absence of the array has a letter (SMS) template for the student or the parents.
    bool AuMoinsUneAbsenceAvecModeleMedia(const std::vector<uint32_t>& ATableAbsences,
                                          TypeMediaMessage AMediaMessage) const;
    // The absences of each run, run after run, in the order of the absence table: an absence
    // met by two runs comes twice.
    std::vector<uint32_t> ListeAbsencesSurDomaine(TypeDomaine ADomaine) const;
    std::vector<uint32_t> ListeAbsencesEleveNumeroSurDomaine(uint32_t ANumeroEleve, TypeDomaine ADomaine) const;
    // The absences meeting the one period from (first week, APlacePremiereSemaine) to (last week,
    // APlaceDernierSemaine), ascending, once; the weeks between count whole.
    std::vector<uint32_t> ListeAbsencesSurDomaineEtPlace(TypeDomaine ADomaine, uint32_t APlacePremiereSemaine,
                                                         uint32_t APlaceDernierSemaine) const;
    std::vector<uint32_t> ListeAbsencesEleveNumeroSurDomaineEtPlaces(uint32_t ANumeroEleve, TypeDomaine ADomaine,
                                                                     uint32_t APlacePremiereSemaine,
                                                                     uint32_t APlaceDernierSemaine) const;
    // The students of the existing absences of the array, ascending, once.
    std::vector<uint32_t> ListeElevesDeAbsencesEleve(const std::vector<uint32_t>& ATableAbsences) const;

protected:
    TXiAbsenceEleve* FXiAbsenceEleve;
    TParametresTemps* FParametresTemps;

private:
    // Calls AAction(first week, last week) for each run of the set, in increasing order, until
    // it answers false.
    template <class F>
    static void ParcourirIntervalles(const TypeDomaine& ADomaine, F AAction);
};

} // namespace orv
