/*
 * Converts the stored byte list of cumulation levels to column kinds and back: reading cleans the
 * list, writing copies it as it is, so a list passed through both comes out valid.
 */
#include "screens/coursmanques/calcul/CoursManques.h"

#include <algorithm>

namespace orv {

TColonnesCumulCoursManques ColonnesCumulDepuisReglage(const std::vector<uint8_t>& AReglage)
{
    using C = TypeColonneCoursManques;
    TColonnesCumulCoursManques r;
    for (uint8_t v : AReglage) {
        if (v < uint8_t(C::ColCoursManquesEtudiant) || v > uint8_t(C::ColCoursManquesPromotion))
            continue;
        const C c = C(v);
        // The first occurrence keeps its place: {4, 2, 4, 1} gives teacher, subject, student.
        if (std::find(r.begin(), r.end(), c) == r.end() && r.size() < NombreMaxNiveauxCoursManques)
            r.push_back(c);
    }
    if (r.empty())
        r = {C::ColCoursManquesEtudiant, C::ColCoursManquesMatiere, C::ColCoursManquesType,
             C::ColCoursManquesEnseignant};
    return r;
}

std::vector<uint8_t> ReglageDepuisColonnesCumul(const TColonnesCumulCoursManques& AColonnes)
{
    std::vector<uint8_t> r;
    for (TypeColonneCoursManques c : AColonnes)
        r.push_back(uint8_t(c));
    return r;
}

} // namespace orv
