/*
 * Answers font measures from one static cache: a request builds a key from the font and the
 * resolution, returns the stored measures on a hit, and on a miss creates them on a tiny picture
 * that carries that resolution. The returned reference points into the cache, so emptying it ends
 * that reference.
 */
#include "printing/plateforme/CacheMetriquesPolices.h"

#include "printing/plateforme/PoliceCanevas.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>

#include <map>
#include <memory>

namespace orv {

namespace {

// Colour and orientation are left out, so fonts that differ only in these share one entry.
struct TCleMetriques
{
    QString Nom;
    int32_t Taille = 0;
    TFontStyles Style = 0;
    int32_t PixelsParPouce = 0;
    bool operator==(const TCleMetriques&) const = default;
};

size_t qHash(const TCleMetriques& ACle, size_t ASeed = 0)
{
    return qHashMulti(ASeed, ACle.Nom, ACle.Taille, ACle.Style, ACle.PixelsParPouce);
}

struct TCacheMetriques
{
    // Shared pointers keep the measures at a fixed address while the hash grows and moves its
    // entries.
    QHash<TCleMetriques, std::shared_ptr<QFontMetricsF>> Metriques;
    // One small picture per resolution, the paint device the fonts are measured on.
    std::map<int32_t, QImage> Appareils;
    TStatistiquesCacheMetriques Statistiques;
};

TCacheMetriques& CacheMetriques()
{
    static TCacheMetriques cache;
    return cache;
}

const QImage& AppareilDeResolution(TCacheMetriques& ACache, int32_t APixelsParPouce)
{
    auto it = ACache.Appareils.find(APixelsParPouce);
    if (it == ACache.Appareils.end()) {
        QImage image(1, 1, QImage::Format_RGB32);
        // Qt takes dots per metre and an inch is 0.0254 m: 600 per inch gives 23622.
        const int pointsParMetre = qRound(APixelsParPouce / 0.0254);
        image.setDotsPerMeterX(pointsParMetre);
        image.setDotsPerMeterY(pointsParMetre);
        it = ACache.Appareils.emplace(APixelsParPouce, image).first;
    }
    return it->second;
}

} // namespace

const QFontMetricsF& MetriquesPolice(const TPoliceCanevas& APolice, int32_t APixelsParPouce)
{
    TCacheMetriques& cache = CacheMetriques();
    const TCleMetriques cle{APolice.Nom, APolice.HauteurCaractere(), APolice.Style, APixelsParPouce};
    const auto it = cache.Metriques.constFind(cle);
    if (it != cache.Metriques.constEnd()) {
        ++cache.Statistiques.Trouvees;
        return **it;
    }
    ++cache.Statistiques.Creees;
    // Emptied before the new entry goes in, so that this one stays; the counts carry on until
    // ViderCacheMetriques resets them.
    if (cache.Metriques.size() >= CapaciteCacheMetriques)
        cache.Metriques.clear();
    auto metriques = std::make_shared<QFontMetricsF>(APolice.VersQFont(), &AppareilDeResolution(cache, APixelsParPouce));
    cache.Metriques.insert(cle, metriques);
    return *metriques;
}

TStatistiquesCacheMetriques StatistiquesCacheMetriques()
{
    return CacheMetriques().Statistiques;
}

void ViderCacheMetriques()
{
    TCacheMetriques& cache = CacheMetriques();
    cache.Metriques.clear();
    cache.Statistiques = {};
}

} // namespace orv
