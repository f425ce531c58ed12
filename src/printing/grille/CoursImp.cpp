/*
 * Supplies the sort orders of the course table and attaches them when the table is constructed.
 * Each order is a chain of three-way comparisons: the first key that differs decides, and 0 means
 * the two records tie on every key of the chain. The constructor passes the functions to
 * CreerIndex and keeps the pointers it returns.
 */
#include "printing/grille/CoursImp.h"

namespace orv {

namespace {

using TCoursCompare = TypeCoursImp;

// Compares instead of subtracting, since many keys are unsigned: 0 - 3000000000 would wrap to
// 1294967296 and sort 0 last.
template <class T>
int32_t ComparerValeursCoursImp(T A, T B)
{
    return A < B ? -1 : (A > B ? 1 : 0);
}

int32_t ParTranchePlaceEtNumeroCours(const TCoursCompare& A, const TCoursCompare& B, int32_t)
{
    if (const int32_t r = ComparerValeursCoursImp(A.Tranche, B.Tranche))
        return r;
    if (const int32_t r = ComparerValeursCoursImp(A.Place, B.Place))
        return r;
    return ComparerValeursCoursImp(A.NumeroCours, B.NumeroCours);
}

int32_t ParBlocEtRangs(const TCoursCompare& A, const TCoursCompare& B, int32_t)
{
    if (const int32_t r = ComparerValeursCoursImp(A.IdBlocHoraire, B.IdBlocHoraire))
        return r;
    if (const int32_t r = ComparerValeursCoursImp(A.Frequence, B.Frequence))
        return r;
    if (const int32_t r = ComparerValeursCoursImp(A.RangChrono, B.RangChrono))
        return r;
    if (const int32_t r = ComparerValeursCoursImp(A.RangAlpha, B.RangAlpha))
        return r;
    if (const int32_t r = ComparerValeursCoursImp(A.Place, B.Place))
        return r;
    return ComparerValeursCoursImp(A.Duree, B.Duree);
}

int32_t ParBlocDecroissantEtCouloir(const TCoursCompare& A, const TCoursCompare& B, int32_t)
{
    // The operands are swapped, which makes this key descend: block 3 comes before block 1, while
    // lanes still ascend inside a block.
    if (const int32_t r = ComparerValeursCoursImp(B.IdBlocHoraire, A.IdBlocHoraire))
        return r;
    return ComparerValeursCoursImp(A.NumeroCouloir, B.NumeroCouloir);
}

// Tranche is not compared, so pieces of one course in slots 2 and 3 tie when all the keys below
// agree.
int32_t ParNumeroCoursEtPosition(const TCoursCompare& A, const TCoursCompare& B, int32_t)
{
    if (const int32_t r = ComparerValeursCoursImp(A.NumeroCours, B.NumeroCours))
        return r;
    if (const int32_t r = ComparerValeursCoursImp(A.Place, B.Place))
        return r;
    if (const int32_t r = ComparerValeursCoursImp(A.Duree, B.Duree))
        return r;
    if (const int32_t r = ComparerValeursCoursImp(A.Frequence, B.Frequence))
        return r;
    if (const int32_t r = ComparerValeursCoursImp(A.SeulCours, B.SeulCours))
        return r;
    if (const int32_t r = ComparerValeursCoursImp(A.NombreCouloirs, B.NombreCouloirs))
        return r;
    if (const int32_t r = ComparerValeursCoursImp(A.NumeroCouloir, B.NumeroCouloir))
        return r;
    return ComparerValeursCoursImp(A.IdLiaison, B.IdLiaison);
}

} // namespace

// The index members are const pointers, so they can be set only in this list; the base table is
// already constructed when CreerIndex runs.
TXiCoursImp::TXiCoursImp()
    : IndexParTranchePlaceEtNumeroCours(CreerIndex(true, &ParTranchePlaceEtNumeroCours)),
      IndexParIdBlocFrequenceRangChronoRangAlphaPlaceEtDuree(CreerIndex(false, &ParBlocEtRangs)),
      IndexParIdBlocHoraireEtNumeroCouloir(CreerIndex(false, &ParBlocDecroissantEtCouloir)),
      IndexParNumeroCoursPlaceDureeFrequenceSeulCoursEtc(CreerIndex(false, &ParNumeroCoursEtPosition))
{
}

} // namespace orv
