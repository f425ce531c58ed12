/*
 * Keeps a check-list table in three orders and answers the form's row counts and row positions
 * from them. The constructor fixes how elements compare. Counting and positioning share the
 * extracted-first order, so ranks 1 up to the extracted count are exactly the extracted rows.
 */
#include "data/selectioncoche/XiSelec.h"
#include "platform/rtl/Possede.h"

namespace orv {

namespace {

template <class V>
int32_t Comparer(V A, V B)
{
    // Compares instead of subtracting, because a difference of unsigned sort ranks would wrap.
    return A < B ? -1 : (B < A ? 1 : 0);
}

} // namespace

TXiSelec::TXiSelec()
    : FIndexParNoElement(CreerIndex(true, [](const TypeSelec& A, const TypeSelec& B, int32_t) {
          return Comparer(A.NoElement, B.NoElement);
      })),
      FIndexParEstExtrait_NoTri(CreerIndex(false, [](const TypeSelec& A, const TypeSelec& B, int32_t ANiveau) {
          // Extracted first: true sorts before false.
          if (const int32_t c = Comparer(!A.EstExtrait, !B.EstExtrait); c != 0 || ANiveau == 1)
              return c;
          return Comparer(A.NoTri, B.NoTri);
      })),
      FIndexParNoTri(CreerIndex(false, [](const TypeSelec& A, const TypeSelec& B, int32_t) {
          return Comparer(A.NoTri, B.NoTri);
      }))
{
}

int32_t TXiSelec::NombreLignes(bool AUniquementExtraits)
{
    const int32_t tous = int32_t(NombreArticles());
    if (tous == 0 || !AUniquementExtraits)
        return tous;
    // The rank of the first element not extracted, counted among the extracted ones first.
    TypeSelec masque;
    masque.EstExtrait = false;
    bool trouve = false;
    // Level 1 ignores NoTri in the mask. With 2 extracted out of 4, the first other element has
    // rank 3, giving 2; nothing found means all are extracted.
    const uint32_t rang = FIndexParEstExtrait_NoTri->ChercherRang(&masque, 1, trouve);
    return trouve ? int32_t(rang) - 1 : tous;
}

bool TXiSelec::AccederAuRang(uint32_t ARang, bool AUniquementExtraits)
{
    // The flag picks an order, not a limit: ranks beyond the extracted count still reach the other
    // elements.
    return _Courant()->AccederParRang(AUniquementExtraits ? FIndexParEstExtrait_NoTri : FIndexParNoTri, ARang);
}

void TXiSelec::SauverCourant() { _Courant()->Sauver(); }

void TXiSelec::RestaurerCourant() { _Courant()->Restaurer(); }

Possede<TXiSelec> CreerXiSelec() { return FairePossede<TXiSelec>(); }

} // namespace orv
