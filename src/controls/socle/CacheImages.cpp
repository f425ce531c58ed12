/*
 * Gives out pictures by name and class, from the registered cache or else from a local table
 * filled on demand. The first request for a key reads the PNG resource and later ones return the
 * stored picture. A failed load is stored as an empty picture, so it is not tried again.
 */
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
    // The class is part of the key because the same file may be stored differently: only the Png
    // class turns magenta transparent.
    const QString clef = NomClasseGraphique(AClasse) + QStringLiteral("-#") + ANom;
    auto it = cache.find(clef);
    if (it == cache.end()) {
        QImage image(CheminImageRessource(ANom));
        // As the registered cache reads them: an opaque picture's magenta is its transparent part.
        if (AClasse == TypeClasseGraphique::Png && !image.isNull() && !image.hasAlphaChannel()) {
            image = image.convertToFormat(QImage::Format_ARGB32);
            for (int y = 0; y < image.height(); ++y) {
                auto* ligne = reinterpret_cast<QRgb*>(image.scanLine(y));
                // The alpha byte is masked off before comparing: opaque magenta 0xFFFF00FF matches
                // and becomes 0, while 0xFFFE00FF stays.
                for (int x = 0; x < image.width(); ++x)
                    if ((ligne[x] & 0x00FFFFFFu) == 0x00FF00FFu)
                        ligne[x] = 0;
            }
        }
        it = cache.insert(clef, image);
    }
    // The reference points into the table, and a later insertion may move the entries.
    return *it;
}

} // namespace orv
