/*
 * Keeps a list of courses usable across a service call that may remove children: the parents are
 * noted before it, and missing courses are swapped for them after it.
 */
#include "editing/commandes/ListesCoursCommandes.h"

#include "domain/cours/Cours.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCours.h"

#include <set>

namespace orv {

std::vector<uint32_t> ParentsALaPlaceDesFils(TBaseXiOV& ABase, const std::vector<uint32_t>& ACours)
{
    std::vector<uint32_t> r;
    r.reserve(ACours.size());
    for (uint32_t c : ACours) {
        TypeCours cours;
        const bool fils = ABase.XiCours()->TryGet(c, cours) && cours.ParenteCours == TypeParenteCours::CoursFils;
        const uint32_t pere = fils ? ABase.RequetesCours()->NumeroPere(c) : 0;
        // One entry is pushed per course, even without a parent, because CombinerCoursEtParents
        // pairs both lists by position.
        r.push_back(pere != 0 ? pere : c);
    }
    return r;
}

void CombinerCoursEtParents(TBaseXiOV& ABase, std::vector<uint32_t>& ACours, const std::vector<uint32_t>& AParents)
{
    // The set merges repeats: children 12 and 11, both gone, with parent 10 give {10}.
    std::set<uint32_t> r;
    for (size_t i = 0; i < ACours.size(); ++i) {
        if (ABase.XiCours()->Existe(ACours[i]))
            r.insert(ACours[i]);
        else if (i < AParents.size() && ABase.XiCours()->Existe(AParents[i]))
            r.insert(AParents[i]);
    }
    ACours.assign(r.begin(), r.end());
}

} // namespace orv
