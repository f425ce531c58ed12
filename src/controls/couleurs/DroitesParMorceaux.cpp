/*
 * Keeps points sorted by abscissa and evaluates the line between two neighbours. The lines are
 * built at the first query and dropped whenever the points change; line i joins points i and i +
 * 1, and the lookup relies on that.
 */
#include "controls/couleurs/DroitesParMorceaux.h"

#include <cstddef>

namespace orv {

void TDroitesParMorceaux::AjoutePoint(double AX, double AY)
{
    // Stops at the first point further right, where inserting keeps the order; a duplicate returns
    // before anything changes.
    auto position = FListePoints.begin();
    for (; position != FListePoints.end(); ++position) {
        if (position->X() == AX)
            return;
        if (position->X() > AX)
            break;
    }
    FListePoints.insert(position, TPoint2D(AX, AY));
    FListeEquations.clear();
}

void TDroitesParMorceaux::Clear()
{
    FListePoints.clear();
    FListeEquations.clear();
}

bool TDroitesParMorceaux::ConstruireEquations()
{
    FListeEquations.clear();
    if (FListePoints.size() < 2)
        return false;
    for (size_t i = 0; i + 1 < FListePoints.size(); ++i)
        FListeEquations.emplace_back(FListePoints[i], FListePoints[i + 1], false);
    return true;
}

bool TDroitesParMorceaux::CalculeYFromX(double AX, double& AY)
{
    // Empty means not built yet, since two points already give one line.
    if (FListeEquations.empty() && !ConstruireEquations())
        return false;
    // The first segment whose end lies right of x; past the last point, the last segment.
    size_t segment = FListeEquations.size() - 1;
    // At a joint the right-hand segment is taken: with abscissas 0, 50 and 100, x = 50 uses the
    // second, x = -50 the first.
    for (size_t i = 0; i + 1 < FListePoints.size(); ++i) {
        if (FListePoints[i + 1].X() > AX) {
            segment = i;
            break;
        }
    }
    return FListeEquations[segment].CalcYFromX(AX, AY);
}

} // namespace orv
