#pragma once
// A point or a vector of the plane, with the few operations the line and curve code needs.

namespace orv {

class TPoint2D
{
public:
    TPoint2D() = default;
    TPoint2D(double AX, double AY) : FX(AX), FY(AY) {}

    double X() const { return FX; }
    double Y() const { return FY; }
    void SetX(double AX) { FX = AX; }
    void SetY(double AY) { FY = AY; }

    TPoint2D Plus(const TPoint2D& APoint) const { return {FX + APoint.FX, FY + APoint.FY}; }
    // this - APoint.
    TPoint2D Moins(const TPoint2D& APoint) const { return {FX - APoint.FX, FY - APoint.FY}; }
    void PlusEgale(const TPoint2D& APoint);
    void MoinsEgale(const TPoint2D& APoint);
    double ProduitScalaire(const TPoint2D& APoint) const { return FX * APoint.FX + FY * APoint.FY; }
    TPoint2D Multiplie(double AFacteur) const { return {FX * AFacteur, FY * AFacteur}; }
    void MultiplieEgale(double AFacteur);
    // A division by 0 leaves the coordinates as they are.
    TPoint2D Divise(double AFacteur) const;
    void DiviseEgale(double AFacteur);

    // Both coordinates within 1e-9.
    bool EstEgalA(const TPoint2D& APoint) const;
    void SetNull() { FX = FY = 0; }
    bool EstVecteurNul() const { return FX == 0 && FY == 0; }
    // (y, -x), of unit length when ANorme; false for a null vector.
    bool GetVecteurNormal(TPoint2D& AVecteurNormal, bool ANorme) const;
    // Turned by AAngle radians; false for a null vector.
    bool GetVecteurRotated(TPoint2D& AVecteurRotated, double AAngle) const;
    // The length, without overflow for large coordinates.
    double Norme() const;
    // False when the length is within 1e-9 of 0 (the vector is left as it is).
    bool Normalise();

    static double Determinant(double AVct1x, double AVct1y, double AVct2x, double AVct2y)
    {
        return AVct1x * AVct2y - AVct1y * AVct2x;
    }
    static double Determinant(const TPoint2D& AVect1, const TPoint2D& AVect2)
    {
        return Determinant(AVect1.FX, AVect1.FY, AVect2.FX, AVect2.FY);
    }

private:
    double FX = 0;
    double FY = 0;
};

} // namespace orv
