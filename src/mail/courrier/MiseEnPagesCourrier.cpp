/*
 * Lays a letter out on pages in units of 1/96 inch and draws any of them on a canvas of any
 * resolution. The constructor clones the body and the footer, so pagination is settled once and
 * does not depend on the screen or the printer. DessinerPage then scales the finished layout, in
 * the order text, footer, table frames, watermark. ImagePage takes the same path through a
 * recorded page to make a picture.
 */
#include "mail/courrier/MiseEnPagesCourrier.h"

#include "printing/dessin/DessinImp.h"
#include "printing/plateforme/CanevasImp.h"
#include "printing/plateforme/PageEnregistree.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace orv {

namespace {

// The layout's unit: a pixel of a 96-dpi screen, in which a text document gives its lengths
// (margins, indents, tab stops, widths), fonts taken in points at that resolution.
constexpr double UnitesParPouce = 96.0;

// Red goes in the low byte and blue in the third: red 255, green 128, blue 0 gives 0x0080FF. The
// conversion to RGB comes first because a QColor may be held in another colour model.
TColor CouleurDe(const QColor& ACouleur)
{
    const QColor c = ACouleur.toRgb();
    return TColor(c.red()) | (TColor(c.green()) << 8) | (TColor(c.blue()) << 16);
}

// Turns layout units into canvas pixels. At 600 dpi the factor is 6.25, so 100 units become 625
// pixels. X and Y add the origin; L does not, being meant for lengths such as a font height.
struct TEchelle
{
    double Facteur;
    QPoint Origine;
    int32_t X(double AUnites) const { return Origine.x() + int32_t(std::lround(AUnites * Facteur)); }
    int32_t Y(double AUnites) const { return Origine.y() + int32_t(std::lround(AUnites * Facteur)); }
    int32_t L(double AUnites) const { return int32_t(std::lround(AUnites * Facteur)); }
};

// A document may hold a picture as a QImage or as a QPixmap, so both are tried. The result is a
// null image when neither is there.
QImage ImageRessource(const QTextDocument& ADocument, const QString& ANom)
{
    const QVariant v = ADocument.resource(QTextDocument::ImageResource, QUrl(ANom));
    QImage image = v.value<QImage>();
    if (image.isNull())
        image = v.value<QPixmap>().toImage();
    return image;
}

// The lines of ADocument that fall on page APage of AHauteurPage units (all of them when
// AHauteurPage is 0), moved by ADecalage units: each line's runs as canvas texts in their face,
// size, style and colour, pictures through the print engine's picture drawing.
void DessinerLignes(TCanevasImp& ACanvas, const QTextDocument& ADocument, const TEchelle& e, int APage,
                    double AHauteurPage, QPointF ADecalage)
{
    QAbstractTextDocumentLayout* mise = ADocument.documentLayout();
    for (QTextBlock b = ADocument.begin(); b.isValid(); b = b.next()) {
        const QTextLayout* l = b.layout();
        if (!l)
            continue;
        const QRectF rb = mise->blockBoundingRect(b);
        for (int i = 0; i < l->lineCount(); ++i) {
            const QTextLine ligne = l->lineAt(i);
            // Measured from the top of the whole document, not of the page: Qt lays the pages end
            // to end in one tall column.
            const double haut = rb.top() + ligne.y();
            // The 0.01 absorbs rounding at a page boundary: with pages of 1122.5 units, a line at
            // 1122.495 belongs to page 1, not to the foot of page 0.
            if (AHauteurPage > 0 && int(std::floor((haut + 0.01) / AHauteurPage)) != APage)
                continue;
            const double yLigne = haut - (AHauteurPage > 0 ? APage * AHauteurPage : 0.0) + ADecalage.y();
            const double base = yLigne + ligne.ascent();
            const int debutLigne = ligne.textStart();
            const int finLigne = debutLigne + ligne.textLength();
            for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it) {
                const QTextFragment fr = it.fragment();
                if (!fr.isValid())
                    continue;
                // Keeps the part of the fragment that lies on this line, in positions counted from
                // the block's start. A line covering 10 to 30 and a fragment covering 25 to 40
                // leave 25 to 30.
                const int debut = std::max(debutLigne, fr.position() - b.position());
                const int fin = std::min(finLigne, fr.position() - b.position() + fr.length());
                if (debut >= fin)
                    continue;
                const QTextCharFormat f = fr.charFormat();
                if (f.isImageFormat()) {
                    const QTextImageFormat fi = f.toImageFormat();
                    const QImage image = ImageRessource(ADocument, fi.name());
                    // A size not given in the format falls back to the picture's own, one pixel
                    // counting as one unit.
                    const double largeur = fi.width() > 0 ? fi.width() : double(image.width());
                    const double hauteur = fi.height() > 0 ? fi.height() : double(image.height());
                    const double x = ADecalage.x() + rb.left() + ligne.cursorToX(debut);
                    // The picture stands on the baseline and rises from it by its height, like a
                    // tall character.
                    const TRect r{e.X(x), e.Y(base - hauteur), e.X(x + largeur), e.Y(base)};
                    TDessinImp::DessinerImageSurCanvas(ACanvas, r, &image, false, clWhite);
                    continue;
                }
                // Attributes the run does not set come from the document's default font.
                const QFont qf = f.font().resolve(ADocument.defaultFont());
                ACanvas.Police.Nom = qf.family().isEmpty() ? QStringLiteral("Arial") : qf.family();
                // A font sized in pixels has no point size and reports a value below zero, hence
                // the fallback to 12.
                const double points = qf.pointSizeF() > 0 ? qf.pointSizeF() : 12.0;
                // 12 points make 16 units, so 100 pixels at 600 dpi. The minimum of 1 keeps a
                // height of 0 from reaching the font at very low resolutions.
                ACanvas.Police.SetHauteurCaractere(std::max(1, e.L(points * UnitesParPouce / 72.0)));
                ACanvas.Police.Style = TFontStyles((qf.bold() ? fsBold : 0) | (qf.italic() ? fsItalic : 0) |
                                                   (qf.underline() ? fsUnderline : 0) |
                                                   (qf.strikeOut() ? fsStrikeOut : 0));
                ACanvas.Police.Couleur =
                    f.hasProperty(QTextFormat::ForegroundBrush) ? CouleurDe(f.foreground().color()) : clBlack;
                ACanvas.Pinceau.Style = TBrushStyle::bsClear;
                // TextOut takes the top of the text, so the ascent of the canvas font is taken off
                // the baseline. Runs of different sizes on one line thus share that baseline.
                const double ascendante = QFontMetricsF(ACanvas.Police.VersQFont()).ascent();
                // Runs between tabs, each at the place the layout gives it.
                const QString texte = b.text();
                int p = debut;
                while (p < fin) {
                    int q = p;
                    // Tabs and line separators are not drawn. For "A\tB", A is drawn, the tab is
                    // skipped, and B starts where the layout places it.
                    while (q < fin && texte.at(q) != u'\t' && texte.at(q) != QChar::LineSeparator)
                        ++q;
                    if (q > p) {
                        const double x = ADecalage.x() + rb.left() + ligne.cursorToX(p);
                        ACanvas.TextOut(e.X(x), e.Y(base) - int32_t(std::lround(ascendante)), texte.mid(p, q - p));
                    }
                    p = q + 1;
                }
            }
        }
    }

}

} // namespace

TMiseEnPagesCourrier::TMiseEnPagesCourrier(const QTextDocument& ADocument, const TPageRtf& APage,
                                           const QTextDocument* APied)
    : FCopie(Copier(ADocument)), FPeripherique(std::make_unique<QImage>(1, 1, QImage::Format_RGB32))
{
    // One unit of the layout is one pixel of 96 dpi.
    const int parMetre = int(std::lround(UnitesParPouce / 0.0254));
    FPeripherique->setDotsPerMeterX(parMetre);
    FPeripherique->setDotsPerMeterY(parMetre);
    // The layout keeps this pointer without owning the device, so FPeripherique must live as long
    // as the documents that use it.
    FCopie->documentLayout()->setPaintDevice(FPeripherique.get());
    // Twips to units: 1440 / 96 = 15. A width of 11906 twips gives 793.7 units.
    double largeur = APage.LargeurPapier / 15.0;
    double hauteur = APage.HauteurPapier / 15.0;
    if (largeur <= 0 || hauteur <= 0)
        largeur = 793.7, hauteur = 1122.5;
    // The sides are swapped when they contradict the orientation: landscape with a width of 793.7
    // and a height of 1122.5 becomes 1122.5 by 793.7.
    if (APage.Paysage == (largeur < hauteur))
        std::swap(largeur, hauteur);
    FPapier = QSizeF(largeur, hauteur);
    QTextFrameFormat cadre = FCopie->rootFrame()->frameFormat();
    // Margins that leave no room for the text are ignored.
    const bool margesUtilisables = (APage.MargeGauche + APage.MargeDroite) / 15.0 < largeur - 48 &&
                                   (APage.MargeHaut + APage.MargeBas) / 15.0 < hauteur - 48;
    // The margins are accepted or refused together: if either pair leaves 48 units or less, all
    // four become 48, half an inch.
    cadre.setLeftMargin(margesUtilisables ? APage.MargeGauche / 15.0 : 48);
    cadre.setRightMargin(margesUtilisables ? APage.MargeDroite / 15.0 : 48);
    cadre.setTopMargin(margesUtilisables ? APage.MargeHaut / 15.0 : 48);
    cadre.setBottomMargin(margesUtilisables ? APage.MargeBas / 15.0 : 48);
    // The format read above is a copy, so it has to be set back to take effect.
    FCopie->rootFrame()->setFrameFormat(cadre);
    // Giving the document a page size is what makes Qt break it into pages and pageCount
    // meaningful.
    FCopie->setPageSize(FPapier);
    // Without a footer text FPied stays null, which is what DessinerPage tests.
    if (APied && !APied->isEmpty()) {
        // The footer across the text's width, its last line DistancePied above the paper's edge.
        FPied = Copier(*APied);
        FPied->documentLayout()->setPaintDevice(FPeripherique.get());
        FPied->setDocumentMargin(0);
        // The editor may have laid the footer out on the whole page: here it has the text's width.
        QTextFrameFormat cadrePied = FPied->rootFrame()->frameFormat();
        // The footer has no margins of its own because DessinerPage shifts it by the body's left
        // margin; keeping both would indent it twice.
        cadrePied.setMargin(0);
        FPied->rootFrame()->setFrameFormat(cadrePied);
        FMargeGaucheUnites = cadre.leftMargin();
        FPied->setTextWidth(std::max(48.0, largeur - cadre.leftMargin() - cadre.rightMargin()));
    }
}

std::unique_ptr<QTextDocument> TMiseEnPagesCourrier::Copier(const QTextDocument& ADocument)
{
    std::unique_ptr<QTextDocument> copie(ADocument.clone());
    // The pictures stay in the letter's document: the laid-out copy takes each one from it by name.
    const QList<QTextFormat> formats = ADocument.allFormats();
    for (const QTextFormat& f : formats) {
        if (f.isImageFormat()) {
            const QString nom = f.toImageFormat().name();
            const QImage image = ImageRessource(ADocument, nom);
            if (!image.isNull())
                copie->addResource(QTextDocument::ImageResource, QUrl(nom), image);
        }
    }
    return copie;
}

TMiseEnPagesCourrier::~TMiseEnPagesCourrier() = default;

int TMiseEnPagesCourrier::NombrePages() const
{
    // Never less than 1, so that even an empty letter has a page to show or print.
    return std::max(1, FCopie->pageCount());
}

QSize TMiseEnPagesCourrier::TaillePapierPixels(int APixelsParPouce) const
{
    const double f = APixelsParPouce / UnitesParPouce;
    // 793.7 by 1122.5 units at 300 dpi gives 2480 by 3508 pixels.
    return QSize(int(std::lround(FPapier.width() * f)), int(std::lround(FPapier.height() * f)));
}

void TMiseEnPagesCourrier::DessinerPage(TCanevasImp& ACanvas, int APage, QPoint AOrigine,
                                        const TPeintureFiligrane& AFiligrane, bool AImpression) const
{
    const int resolution = ACanvas.PixelsParPouce();
    const double hauteurPage = FPapier.height();
    const TEchelle e{resolution / UnitesParPouce, AOrigine};
    QAbstractTextDocumentLayout* mise = FCopie->documentLayout();
    // Brush and font are kept because the drawing below changes both; they are put back before the
    // watermark painter runs.
    const TPinceau pinceau = ACanvas.Pinceau;
    const TPoliceCanevas police = ACanvas.Police;

    DessinerLignes(ACanvas, *FCopie, e, APage, hauteurPage, QPointF());
    if (FPied) {
        // The footer is placed by its bottom edge, so a longer one grows upwards. Page height 0 in
        // the call below turns the page filter off, and the whole footer is drawn on every page.
        const double haut = FPapier.height() - DistancePied - FPied->size().height();
        DessinerLignes(ACanvas, *FPied, e, 0, 0.0, QPointF(FMargeGaucheUnites, haut));
    }

    // The frames of the table cells on this page.
    ACanvas.Pinceau.Style = TBrushStyle::bsClear;
    ACanvas.Stylo = TStylo{};
    // Only the tables directly in the body are visited; a table inside a cell gets no frame here.
    for (QTextFrame* cadre : FCopie->rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(cadre);
        if (!table || table->format().border() <= 0)
            continue;
        const QRectF rt = mise->frameBoundingRect(table);
        const double padding = table->format().cellPadding();
        for (int r = 0; r < table->rows(); ++r) {
            for (int c = 0; c < table->columns(); ++c) {
                const QTextTableCell cellule = table->cellAt(r, c);
                // A cell's edges are worked out from where its first block starts, less the
                // padding.
                const QRectF premier = mise->blockBoundingRect(cellule.firstCursorPosition().block());
                const double haut = premier.top() - padding;
                // A cell belongs to the page where its top falls, with the same tolerance as the
                // lines of text.
                if (int(std::floor((haut + 0.01) / hauteurPage)) != APage)
                    continue;
                const double gauche = premier.left() - padding;
                // A cell ends where its right-hand neighbour begins, so the two frames share an
                // edge. The last column has no neighbour and takes the table's edge less the
                // border; the bottom edge below follows the same rule with the next row.
                const double droite = c + 1 < table->columns()
                                          ? mise->blockBoundingRect(table->cellAt(r, c + 1).firstCursorPosition().block()).left() - padding
                                          : rt.right() - table->format().border();
                double bas = rt.bottom() - table->format().border();
                if (r + 1 < table->rows())
                    bas = mise->blockBoundingRect(table->cellAt(r + 1, c).firstCursorPosition().block()).top() - padding;
                const double decalage = APage * hauteurPage;
                // Heights are counted from the top of the document, so those of the pages before
                // are subtracted.
                ACanvas.Rectangle(TRect{e.X(gauche), e.Y(haut - decalage), e.X(droite), e.Y(bas - decalage)});
            }
        }
    }
    ACanvas.Pinceau = pinceau;
    ACanvas.Police = police;
    // Drawn last, so it lies over the text and the frames. An empty painter means no watermark.
    if (AFiligrane)
        AFiligrane(ACanvas, APage, resolution, resolution, AImpression);
}

QImage TMiseEnPagesCourrier::ImagePage(int APage, int APixelsParPouce, const TPeintureFiligrane& AFiligrane,
                                       bool AImpression) const
{
    TPageEnregistree page(TaillePapierPixels(APixelsParPouce), APixelsParPouce);
    {
        // The inner block ends the canvas before the recorded page is replayed.
        TCanevasImp canevas(page);
        DessinerPage(canevas, APage, QPoint(0, 0), AFiligrane, AImpression);
    }
    QImage image(page.Taille(), QImage::Format_RGB32);
    image.setDotsPerMeterX(int(std::lround(APixelsParPouce / 0.0254)));
    image.setDotsPerMeterY(int(std::lround(APixelsParPouce / 0.0254)));
    // A new QImage holds undefined pixels, and the page draws no background of its own.
    image.fill(Qt::white);
    QPainter p(&image);
    page.Rejouer(p, 1.0);
    return image;
}

} // namespace orv
