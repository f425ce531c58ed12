/*
 * Turns the course numbers held by a sheet into the lists that operations work on. A first pass
 * drops children already covered by their parent, a second opens parents into their children, and
 * the two mandatory-call queries chain both passes. Numbers that no longer exist in the base are
 * skipped throughout.
 */
#include "operations/fiche/ListesCoursFiche.h"

#include "domain/cours/Cours.h"
#include "operations/fiche/FicheCours.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCours.h"

#include <set>

namespace orv {

namespace {

bool UnCoursAvecAppelOblig(const TypeFicheCours& AFiche, bool AOblig)
{
    TBaseXiOV& base = AFiche.Base();
    // A parent brings in all its children, even those not on the sheet. With parent 10 and child
    // 11 on the sheet, and 11 and 12 as its children, the first list is {10} and the second {11,
    // 12}.
    for (uint32_t c : RemplacerCoursPeresParLeursFils(base, ListerCoursFicheSansFilsRedondants(AFiche))) {
        TypeCours cours;
        if (base.XiCours()->TryGet(c, cours) && cours.AppelOblig == AOblig)
            return true;
    }
    return false;
}

} // namespace

std::vector<uint32_t> ListerCoursFicheSansFilsRedondants(const TypeFicheCours& AFiche)
{
    TBaseXiOV& base = AFiche.Base();
    std::vector<uint32_t> r;
    for (uint32_t c : AFiche.Cours) {
        TypeCours cours;
        if (!base.XiCours()->TryGet(c, cours))
            continue;
        if (cours.ParenteCours == TypeParenteCours::CoursFils && AFiche.Cours.contains(base.RequetesCours()->NumeroPere(c)))
            continue;
        r.push_back(c);
    }
    return r;
}

std::vector<uint32_t> RemplacerCoursPeresParLeursFils(TBaseXiOV& ABase, const std::vector<uint32_t>& ACours)
{
    // The set gives the sorted order and removes a child reached both by itself and through its
    // parent.
    std::set<uint32_t> r;
    for (uint32_t c : ACours) {
        TypeCours cours;
        if (!ABase.XiCours()->TryGet(c, cours))
            continue;
        // A parent is never kept itself, so one without children leaves nothing in the result.
        if (cours.ParenteCours == TypeParenteCours::CoursPere)
            for (uint32_t f : ABase.RequetesCours()->ListeFils(c))
                r.insert(f);
        else
            r.insert(c);
    }
    return {r.begin(), r.end()};
}

bool AuMoinsUnCoursObligSelectionnee(const TypeFicheCours& AFiche) { return UnCoursAvecAppelOblig(AFiche, true); }

bool AuMoinsUnCoursNonObligSelectionnee(const TypeFicheCours& AFiche) { return UnCoursAvecAppelOblig(AFiche, false); }

} // namespace orv
