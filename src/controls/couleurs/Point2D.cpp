/*
 * Does the vector arithmetic behind the lines: in-place operations, comparison with a tolerance,
 * quarter turns, rotations and lengths. Null tests are exact, while equality and normalisation
 * allow 1e-9.
 */
#include "controls/couleurs/Point2D.h"

#include <cmath>

namespace orv {

namespace {
constexpr double KPrecisionPoint = 1e-9;
}

void TPoint2D::PlusEgale(const TPoint2D& APoint)
{
    FX += APoint.FX;
    FY += APoint.FY;
}

void TPoint2D::MoinsEgale(const TPoint2D& APoint)
{
    FX -= APoint.FX;
    FY -= APoint.FY;
}

void TPoint2D::MultiplieEgale(double AFacteur)
{
    FX *= AFacteur;
    FY *= AFacteur;
}

TPoint2D TPoint2D::Divise(double AFacteur) const
{
    if (AFacteur == 0)
        return *this;
    return {FX / AFacteur, FY / AFacteur};
}

void TPoint2D::DiviseEgale(double AFacteur)
{
    if (AFacteur == 0)
        return;
    FX /= AFacteur;
    FY /= AFacteur;
}

bool TPoint2D::EstEgalA(const TPoint2D& APoint) const
{
    // Each axis is compared separately, which avoids computing a length.
    return std::abs(FX - APoint.FX) <= KPrecisionPoint && std::abs(FY - APoint.FY) <= KPrecisionPoint;
}

bool TPoint2D::GetVecteurNormal(TPoint2D& AVecteurNormal, bool ANorme) const
{
    if (EstVecteurNul())
        return false;
    // A quarter turn: (1, 0) becomes (0, -1).
    AVecteurNormal = TPoint2D(FY, -FX);
    if (ANorme)
        AVecteurNormal.Normalise();
    return true;
}

bool TPoint2D::GetVecteurRotated(TPoint2D& AVecteurRotated, double AAngle) const
{
    if (EstVecteurNul())
        return false;
    const double c = std::cos(AAngle);
    const double s = std::sin(AAngle);
    // The usual rotation matrix; a positive angle turns the x axis towards the y axis.
    AVecteurRotated = TPoint2D(FX * c - FY * s, FX * s + FY * c);
    return true;
}

double TPoint2D::Norme() const
{
    const double ax = std::abs(FX);
    const double ay = std::abs(FY);
    const double grand = std::max(ax, ay);
    // Avoids dividing 0 by 0 just below.
    if (grand == 0)
        return 0;
    // Scaling by the larger side keeps the squares small: for (3, 4) the ratio is 0.75 and 4 ×
    // √1.5625 = 5.
    const double rapport = std::min(ax, ay) / grand;
    return grand * std::sqrt(1 + rapport * rapport);
}

bool TPoint2D::Normalise()
{
    const double n = Norme();
    if (std::abs(n) <= KPrecisionPoint)
        return false;
    FX /= n;
    FY /= n;
    return true;
}

} // namespace orv
