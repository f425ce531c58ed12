/*
 * Sets up the two orders of the line table, by course and by sort values, through comparison
 * functions given to its indexes.
 */
#include "screens/cours/detailcfa/XiDetailCours.h"

namespace orv {

namespace {

template <class V>
int32_t ComparerValeursDetailCours(V A, V B)
{
    // Compares without subtracting: course numbers are unsigned, so 1 - 2 would wrap, and distant
    // signed sort values could overflow.
    return A < B ? -1 : (B < A ? 1 : 0);
}

} // namespace

TXiDetailCours::TXiDetailCours()
    : FIndexParNumeroCours(CreerIndex(true, [](const TypeDetailCours& A, const TypeDetailCours& B, int32_t) {
          return ComparerValeursDetailCours(A.NumeroCours, B.NumeroCours);
      })),
      FIndexParValeurTri1_ValeurTri2(
          CreerIndex(false, [](const TypeDetailCours& A, const TypeDetailCours& B, int32_t ANiveau) {
              // ValeurTri2 only separates lines with equal ValeurTri1.
              if (const int32_t c = ComparerValeursDetailCours(A.ValeurTri1, B.ValeurTri1); c != 0 || ANiveau == 1)
                  return c;
              return ComparerValeursDetailCours(A.ValeurTri2, B.ValeurTri2);
          }))
{
}

} // namespace orv
