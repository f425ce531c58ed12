#pragma once
// The two roundings of the print engine, in one place: to the nearest integer with halves to
// even (every "rounded" of the unit conversions and the option objects), and the platform's
// scaling a × b / c rounded halves away from zero (font heights from point sizes).
//
//   ArrondirImp(236.22L) == 236     ArrondirImp(2.5L) == 2     MulDivImp(8, 600, 72) == 67

#include <cmath>
#include <cstdint>

namespace orv {

inline int32_t ArrondirImp(long double AValeur)
{
    return static_cast<int32_t>(std::nearbyint(AValeur));
}

// -1 when AC is 0, as the platform answers.
inline int32_t MulDivImp(int32_t AA, int32_t AB, int32_t AC)
{
    if (AC == 0)
        return -1;
    const int64_t produit = int64_t(AA) * int64_t(AB);
    const int64_t moitie = (AC < 0 ? -int64_t(AC) : int64_t(AC)) / 2;
    const bool negatif = (produit < 0) != (AC < 0);
    const int64_t absProduit = produit < 0 ? -produit : produit;
    const int64_t absDiviseur = AC < 0 ? -int64_t(AC) : int64_t(AC);
    const int64_t q = (absProduit + moitie) / absDiviseur;
    return static_cast<int32_t>(negatif ? -q : q);
}

} // namespace orv
