#pragma once
// The font of a print canvas, described as the drawing routines reason about it: a face name,
// a height (negative: the character height in pixels; the routines set a character height h by
// writing -h), styles, a colour, an angle and the resolution its point size refers to.
//
//   TPoliceCanevas p;                  // "Arial", 96 pixels per inch
//   p.PixelsParPouce = 600;
//   p.SetTaille(8);                    // Hauteur == -67
//   p.HauteurCaractere();              // 67

#include "printing/plateforme/CouleursImpression.h"

#include <QString>

#include <cstdint>

class QFont;

namespace orv {

// Styles, as bits.
enum TFontStyle : uint8_t
{
    fsBold = 1u << 0,
    fsItalic = 1u << 1,
    fsUnderline = 1u << 2,
    fsStrikeOut = 1u << 3,
};
using TFontStyles = uint8_t;

// Pitch of the face: default, fixed or variable.
enum class TFontPitch : uint8_t { fpDefault, fpFixed, fpVariable };

struct TPoliceCanevas
{
    QString Nom = QStringLiteral("Arial");
    int32_t Hauteur = -11;
    TFontStyles Style = 0;
    TColor Couleur = clBlack;
    // Angle of the text's base line, in tenths of a degree counterclockwise (900: reading
    // upwards).
    int32_t Orientation = 0;
    TFontPitch Pas = TFontPitch::fpDefault;
    int32_t PixelsParPouce = 96;

    bool operator==(const TPoliceCanevas&) const = default;

    // The size in points from the height and the resolution.
    int32_t Taille() const;
    // Sets the height of a point size at the font's resolution.
    void SetTaille(int32_t ATaillePoints);
    // The character height in pixels (a positive height is taken as it is).
    int32_t HauteurCaractere() const { return Hauteur < 0 ? -Hauteur : Hauteur; }
    void SetHauteurCaractere(int32_t AHauteur) { Hauteur = -AHauteur; }

    // The Qt font of this description, sized in device pixels (at least one), unhinted so that
    // every device lays the text out alike. The face name decides the face: the pitch is not a
    // request for another face.
    QFont VersQFont() const;
};

} // namespace orv
