#pragma once
// The pen and the brush of a print canvas, as the drawing routines set and restore them.

#include "printing/plateforme/CouleursImpression.h"

#include <cstdint>

namespace orv {

enum class TPenStyle : uint8_t { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear };
enum class TBrushStyle : uint8_t { bsSolid, bsClear };

// Lines and outlines: colour, style, width in device pixels (at least one pixel is drawn).
struct TStylo
{
    TColor Couleur = clBlack;
    TPenStyle Style = TPenStyle::psSolid;
    int32_t Epaisseur = 1;
    bool operator==(const TStylo&) const = default;
};

// Fills: a solid colour, or nothing.
struct TPinceau
{
    TColor Couleur = clWhite;
    TBrushStyle Style = TBrushStyle::bsSolid;
    bool operator==(const TPinceau&) const = default;
    bool EstVisible() const { return Style == TBrushStyle::bsSolid && Couleur != clNone; }
};

} // namespace orv
