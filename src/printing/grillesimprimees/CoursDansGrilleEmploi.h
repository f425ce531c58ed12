#pragma once
// The courses of one printed timetable grid: the courses of the grid's useful resources, in the
// slot and at the place the layout gives them: a day and its place in the day for the three
// grid layouts, a week and its place in the week for one line per week, a day of the month and
// its place in the day for a month table (only the days inside the month).
//
//   TCoursDansGrilleEmploi cours(contexte, false, 0, semaines, false, {durand}, durand);
//   cours.InitialiserCours(options, false);
//
// Threads: the user-interface thread only.
//
// Which grids a printout holds:
// `printing/grillesimprimees` is the program's pair of grid sources for the print engine
// (`printing/grille`) and the courses of each grid:
//
// - **Courses of a grid.** `TCoursDansGrilleOV` applies the rules every printed grid shares to a
//   course found through one of the grid's resources: placed or imposed, a printable subject (the
//   subject as the grid's resource sees it), weeks in the grid, the hours and days of the rendering,
//   the course trimmed to the printed hours. `TCoursDansGrilleEmploi` places the accepted courses
//   for the five timetable layouts (day and place in the day; week and place in the week for one
//   line per week; day of the month for a month table, from the school year's first date, only the
//   days inside the month); `TCoursDansGrillePlanning` puts each line's courses on its line and
//   merges a part course repeated on adjacent part lines under `impFusionCoursPartie`. The cells'
//   colours and texts (the grid's own resource never written, groups hiding their classes, "1
//   étudiant") come from the same object; the lesson-number insert reads one `TIndexSeances` per
//   job, kept by `TContexteGrillesImp` (the open base and the index, handed to every grid of the
//   job), never a walk of the subject's courses per cell. The coordinates `TCoordsUtilesEmploi` and
//   `TCoordsUtilesPlanning` list the slots each layout always shows.
//
// - **Resource grids.** `TRessourcesGrilles` turns the ranks of the rows to print (student numbers
//   for students) into grids: one per period, per run of weeks of identical timetable (periods cut
//   by every course of the useful resources and by its other resources, the empty runs added), per
//   week (in resource order, or by week with `OrdonnerParDomaine`), per chunk of weeks of one line
//   each, per month; `GenererEmploisModifies` keeps the resources modified in the printed weeks. The
//   walk flags a new resource for the engine's page breaks; each grid records its last page, which
//   the per-resource outputs ask back (`GetRessourcesPrincipalPageNumero` tries the page, then the
//   pages before it). Its texts (slot headings by layout, holidays only when every week of the grid
//   has them, the title through `TOptionsTitre`, a group's members) and its availability matrix (a
//   group's members, a part's class) are in `RessourcesGrillesTextes.cpp`;
//   `TRessourcesGrillesDisponibilites` also counts the courses occupying each place (a room standing
//   for several rooms counts each course, marked complex).
//
// - **Day grids.** `TJoursGrilles` makes the lines (one per row to print, or per class under
//   `impRegrouperRessourcesMemeClasse`), leaves out the lines without a course on the pass's days
//   when only useful slots are printed, and cuts them into chunks of `NbTranchesParGrille` lines (a
//   stored value below 1 is read as 1), a class kept with its parts when early page breaks are
//   allowed; one grid per chunk of chained days, per chunk and day, or per day and chunk. A grid of
//   chained days leaves `AutoriserSautPageAnticipe` on, so that each grid starts a page.
//
// - **Printable grid.** `TImprimableGrilleOV` (over the engine's `TImprimableGrille`, with the job's
//   `TContexteGrillesImp` handed in) prints the page heading (`SetEntete`; a blank heading gives no
//   line and no gap), the three rulers of the active weeks under a title (week numbers, months, week
//   dates; weeks 1 to 52 in 53 cells after the label's tenth; none for one week or none), the "-"
//   and "+" marks of unavailabilities and wishes (at most 30 a cell, two steps of half the cell when
//   fewer than three fit; before the grid lines only), and spreads the printable's font over the
//   title, comment, footer, hours and slices fonts (`PropagerPoliceImprimable`: hours one size
//   smaller above 9 points, 8 at 9, their minimum at most 6).
//
// - **Printable timetable and planning.** `TImprimableEmploi` (over `TRessourcesGrilles`, its
//   `TOptionsImprimableEmploi` made from the base's time grid) prints each grid's title (asked of
//   the sources with fewer words while it does not fit, never past the abbreviated form, then fitted
//   to the title font's minimum) with the rulers its title options ask for, under a single grid of a
//   page the components of a grouping or the calendar periods of a class or a student, and names
//   each page's document by its main resource's unique key (a student's for students), so that
//   per-resource outputs split there. `TImprimablePlanning` (over `TJoursGrilles`, with the planning
//   options of their genre) prints the title and rulers. Holiday texts are written bold, silver, at
//   45 degrees, as large as fits and repeated where there is room: over each run of hours of one day
//   on a timetable; on a planning of one grid a day (or of unchained days) over the whole grid, a
//   quarter of the block high at most, only when the first day is a holiday in every week of the
//   grid, otherwise over each day's hours across all the lines. `TImprimableOccupation` (over
//   `TRessourcesGrillesDisponibilites`) prints the title, the grid background and the footer, no
//   course and no footnote, one block a grid that always counts as printed; its cells are painted
//   red (212, 121, 121) where an unavailability covers the whole week set, green (132, 201, 132) for
//   a wish, hatched in the same colours over part of the set (period an eighth of the cell's larger
//   side, the phase carried from cell to cell), the whole-set unavailability ending the colouring; a
//   cell occupied shows its count for a room standing for several rooms, a bold "T" otherwise; no
//   holiday text. Not built yet: the teachers' apprenticeship recap under a single grid (its totals
//   are those of `rules/ressources`' `ControleCFA`).
//
// The tests build their base with `printing/testing/BaseGrillesEssai.h`.

#include "printing/grillesimprimees/CoursDansGrilleOV.h"

#include <vector>

namespace orv {

class TCoursDansGrilleEmploi : public TCoursDansGrilleOV
{
public:
    // An empty ADomaine makes a month table of relative month AMois; AEstEleve: the grid of the
    // student ANumeroRessource.
    TCoursDansGrilleEmploi(TContexteGrillesImp& AContexte, bool AEstEleve, uint8_t AMois, const TypeDomaine& ADomaine,
                           bool ALigneParSemaine, std::vector<uint32_t> ARessources, uint32_t ANumeroRessource);

    void InitialiserCours(const TOptionsImprimableGrille& AOptions, bool ASeulementPremierCours) override;
    uint32_t RessourceDeLaGrille() const override { return FNumeroRessource; }
    // Week per line: the week of the current slot; month table: the school week of its day.
    TypeDomaine DomaineCoursCourant(const TOptionsImprimableGrille& AOptions) const override;

    uint8_t MoisActif() const { return FMoisActif; }
    const std::vector<uint32_t>& RessourcesDansGrille() const { return FRessourcesDansGrille; }

private:
    uint32_t FNumeroRessource;
    std::vector<uint32_t> FRessourcesDansGrille;
    uint8_t FMoisActif = 0;
};

} // namespace orv
