#pragma once
// How the resource relations of the courses cover the courses' weeks: a course takes place on
// its potential weeks (a mobile child on its parent's) and each resource on the weeks of its
// relation. Three uses: the extraction of the courses that have sessions without any resource,
// the extraction of complex courses (two resources of one kind on a same week), and the repair
// run when a base of an older format is opened, which extends the relations of mobile courses
// to the weeks of their course.
//
//   TCouvertureRessourcesCours couverture(base);
//   std::vector<uint32_t> sans = couverture.ListerCoursAvecSeancesSansRessource(true);
//   couverture.CompleterRelationsCoursMobiles(serviceCours);
//
// Reads the tables by article number and moves no table's current article.
// Threads: the user-interface thread only.

#include "values/temps/Domaine.h"

#include <cstdint>
#include <vector>

namespace orv {

class TBaseXiOV;
struct IServiceCours;

class TCouvertureRessourcesCours
{
public:
    // The base outlives this object.
    explicit TCouvertureRessourcesCours(TBaseXiOV& ABase) : FBase(ABase) {}

    // The courses (parents left out), ascending, whose relations do not cover exactly the
    // expected weeks. With AHorsVerrouillageSeulement, only those with an uncovered expected
    // week that is not locked; a course whose relations reach beyond its weeks is then left out.
    std::vector<uint32_t> ListerCoursAvecSeancesSansRessource(bool AHorsVerrouillageSeulement) const;

    // True when two of the relations (by relation number) of one category — teachers, groups,
    // classes with their parts and options, rooms — share a week of ADomaine.
    bool RelationsConcurrentes(const std::vector<uint32_t>& ARelations, const TypeDomaine& ADomaine) const;
    bool CoursAvecRessourcesConcurrentes(uint32_t ANumeroCours, const TypeDomaine& ADomaine) const;

    // For every mobile course (parents left out) whose relations leave weeks uncovered and that
    // has no concurrent resources: asks the course service to add the missing weeks to each of
    // its resources, partially where the resource is taken. A refusal of the service leaves that
    // resource as it was and the repair goes on. Answers the number of requests the service
    // accepted.
    uint32_t CompleterRelationsCoursMobiles(IServiceCours& AServiceCours) const;

private:
    // The weeks a course must be covered on: the parent's potential weeks for a mobile child.
    TypeDomaine DomaineAttendu(uint32_t ANumeroCours) const;

    TBaseXiOV& FBase;
};

} // namespace orv
