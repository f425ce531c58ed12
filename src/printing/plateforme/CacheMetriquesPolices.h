#pragma once
// The measures of the fonts that print canvases measure text with, kept per face, pixel size,
// styles and resolution: the fitting routines measure the same few fonts thousands of times
// per page. A cache of pure answers: it changes no result, only the time taken. It holds at
// most CapaciteCacheMetriques fonts and starts again empty when full.

#include <QString>

#include <cstdint>

class QFontMetricsF;

namespace orv {

struct TPoliceCanevas;

inline constexpr int CapaciteCacheMetriques = 512;

struct TStatistiquesCacheMetriques
{
    int64_t Trouvees = 0;
    int64_t Creees = 0;
    double TauxSucces() const
    {
        const int64_t total = Trouvees + Creees;
        return total == 0 ? 0.0 : double(Trouvees) / double(total);
    }
};

// The measures of the font at the resolution (pixel sizes are device pixels of a device of that
// resolution). The reference stays valid until the next call.
const QFontMetricsF& MetriquesPolice(const TPoliceCanevas& APolice, int32_t APixelsParPouce);

TStatistiquesCacheMetriques StatistiquesCacheMetriques();
// Empties the cache and its counts.
void ViderCacheMetriques();

} // namespace orv
