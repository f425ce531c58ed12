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
// GenererContenuBase makes the same on a base handed in (the base of school size fills a base
// that it then writes as a file, BaseEcoleEssai.h).
//
// With its options at their defaults the generator makes the easy bases above (one teacher,
// class and room per 20 courses: weeks about a fifth full, where a greedy placement places
// every course). The options make tight bases, where a greedy placement leaves courses in
// failure, while the base as generated stays a complete timetable:
//   - RemplissageVise (percent, 0: off): the share of each teacher's, class's and room's week
//     the courses should fill; the numbers of resources follow from it (fewer resources for the
//     same courses). A tight base draws each course's place first, then for each of its roles
//     a resource of the kind drawn that is free there, and keeps drawing until it has the number
//     of courses asked (at most four draws a course: a draw that finds nothing free is dropped
//     and counted in CoursAbandonnes). It also models what the placement checks: the two parts
//     of a class may run at once (the easy base keeps them apart), and a course on a group
//     holds a relation to each member of the group as well, as the application stores it.
//     Every course made is placed where all it occupies is free, so the timetable holds.
//   - PlacesParJour (0: the test base's 20): a shorter day, hence a smaller week for the same
//     courses, with fewer ways to place each of them.
//   - PourcentDeuxPlaces (50 by default): the share of two-place courses; longer courses find
//     fewer free runs.
//   - PourcentIndisponible (percent, 0: none): once every course is made, each place where a
//     teacher or a single room is free every week becomes unavailable for it with that chance
//     (runs of places of one day stored as one range, on every week; listed in
//     Indisponibilites). Only places free every week are taken, so the timetable as generated
//     breaks none of them.
//
//   // About a tenth of the courses left in failure by a greedy placement:
//   test::TBaseEssaiGeneree g({.Graine = 11, .NombreRelationsVisees = 2800, .RemplissageVise = 95,
//                              .PlacesParJour = 6, .PourcentDeuxPlaces = 70, .PourcentIndisponible = 50});

#include "business/testing/BaseEssaiRelations.h"

#include <cstdint>
#include <vector>

namespace orv::test {

struct TypeTaillesBaseGeneree
{
    uint32_t Graine = 1;
    // About how many course relations to make (three or four per course, more for a course on
    // a group of a tight base): the base has 2/7 of that many courses, and the numbers of
    // resources follow from it.
    uint32_t NombreRelationsVisees = 1000;
    // Tight bases (see above); 0, 0, 50, 0 give the easy base.
    uint32_t RemplissageVise = 0;
    uint32_t PlacesParJour = 0;
    uint32_t PourcentDeuxPlaces = 50;
    uint32_t PourcentIndisponible = 0;
    // The numbers of teachers, classes and single rooms of an easy base, when not 0 (0: one per
    // 20 courses).
    uint32_t NombreProfesseurs = 0;
    uint32_t NombreClasses = 0;
    uint32_t NombreSalles = 0;
};

// An unavailability the generator made: the resource, its first and last place (every week).
struct TypeIndisponibiliteGeneree
{
    uint32_t Ressource = 0;
    uint32_t PlaceDebut = 0;
    uint32_t PlaceFin = 0;
};

// What the generator made, by kind, in creation order.
struct TContenuBaseGeneree
{
    std::vector<uint32_t> Professeurs, Classes, TDs, Groupes, Salles, GroupesSalles, SallesDeGroupes;
    std::vector<uint32_t> Cours;
    // Every resource, in creation order.
    std::vector<uint32_t> Ressources;
    uint32_t NombreRelations = 0;
    // Courses the generator could not place and did not make.
    uint32_t CoursAbandonnes = 0;
    std::vector<TypeIndisponibiliteGeneree> Indisponibilites;
};

// Fills the base of ABase with the resources and courses of those sizes, noted in AContenu; the
// base's grid (places per day) is read, and set when ATailles asks for a shorter day.
void GenererContenuBase(TRemplissageBaseEssai& ABase, const TypeTaillesBaseGeneree& ATailles,
                        TContenuBaseGeneree& AContenu);

class TBaseEssaiGeneree : public TBaseEssaiVide, public TContenuBaseGeneree
{
public:
    explicit TBaseEssaiGeneree(const TypeTaillesBaseGeneree& ATailles);

    // The courses made, over the helper that makes one.
    using TContenuBaseGeneree::Cours;
};

// The one generated base of a benchmark run, of that many course relations (seed 1): made again
// when another size is asked, the former one destroyed first, since each is the open base of
// rank 0.
TBaseEssaiGeneree& BaseGenereeUnique(uint32_t ANombreRelations);

} // namespace orv::test
