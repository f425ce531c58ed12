/*
 * Cuts a state rectangle out of a skin picture and paints it at the wanted size on a magenta
 * ground, in bands that the record's resize mode keeps or stretches. The same mode decides the
 * size a control takes. Magenta marks transparency, and a separate pass turns it into clear
 * pixels; program pictures go through that pass after their recolouring.
 */
#include "controls/boutons/ImageSkin.h"

#include "controls/images/GraphiqueRessource.h"
#include "controls/skin/EnregistrementSkin.h"
#include "controls/skin/IGestionSkin.h"
#include "controls/skin/JeuxCouleurs.h"
#include "controls/skin/SXbsSkinData.h"

#include <QPainter>
#include <QRect>
#include <QSize>

#include <algorithm>

namespace orv {

namespace {

// Copies the source part into the target part, stretched.
void Etirer(QPainter& APeintre, const QImage& ASource, const QRect& ADe, const QRect& AVers)
{
    if (ADe.width() > 0 && ADe.height() > 0 && AVers.width() > 0 && AVers.height() > 0)
        APeintre.drawImage(AVers, ASource, ADe);
}

} // namespace

QSize TailleSelonSkin(const TEnregistrementSkin& AEnregistrement, const QSize& ATaille)
{
    const QRect& etat = AEnregistrement.SkinRect;
    if (etat.isEmpty())
        return ATaille;
    // With a 40 × 20 state and 100 × 50 given, mode 0 answers 40 × 20, mode 2 100 × 20, mode 3 40
    // × 50, and other modes 100 × 50.
    switch (AEnregistrement.ResizeMode) {
    case 0:
        return etat.size();
    case 2:
        return {ATaille.width(), etat.height()};
    case 3:
        return {etat.width(), ATaille.height()};
    default:
        return ATaille;
    }
}

QImage ConstruireImageSkin(const QImage& ASource, const QRect& AEtat, const TEnregistrementSkin& AEnregistrement,
                           const QSize& ATaille)
{
    if (AEtat.isEmpty() || ATaille.isEmpty() || ASource.isNull())
        return {};
    QImage image(ATaille, QImage::Format_RGB32);
    // What no band covers keeps this magenta, which AvecMagentaTransparent can clear.
    image.fill(QColor(255, 0, 255));
    QPainter p(&image);
    const int l = AEtat.width(), h = AEtat.height(), L = ATaille.width(), H = ATaille.height();
    const int x0 = AEtat.left(), y0 = AEtat.top();
    // The kept ends, never more than half of either size.
    const int g = std::clamp(AEnregistrement.LTPoint.x(), 0, std::min(l, L) / 2);
    // The point is measured from the state's left edge, so the right end is what remains: a width
    // of 30 with x = 24 keeps 6 columns, or 4 when the target is only 8 wide.
    const int d = std::clamp(l - AEnregistrement.RTPoint.x(), 0, std::min(l, L) / 2);
    const int hh = std::clamp(AEnregistrement.LTPoint.y(), 0, std::min(h, H) / 2);
    const int b = std::clamp(h - AEnregistrement.LBPoint.y(), 0, std::min(h, H) / 2);
    switch (AEnregistrement.ResizeMode) {
    case 1: {
        // Cut positions along both axes. With l = 30, L = 100 and ends of 6, the source is cut at
        // 0, 6, 24, 30 and the target at 0, 6, 94, 100: 18 columns stretch over 88.
        const int xs[] = {0, g, l - d, l}, xd[] = {0, g, L - d, L};
        const int ys[] = {0, hh, h - b, h}, yd[] = {0, hh, H - b, H};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                Etirer(p, ASource, QRect(x0 + xs[i], y0 + ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]),
                       QRect(xd[i], yd[j], xd[i + 1] - xd[i], yd[j + 1] - yd[j]));
        break;
    }
    case 2:
        Etirer(p, ASource, QRect(x0, y0, g, h), QRect(0, 0, g, H));
        Etirer(p, ASource, QRect(x0 + g, y0, l - g - d, h), QRect(g, 0, L - g - d, H));
        Etirer(p, ASource, QRect(x0 + l - d, y0, d, h), QRect(L - d, 0, d, H));
        break;
    case 3:
        Etirer(p, ASource, QRect(x0, y0, l, hh), QRect(0, 0, L, hh));
        Etirer(p, ASource, QRect(x0, y0 + hh, l, h - hh - b), QRect(0, hh, L, H - hh - b));
        Etirer(p, ASource, QRect(x0, y0 + h - b, l, b), QRect(0, H - b, L, b));
        break;
    default: Etirer(p, ASource, AEtat, QRect(0, 0, L, H)); break;
    }
    return image;
}

QImage AvecMagentaTransparent(const QImage& AImage)
{
    // This format gives 32-bit pixels with alpha in the top byte, which the test masks out. Only
    // exact magenta is cleared; a shade one step away stays.
    QImage image = AImage.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* ligne = reinterpret_cast<uint32_t*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((ligne[x] & 0x00FFFFFFu) == 0x00FF00FFu)
                ligne[x] = 0;
    }
    return image;
}

QImage ImageProgrammeSkinnee(const QString& ANom)
{
    QImage image = ChargerGraphiqueRessource(TypeClasseGraphique::Bitmap, ANom);
    // Recolouring comes before the magenta pass, which needs the final colours. Without a manager
    // or a default skin the reference colours stay.
    if (const IPtr<IGestionSkin> gestion = DonnerGestionSkin())
        if (TSXbsSkinData* skin = gestion->GetSkinDataParDefaut())
            skin->ChangeCouleurBitmap(image, JeuxCouleursReference(), nullptr, false);
    return AvecMagentaTransparent(image);
}

} // namespace orv
