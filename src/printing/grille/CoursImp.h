#pragma once
// The courses of one printed grid, in a small in-memory table: one record per course piece
// shown, with the slot, place and duration the concrete grid gives it and what the positioning
// computes (overlap block, lanes, whether its times are written inside its box). Four orders:
// by slot, place and course (the walk of the courses), by block and ranks (the lanes), by block
// descending and lane, and by every field that two merged pieces of a course share.

#include "data/xi/XiType.h"

#include <QSize>

#include <array>
#include <cstdint>

namespace orv {

// A column or row of a grid: a day of a weekly timetable, a resource of a planning.
using TypeTrancheImp = int32_t;

struct TypeCoursImp
{
    uint32_t NumeroCours = 0;
    TypeTrancheImp Tranche = 0;
    // First place on the grid's time axis.
    uint32_t Place = 0;
    uint32_t Duree = 0;
    // 0 for an ordinary course; 1 or 2 puts a course alone in its block in the first or second
    // half of the slot.
    int32_t Frequence = 0;
    uint32_t RangChrono = 0;
    uint32_t RangAlpha = 0;
    // Computed: the overlap block, from 1.
    uint32_t IdBlocHoraire = 0;
    bool SeulCours = false;
    uint32_t NombreCouloirs = 0;
    // From 1; 0 until a lane is given (a concrete grid may give it before the positioning).
    uint32_t NumeroCouloir = 0;
    // 0 for none; linked courses extend each other's block and share a lane where they can.
    uint32_t IdLiaison = 0;
    bool HabillerHoraireDebut = false;
    bool HabillerHoraireFin = false;
    bool DeporterHoraireFin = false;
};

class TXiCoursImp : public TXiC<TypeCoursImp>
{
public:
    TXiCoursImp();

    TIndexComparaison<TypeCoursImp>* const IndexParTranchePlaceEtNumeroCours;
    TIndexComparaison<TypeCoursImp>* const IndexParIdBlocFrequenceRangChronoRangAlphaPlaceEtDuree;
    TIndexComparaison<TypeCoursImp>* const IndexParIdBlocHoraireEtNumeroCouloir;
    TIndexComparaison<TypeCoursImp>* const IndexParNumeroCoursPlaceDureeFrequenceSeulCoursEtc;
};

// Where a course is drawn: its slot and first hour among the shown ones (-1 when not shown),
// its duration in places, and its start and width across the slot as fractions of the slot.
struct TypeCelluleCours
{
    int32_t IndexTranche = -1;
    int32_t IndexHoraire = -1;
    int32_t Duree = 0;
    long double DebutSegmentTranche = 0;
    long double TailleSegmentTranche = 1;
};

// The small labelled boxes written in a corner of a course's cell.
enum class TypePositionInsert : uint8_t { impHautGauche, impHautDroite, impBasGauche, impBasDroite };
enum class TypeFormeInsert : uint8_t { impRectangle, impTriangleRectangle };
// The size of the insert drawn at each corner, filled as inserts are drawn.
using TypeTaillesInsertsImp = std::array<QSize, 4>;

} // namespace orv
