#pragma once
// The options of a printed timetable grid: which courses a grid takes, how the grid is built and
// drawn (TRenduGrille), how times are shown, where the labels go, the fonts of the labels, how
// many grids a page holds and what goes under a grid. LireProps and EcrireProps keep the
// persisted ones under their stored keys after the printable's own (docs/formats.md, "Print
// settings"); the timetable layer derives its options from these and fills the rest (time grid,
// hour-label fonts, pens) before printing.
//
//   TOptionsImprimableGrille options(FairePossede<TRenduCours>());
//   options.SetGrilleInversee(true);    // labels on the other side
//   options.LireProps(arbre);
//
// The printed timetable grid's model:
// A printed timetable is a series of grids drawn from one model. `TOptionsImprimableGrille` extends
// the printable's options with the grid's (`TRenduGrille`: days and hours shown, hours as rows or
// columns, lines and frames; fonts of the labels; grids per page; the course filter, a two-byte set
// stored as "FiltresCours"), persisted under the keys of docs/formats.md, "Print settings"; pen
// widths are millimetres turned into pixels of the pages being generated, never below one pixel.
// The concrete timetable printables derive `TSourcesGrilles` (the grids of a job, walked grid by
// grid; `RemplirSourcesGrilles` answers their number), `TCoursDansGrille` (the courses of one grid,
// in a small in-memory table `TXiCoursImp` with four orders) and `TCoordsUtilesGrille` (the slots
// of a grid and the labels of its days and hours). `PositionnerCoursDansGrille` walks the courses
// once by slot and place to group them into overlap blocks (linked courses extend their block),
// computes the slots and hours shown, walks them once by block and ranks to lay them in lanes
// (first lane where the interval is free; a lane a concrete grid gave is kept, does not block the
// others, and counts in the block's number of lanes so that no course is drawn outside its slot),
// and marks which times are written inside a course's box. Each lane keeps its place intervals
// sorted by start: they never overlap, so only the last one starting before a new interval ends may
// meet it, found by bisection. The records are read out of the table once, in the walk's order,
// computed in memory, and the table is then made again from them in that order (its article numbers
// follow the walk afterwards): changing each record in place would move its entries in every order
// whose key changed, a cost that grows with the number of courses for each of them. Sets of slots
// and places are sorted vectors. The availability matrix makes a cell's object the first time the
// cell is asked for. `TypeInfosCours` is a course's text as styled pieces; when it does not fit its
// cell it becomes a footnote of the grid's `TRenvoisCoursGrille` in the printable's
// `TRenvoisCoursImp`, which hands out numbers shared by all grids (identical texts of one grid
// share one number, found by a hash of their pieces) and takes a dropped grid's numbers back.
// Footnotes are printed compact (one line) or normal (a number column and a wrapping text column,
// clipped to the block, the canvas's clip put back afterwards), and given as HTML rows and one-line
// tagged texts whose texts are escaped. A footnote without pieces gives nothing in any form. Tests
// lay out grids of days given in code (`printing/testing/GrilleEssai.h`) and read the recorded
// pages. Counted in instructions (callgrind, which the load does not change) a grid takes 108
// thousand for 10 courses, 1.18 million for 100 and 13.2 million for 1,000 (x10.9, x11.2); at the
// same load and with the same allocator settings the former layout took 1.06 and 1.59 us a course
// for 100 and 1,000 courses against 0.81 and 1.04 now. The lane search is most of what grows faster
// than the courses: a course tests the lanes of its block one after the other, each by bisection,
// so dense blocks (about twenty lanes at 1,000 courses in 120 places) cost more a course. Bitsets
// of lanes per place would test a lane in time proportional to the course's duration instead, which
// long courses on fine places (plannings) would pay.
//
// The printable grid:
// `TImprimableGrille` is the printable of timetable grids, beside the model it prints: the report
// asks it how to cut each page (one block per grid; with `OptimiserNbGrillesParPage` the grids of
// the page are counted on a new page, empty ones left out when they are skipped, so that the last
// page is cut for what is left), and each block gets one grid: the courses of the grid are made,
// placed, and the whole grid is drawn again while footnotes under it need another attempt (attempt
// 0 finds whether the grid has footnotes, attempt k reserves k comment lines for them, at most 3
// with one grid a page, 2 with two, less the footer line; footnotes that do not fit stay in the
// store for a footnote block after the page or at the end, and numbering restarts). The files are
// cut by role: `ImprimableGrille.cpp` (the walk, the cut, heading, footer, one grid),
// `ImprimableGrilleFond.cpp` (the empty grid with hours as rows, lines, holidays, dates, days),
// `ImprimableGrilleColonnes.cpp` (hours as columns, levels of time labels kept within a third of
// the block), `ImprimableGrilleCours.cpp` (course rectangles and drawing, footnote numbers, compact
// and normal footnotes, HTML and published footnotes); the columns of a grid block are
// `TColonnesImprimableGrille`. Lines are drawn as sides of rectangles of the block, so that a grid
// larger than its block raises the block's message for the user instead of drawing outside.
// Sequence label areas stop where the lunch break ends in both layouts (`LongueurSequence`); with
// hours as columns, time labels staggered on levels leave the grid only when they still read apart
// (a segment with both labels: side by side on the last level, two lines of room below it), times
// in the courses are written day by day when the hour axis runs over several days, and the dates
// are fitted across the day's hour columns they are written in. `TFormatteurContenu` fits a
// course's styled pieces into its cell at the largest size: lines by the pieces' roles, split or
// joined one step at a time, clear of the corner inserts, gaps packed to twice the course-time
// margin when the grid allows it; what fits nowhere becomes "(n)" (a footnote of the grid) or
// "...". It measures through the job's `TCachePolicesFormatteur` (one copy of the canvas's font
// measures per pixel size and style, emptied when a job starts), so that the hundreds of sizes a
// page tries cost a table look-up each. The question asked when a footnote block cannot hold a
// grid's title goes through the message box once a job; tests answer it through `HookOzmMessage`.
// Tests print grids of a table (`printing/testing/ImprimableGrilleEssai.h`: three teachers over 5
// days × 10 places with a lunch break and a holiday) to the recording target, read the recorded
// lines and texts, and replay the pages into a PDF read back with `pdfinfo` and `pdftotext`.

#include "platform/rtl/Possede.h"
#include "printing/grille/RenduGrille.h"
#include "printing/options/OptionsImprimable.h"
#include "printing/options/PoliceImpression.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace orv {

class TProprietes;

// How times are shown: start and end in the hour label column, or the day's first and last in
// the column and each course's in its corners, or one label per sequence.
enum class TypeAffichageHorairesImp : uint8_t { impHorairesSurGrille, impHorairesDansCours, impHorairesParSequence };

// Where labels go; a set of them is one byte, bit n for value n, so that labels can be on both
// sides.
enum TypePositionInfoGrilleImp : uint8_t { impPosNormal, impPosInverse };
using TypePositionsInfoGrilleImp = uint8_t;

// Which courses the grid of a class, a part, an option or a group takes; a set of them is two
// bytes, bit n for value n.
enum TypeOptionFiltreCours : uint8_t
{
    impQueCoursDuDomaine,
    impAvecClassePourClasse,
    impAvecPartiePourClasse,
    impAvecOptionPourClasse,
    impAvecClassePourPartie,
    impAvecPartiePourPartie,
    impAvecClassePourOption,
    impAvecPartiePourOption,
    impAvecComposantePourGroupe,
    impRegrouperRessourcesMemeClasse,
    impFusionCoursPartie,
};
using TypeOptionsFiltreCours = uint16_t;

// The bit of one member of a small set.
template <class TEnum>
constexpr uint32_t BitEnsembleImp(TEnum AMembre)
{
    return 1u << static_cast<uint32_t>(AMembre);
}
template <class TEnsemble, class TEnum>
constexpr bool ContientImp(TEnsemble AEnsemble, TEnum AMembre)
{
    return (static_cast<uint32_t>(AEnsemble) & BitEnsembleImp(AMembre)) != 0;
}

class TOptionsImprimableGrille : public TOptionsImprimable
{
public:
    // The options own the course rendering.
    explicit TOptionsImprimableGrille(Possede<TRenduCours> ARenduCours);
    ~TOptionsImprimableGrille() override;
    TOptionsImprimableGrille(const TOptionsImprimableGrille&) = delete;
    TOptionsImprimableGrille& operator=(const TOptionsImprimableGrille&) = delete;

    TypeOptionsFiltreCours FiltreCours = TypeOptionsFiltreCours(BitEnsembleImp(impAvecClassePourClasse));
    TRenduGrille RenduGrille;
    TypeAffichageHorairesImp HorairesAffiches = TypeAffichageHorairesImp::impHorairesSurGrille;
    // Width of the slot label column of a grid with hours as columns, in centimetres, when
    // positive.
    long double LargeurMaxTranche_cm = 0;
    TPoliceImpression PoliceTranches{QStringLiteral("Arial"), 7, 5};
    TPoliceImpression PoliceHoraires{QStringLiteral("Arial"), 7, 5};
    TFontStyles StylePoliceLegendes = 0;
    // Height coefficient of the slot label row.
    long double GonflageLegendeHaut = 1.2L;
    int32_t NbMaxNiveauHoraireEnColonne = 5;
    TypePositionsInfoGrilleImp PositionsHoraire = TypePositionsInfoGrilleImp(BitEnsembleImp(impPosNormal));
    TypePositionsInfoGrilleImp PositionsTranche = TypePositionsInfoGrilleImp(BitEnsembleImp(impPosNormal));
    bool DatesJourParJour = false;
    int32_t NbGrillesMaxParPage = 1;
    bool OptimiserNbGrillesParPage = false;
    bool AutoriserSautPageAnticipe = false;
    bool IgnorerGrillesVides = false;
    // Grids repeated: no information block, no early page break.
    bool AutoriserRepetitionGrilles = false;
    QString PiedGrilles;
    // Slots a grid is cut for at least; empty slots keep their room.
    int32_t NbMinTranchesFantomes = 0;
    // Kept for the timetable layer.
    bool AucunePrecisionPeriode = false;

    bool GrilleInversee() const { return FGrilleInversee; }
    // Labels on the other side (both label positions become the inverse one), or back on the
    // normal side only.
    void SetGrilleInversee(bool AValeur);

    TRenduCours& RenduCours() const { return *FRenduCours; }

    void LireProps(const TProprietes& AProps) override;
    void EcrireProps(TProprietes& AProps) const override;
    // True for the timetable layer's layouts whose hour axis runs through the days of one week.
    virtual bool HorairesSurUneSemaine() const { return false; }
    virtual bool AvecLesLibellesTranches() const { return !DatesJourParJour; }

private:
    bool FGrilleInversee = false;
    Possede<TRenduCours> FRenduCours;
};

} // namespace orv
