#pragma once
// PNG pictures as the controls use them: laid on a plain colour to give an opaque bitmap.

#include <cstdint>

class QImage;

namespace orv {

class TSXPngImage
{
public:
    // A bitmap of the picture's size filled with the colour, the picture drawn over it (partly
    // transparent pixels blended with the colour), which stands for transparent in the bitmap.
    static void InitTransparentBitmap(const QImage& APng, QImage& ABitmap, int32_t ACouleurTransparente);
};

} // namespace orv
