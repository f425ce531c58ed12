#pragma once
// A straight line of the plane: a direction and one of its points. Every operation that has no
// answer (a null direction, parallel lines, an undefined coordinate) says so by false.

#include "controls/couleurs/Point2D.h"

namespace orv {

class TDroite2D
{
public:
    TDroite2D() = default;
    // With AEstVecteur: direction AVecteur through APoint; without: the line through the two
    // points, from AVecteur towards APoint.
    TDroite2D(const TPoint2D& AVecteur, const TPoint2D& APoint, bool AEstVecteur);

    const TPoint2D& Vecteur() const { return FVecteur; }
    const TPoint2D& Point() const { return FPoint; }
    void SetVecteur(const TPoint2D& AVecteur) { FVecteur = AVecteur; }
    void SetPoint(const TPoint2D& APoint) { FPoint = APoint; }

    void ConstructFrom2Point(const TPoint2D& AP1, const TPoint2D& AP2);
    void ConstructFromVecteurAndPoint(const TPoint2D& AVecteur, const TPoint2D& AP1);

    // A·x + B·y + C = 0; a null direction writes three zeros and answers false.
    bool GetEquationForme(double& AA, double& AB, double& AC) const;
    bool CalcXFromY(double AY, double& AX) const;
    bool CalcYFromX(double AX, double& AY) const;
    // The ordinate at x = 0, or the x of a vertical line.
    bool GetOrd0(double& AOrd0) const;
    // Same direction once both are normalised: opposite directions are not parallel here.
    bool EstParallele(const TDroite2D& ADroite) const;
    // The crossing point; false for a null direction or lines that never cross once (parallel,
    // opposite directions, or the same line).
    bool GetPointIntersection(const TDroite2D& ADroite, TPoint2D& APt) const;
    bool GetVecteurNormal(TPoint2D& AVecteurNormal, bool ANorme) const;
    bool IsPointBelongTo(const TPoint2D& APoint) const;
    // The distance of the point to the line and, when asked, the foot of the perpendicular.
    bool DistancePoint(const TPoint2D& APoint, double& ADistance, TPoint2D* APtOnDroite = nullptr) const;

private:
    TPoint2D FVecteur;
    TPoint2D FPoint;
};

} // namespace orv
