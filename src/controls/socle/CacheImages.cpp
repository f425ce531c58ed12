#include "controls/socle/CacheImages.h"

#include "core/objet/DictionnaireExtensions.h"
#include "core/objet/IPtr.h"

#include <QHash>
#include <QImage>

namespace orv {

namespace {
QHash<QString, QImage>& CacheImagesSimple()
{
    static QHash<QString, QImage> cache;
    return cache;
}
} // namespace

QString NomClasseGraphique(TypeClasseGraphique AClasse)
{
    switch (AClasse) {
    case TypeClasseGraphique::Bitmap: return QStringLiteral("TBitmap");
    case TypeClasseGraphique::Icone: return QStringLiteral("TIcon");
    case TypeClasseGraphique::Png: return QStringLiteral("TSXPngImage");
    case TypeClasseGraphique::Jpeg: return QStringLiteral("TJPEGImage");
    }
    return {};
}

QString CheminImageRessource(const QString& ANom)
{
    return QStringLiteral(":/orvanel/images/%1.png").arg(ANom);
}

IGestionCacheImages* DonnerGestionCacheImages()
{
    // The registry keeps its reference: the cache lives as long as its registration.
    const IPtr<IGestionCacheImages> cache = DonnerExtension<IGestionCacheImages>();
    return cache.get();
}

const QImage& DonnerImageDepuisCache(const QString& ANom, TypeClasseGraphique AClasse)
{
    if (IGestionCacheImages* cache = DonnerGestionCacheImages())
        return cache->DonnerImage(AClasse, ANom);
    QHash<QString, QImage>& cache = CacheImagesSimple();
    const QString clef = NomClasseGraphique(AClasse) + QStringLiteral("-#") + ANom;
    auto it = cache.find(clef);
    if (it == cache.end())
        it = cache.insert(clef, QImage(CheminImageRessource(ANom)));
    return *it;
}

} // namespace orv
