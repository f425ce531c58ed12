/*
 * Draws pages through a TCanevasImp, which records into a TPageEnregistree, then checks the
 * recording in one of two ways. Some tests replay the page with Rejouer onto an image or a PDF at
 * a chosen scale and look at pixels or read the text back. Others inspect the list of operations
 * itself, and the last one checks font size arithmetic alone. The fixture loads the test fonts
 * first and supplies a page of shapes with its rendering; each test builds its own page, so none
 * depends on another's.
 */
#include "printing/plateforme/CanevasImp.h"
#include "printing/plateforme/PageEnregistree.h"
#include "printing/testing/CanevasImpEssai.h"
#include "printing/testing/PolicesEssai.h"

#include "controls/socle/Canevas.h"
#include "platform/testing/TexteDuPdf.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPolygon>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTransform>

#include <cstdlib>

namespace orv {

namespace {

class PageEnregistreeEssai : public ::testing::Test
{
protected:
    // A fatal failure here makes gtest skip the test body, so no text is measured or drawn without
    // the test fonts.
    void SetUp() override { ASSERT_TRUE(test::ChargerPolicesImpressionEssai()); }

    // A page of shapes, texts and a picture, 1200 x 800 pixels at 600 pixels per inch.
    static TPageEnregistree PageDeFormes()
    {
        TPageEnregistree page(QSize(1200, 800), test::ResolutionReferenceEssai);
        TCanevasImp c(page);
        // Colours hold blue, green and red from the high byte to the low one: 0x00F0CAA6 is red
        // A6, green CA, blue F0, and 0x0000FFFF below is yellow.
        c.Pinceau.Couleur = 0x00F0CAA6;
        c.FillRect(TRect{0, 0, 1200, 160});
        c.Stylo.Epaisseur = 8;
        c.Stylo.Couleur = 0x00000080;
        c.Pinceau.Couleur = 0x0000FFFF;
        c.Rectangle(TRect{100, 200, 500, 500});
        c.Pinceau.Couleur = 0x00008000;
        c.Ellipse(TRect{600, 200, 1000, 500});
        c.Pinceau.Couleur = 0x00FF0000;
        c.Polygon(QPolygon({QPoint(100, 700), QPoint(300, 550), QPoint(500, 700)}));
        c.MoveTo(600, 600);
        c.LineTo(1100, 760);
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(QColor(200, 30, 30));
        c.StretchDraw(TRect{1050, 200, 1150, 250}, image);
        // The brush also serves as the background of texts. Left solid, it would paint the
        // polygon's blue behind both of them.
        c.Pinceau.Style = TBrushStyle::bsClear;
        c.Police.SetTaille(14);
        c.Police.Style = fsBold;
        c.TextOut(40, 20, QStringLiteral("Emploi du temps"));
        c.Police.Orientation = 900;
        c.TextOut(1100, 700, QStringLiteral("Lundi"));
        return page;
    }

    static QImage Rendu(const TPageEnregistree& APage, double AEchelle)
    {
        QImage image(qRound(APage.Taille().width() * AEchelle), qRound(APage.Taille().height() * AEchelle),
                     QImage::Format_RGB32);
        // A new QImage has undefined pixels. Without this fill, the areas the page leaves
        // untouched would differ at random between two renderings.
        image.fill(Qt::white);
        QPainter p(&image);
        APage.Rejouer(p, AEchelle);
        return image;
    }
};

TEST_F(PageEnregistreeEssai, RejoueeAMoitieEchelleLaPageEstLaMemeImageReduite)
{
    const TPageEnregistree page = PageDeFormes();
    const QImage pleine = Rendu(page, 1.0);
    const QImage moitie = Rendu(page, 0.5);
    ASSERT_EQ(moitie.size(), QSize(600, 400));
    // Smooth scaling averages neighbouring pixels, which comes close to what antialiased drawing
    // gives at half scale; plain sampling would leave hard edges and count more differences.
    const QImage reduite = pleine.scaled(moitie.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The limit is one pixel in fifty: 600 * 400 / 50 = 4800 of the 240000 compared.
    int differents = 0;
    for (int y = 0; y < moitie.height(); ++y)
        for (int x = 0; x < moitie.width(); ++x) {
            const QRgb a = reduite.pixel(x, y);
            const QRgb b = moitie.pixel(x, y);
            // A pixel counts once, as soon as one of its channels is more than 60 levels out of
            // 255 away.
            if (std::abs(qRed(a) - qRed(b)) > 60 || std::abs(qGreen(a) - qGreen(b)) > 60 ||
                std::abs(qBlue(a) - qBlue(b)) > 60)
                ++differents;
        }
    // Only the antialiased edges may differ.
    EXPECT_LT(differents, moitie.width() * moitie.height() / 50) << differents;
    // And the page is not blank: the yellow square's middle is yellow at both scales.
    EXPECT_EQ(moitie.pixel(150, 175), qRgb(255, 255, 0));
    // (300, 350) is the middle of the rectangle from (100, 200) to (500, 500), far from its
    // 8-pixel outline, and halves to the (150, 175) read above.
    EXPECT_EQ(pleine.pixel(300, 350), qRgb(255, 255, 0));
}

TEST_F(PageEnregistreeEssai, LeRejeuLaisseLePeintreCommeIlEtait)
{
    const TPageEnregistree page = PageDeFormes();
    QImage image(100, 100, QImage::Format_RGB32);
    QPainter p(&image);
    // The painter starts from a transformation other than the identity, so a replay that merely
    // reset it, instead of restoring it, would fail. The image is never read, hence no fill.
    p.translate(5, 7);
    const QTransform avant = p.transform();
    page.Rejouer(p, 0.1);
    EXPECT_EQ(p.transform(), avant);
    EXPECT_FALSE(p.hasClipping());
}

// A page drawn on another at an origin, as copies for cutting are stamped on a sheet: its own
// transformation is moved with it, its clipping does not leak onto what follows.
TEST_F(PageEnregistreeEssai, UnePageDessineeSurUneAutreAUneOrigine)
{
    TPageEnregistree copie(QSize(100, 100), test::ResolutionReferenceEssai);
    {
        TCanevasImp c(copie);
        c.Pinceau.Couleur = 0x000000FF;
        c.FillRect(TRect{10, 10, 20, 20});
        c.DefinirTransformation(QTransform::fromTranslate(50, 0));
        // The clip is given in the translated coordinates: 0 to 30 covers 50 to 80 across the
        // copy, so the second square, at 60 to 70, stays visible. Taken untranslated, the clip
        // would hide it.
        c.DefinirClip(TRect{0, 0, 30, 30});
        c.FillRect(TRect{10, 10, 20, 20});
    }
    TPageEnregistree feuille(QSize(400, 400), test::ResolutionReferenceEssai);
    {
        TCanevasImp c(feuille);
        c.DessinerPage(copie, QPoint(200, 100));
        c.Pinceau.Couleur = 0x0000FF00;
        // This square would vanish if the copy's clip, which lies at 250 to 280 across the sheet,
        // were still active, and would miss the pixel read below if a shift remained.
        c.FillRect(TRect{300, 300, 310, 310});
    }
    QImage image(400, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        feuille.Rejouer(p, 1.0);
    }
    // Each sample is the origin plus a point inside a square: 200 + 15 = 215 for the first, 200 +
    // 50 + 15 = 265 for the translated one, both at 100 + 15 down. The white pixel at (15, 15) is
    // where the first square would fall if the origin were ignored.
    EXPECT_EQ(image.pixel(215, 115), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(265, 115), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(15, 15), qRgb(255, 255, 255));
    // After the copy: no clipping, no shift.
    EXPECT_EQ(image.pixel(305, 305), qRgb(0, 255, 0));
}

TEST_F(PageEnregistreeEssai, RejoueeDansUnPdfSesTextesSeRelisent)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString chemin = dossier.filePath(QStringLiteral("page.pdf"));
    // An A4 sheet at 600 pixels per inch: 210 / 25.4 * 600 is about 4960 and 297 / 25.4 * 600
    // about 7016.
    TPageEnregistree page(QSize(4960, 7016), test::ResolutionReferenceEssai);
    {
        TCanevasImp c(page);
        c.Pinceau.Style = TBrushStyle::bsClear;
        c.Police.SetTaille(12);
        c.TextOut(600, 600, QStringLiteral("Emploi du temps de Mme Dupré"));
        c.TextRect(TRect{600, 1000, 4000, 1200}, 600, 1000, QStringLiteral("Semaine 12 : Mathématiques"));
    }
    {
        QPdfWriter pdf(chemin);
        // With the writer at the page's own resolution and no margins, one recorded pixel is one
        // device unit from the sheet's corner, so the scale is 1.
        pdf.setResolution(test::ResolutionReferenceEssai);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF());
        // Declared after the writer, the painter is destroyed first and finishes the document, so
        // the file is complete before it is read below.
        QPainter p(&pdf);
        page.Rejouer(p, 1.0);
        // The same recording is replayed on a second sheet, which is why each text is expected
        // twice in this file and once in the printer's.
        ASSERT_TRUE(pdf.newPage());
        page.Rejouer(p, 1.0);
    }
    // The same page through a printer that prints to a file, at its own resolution.
    const QString cheminImprimante = dossier.filePath(QStringLiteral("imprimante.pdf"));
    {
        QPrinter imprimante(QPrinter::HighResolution);
        imprimante.setOutputFormat(QPrinter::PdfFormat);
        imprimante.setOutputFileName(cheminImprimante);
        imprimante.setPageSize(QPageSize(QPageSize::A4));
        // Puts the painter's origin at the corner of the paper rather than of the printable area.
        imprimante.setFullPage(true);
        QPainter p(&imprimante);
        // The scale is the ratio of resolutions: a printer at 1200 would give 1200 / 600 = 2. The
        // conversion to double keeps the fraction an integer division would drop.
        page.Rejouer(p, double(imprimante.resolution()) / test::ResolutionReferenceEssai);
    }
    // EXPECT rather than ASSERT, since a fatal assertion returns without a value and this lambda
    // must return the text.
    const auto lire = [&](const QString& AChemin) {
        QString erreur;
        const QString texte = test::TexteDuPdf(AChemin, test::TypeTextePdf::Flux, &erreur);
        EXPECT_TRUE(erreur.isEmpty()) << erreur.toStdString();
        return texte;
    };
    const QString texte = lire(chemin);
    EXPECT_EQ(texte.count(QStringLiteral("Emploi du temps de Mme Dupré")), 2) << texte.toStdString();
    EXPECT_EQ(texte.count(QStringLiteral("Semaine 12 : Mathématiques")), 2) << texte.toStdString();
    const QString texteImprimante = lire(cheminImprimante);
    EXPECT_EQ(texteImprimante.count(QStringLiteral("Emploi du temps de Mme Dupré")), 1) << texteImprimante.toStdString();
}

TEST_F(PageEnregistreeEssai, LeCanevasEnregistreSesOperationsAvecPinceauStyloEtPolice)
{
    auto page = test::PageEssai();
    TCanevasImp c(*page);
    EXPECT_EQ(c.Police.Nom, QStringLiteral("Arial"));
    EXPECT_EQ(c.Police.Hauteur, -67); // 8 points at 600 pixels per inch
    c.Stylo = TStylo{0x000000FF, TPenStyle::psDash, 3};
    c.Pinceau = TPinceau{0x0000FF00, TBrushStyle::bsSolid};
    c.Rectangle(TRect{1, 2, 30, 40});
    c.MoveTo(5, 6);
    c.LineTo(50, 60);
    c.Police.Style = fsItalic | fsUnderline;
    c.Police.Couleur = 0x00800000;
    c.Police.Orientation = 450;
    c.TextOut(10, 20, QStringLiteral("Salle B12"));
    c.DefinirClip(TRect{0, 0, 100, 100});
    c.SupprimerClip();
    c.DefinirTransformation(QTransform::fromTranslate(10, 0));

    const auto& ops = page->Operations();
    // Eight drawing and state calls leave six operations: MoveTo only moves the pen, and changes
    // of font, pen or brush are carried by the operations that follow. std::get throws if an
    // operation is not of the kind expected at its place.
    ASSERT_EQ(ops.size(), 6u);
    const auto& r = std::get<TOpRectangle>(ops[0]);
    EXPECT_EQ(r.Rect, (TRect{1, 2, 30, 40}));
    EXPECT_EQ(r.Stylo, (TStylo{0x000000FF, TPenStyle::psDash, 3}));
    EXPECT_EQ(r.Pinceau.Couleur, 0x0000FF00);
    const auto& l = std::get<TOpLigne>(ops[1]);
    EXPECT_EQ(l.De, QPoint(5, 6));
    EXPECT_EQ(l.A, QPoint(50, 60));
    // LineTo leaves the pen at its end point, so a following LineTo would continue from there.
    EXPECT_EQ(c.PenPos(), QPoint(50, 60));
    const auto& t = std::get<TOpTexte>(ops[2]);
    EXPECT_EQ(t.Texte, QStringLiteral("Salle B12"));
    EXPECT_EQ(t.Famille, QStringLiteral("Arial"));
    EXPECT_EQ(t.TaillePixels, 67);
    EXPECT_EQ(t.Style, fsItalic | fsUnderline);
    EXPECT_EQ(t.Couleur, 0x00800000);
    EXPECT_EQ(t.Angle, 450);
    EXPECT_EQ(t.Fond, 0x0000FF00); // a solid brush paints behind the text
    // The width is stored when the text is recorded. It equals this later measure because the font
    // has not changed since.
    EXPECT_EQ(t.Largeur, c.TextWidth(QStringLiteral("Salle B12")));
    EXPECT_GT(t.Largeur, 0);
    EXPECT_FALSE(t.AvecClip);
    EXPECT_TRUE(std::get<TOpClip>(ops[3]).Actif);
    EXPECT_FALSE(std::get<TOpClip>(ops[4]).Actif);
    EXPECT_EQ(std::get<TOpTransformation>(ops[5]).Transformation, QTransform::fromTranslate(10, 0));
}

TEST_F(PageEnregistreeEssai, TexteFormatePlaceSelonLesDrapeaux)
{
    auto page = test::PageEssai();
    TCanevasImp c(*page);
    const QString texte = QStringLiteral("Lundi");
    const QSize t = c.TextExtent(texte);
    const TRect rect{100, 200, 1100, 600};
    // Centring halves the sum of the opposite edges less the text's size: (100 + 1100 - width) / 2
    // across and (200 + 600 - height) / 2 down, in integer division. A flag left out means left or
    // top.
    const struct
    {
        uint32_t Format;
        QPoint Origine;
    } cas[] = {
        {DT_LEFT, QPoint(100, 200)},
        {DT_RIGHT, QPoint(1100 - t.width(), 200)},
        {DT_CENTER | DT_VCENTER, QPoint((1200 - t.width()) / 2, (800 - t.height()) / 2)},
        {DT_BOTTOM, QPoint(100, 600 - t.height())},
    };
    for (const auto& k : cas) {
        // Each case must start from an empty list, as the check reads operation 0.
        page->Vider();
        c.DessinerTexteFormate(rect, texte, k.Format);
        const auto& op = std::get<TOpTexte>(page->Operations().at(0));
        EXPECT_EQ(op.Origine, k.Origine) << k.Format;
        EXPECT_TRUE(op.AvecClip);
        EXPECT_EQ(op.Clip, rect);
    }
}

TEST_F(PageEnregistreeEssai, TaillesEnPointsEtHauteursDePolice)
{
    TPoliceCanevas p;
    p.PixelsParPouce = 600;
    p.SetTaille(12);
    // 12 points at 600 pixels per inch are 12 * 600 / 72 = 100 pixels, stored negative.
    EXPECT_EQ(p.Hauteur, -100);
    EXPECT_EQ(p.HauteurCaractere(), 100);
    EXPECT_EQ(p.Taille(), 12);
    p.SetHauteurCaractere(67);
    // 67 * 72 / 600 = 8.04, rounded to 8 points.
    EXPECT_EQ(p.Taille(), 8);
    EXPECT_EQ(p.VersQFont().pixelSize(), 67);
    p.SetHauteurCaractere(0);
    EXPECT_EQ(p.VersQFont().pixelSize(), 1);
}

} // namespace

} // namespace orv
