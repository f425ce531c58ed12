/*
 * Checks the drawing helpers and the message panel by their visible results. The drawing tests
 * paint into an in-memory image and compare pixels, or go through a recording canvas and compare
 * the rectangles, flags and colours it was given. The panel tests build a TFichePanelOZMMessage
 * that is not put on screen, then read the geometry and state of its parts and trigger clicks and
 * signals by hand. Several of them build the same panel again to check that nothing of the former
 * layout remains. Expected positions are mostly derived from neighbouring controls, because label
 * heights depend on the font.
 */
#include "controls/socle/CacheImages.h"
#include "controls/testing/CanevasEssai.h"
#include "controls/socle/Canevas.h"
#include "controls/socle/Couleurs.h"
#include "controls/socle/DessinTexte.h"
#include "controls/socle/FichePanelOZMMessage.h"
#include "controls/socle/LigneTexteMemorisee.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <utility>
#include <vector>

namespace orv {

namespace {

// Colours hold red in the low byte and blue in the high one. Luminance runs from 0 to 240: silver
// has 192 in each channel, and 192 × 240 / 255 gives 181. At luminance 120 the hue decides, so
// blue takes white text while yellow and red take black; grey, which has no hue, counts as 160 and
// goes with blue.
TEST(CouleursControles, TexteSurFondSelonTeinteEtLuminance)
{
    const struct
    {
        int32_t Fond;
        int32_t Texte;
    } cas[] = {
        {0x00000000, CouleurBlanche}, // black: luminance 0
        {0x00FFFFFF, CouleurNoire},   // white
        {0x00800000, CouleurBlanche}, // navy: blue hue, luminance 60
        {0x00FF0000, CouleurBlanche}, // blue: hue 160, luminance 120
        {0x0000FFFF, CouleurNoire},   // yellow: hue 40, luminance 120
        {0x000000FF, CouleurNoire},   // red: hue 0, luminance 120
        {0x00808080, CouleurBlanche}, // grey: no hue (160), luminance 120
        {0x00C0C0C0, CouleurNoire},   // silver: luminance 181
    };
    // The background is printed in hexadecimal so that a failure can be matched with its row in
    // the table.
    for (const auto& c : cas)
        EXPECT_EQ(CouleurTexteSurFond(c.Fond), c.Texte) << std::hex << c.Fond;
    // Three different bytes reveal a lost or mixed channel, but a round trip would still pass if
    // both conversions swapped red and blue; the check on pure red settles the byte order.
    EXPECT_EQ(CouleurDeQColor(QColorDeCouleur(0x00123456)), 0x00123456);
    EXPECT_EQ(QColorDeCouleur(0x000000FF), QColor(Qt::red));
}

// The canvas draws a single line from a line laid out once for its text and font: the pixels must
// be those of drawText for every alignment, at a scale too, and a second font must not reuse the
// first font's line.
TEST(DessinTexteControles, UneLigneMemoriseeDonneLesPixelsDeDrawText)
{
    QFont normale = QGuiApplication::font();
    normale.setPixelSize(11);
    QFont grasse = normale;
    grasse.setBold(true);
    // The samples include accents, a trailing space, which counts in right alignment and centring,
    // and an ampersand, which must be drawn as it is.
    const QString textes[] = {QStringLiteral("45 %"), QStringLiteral("F"), QStringLiteral("Élève Durand"),
                              QStringLiteral("12 "), QStringLiteral("a&b")};
    const int alignements[] = {Qt::AlignLeft | Qt::AlignTop, Qt::AlignRight | Qt::AlignVCenter,
                               Qt::AlignHCenter | Qt::AlignVCenter, Qt::AlignLeft | Qt::AlignBottom};
    // The normal font comes back after the bold one, to check that its lines are still right once
    // another font has been used for the same texts.
    for (const QFont& police : {normale, grasse, normale})
        for (const QString& texte : textes)
            for (int alignement : alignements)
                for (const QRect& rect : {QRect(2, 3, 12, 13), QRect(1, 1, 90, 17)})
                    for (qreal echelle : {1.0, 1.7}) {
                        QImage attendue(200, 50, QImage::Format_ARGB32_Premultiplied);
                        attendue.fill(Qt::white);
                        // The copy shares its pixels with the first image until a painter opens on
                        // it, which detaches it, so the two drawings stay separate.
                        QImage dessinee = attendue;
                        const auto peindre = [&](QImage& AImage, bool AMemorisee) {
                            QPainter p(&AImage);
                            p.scale(echelle, echelle);
                            p.setFont(police);
                            p.setPen(Qt::black);
                            // Set after the scale, so the rectangle is in the same logical
                            // coordinates as the text. It holds both ways of drawing to the same
                            // bounds when a text is wider than the 12-pixel rectangle.
                            p.setClipRect(rect, Qt::IntersectClip);
                            // The memorised path must also answer true, which says that it took
                            // the text on; false would leave the drawing to drawText.
                            if (!AMemorisee)
                                p.drawText(rect, alignement | Qt::TextSingleLine, texte);
                            else
                                EXPECT_TRUE(DessinerLigneTexteMemorisee(p, rect, alignement | Qt::TextSingleLine, texte));
                        };
                        peindre(attendue, false);
                        peindre(dessinee, true);
                        EXPECT_EQ(dessinee, attendue) << texte.toStdString() << " align " << alignement << " bold "
                                                      << police.bold() << " scale " << echelle;
                    }
    // What drawText sets out otherwise is left to it.
    QImage image(40, 20, QImage::Format_ARGB32_Premultiplied);
    // The image is left unfilled because only the answers are checked from here on.
    QPainter p(&image);
    // Word wrap, a line break, a tab and an empty text are each refused. None of these calls
    // passes Qt::TextSingleLine, unlike the ones above.
    for (const auto& [alignement, texte] : std::vector<std::pair<int, QString>>{
             {int(Qt::AlignLeft) | int(Qt::TextWordWrap), QStringLiteral("deux mots")},
             {Qt::AlignLeft, QStringLiteral("deux\nlignes")},
             {Qt::AlignLeft, QStringLiteral("a\tb")},
             {Qt::AlignLeft, QString()}})
        EXPECT_FALSE(DessinerLigneTexteMemorisee(p, QRect(0, 0, 40, 20), alignement, texte)) << texte.toStdString();
}

TEST(DessinTexteControles, HachuresEnDeuxCouleursAlternees)
{
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter peintre(&image);
    TCanevas canevas(peintre);
    // With red in the low byte, the first colour is red and the second blue.
    HachurerRectangle(canevas, QRect(0, 0, 20, 10), 5, 0x0000FF, 0xFF0000);
    // Green appears nowhere else in the test, so a mark left by this call on a checked pixel would
    // be noticed.
    HachurerRectangle(canevas, QRect(0, 0, 20, 10), 0, 0x00FF00, 0x00FF00); // no step: nothing
    peintre.end();
    // The lines start 5 pixels apart on the top edge, red then blue, rising to the right.
    EXPECT_EQ(image.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(5, 0), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(10, 0), qRgb(255, 0, 0));
    // One row down, the blue line has moved from 5 to 4, which fixes the direction of the slope.
    EXPECT_EQ(image.pixel(4, 1), qRgb(0, 0, 255));
    // The background between two lines must stay as it was.
    EXPECT_EQ(image.pixel(2, 0), qRgb(255, 255, 255));
}

TEST(DessinTexteControles, TexteInclineDansSonRectangle)
{
    QImage image(60, 80, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter peintre(&image);
    TCanevas canevas(peintre);
    // The rectangle covers x 10 to 29 and y 10 to 69, leaving a border of at least 10 pixels on
    // every side where an overflow would show.
    const QRect rect(10, 10, 20, 60);
    DessinerTexteIncline(canevas, rect, 15, 2, 90, QStringLiteral("Lundi matin, très long texte"));
    peintre.end();
    // Rising from the bottom of the rectangle, clipped to it.
    int dedans = 0, dehors = 0;
    // Every pixel that is not pure white counts as drawn, so the faint edges of smoothed letters
    // are included.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                ++(rect.contains(x, y) ? dedans : dehors);
    // The lower bound keeps the test from passing when nothing is drawn, in which case the count
    // outside would be 0 as well.
    EXPECT_GT(dedans, 20);
    EXPECT_EQ(dehors, 0);
}

TEST(DessinTexteControles, UnTexteCentreTropLargeDansLaCellulePartDeLaGauche)
{
    // The pixels are not read here, only the recorded calls, so the image needs no fill.
    QImage image(200, 100, QImage::Format_RGB32);
    QPainter peintre(&image);
    test::TCanevasEnregistre canevas(peintre);
    const QRect cellule(10, 20, 80, 24);
    // Wider than the 74 pixels between the margins, less 4: 3 pixels further in, from the left.
    const QString texteLong = QStringLiteral("Un intitulé bien trop long pour la cellule");
    // The width depends on the font of the machine, so the test stops here if the text would fit
    // and the overflow case would not be reached.
    ASSERT_GT(canevas.Metriques().horizontalAdvance(texteLong) + 4, 74 + 1);
    DessinerTexteCelluleAvecMarges(canevas, cellule, 3, DT_CENTER, texteLong, 2);
    ASSERT_EQ(canevas.Remplissages.size(), 1u);
    // The background covers the whole cell, not just the rectangle left for the text.
    EXPECT_EQ(canevas.Remplissages[0].Rect, cellule);
    ASSERT_EQ(canevas.Textes.size(), 1u);
    // Each side loses the margin of 3 and 3 more: x is 10 + 6 = 16 and the width 80 - 12 = 68. The
    // last argument lowers the top by 2, from 20 to 22, and takes 2 from the height.
    EXPECT_EQ(canevas.Textes[0].Rect, QRect(16, 22, 68, 22));
    // DT_CENTER is gone, which leaves the text aligned to the left, since DT_LEFT is 0. The start
    // of the text thus stays readable instead of both ends being cut.
    EXPECT_EQ(canevas.Textes[0].Flags, DT_SINGLELINE);
    // Word-wrapped, it stays centred in the narrowed rectangle.
    DessinerTexteCelluleAvecMarges(canevas, cellule, 3, DT_CENTER | DT_WORDBREAK, texteLong, 2);
    EXPECT_EQ(canevas.Textes[1].Rect, QRect(16, 22, 68, 22));
    // DT_SINGLELINE is not added here, because it would cancel the word wrap.
    EXPECT_EQ(canevas.Textes[1].Flags, DT_CENTER | DT_WORDBREAK);
    // A short one is centred between the margins.
    DessinerTexteCelluleAvecMarges(canevas, cellule, 3, DT_CENTER, QStringLiteral("ok"), 2);
    EXPECT_EQ(canevas.Textes[2].Rect, QRect(13, 22, 74, 22));
    EXPECT_EQ(canevas.Textes[2].Flags, DT_CENTER | DT_SINGLELINE);
}

TEST(DessinTexteControles, LesMargesReduisentLeRectangleDuTexte)
{
    QImage image(200, 100, QImage::Format_RGB32);
    QPainter peintre(&image);
    test::TCanevasEnregistre canevas(peintre);
    canevas.CouleurPinceau = 0x0000FF00;
    const QRect cellule(10, 20, 80, 24);
    DessinerTexteCelluleAvecMarges(canevas, cellule, 3, DT_RIGHT, QStringLiteral("1,5"), 2);
    ASSERT_EQ(canevas.Remplissages.size(), 1u);
    EXPECT_EQ(canevas.Remplissages[0].Rect, cellule);
    ASSERT_EQ(canevas.Textes.size(), 1u);
    EXPECT_EQ(canevas.Textes[0].Rect, QRect(13, 22, 74, 22));
    EXPECT_EQ(canevas.Textes[0].Flags, DT_RIGHT | DT_SINGLELINE);
    DessinerTexteCelluleAvecMarges(canevas, cellule, 0, DT_LEFT, QStringLiteral("x"), -1);
    // A negative offset raises the top and leaves the bottom in place: 19 + 25 = 44, just as 22 +
    // 22 = 44 above.
    EXPECT_EQ(canevas.Textes[1].Rect, QRect(10, 19, 80, 25));

    // A colour used nowhere else, so the check after the embossed drawing can tell that the canvas
    // got its own colour back.
    canevas.CouleurPolice = 0x00112233;
    DessinerTexteCentreMultiligne(canevas, cellule, QStringLiteral("titre"), false);
    // Embossed: the highlight one pixel right and down, then the shadow in place.
    ASSERT_EQ(canevas.Textes.size(), 4u);
    // Two texts were recorded earlier in this test, so the embossed pair has indexes 2 and 3. The
    // order matters: the shadow must be drawn last to lie over the highlight.
    EXPECT_EQ(canevas.Textes[2].Couleur, CouleurVersRGB(CouleurSysteme | 20));
    EXPECT_EQ(canevas.Textes[3].Couleur, CouleurVersRGB(CouleurSysteme | 16));
    EXPECT_EQ(canevas.Textes[2].Rect, canevas.Textes[3].Rect.translated(1, 1));
    EXPECT_EQ(canevas.Textes[3].Flags & DT_CENTER, DT_CENTER);
    EXPECT_EQ(canevas.CouleurPolice, 0x00112233);
    // Narrowed around the text: 80 wide, the text w wide leaves 76 - w, halved.
    const int largeur = canevas.Metriques().horizontalAdvance(QStringLiteral("titre"));
    // Empties the recorded lists, so the counts and indexes below start again from 0.
    canevas.Effacer();
    DessinerTexteCentreMultiligne(canevas, cellule, QStringLiteral("titre"), true);
    ASSERT_EQ(canevas.Textes.size(), 1u);
    // (the extent of a drawn text may take one pixel more than its advance)
    EXPECT_NEAR(canevas.Textes[0].Rect.left(), cellule.left() + (80 - largeur - 4 - 1) / 2, 1);
    // Drawn with true, the text appears once, in the canvas's own font colour.
    EXPECT_EQ(canevas.Textes[0].Couleur, 0x00112233);
    canevas.Effacer();
    DessinerTexteCentreMultiligne(canevas, cellule, QString(), true);
    // An empty text still gets its background, so whatever the cell showed before is covered.
    EXPECT_EQ(canevas.Remplissages.size(), 1u);
    EXPECT_TRUE(canevas.Textes.empty());
}

TEST(CacheImagesControles, UnNomSansRessourceDonneUneImageVide)
{
    EXPECT_TRUE(DonnerImageDepuisCache(QStringLiteral("AucuneImageDeCeNom")).isNull());
    // Addresses are compared rather than images: the function returns a reference, and two calls
    // with the same unknown name must lead to the same object.
    EXPECT_EQ(&DonnerImageDepuisCache(QStringLiteral("AucuneImageDeCeNom")),
              &DonnerImageDepuisCache(QStringLiteral("AucuneImageDeCeNom")));
}

// The top-left corner of a control of the panel, in the panel's own coordinates.
QPoint CoinDansPanelOZM(const TFichePanelOZMMessage& APanneau, const QWidget* AControle)
{
    // mapTo climbs the chain of parents, so parts nested at different depths can be compared;
    // APanneau must be an ancestor of AControle.
    return AControle->mapTo(&APanneau, QPoint(0, 0));
}

QString TexteLongPanelOZM()
{
    QString texte;
    // The spaces let the label wrap these 4000 characters into enough lines to exceed the panel's
    // greatest height.
    for (int i = 0; i < 1000; ++i)
        texte += QStringLiteral("mot ");
    return texte;
}

// QLabel has no click() of its own, so a press and a release are delivered directly to it.
// sendEvent returns once the event is handled, so callers can check the effect at once.
void CliquerLibellePanelOZM(QLabel* ALibelle)
{
    const QPointF point(2, 2);
    QMouseEvent appui(QEvent::MouseButtonPress, point, ALibelle->mapToGlobal(point), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // The release names the left button as its cause but reports no button held, which is the
    // state after it.
    QMouseEvent relache(QEvent::MouseButtonRelease, point, ALibelle->mapToGlobal(point), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(ALibelle, &appui);
    QCoreApplication::sendEvent(ALibelle, &relache);
}

TEST(PanelOZMMessage, BoitesSousLeTexteAvecLeursTagsEtLeursLibelles)
{
    TFichePanelOZMMessage panneau;
    TListeCheckBox boites;
    int clics = 0;
    QObject* dernier = nullptr;
    // The list counts its entries from 0, while Boite, LibelleBoite and the tags count from 1:
    // entry 0 becomes box 1.
    boites[0] = {QStringLiteral("Premier"), [&](QObject* s) { ++clics, dernier = s; }, false};
    boites[1] = {QStringLiteral("Second"), [&](QObject* s) { ++clics, dernier = s; }, true};
    // The three numbers are the width, the least height and the greatest height. The first boolean
    // moves the choices to the bottom corner, the second makes them radio buttons, and the count
    // of boxes follows.
    panneau.CreerPanelOZMMessageAvecCheckBox(QStringLiteral("Titre"), QStringLiteral("Un texte"), 418, 118, 418, false,
                                            false, 2, boites);
    EXPECT_EQ(panneau.width(), 418);
    ASSERT_EQ(panneau.NombreBoites(), 2);
    EXPECT_TRUE(panneau.LibelleTitre()->font().bold());
    EXPECT_FALSE(panneau.LibelleTexte()->font().bold());
    // QRect::bottom() is the last row inside the rectangle, hence the + 1 before the gap of 15.
    EXPECT_EQ(panneau.LibelleTexte()->y(), panneau.LibelleTitre()->geometry().bottom() + 1 + 15);
    EXPECT_EQ(panneau.PanelTexte()->height(), panneau.LibelleTexte()->geometry().bottom() + 1 + 3);
    // Indented by 30 right under the texts; each box 16 × 16 with its label at 24.
    EXPECT_EQ(CoinDansPanelOZM(panneau, panneau.PanelCheckBoxEtRadioBouton()),
              QPoint(30, panneau.PanelTexte()->height()));
    EXPECT_EQ(panneau.Boite(1)->geometry(), QRect(4, 4, 16, 16));
    EXPECT_EQ(panneau.LibelleBoite(1)->x(), 24);
    EXPECT_EQ(panneau.LibelleBoite(1)->text(), QStringLiteral("Premier"));
    EXPECT_EQ(panneau.Boite(2)->y(), panneau.LibelleBoite(1)->geometry().bottom() + 1 + 4);
    EXPECT_EQ(TFichePanelOZMMessage::TagDe(panneau.Boite(2)), 2);
    EXPECT_EQ(TFichePanelOZMMessage::TagDe(panneau.LibelleBoite(2)), 2);
    EXPECT_FALSE(panneau.Boite(1)->isChecked());
    EXPECT_TRUE(panneau.Boite(2)->isChecked());
    // A rank past the last box gives a null pointer, for the box and for its label alike.
    EXPECT_EQ(panneau.Boite(3), nullptr);
    EXPECT_EQ(panneau.LibelleBoite(3), nullptr);
    panneau.Boite(1)->click();
    // Exactly one call also shows that ticking the second box during the build did not run its
    // handler.
    EXPECT_EQ(clics, 1);
    EXPECT_EQ(dernier, panneau.Boite(1));
}

TEST(PanelOZMMessage, HauteurDesPartiesPlus24OuLeMinimum)
{
    const struct
    {
        int Min;
        int NombreBoites;
        bool Radio;
    } cas[] = {{0, 0, false}, {300, 0, false}, {0, 3, false}, {0, 3, true}};
    // The entries stay at their defaults; the count argument alone decides how many boxes are
    // made.
    TListeCheckBox boites;
    for (const auto& c : cas) {
        TFichePanelOZMMessage panneau;
        panneau.CreerPanelOZMMessageAvecCheckBox(QStringLiteral("Titre"), QStringLiteral("Un texte"), 418, c.Min, 418,
                                                false, c.Radio, c.NombreBoites, boites);
        const int parties = panneau.PanelTexte()->height() + panneau.PanelCheckBoxEtRadioBouton()->height() +
                            panneau.PanelComboBox()->height();
        // The 24 pixels are a fixed allowance added to the parts. A minimum of 0 has no effect,
        // while 300 applies when the content needs less.
        EXPECT_EQ(panneau.height(), std::max(parties + 24, c.Min)) << c.Min << ' ' << c.NombreBoites;
        EXPECT_EQ(panneau.width(), 418);
        // The panel itself is not shown, so isVisible() would be false in any case; isVisibleTo()
        // tells whether the bar would appear along with the panel.
        EXPECT_FALSE(panneau.ScrollBarPanel()->isVisibleTo(&panneau));
        // Without boxes there is no third label to measure from, so the remaining checks are
        // skipped.
        if (c.NombreBoites == 0) {
            EXPECT_EQ(panneau.PanelCheckBoxEtRadioBouton()->height(), 0);
            continue;
        }
        // The list ends 4 (check boxes) or 6 (radio buttons) under its last label.
        const int bas = c.Radio ? 6 : 4;
        // A radio button's label sits 2 pixels lower than the button, and that shift is taken back
        // before the 4 pixels of row spacing and the bottom margin. With the last label ending at
        // 60, check boxes give 60 + 4 + 4 = 68 and radio buttons 60 - 2 + 4 + 6 = 68.
        EXPECT_EQ(panneau.PanelCheckBoxEtRadioBouton()->height(),
                  panneau.LibelleBoite(3)->geometry().bottom() + 1 - (c.Radio ? 2 : 0) + 4 + bas);
        EXPECT_EQ(panneau.Boite(1)->y(), c.Radio ? 6 : 4);
        EXPECT_EQ(panneau.LibelleBoite(1)->geometry().topLeft(), c.Radio ? QPoint(27, 8) : QPoint(24, 4));
    }
    // No texts at all: the texts part is empty.
    TFichePanelOZMMessage vide;
    vide.CreerPanelOZMMessageAvecCheckBox(QString(), QString(), 418, 0, 418, false, false, 0, boites);
    EXPECT_EQ(vide.PanelTexte()->height(), 0);
    EXPECT_EQ(vide.height(), 24);
}

TEST(PanelOZMMessage, TexteTropHautDefileSeulAvecSaBarre)
{
    TFichePanelOZMMessage panneau;
    TListeCheckBox boites;
    boites[0] = {QStringLiteral("Case"), nullptr, false};
    panneau.CreerPanelOZMMessageAvecCheckBox(QStringLiteral("Titre"), TexteLongPanelOZM(), 418, 118, 418, false,
                                            false, 1, boites);
    // PanelTexte keeps its full height even when just a part of it can be seen, so this sum is the
    // height the panel would need without scrolling.
    const int total = panneau.PanelTexte()->height() + panneau.PanelCheckBoxEtRadioBouton()->height() + 24;
    ASSERT_GT(total, 418);
    QScrollBar* barre = panneau.ScrollBarPanel();
    EXPECT_EQ(panneau.height(), 418);
    EXPECT_TRUE(barre->isVisibleTo(&panneau));
    EXPECT_EQ(barre->minimum(), 0);
    // The bar's range is exactly the excess. With texts of 700 and choices of 24 the total is 748:
    // the excess is 330, the visible part of the texts 370, and 370 + 24 + 24 fills the 418.
    EXPECT_EQ(barre->maximum(), total - 418);
    EXPECT_EQ(barre->value(), 0);
    // The bar is added beside the requested width instead of taking room from the text.
    EXPECT_EQ(panneau.width(), 418 + barre->width());
    EXPECT_EQ(panneau.PanelTexteEtScrollBar()->height(), panneau.PanelTexte()->height() - (total - 418));
    const QPoint choix = CoinDansPanelOZM(panneau, panneau.PanelCheckBoxEtRadioBouton());
    EXPECT_EQ(choix.y(), panneau.PanelTexteEtScrollBar()->height());
    EXPECT_LE(choix.y() + panneau.PanelCheckBoxEtRadioBouton()->height(), panneau.height());

    barre->setValue(barre->maximum());
    // Scrolling moves the tall text panel up behind its fixed frame; the choices lie outside that
    // frame and must not move.
    EXPECT_EQ(panneau.PanelTexte()->y(), -barre->maximum());
    EXPECT_EQ(CoinDansPanelOZM(panneau, panneau.PanelCheckBoxEtRadioBouton()), choix);

    // Rebuilt with a short text, the bar goes away.
    panneau.CreerPanelOZMMessageAvecCheckBox(QStringLiteral("Titre"), QStringLiteral("Court"), 418, 118, 418, false,
                                            false, 1, boites);
    EXPECT_FALSE(panneau.ScrollBarPanel()->isVisibleTo(&panneau));
    // The extra width taken for the bar has to be given back as well.
    EXPECT_EQ(panneau.width(), 418);
}

TEST(PanelOZMMessage, CliquerLeLibelleCocheOuChoisit)
{
    for (const bool radio : {false, true}) {
        TFichePanelOZMMessage panneau;
        TListeCheckBox boites;
        std::vector<int> vus;
        // The box and its label carry the same tag, so the recorded number identifies the entry
        // whichever of the two is passed as sender.
        const auto evenement = [&](QObject* s) { vus.push_back(TFichePanelOZMMessage::TagDe(s)); };
        boites[0] = {QStringLiteral("Un"), evenement, true};
        boites[1] = {QStringLiteral("Deux"), evenement, false};
        panneau.CreerPanelOZMMessageAvecCheckBox(QStringLiteral("T"), QStringLiteral("M"), 418, 118, 418, false, radio,
                                                2, boites);
        CliquerLibellePanelOZM(panneau.LibelleBoite(2));
        EXPECT_TRUE(panneau.Boite(2)->isChecked()) << radio;
        // Box 1 starts ticked: a check box keeps its state when box 2 is chosen, whereas a radio
        // button loses it.
        EXPECT_EQ(panneau.Boite(1)->isChecked(), !radio) << radio;
        CliquerLibellePanelOZM(panneau.LibelleBoite(2));
        // A second click unticks a check box; a radio button stays chosen.
        EXPECT_EQ(panneau.Boite(2)->isChecked(), radio) << radio;
        // Each click runs the handler once, even the second one on a radio button that was already
        // chosen. Box 1, unticked by exclusivity, sends nothing.
        EXPECT_EQ(vus, (std::vector<int>{2, 2})) << radio;
    }
}

TEST(PanelOZMMessage, ChoixDansLAngleEnBasSansRetrait)
{
    TFichePanelOZMMessage panneau;
    TListeCheckBox boites;
    boites[0] = {QStringLiteral("Ne plus demander"), nullptr, false};
    // The first boolean is true here, and the minimum of 200 leaves free room under the texts, so
    // a place at the bottom differs from one right below them.
    panneau.CreerPanelOZMMessageAvecCheckBox(QStringLiteral("T"), QStringLiteral("M"), 418, 200, 418, true, false, 1,
                                            boites);
    QWidget* choix = panneau.PanelCheckBoxEtRadioBouton();
    EXPECT_EQ(panneau.height(), 200);
    // The left offset is 5 instead of the usual 30, and the lower edge of the choices meets that
    // of the panel.
    EXPECT_EQ(CoinDansPanelOZM(panneau, choix), QPoint(5, 200 - choix->height()));
    EXPECT_EQ(choix->width(), 418);
}

TEST(PanelOZMMessage, BoutonsRadioExclusifsEtComboEnTete)
{
    TFichePanelOZMMessage panneau;
    TListeCheckBox boites;
    boites[0] = {QStringLiteral("Un"), nullptr, true};
    boites[1] = {QStringLiteral("Deux"), nullptr, false};
    // -1 is not an index used by the test, so a handler that was not called cannot pass for one
    // that read entry 0.
    int choix = -1;
    // The third boolean says whether boxes are wanted at all; the count and the list come after
    // it, then the combo's entries, its starting index, the text before it and its handler.
    panneau.CreerPanelOZMMessageAvecCheckBoxEtComboBox(
        QStringLiteral("T"), QStringLiteral("M"), 418, 118, 418, false, true, true, 2, boites,
        {QStringLiteral("Aucun"), QStringLiteral("Modèle")}, 1, QStringLiteral("Modèle :"),
        [&](QObject* s) { choix = static_cast<QComboBox*>(s)->currentIndex(); });
    ASSERT_TRUE(panneau.BoitesSontRadio());
    panneau.Boite(2)->click();
    EXPECT_FALSE(panneau.Boite(1)->isChecked());
    EXPECT_TRUE(panneau.Boite(2)->isChecked());
    ASSERT_NE(panneau.ComboBox(), nullptr);
    EXPECT_EQ(panneau.ComboBox()->currentIndex(), 1);
    EXPECT_TRUE(panneau.ComboBox()->font().bold());
    // The combo stands 4 pixels right of its text, no wider than its longest entry + 50.
    EXPECT_EQ(panneau.LibelleAvantCombo()->x(), 18);
    EXPECT_EQ(panneau.ComboBox()->x(), panneau.LibelleAvantCombo()->geometry().right() + 1 + 4);
    // The width is measured with the combo's own bold font, since the same word is narrower in the
    // normal one.
    EXPECT_EQ(panneau.ComboBox()->width(),
              QFontMetrics(panneau.ComboBox()->font()).horizontalAdvance(QStringLiteral("Modèle")) + 50);
    // The combo part on top, the texts under it, the choices under them.
    EXPECT_EQ(CoinDansPanelOZM(panneau, panneau.PanelComboBox()).y(), 0);
    EXPECT_EQ(CoinDansPanelOZM(panneau, panneau.PanelTexteEtScrollBar()).y(), panneau.PanelComboBox()->height());
    EXPECT_EQ(CoinDansPanelOZM(panneau, panneau.PanelCheckBoxEtRadioBouton()).y(),
              panneau.PanelComboBox()->height() + panneau.PanelTexte()->height());
    // Qt emits activated when a user picks an entry, not when setCurrentIndex is called, so the
    // test has to emit it by hand.
    emit panneau.ComboBox()->activated(0);
    EXPECT_EQ(choix, 1); // the handler reads the combo: the index did not change
    panneau.ComboBox()->setCurrentIndex(0);
    emit panneau.ComboBox()->activated(0);
    EXPECT_EQ(choix, 0);

    // Without boxes asked, none is made.
    panneau.CreerPanelOZMMessageAvecCheckBoxEtComboBox(QStringLiteral("T"), QStringLiteral("M"), 418, 118, 418, false,
                                                      true, false, 2, boites, {QStringLiteral("Aucun")}, 0, QString(),
                                                      nullptr);
    // The count of 2 and the filled list have no effect when the boolean asking for boxes is
    // false.
    EXPECT_EQ(panneau.NombreBoites(), 0);
}

TEST(PanelOZMMessage, ComboSousSonTexteFauteDePlaceEtComboSeul)
{
    TFichePanelOZMMessage panneau;
    TListeCheckBox boites;
    const QString texteLong = QStringLiteral("Un texte avant la liste bien trop long pour la laisser à côté");
    // With a width of 300 the text and the combo do not fit on one line, so the combo drops to the
    // left edge, 4 pixels under its text.
    panneau.CreerPanelOZMMessageAvecCheckBoxEtComboBox(QStringLiteral("T"), QStringLiteral("M"), 300, 0, 418, false,
                                                      false, false, 0, boites, {QStringLiteral("Aucun")}, 0,
                                                      texteLong, nullptr);
    EXPECT_EQ(panneau.ComboBox()->x(), 0);
    EXPECT_EQ(panneau.ComboBox()->y(), panneau.LibelleAvantCombo()->geometry().bottom() + 1 + 4);
    EXPECT_GE(panneau.PanelComboBox()->height(), panneau.ComboBox()->geometry().bottom() + 1);

    int choix = -1;
    panneau.CreerPanelOZMMessageAvecComboBox(QStringLiteral("T"), QStringLiteral("M"), 418, 0, 418,
                                            {QStringLiteral("A"), QStringLiteral("B")}, 1,
                                            [&](QObject* s) { choix = static_cast<QComboBox*>(s)->currentIndex(); });
    EXPECT_EQ(panneau.NombreBoites(), 0);
    EXPECT_EQ(panneau.PanelComboBox()->width(), 305);
    // In this variant the combo comes under the texts, whereas the variant with boxes puts it
    // above them.
    EXPECT_EQ(CoinDansPanelOZM(panneau, panneau.PanelComboBox()).y(), panneau.PanelTexte()->height());
    EXPECT_EQ(panneau.height(), panneau.PanelTexte()->height() + panneau.PanelComboBox()->height() + 24);
    emit panneau.ComboBox()->activated(1);
    // Entry 1 was already the current one; the handler runs all the same, because it follows the
    // signal and not a change of index.
    EXPECT_EQ(choix, 1);
}

TEST(PanelOZMMessage, ChampDateSousSonLibelleBorneEtDateEffacee)
{
    TFichePanelOZMMessage panneau;
    TListeCheckBoxAvecComboDate boites;
    const TDateTime debut = TDateTime::DepuisQDate(QDate(2026, 9, 1));
    const TDateTime fin = TDateTime::DepuisQDate(QDate(2027, 7, 31));
    std::vector<TDateTime> vues;
    boites[0].Texte = QStringLiteral("Au");
    // This flag asks for the date field; the other two entries leave it unset, and ChampDate(2) is
    // therefore null.
    boites[0].AvecComboDate = true;
    boites[0].Date = TDateTime::DepuisQDate(QDate(2026, 10, 5));
    boites[0].MinDate = debut;
    boites[0].MaxDate = fin;
    // The handler receives the field itself as sender and reads it through DateDuChamp, which can
    // report a cleared date.
    boites[0].EventComboDate = [&](QObject* s) {
        vues.push_back(TFichePanelOZMMessage::DateDuChamp(static_cast<QDateEdit*>(s)));
    };
    boites[1].Texte = QStringLiteral("Jamais");
    boites[2].Texte = QStringLiteral("Plus tard");
    panneau.CreerPanelOZMMessageAvecCheckBoxEtComboDateAssocie(QStringLiteral("T"), QStringLiteral("M"), 418, 118,
                                                              418, false, true, true, 3, boites);
    QDateEdit* champ = panneau.ChampDate(1);
    ASSERT_NE(champ, nullptr);
    EXPECT_EQ(panneau.ChampDate(2), nullptr);
    EXPECT_EQ(champ->minimumDate(), QDate(2026, 9, 1));
    EXPECT_EQ(champ->maximumDate(), QDate(2027, 7, 31));
    EXPECT_EQ(panneau.LibelleBoite(1)->geometry().topLeft(), QPoint(26, 6));
    // The field begins on the first row below the label, at the same x, with a fixed size of 75 by
    // 16.
    EXPECT_EQ(champ->geometry(), QRect(26, panneau.LibelleBoite(1)->geometry().bottom() + 1, 75, 16));
    // The entry without a date follows right under its own label.
    EXPECT_EQ(panneau.Boite(2)->y(), 4 + panneau.LibelleBoite(1)->height() + 4 + 16);
    EXPECT_EQ(panneau.Boite(3)->y(), panneau.Boite(2)->y() + panneau.LibelleBoite(2)->height() + 4);
    EXPECT_EQ(CoinDansPanelOZM(panneau, panneau.PanelCheckBoxEtRadioBouton()).y(), panneau.PanelTexte()->height());

    panneau.DefinirDateDuChamp(1, TDateTime::DepuisQDate(QDate(2026, 11, 2)));
    // A value of 0 clears the date. It lies before MinDate, and a QDateEdit has no empty state, so
    // DateDuChamp must answer 0 and not the date held by the widget.
    panneau.DefinirDateDuChamp(1, TDateTime(0));
    // Two calls for two assignments: the starting date set during the build did not run the
    // handler.
    ASSERT_EQ(vues.size(), 2u);
    EXPECT_EQ(vues[0].VersQDate(), QDate(2026, 11, 2));
    EXPECT_EQ(vues[1].Valeur(), 0.0);
    champ->setDate(QDate(2026, 12, 7));
    // Choosing a date in the field ends the cleared state, so DateDuChamp follows the widget
    // again.
    EXPECT_EQ(TFichePanelOZMMessage::DateDuChamp(champ).VersQDate(), QDate(2026, 12, 7));

    // Check boxes get no date field; without boxes asked there is no choice.
    panneau.CreerPanelOZMMessageAvecCheckBoxEtComboDateAssocie(QStringLiteral("T"), QStringLiteral("M"), 418, 118,
                                                              418, false, false, true, 2, boites);
    EXPECT_EQ(panneau.NombreBoites(), 2);
    // The first entry still asks for a date field, but that request counts for radio buttons and
    // not for check boxes.
    EXPECT_EQ(panneau.ChampDate(1), nullptr);
    panneau.CreerPanelOZMMessageAvecCheckBoxEtComboDateAssocie(QStringLiteral("T"), QStringLiteral("M"), 418, 118,
                                                              418, false, true, false, 2, boites);
    EXPECT_EQ(panneau.NombreBoites(), 0);
}

} // namespace
} // namespace orv
