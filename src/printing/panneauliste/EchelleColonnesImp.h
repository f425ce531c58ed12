#pragma once
// The scale between the columns panel and the printed page: a printable zone of L pixels on
// screen stands for a printable page width of P millimetres. Printed widths are tenths of a
// millimetre; every rounding goes to the nearest integer, ties to even.
//
//   TEchelleColonnesImp e{190.0, 400};
//   e.DiziemesMMEnPixels(500);   // 105
//   e.PixelsEnDiziemesMM(105);   // 499

#include <cstdint>

namespace orv {

struct TEchelleColonnesImp
{
    double LargeurPageMM = 0;   // P
    int32_t LargeurListePIX = 0; // L

    // round(ALargeur × L / (P × 10)); 0 when P ≤ 0.
    int32_t DiziemesMMEnPixels(int32_t ALargeur) const;
    // round(ALargeur × P × 10 / L); 0 when L ≤ 0.
    int32_t PixelsEnDiziemesMM(int32_t ALargeur) const;
    // ALargeur × P / L; 0 when L ≤ 0.
    double PixelsEnMM(int32_t ALargeur) const;
    // round(AMillimetres × L / P); 0 when P ≤ 0.
    int32_t MMEnPixels(double AMillimetres) const;
    // The page width in whole millimetres, as the banner shows it and the printed widths use it.
    int32_t PageMMArrondie() const;
};

// Nearest integer, ties to even.
int32_t ArrondiPair(double AValeur);

} // namespace orv
