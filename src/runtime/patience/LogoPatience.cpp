/*
 * Loads the logo picture and turns its magenta pixels into transparent ones.
 */
#include "runtime/patience/LogoPatience.h"

#include "controls/images/GraphiqueRessource.h"

#include <QImage>

namespace orv {

QImage LogoPatience()
{
    // ARGB32 gives each pixel an alpha byte and lets a scan line be read as QRgb values.
    QImage logo = ChargerGraphiqueRessource(TypeClasseGraphique::Png, QStringLiteral("LogoSarvexFairePatienter"))
                      .convertToFormat(QImage::Format_ARGB32);
    // The comparison masks alpha out, so only red, green and blue decide.
    const QRgb transparente = qRgb(255, 0, 255);
    for (int y = 0; y < logo.height(); ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(logo.scanLine(y));
        for (int x = 0; x < logo.width(); ++x)
            if ((ligne[x] & RGB_MASK) == (transparente & RGB_MASK))
                ligne[x] = qRgba(255, 0, 255, 0);
    }
    return logo;
}

} // namespace orv
