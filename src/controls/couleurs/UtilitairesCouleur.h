#pragma once
// Colour values and pixels: a colour value holds red in its lowest byte, then green, then blue
// (0x00BBGGRR); a 32-bit pixel holds blue in its lowest byte. Hue in degrees, saturation,
// lightness and value in percent, all rounded to whole numbers (halves to even).

#include <cstdint>

class QImage;

namespace orv {

// One pixel of a 32-bit picture, as it lies in memory.
struct TypeCouleurRGB
{
    uint8_t Bleu = 0;
    uint8_t Vert = 0;
    uint8_t Rouge = 0;
    uint8_t Reserved = 0;
};

class TUtilitairesCouleur
{
public:
    static TypeCouleurRGB GetRGB(int32_t ACol);
    static int32_t SetRGB(uint8_t AR, uint8_t AG, uint8_t AB) { return int32_t(AB) << 16 | int32_t(AG) << 8 | AR; }
    static int32_t SetRGB(const TypeCouleurRGB& ARGB) { return SetRGB(ARGB.Rouge, ARGB.Vert, ARGB.Bleu); }

    static void RGBtoHSL(int32_t AColor, double& ATeinte, double& ASaturation, double& ALuminance);
    static int32_t HSLtoRGB(double ATeinte, double ASaturation, double ALuminance);
    static void RGBtoHSV(int32_t AColor, double& ATeinte, double& ASaturation, double& AValue);
    // A hue of 360 is the hue 0.
    static int32_t HSVtoRGB(double ATeinte, double ASaturation, double AValue);

    static bool EstUnNiveauDeGris(const TypeCouleurRGB& ARGB) { return ARGB.Rouge == ARGB.Vert && ARGB.Vert == ARGB.Bleu; }
    static bool EstUnNiveauDeGris(int32_t AColor) { return EstUnNiveauDeGris(GetRGB(AColor)); }
    static bool CouleursIdentique(const TypeCouleurRGB& AC1, const TypeCouleurRGB& AC2)
    {
        return AC1.Bleu == AC2.Bleu && AC1.Vert == AC2.Vert && AC1.Rouge == AC2.Rouge;
    }
    // The most frequent colour of the picture (switched to 32 bits a pixel); of equal counts the
    // first to reach the count, in memory order. Black for a picture without pixels.
    static int32_t CouleurDominante(QImage& ABitmap);
};

} // namespace orv
