/*
 * Loads pictures from the program's resources in the form their class needs, and writes text on
 * them or draws them centred. A load picks the plain or the colour-blind name, checks it, reads
 * the file, and notes a name that gave nothing before making a placeholder. The option, the
 * declared variants and the absent names live in function statics, so a change by one caller is
 * seen by the others. Magenta links the opaque and the transparent forms of a picture.
 */
#include "controls/images/GraphiqueRessource.h"

#include "controls/socle/Couleurs.h"

#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRect>

#include <utility>

namespace orv {

namespace {

struct TEtatVariantesDaltonien
{
    bool Option = false;
    QStringList Clefs; // duplicates kept
};

TEtatVariantesDaltonien& EtatVariantes()
{
    static TEtatVariantesDaltonien etat;
    return etat;
}

// The names asked that no resource has, each once, until taken.
QStringList& GraphiquesAbsents()
{
    static QStringList absents;
    return absents;
}

// The same form as TGestionCacheImages::CleCache, and it must stay so: the purge tests the cache's
// own keys against the keys declared here.
QString ClefGraphique(TypeClasseGraphique AClasse, const QString& ANom)
{
    return QStringLiteral("%1-#%2").arg(NomClasseGraphique(AClasse), ANom);
}

// A resource name names a picture of the folder, nothing else.
bool NomRessourceValide(const QString& ANom)
{
    return !ANom.isEmpty() && !ANom.contains(u'/') && !ANom.contains(u'\\') && !ANom.startsWith(u'.');
}

QImage LireRessource(TypeClasseGraphique AClasse, const QString& ANom)
{
    // A picture's file holds its name with "&" written "%26": the resource list the build writes
    // is XML, where a bare "&" ends the build.
    const QString base = QStringLiteral(":/orvanel/images/") + QString(ANom).replace(u'&', QStringLiteral("%26"));
    switch (AClasse) {
    case TypeClasseGraphique::Png: {
        const QImage image(base + QStringLiteral(".png"));
        if (image.isNull())
            return image;
        // The conversion gives the picture an alpha channel, so the test below asks the image as
        // read and not this one. A magenta pixel is then 0xFFFF00FF; the mask drops its alpha
        // byte, the colour matches, and the pixel becomes 0.
        QImage png = image.convertToFormat(QImage::Format_ARGB32);
        // The program's opaque pictures are drawn over magenta, which stands for transparent:
        // a PNG picture asked as such gets it as its transparent part.
        if (!image.hasAlphaChannel())
            for (int y = 0; y < png.height(); ++y) {
                auto* ligne = reinterpret_cast<QRgb*>(png.scanLine(y));
                for (int x = 0; x < png.width(); ++x)
                    if ((ligne[x] & 0x00FFFFFFu) == 0x00FF00FFu)
                        ligne[x] = 0;
            }
        return png;
    }
    case TypeClasseGraphique::Bitmap: {
        const QImage image(base + QStringLiteral(".png"));
        if (image.isNull())
            return image;
        // Partly transparent pixels over magenta, the transparent colour of the bitmaps.
        QImage bitmap(image.size(), QImage::Format_RGB32);
        // A new QImage has undefined pixels, so the fill must come before the drawing. Fully
        // transparent pixels stay pure magenta, partly transparent ones blend with it.
        bitmap.fill(QColor(255, 0, 255));
        QPainter p(&bitmap);
        p.drawImage(0, 0, image);
        return bitmap;
    }
    case TypeClasseGraphique::Icone: return QImage(base + QStringLiteral(".ico"));
    case TypeClasseGraphique::Jpeg: return QImage(base + QStringLiteral(".jpg"), "JPG");
    }
    return {};
}

} // namespace

void DefinirOptionAccessibiliteCouleur(bool AValeur)
{
    EtatVariantes().Option = AValeur;
}

bool OptionAccessibiliteCouleur()
{
    return EtatVariantes().Option;
}

void DeclarerVarianteDaltonien(TypeClasseGraphique AClasse, const QString& ANom)
{
    EtatVariantes().Clefs.append(ClefGraphique(AClasse, ANom));
}

bool EstVarianteDaltonienDeclaree(const QString& AClef)
{
    return EtatVariantes().Clefs.contains(AClef, Qt::CaseInsensitive);
}

bool ExisteVarianteDaltonien(TypeClasseGraphique AClasse, const QString& ANom)
{
    return EstVarianteDaltonienDeclaree(ClefGraphique(AClasse, ANom));
}

QStringList ListeVariantesDaltonien()
{
    return EtatVariantes().Clefs;
}

void ReinitialiserVariantesDaltonien()
{
    // The list of absent names is not part of this state; it stays until PrendreGraphiquesAbsents
    // takes it.
    EtatVariantes() = TEtatVariantesDaltonien();
}

QImage ChargerGraphiqueRessource(TypeClasseGraphique AClasse, const QString& ANom)
{
    QString nom = ANom;
    if (OptionAccessibiliteCouleur() && ExisteVarianteDaltonien(AClasse, ANom))
        nom = QStringLiteral("Daltonien") + ANom;
    QImage image;
    if (NomRessourceValide(nom))
        image = LireRessource(AClasse, nom);
    // The name is noted as the caller gave it, without the prefix, even when it was the variant
    // that could not be read.
    if (image.isNull() && !ANom.isEmpty() && !GraphiquesAbsents().contains(ANom))
        GraphiquesAbsents().append(ANom);
    if (image.isNull() && AClasse != TypeClasseGraphique::Icone) {
        image = QImage(2, 2, AClasse == TypeClasseGraphique::Png ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        image.fill(Qt::black);
    }
    return image;
}

QStringList PrendreGraphiquesAbsents()
{
    return std::exchange(GraphiquesAbsents(), QStringList());
}

void EcrireTexteSurGraphique(QImage& AImage, TypeClasseGraphique AClasse, const QString& ATexte, const QFont& APolice,
                             int32_t ACouleur)
{
    if (AImage.isNull())
        return;
    const bool bitmap = AClasse == TypeClasseGraphique::Bitmap;
    QImage support(AImage.size(), QImage::Format_RGB32);
    if (bitmap) {
        support = AImage.convertToFormat(QImage::Format_RGB32);
    } else {
        support.fill(QColor(255, 0, 255));
        // This painter ends with its block, before the next one opens on the same image: a QImage
        // takes one painter at a time.
        QPainter fond(&support);
        fond.drawImage(0, 0, AImage);
    }
    {
        QPainter p(&support);
        p.setFont(APolice);
        p.setPen(QColorDeCouleur(ACouleur));
        const QFontMetrics m(APolice, &support);
        // Each half is rounded down on its own: a width of 16 and a text of 7 give 8 - 3 = 5. A
        // text wider than the picture gives a negative x and loses both ends.
        const int x = support.width() / 2 - m.horizontalAdvance(ATexte) / 2;
        const int y = support.height() / 2 - m.height() / 2;
        p.drawText(QRect(x, y, m.horizontalAdvance(ATexte) + 1, m.height()), Qt::AlignLeft | Qt::AlignTop, ATexte);
    }
    if (bitmap || AClasse != TypeClasseGraphique::Png) {
        AImage = support;
        return;
    }
    // Magenta becomes transparent in a PNG picture.
    AImage = support.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < AImage.height(); ++y) {
        auto* ligne = reinterpret_cast<uint32_t*>(AImage.scanLine(y));
        for (int x = 0; x < AImage.width(); ++x)
            if ((ligne[x] & 0x00FFFFFFu) == 0x00FF00FFu)
                ligne[x] = 0x00FF00FFu;
    }
}

void DessinerGraphiqueCentre(const QImage& AImage, QPainter& APeintre, const QRect& ARect)
{
    // The excess is held at 0 before it is halved, so a picture of 4 in a width of 2 starts at the
    // left edge and runs past the right one.
    const int dx = std::max(0, ARect.width() - AImage.width()) / 2;
    const int dy = std::max(0, ARect.height() - AImage.height()) / 2;
    APeintre.drawImage(ARect.left() + dx, ARect.top() + dy, AImage);
}

} // namespace orv
