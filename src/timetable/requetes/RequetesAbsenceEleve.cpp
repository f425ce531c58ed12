/*
 * Answers questions on student absences by turning a set of weeks into period searches on the
 * absence table. One group of methods walks the set run by run and searches each run separately;
 * the other makes a single search from the first week to the last and removes duplicates. The
 * remaining methods start from absence numbers already found and read the articles, passing over
 * those that no longer exist.
 */
#include "timetable/requetes/RequetesAbsenceEleve.h"

#include "domain/eleves/AbsenceEleve.h"
#include "domain/temps/ParametresTemps.h"
#include "timetable/requetes/internal/LectureArticles.h"
#include "timetable/requetes/internal/Tri.h"

#include <bit>

namespace orv {

using detail::LireArticle;

TRequetesAbsenceEleve::TRequetesAbsenceEleve(TXiAbsenceEleve* AXiAbsenceEleve, TParametresTemps* AParametresTemps)
    : FXiAbsenceEleve(AXiAbsenceEleve),
      FParametresTemps(AParametresTemps)
{
}

// Bit n of the mask stands for week n. For weeks 3 to 5 and 9, the first turn finds debut 3 and
// three set bits in a row, so fin 5; bits 0 to 5 are cleared and the next turn gives 9 to 9. An
// empty set never calls the action.
template <class F>
void TRequetesAbsenceEleve::ParcourirIntervalles(const TypeDomaine& ADomaine, F AAction)
{
    uint64_t bits = ADomaine.Masquee();
    while (bits != 0) {
        // The loop condition guarantees a set bit, so debut is at most 63 and the shift below
        // stays valid.
        const uint32_t debut = uint32_t(std::countr_zero(bits));
        // The run ends before the first week absent after it.
        const uint32_t fin = debut + uint32_t(std::countr_one(bits >> debut)) - 1;
        if (!AAction(debut, fin))
            return;
        // Shifting 2 by fin instead of 1 by fin + 1 keeps the shift under 64. For fin 5, (2 << 5)
        // - 1 is 63, the six low bits.
        bits &= fin >= 63 ? 0 : ~((uint64_t(2) << fin) - 1);
    }
}

bool TRequetesAbsenceEleve::AuMoinsUneAbsenceSurDomaine(TypeDomaine ADomaine) const
{
    // Places count from 0, so 120 places a week end at 119; the grid must have at least one place.
    const uint32_t dernierePlace = FParametresTemps->PlacesParSemaine() - 1;
    bool trouvee = false;
    ParcourirIntervalles(ADomaine, [&](uint32_t ADebut, uint32_t AFin) {
        trouvee = !FXiAbsenceEleve->NumerosAbsenceEleveSurPeriode(ADebut, 0, AFin, dernierePlace).empty();
        // Answering false stops the walk at the first run that has an absence, sparing the other
        // searches.
        return !trouvee;
    });
    return trouvee;
}

std::vector<uint32_t> TRequetesAbsenceEleve::ListeAbsencesSurDomaine(TypeDomaine ADomaine) const
{
    const uint32_t dernierePlace = FParametresTemps->PlacesParSemaine() - 1;
    std::vector<uint32_t> absences;
    ParcourirIntervalles(ADomaine, [&](uint32_t ADebut, uint32_t AFin) {
        const std::vector<uint32_t> a = FXiAbsenceEleve->NumerosAbsenceEleveSurPeriode(ADebut, 0, AFin, dernierePlace);
        // Results are appended unsorted: with weeks 3 and 6 in the set but not 4 and 5, an absence
        // lasting from 3 to 6 is listed twice.
        absences.insert(absences.end(), a.begin(), a.end());
        return true;
    });
    return absences;
}

std::vector<uint32_t> TRequetesAbsenceEleve::ListeAbsencesEleveNumeroSurDomaine(uint32_t ANumeroEleve,
                                                                                TypeDomaine ADomaine) const
{
    const uint32_t dernierePlace = FParametresTemps->PlacesParSemaine() - 1;
    std::vector<uint32_t> absences;
    ParcourirIntervalles(ADomaine, [&](uint32_t ADebut, uint32_t AFin) {
        const std::vector<uint32_t> a =
            FXiAbsenceEleve->NumerosAbsenceEleveParEleveEtPeriode(ANumeroEleve, ADebut, 0, AFin, dernierePlace);
        absences.insert(absences.end(), a.begin(), a.end());
        return true;
    });
    return absences;
}

std::vector<uint32_t> TRequetesAbsenceEleve::ListeAbsencesSurDomaineEtPlace(TypeDomaine ADomaine,
                                                                            uint32_t APlacePremiereSemaine,
                                                                            uint32_t APlaceDernierSemaine) const
{
    // An empty set has no first or last week to search from.
    if (ADomaine.EstVide())
        return {};
    // Gaps in the set are ignored: weeks 2 and 5 search 2 to 5, so an absence lying wholly in week
    // 3 is returned, unlike in the run-by-run lists.
    return detail::TrierSansDoublon(FXiAbsenceEleve->NumerosAbsenceEleveSurPeriode(
        ADomaine.PremiereSemaine(), APlacePremiereSemaine, ADomaine.DerniereSemaine(), APlaceDernierSemaine));
}

std::vector<uint32_t> TRequetesAbsenceEleve::ListeAbsencesEleveNumeroSurDomaineEtPlaces(
    uint32_t ANumeroEleve, TypeDomaine ADomaine, uint32_t APlacePremiereSemaine, uint32_t APlaceDernierSemaine) const
{
    if (ADomaine.EstVide())
        return {};
    return detail::TrierSansDoublon(FXiAbsenceEleve->NumerosAbsenceEleveParEleveEtPeriode(
        ANumeroEleve, ADomaine.PremiereSemaine(), APlacePremiereSemaine, ADomaine.DerniereSemaine(),
        APlaceDernierSemaine));
}

bool TRequetesAbsenceEleve::AuMoinsUneAbsenceAvecModeleMedia(const std::vector<uint32_t>& ATableAbsences,
                                                             TypeMediaMessage AMediaMessage) const
{
    for (uint32_t n : ATableAbsences) {
        const TypeAbsenceEleve* a = LireArticle(FXiAbsenceEleve, n);
        if (!a)
            continue;
        // A template number of 0 means none. Any medium other than the letter is tested on the SMS
        // templates.
        const bool avecModele = AMediaMessage == TypeMediaMessage::MM_Lettre
                                    ? a->NumeroLettreTypeEleve != 0 || a->NumeroLettreTypeResponsable != 0
                                    : a->NumeroSMSTypeEleve != 0 || a->NumeroSMSTypeResponsable != 0;
        if (avecModele)
            return true;
    }
    return false;
}

std::vector<uint32_t> TRequetesAbsenceEleve::ListeElevesDeAbsencesEleve(const std::vector<uint32_t>& ATableAbsences) const
{
    std::vector<uint32_t> eleves;
    for (uint32_t n : ATableAbsences)
        if (const TypeAbsenceEleve* a = LireArticle(FXiAbsenceEleve, n))
            eleves.push_back(a->NumeroEleve);
    // Several absences of one student yield the number several times before this step.
    return detail::TrierSansDoublon(std::move(eleves));
}

} // namespace orv
