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
//
// With its options at their defaults the generator makes the easy bases above (one teacher,
// class and room per 20 courses: weeks about a fifth full, where a greedy placement places
// every course). The options make tight bases, where a greedy placement leaves courses in
// failure, while the base as generated stays a complete timetable:
//   - RemplissageVise: the share (percent) of each teacher's, class's and room's week the
//     courses should fill; the numbers of resources follow from it, and the generator keeps
//     drawing courses until it has the number asked (at most four draws a course, a draw that
//     finds no free place being dropped, as always). Every course made is placed where its
//     resources are free, so the timetable as generated holds.
//   - PlacesParJour: a smaller (or larger) day, hence a smaller week for the same courses.
//   - PourcentDeuxPlaces: the share of two-place courses (50 by default); longer courses fit
//     in fewer places.
//   - PourcentIndisponible: once every course is made, each place where a teacher or a single
//     room is free every week becomes unavailable for it with that chance (runs of places of
//     one day stored as one range, on every week). Only free places are taken, so the
//     timetable as generated breaks none of them.
//
//   test::TBaseEssaiGeneree g({.Graine = 3, .NombreRelationsVisees = 1400, .RemplissageVise = 85,
//                              .PourcentIndisponible = 30});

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
    // Tight bases (see above); 0, 0, 50, 0 give the easy base.
    uint32_t RemplissageVise = 0;
    uint32_t PlacesParJour = 0;
    uint32_t PourcentDeuxPlaces = 50;
    uint32_t PourcentIndisponible = 0;
};

// An unavailability the generator made: the resource, its first and last place (every week).
struct TypeIndisponibiliteGeneree
{
    uint32_t Ressource = 0;
    uint32_t PlaceDebut = 0;
    uint32_t PlaceFin = 0;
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
    std::vector<TypeIndisponibiliteGeneree> Indisponibilites;
};

// The one generated base of a benchmark run, of that many course relations (seed 1): made again
// when another size is asked, the former one destroyed first, since each is the open base of
// rank 0.
TBaseEssaiGeneree& BaseGenereeUnique(uint32_t ANombreRelations);

} // namespace orv::test
