#include "controls/socle/CacheImages.h"

#include <QHash>
#include <QImage>

namespace orv {

namespace {
QHash<QString, QImage>& CacheImagesPartage()
{
    static QHash<QString, QImage> cache;
    return cache;
}
} // namespace

QString CheminImageRessource(const QString& ANom)
{
    return QStringLiteral(":/orvanel/images/%1.png").arg(ANom);
}

const QImage& DonnerImageDepuisCache(const QString& ANom)
{
    QHash<QString, QImage>& cache = CacheImagesPartage();
    auto it = cache.find(ANom);
    if (it == cache.end())
        it = cache.insert(ANom, QImage(CheminImageRessource(ANom)));
    return *it;
}

} // namespace orv
