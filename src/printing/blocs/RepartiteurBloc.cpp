/*
 * Picks the first grid large enough for the requested copies from a table written for portrait,
 * then turns it for landscape.
 */
#include "printing/blocs/RepartiteurBloc.h"

namespace orv {

namespace {

// In portrait: up to Jusqua copies, Colonnes x Lignes.
struct TRepartitionPortrait
{
    int32_t Jusqua;
    int32_t Colonnes;
    int32_t Lignes;
};
// Must stay in rising order of Jusqua, because the search stops at the first match: 5 copies take
// the entry for 6, 2 x 3.
constexpr TRepartitionPortrait RepartitionsPortrait[] = {
    {1, 1, 1},  {2, 1, 2},  {3, 1, 3},  {4, 2, 2},  {6, 2, 3},  {8, 2, 4},  {9, 3, 3},  {10, 2, 5},
    {12, 3, 4}, {15, 3, 5}, {16, 4, 4}, {18, 3, 6}, {20, 4, 5}, {25, 5, 5}, {36, 6, 6}, {49, 7, 7},
    {64, 8, 8},
};

} // namespace

QSize TRepartiteurBloc::RepartirBlocs(int32_t ANbBlocTotal, TPrinterOrientation AOrientation) const
{
    QSize r(1, 1);
    if (ANbBlocTotal >= 2)
        for (const TRepartitionPortrait& p : RepartitionsPortrait)
            if (ANbBlocTotal <= p.Jusqua) {
                r = QSize(p.Colonnes, p.Lignes);
                break;
            }
    return AOrientation == TPrinterOrientation::poLandscape ? r.transposed() : r;
}

std::vector<int32_t> TRepartiteurBloc::NbExactsPourRepartirBlocs() const
{
    // Repeats the Jusqua values of the table; change both together.
    return {1, 2, 3, 4, 6, 8, 9, 10, 12, 15, 16, 18, 20, 25, 36, 49, 64};
}

} // namespace orv
