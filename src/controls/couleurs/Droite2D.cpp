/*
 * Answers geometric questions about a line held as a direction and one point. Most answers go
 * through the coefficients of A·x + B·y + C = 0, which are derived afresh on each call, so the
 * setters have nothing to invalidate. The distance to a point builds a perpendicular line and
 * reuses the intersection. On failure the output arguments keep their values, except in
 * GetEquationForme, which writes zeros.
 */
#include "controls/couleurs/Droite2D.h"

#include <cmath>

namespace orv {

namespace {
constexpr double KPrecisionDroite = 1e-9;
}

TDroite2D::TDroite2D(const TPoint2D& AVecteur, const TPoint2D& APoint, bool AEstVecteur)
{
    if (AEstVecteur)
        ConstructFromVecteurAndPoint(AVecteur, APoint);
    else
        ConstructFrom2Point(AVecteur, APoint);
}

void TDroite2D::ConstructFrom2Point(const TPoint2D& AP1, const TPoint2D& AP2)
{
    // Two equal points give a null direction; the line is still stored, and the queries then
    // answer false.
    FVecteur = AP2.Moins(AP1);
    FPoint = AP1;
}

void TDroite2D::ConstructFromVecteurAndPoint(const TPoint2D& AVecteur, const TPoint2D& AP1)
{
    FVecteur = AVecteur;
    FPoint = AP1;
}

bool TDroite2D::GetEquationForme(double& AA, double& AB, double& AC) const
{
    if (FVecteur.EstVecteurNul()) {
        AA = AB = AC = 0;
        return false;
    }
    // (A, B) is the direction turned by a quarter, and C makes FPoint satisfy the equation.
    // Direction (1, 0) through (0, 2) gives 0, -1 and 2, that is y = 2.
    AA = FVecteur.Y();
    AB = -FVecteur.X();
    AC = FPoint.Y() * FVecteur.X() - FVecteur.Y() * FPoint.X();
    return true;
}

bool TDroite2D::CalcXFromY(double AY, double& AX) const
{
    double a, b, c;
    // With A at 0 the line is horizontal and y does not determine x; the test also avoids dividing
    // by zero.
    if (!GetEquationForme(a, b, c) || a == 0)
        return false;
    AX = -(b * AY + c) / a;
    return true;
}

bool TDroite2D::CalcYFromX(double AX, double& AY) const
{
    double a, b, c;
    if (!GetEquationForme(a, b, c) || b == 0)
        return false;
    AY = -(a * AX + c) / b;
    return true;
}

bool TDroite2D::GetOrd0(double& AOrd0) const
{
    if (FVecteur.EstVecteurNul())
        return false;
    // Direction (2, 4) through (1, 5) has slope 2 and gives 5 - 2 × 1 = 3.
    if (FVecteur.X() != 0)
        AOrd0 = FPoint.Y() - (FVecteur.Y() / FVecteur.X()) * FPoint.X();
    else
        AOrd0 = FPoint.X();
    return true;
}

bool TDroite2D::EstParallele(const TDroite2D& ADroite) const
{
    if (FVecteur.EstVecteurNul() || ADroite.FVecteur.EstVecteurNul())
        return false;
    // Normalise works in place, so copies are used and the lines keep their directions.
    TPoint2D v1 = FVecteur;
    TPoint2D v2 = ADroite.FVecteur;
    if (!v1.Normalise() || !v2.Normalise())
        return false;
    return v1.EstEgalA(v2);
}

bool TDroite2D::GetPointIntersection(const TDroite2D& ADroite, TPoint2D& APt) const
{
    if (FVecteur.EstVecteurNul() || ADroite.FVecteur.EstVecteurNul() || EstParallele(ADroite))
        return false;
    double a1, b1, c1, a2, b2, c2;
    if (!GetEquationForme(a1, b1, c1) || !ADroite.GetEquationForme(a2, b2, c2))
        return false;
    // The cross product of the two directions, 0 when they are aligned. The threshold grows with
    // the products so that long directions do not turn rounding noise into a crossing; below 1 it
    // stays at 1e-9.
    const double delta = a1 * b2 - a2 * b1;
    // Lines of opposite directions pass the parallel test but do not cross once either.
    if (std::abs(delta) <= KPrecisionDroite * std::max(1.0, std::abs(a1 * b2) + std::abs(a2 * b1)))
        return false;
    // Cramer's rule. For y = 2 (0, -1, 2) and x = 3 (5, 0, -15), delta is 5, x is 15 / 5 = 3 and y
    // is 10 / 5 = 2.
    APt = TPoint2D((b1 * c2 - b2 * c1) / delta, (a2 * c1 - a1 * c2) / delta);
    return true;
}

bool TDroite2D::GetVecteurNormal(TPoint2D& AVecteurNormal, bool ANorme) const
{
    return FVecteur.GetVecteurNormal(AVecteurNormal, ANorme);
}

bool TDroite2D::IsPointBelongTo(const TPoint2D& APoint) const
{
    double a, b, c;
    if (!GetEquationForme(a, b, c))
        return false;
    // The left side is the distance multiplied by the length of the direction, so the tolerance is
    // a distance only for a unit direction.
    return std::abs(a * APoint.X() + b * APoint.Y() + c) <= KPrecisionDroite;
}

bool TDroite2D::DistancePoint(const TPoint2D& APoint, double& ADistance, TPoint2D* APtOnDroite) const
{
    TPoint2D normale;
    if (!GetVecteurNormal(normale, true))
        return false;
    // Runs along the normal through the point, so its crossing with this line is the foot of the
    // perpendicular.
    const TDroite2D perpendiculaire(normale, APoint, true);
    TPoint2D pied;
    if (!GetPointIntersection(perpendiculaire, pied))
        return false;
    ADistance = pied.Moins(APoint).Norme();
    if (APtOnDroite)
        *APtOnDroite = pied;
    return true;
}

} // namespace orv
