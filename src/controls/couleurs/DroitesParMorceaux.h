#pragma once
// A piecewise-linear function y = f(x) through points of distinct abscissas, extrapolated along
// its first and last segments.

#include "controls/couleurs/Droite2D.h"

#include <vector>

namespace orv {

class TDroitesParMorceaux
{
public:
    // A point whose abscissa is already present is ignored, whatever its ordinate.
    void AjoutePoint(double AX, double AY);
    // False with fewer than two points or when the segment gives no ordinate.
    bool CalculeYFromX(double AX, double& AY);
    void Clear();
    int NombrePoints() const { return int(FListePoints.size()); }

private:
    bool ConstruireEquations();

    std::vector<TPoint2D> FListePoints;    // increasing abscissas
    std::vector<TDroite2D> FListeEquations; // one line per pair of consecutive points, built on use
};

} // namespace orv
