#pragma once
// The canvas the drawing routines of the lists and cells paint on: a brush colour, a font with
// its colour, and the few operations they use, over a QPainter. The operations are virtual so
// that a caller may follow what is drawn (a print preview, a test).

#include <QFont>
#include <QString>

#include <cstdint>

class QFontMetrics;
class QImage;
class QPainter;
class QRect;

namespace orv {

// Alignment flags of the text routines, with the usual values.
inline constexpr uint32_t DT_LEFT = 0x0;
inline constexpr uint32_t DT_CENTER = 0x1;
inline constexpr uint32_t DT_RIGHT = 0x2;
inline constexpr uint32_t DT_VCENTER = 0x4;
inline constexpr uint32_t DT_BOTTOM = 0x8;
inline constexpr uint32_t DT_WORDBREAK = 0x10;
inline constexpr uint32_t DT_SINGLELINE = 0x20;

class TCanevas
{
public:
    // APeintre must be active for the canvas's whole life.
    explicit TCanevas(QPainter& APeintre);
    virtual ~TCanevas() = default;
    TCanevas(const TCanevas&) = delete;
    TCanevas& operator=(const TCanevas&) = delete;

    // 0x00BBGGRR colours.
    int32_t CouleurPinceau = 0x00FFFFFF;
    int32_t CouleurPolice = 0x00000000;
    QFont Police;

    // Fills the rectangle with the brush colour.
    virtual void RemplirRectangle(const QRect& ARect);
    // Draws the text in the rectangle with the alignment flags, in the font and its colour;
    // clipped to the rectangle.
    virtual void DessinerTexte(const QRect& ARect, uint32_t AFlags, const QString& ATexte);
    // Draws the picture with its top-left corner at (X, Y).
    virtual void DessinerImage(int AX, int AY, const QImage& AImage);

    QFontMetrics Metriques() const;
    QPainter& Peintre() { return FPeintre; }

private:
    QPainter& FPeintre;
};

} // namespace orv
