#pragma once
// A seeded generator of synthetic timetable bases for tests and benches: teachers, classes with
// two TD parts each (their partition, and a part link between the first TD of each pair of
// classes), groups of TD parts, single rooms and room groups of three rooms, and courses of one or
// two places on full-year, alternate-week or half-year weeks. Every course is placed as it is
// made, on a place where none of its resources (a class with its parts, a part with its class, a
// group with its members and their classes) is already taken in those weeks: a complete
// timetable is known to exist. The same seed and sizes give the same base.
//
//   test::TBaseEssaiGeneree g({.Graine = 7, .NombreRelationsVisees = 10000});
//   g.Cours.size();   // the courses made, every one placed

#include "business/testing/BaseEssaiRelations.h"

#include <cstdint>
#include <vector>

namespace orv::test {

struct TypeTaillesBaseGeneree
{
    uint32_t Graine = 1;
    // About how many course relations to make (three or four per course); the numbers of
    // resources follow from it.
    uint32_t NombreRelationsVisees = 1000;
};

class TBaseEssaiGeneree : public TBaseEssaiVide
{
public:
    explicit TBaseEssaiGeneree(const TypeTaillesBaseGeneree& ATailles);

    std::vector<uint32_t> Professeurs, Classes, TDs, Groupes, Salles, GroupesSalles, SallesDeGroupes;
    std::vector<uint32_t> Cours;
    // Every resource, in creation order.
    std::vector<uint32_t> Ressources;
    uint32_t NombreRelations = 0;
    // Courses the generator could not place and did not make.
    uint32_t CoursAbandonnes = 0;
};

// The one generated base of a benchmark run, of that many course relations (seed 1): made again
// when another size is asked, the former one destroyed first, since each is the open base of
// rank 0.
TBaseEssaiGeneree& BaseGenereeUnique(uint32_t ANombreRelations);

} // namespace orv::test
