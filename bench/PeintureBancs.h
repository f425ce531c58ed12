#pragma once
// What a bench that measures a screen's painting asserts of the picture it painted: that it is
// not one flat colour, so that the figure is that of the screen a user would see and not of an
// empty or hidden window. The check is made once, after the timed loop.
//
//   for (auto _ : AEtat) { ...; e->render(&peintre); }
//   bench::ExigerPeinture(AEtat, image);

#include <benchmark/benchmark.h>

#include <QImage>

namespace orv::bench {

inline bool ImageUnie(const QImage& AImage)
{
    if (AImage.isNull())
        return true;
    const QImage image = AImage.convertToFormat(QImage::Format_ARGB32);
    const QRgb premier = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* ligne = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (ligne[x] != premier)
                return false;
    }
    return true;
}

// Fails the benchmark when the picture is one flat colour.
inline void ExigerPeinture(benchmark::State& AEtat, const QImage& AImage)
{
    if (ImageUnie(AImage))
        AEtat.SkipWithError("the picture painted is one flat colour: the screen was not painted");
}

} // namespace orv::bench
