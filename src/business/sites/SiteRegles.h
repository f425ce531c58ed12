#pragma once
// TSite: the sites of a course for grids, printouts and the course sheet, as lists and colours.
// Class operations only, over the base handed in (its current course, its current resource).

#include "data/sql/Couleur.h"
#include "values/temps/Domaine.h"

#include <QString>

#include <cstdint>
#include <set>
#include <vector>

namespace orv {

class TBaseXiOV;

class TSite
{
public:
    TSite() = delete;

    // The site whose name is exactly ANom (cut to the 30 characters of a site name); 0 for none.
    static uint32_t ChercherNom(TBaseXiOV& ABase, const QString& ANom);
    // Without AbSiAutreQueSalle: the course's own site, or else every site of its rooms; with
    // it: only the course's own site, and only when it differs from the site of the current
    // resource taken as a room.
    static void SitesDuCoursCourant(TBaseXiOV& ABase, std::set<uint32_t>& ASites, const TypeDomaine& ADomaine, bool AbSiAutreQueSalle);
    // The same for a course (the course cursor put back), ascending.
    static std::vector<uint32_t> SitesDuCours(TBaseXiOV& ABase, uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                              bool AbSiAutreQueSalle);
    // clBtnFace when the course's rooms are not coherent. Otherwise, with AbSiteSalleCourante:
    // the course's own site, or the current resource's room site; without it: the course's own
    // site, or the room site used first in the year, or clBtnFace.
    static TColor CouleurSiteDuCoursCourant(TBaseXiOV& ABase, const TypeDomaine& ADomaine, bool AbSiteSalleCourante);
    static TColor CouleurSiteDuCours(TBaseXiOV& ABase, uint32_t ANumeroCours, const TypeDomaine& ADomaine, bool AbSiteSalleCourante);
};

} // namespace orv
