#pragma once
// The rectangles of the print engine, in device pixels, with the right and bottom edges outside
// the rectangle: a rectangle from Left to Right is Right - Left pixels wide. Qt's QRect counts
// its right edge inside, so the two never mix without VersQRect/DepuisQRect.
//
//   TRect r{10, 20, 110, 70};   // 100 x 50, from (10, 20) to (109, 69) included

#include <QRect>

#include <cstdint>

namespace orv {

struct TRect
{
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;

    int32_t Largeur() const { return Right - Left; }
    int32_t Hauteur() const { return Bottom - Top; }
    // Empty when its Top is not above its Bottom or its Left not left of its Right.
    bool EstVide() const { return Bottom <= Top || Right <= Left; }
    bool operator==(const TRect&) const = default;

    QRect VersQRect() const { return QRect(Left, Top, Right - Left, Bottom - Top); }
    static TRect DepuisQRect(const QRect& ARect)
    {
        return {ARect.left(), ARect.top(), ARect.left() + ARect.width(), ARect.top() + ARect.height()};
    }
};

} // namespace orv
