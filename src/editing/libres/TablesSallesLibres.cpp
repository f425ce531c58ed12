/*
 * Builds each table's sort index from a comparison of two rows answering -1, 0 or 1.
 */
#include "editing/libres/TablesSallesLibres.h"

#include "data/xi/IndexXi.h"

namespace orv {

namespace {

template <class V>
int32_t ComparerLibre(V A, V B)
{
    // Compares instead of subtracting, which would wrap on unsigned ranks: 2 against 5 gives -1.
    return A < B ? -1 : (B < A ? 1 : 0);
}

} // namespace

TXiSalleLibre::TXiSalleLibre()
    : FIndexParRangDeLaSalle(CreerIndex(false, [](const TypeSalleLibre& A, const TypeSalleLibre& B, int32_t) {
          return ComparerLibre(A.RangDeLaSalle, B.RangDeLaSalle);
      }))
{
}

TXiPlaceLibre::TXiPlaceLibre()
    : FIndexParValeurTri_RangSalleLibre(
          CreerIndex(false, [](const TypePlaceLibre& A, const TypePlaceLibre& B, int32_t ANiveau) {
              // Rows (0, 3) and (0, 7) tie at level 1, otherwise the second key gives -1.
              if (const int32_t c = ComparerLibre(A.ValeurTri, B.ValeurTri); c != 0 || ANiveau == 1)
                  return c;
              return ComparerLibre(A.RangSalleLibre, B.RangSalleLibre);
          }))
{
}

} // namespace orv
