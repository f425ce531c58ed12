#pragma once
// The colour model of the colour dialog: one colour kept in three agreeing forms, its RGB
// bytes, its hue, saturation and lightness (standard HSL) as fractions of 0 to 1, and those
// three scaled to bytes (the palette's form). Writing one form computes the two others; the
// hue written with the HSL forms is kept as given, also for a grey.
// And the H, S, L fields of the dialog, which hold the colour in the HSV model: H in degrees
// (0 to 359), S and L (the value, the largest component) in percent.

#include <QColor>

#include <cstdint>

namespace orv {

class TCouleurPalette
{
public:
    // Colours as the program stores them (red in the low byte).
    int32_t RGB() const { return FRGB; }
    void SetRGB(int32_t ACouleur);
    double Teinte() const { return FTeinte; }
    double Saturation() const { return FSaturation; }
    double Luminosite() const { return FLuminosite; }
    void SetHSL(double ATeinte, double ASaturation, double ALuminosite);
    int TeintePSP() const;
    int SaturationPSP() const;
    int LuminositePSP() const;
    void SetHSLPSP(int ATeinte, int ASaturation, int ALuminosite);

    static int32_t DepuisHSL(double ATeinte, double ASaturation, double ALuminosite);

private:
    int32_t FRGB = 0;
    double FTeinte = 0;
    double FSaturation = 0;
    double FLuminosite = 0;
};

// Between the program's colours (red in the low byte) and Qt's.
inline QColor QColorDepuisCouleur(int32_t ACouleur)
{
    return QColor(ACouleur & 0xFF, (ACouleur >> 8) & 0xFF, (ACouleur >> 16) & 0xFF);
}
inline int32_t CouleurDepuisQColor(const QColor& ACouleur)
{
    return int32_t(ACouleur.blue()) << 16 | int32_t(ACouleur.green()) << 8 | ACouleur.red();
}

struct TChampsHSV
{
    int H = 0;
    int S = 0;
    int L = 0;
    // False for a grey, which has no hue: the H field then keeps what it shows.
    bool AvecTeinte = false;
};

TChampsHSV ChampsHSVDepuisRGB(int ARouge, int AVert, int ABleu);
// The colour (red in the low byte) of the fields, hue H / 360 of a turn.
int32_t RGBDepuisChampsHSV(int AH, int AS, int AL);

} // namespace orv
