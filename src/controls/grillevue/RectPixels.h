#pragma once
// TypeRectPixels: a rectangle of pixels given by its four edges, Right and Bottom excluded, as
// the grid's arithmetic counts them (width = Right - Left). Transposer swaps the axes: the grid
// computes in oriented terms (x along the slices) and transposes when slices are rows.

#include <QRect>

#include <algorithm>
#include <cstdint>

namespace orv {

struct TypeRectPixels
{
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;

    int32_t Largeur() const { return Right - Left; }
    int32_t Hauteur() const { return Bottom - Top; }
    bool EstVide() const { return Right <= Left || Bottom <= Top; }
    TypeRectPixels Transposer() const { return {Top, Left, Bottom, Right}; }
    TypeRectPixels Intersection(const TypeRectPixels& A) const
    {
        return {std::max(Left, A.Left), std::max(Top, A.Top), std::min(Right, A.Right), std::min(Bottom, A.Bottom)};
    }
    bool Contient(int32_t AX, int32_t AY) const { return AX >= Left && AX < Right && AY >= Top && AY < Bottom; }
    QRect EnQRect() const { return QRect(Left, Top, Largeur(), Hauteur()); }
    static TypeRectPixels DeQRect(const QRect& R) { return {R.left(), R.top(), R.left() + R.width(), R.top() + R.height()}; }
    friend bool operator==(const TypeRectPixels&, const TypeRectPixels&) = default;
};

} // namespace orv
