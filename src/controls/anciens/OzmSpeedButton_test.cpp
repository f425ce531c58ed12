/*
 * Checks the glyph images, layout, painting and input handling of TOzmSpeedButton. Tests outside
 * the fixture use buttons on the stack or call CalculerDisposition directly, while the fixture's
 * tests put their buttons in an exposed window and then grab them, send them events or call them.
 * grab() paints at once and refreshes what DernierGlyphe, DerniereLegende and DernierFocus return,
 * so those are read only after it. Strips are filled with plain colours, so that one pixel is
 * enough to tell which cell, mask or frame was used.
 */
#include "controls/anciens/GlyphesBouton.h"
#include "controls/anciens/OzmSpeedButton.h"

#include "controls/testing/EnfantEssai.h"

#include <gtest/gtest.h>

#include <QEnterEvent>
#include <QPainter>
#include <QTest>

namespace orv {
namespace {

// The colour these tests expect to be transparent in a strip when SetGlyphTransparentColor has not
// been called.
const QColor Olive(0x80, 0x80, 0x00);

// A strip of cells of the given colours, each ACote pixels square.
QImage Bande(std::initializer_list<QColor> ACouleurs, int ACote = 16)
{
    // RGB32 carries no alpha, so a transparent pixel found later can only come from the glyph's
    // own masking. The pixels start uninitialised; the fills below cover them all, as two colours
    // at 16 give a 32 by 16 image filled at x = 0 and x = 16.
    QImage image(ACote * int(ACouleurs.size()), ACote, QImage::Format_RGB32);
    int x = 0;
    for (const QColor& c : ACouleurs) {
        // The temporary painter ends with this statement, which matters because an image accepts
        // only one active painter at a time.
        QPainter(&image).fillRect(x, 0, ACote, ACote, c);
        x += ACote;
    }
    return image;
}

// The cell count is derived from the strip's proportions: 64 / 16 gives 4 cells of 16 by 16. Only
// sizes count here, so the images are left unfilled.
TEST(BoutonRapide, NombreDeCellulesSelonLaBande)
{
    TOzmSpeedButton bouton;
    bouton.SetGlyph(QImage(64, 16, QImage::Format_RGB32));
    EXPECT_EQ(bouton.NumGlyphs(), 4);
    EXPECT_EQ(bouton.Glyphe().TailleCellule(), QSize(16, 16));
    // 50 is not a multiple of 16, so the count is expected to stay at the 4 of the previous strip
    // rather than become 50 / 16 = 3.
    bouton.SetGlyph(QImage(50, 16, QImage::Format_RGB32)); // not a whole number of cells
    EXPECT_EQ(bouton.NumGlyphs(), 4);
    bouton.SetGlyph(QImage(80, 16, QImage::Format_RGB32)); // five cells: one wide cell
    EXPECT_EQ(bouton.NumGlyphs(), 1);
    EXPECT_EQ(bouton.Glyphe().TailleCellule(), QSize(80, 16));
    // The explicit count is capped at 4 and replaces the 1 deduced from the 80-pixel strip.
    bouton.SetNumGlyphs(9);
    EXPECT_EQ(bouton.NumGlyphs(), 4);
}

TEST(BoutonRapide, CellulesDUneBandeDeDeux)
{
    TOzmSpeedButton bouton;
    QImage bande = Bande({Qt::red, Olive});
    // x = 20 in the strip is x = 4 of the second cell, so the green square covers 4 to 11 there
    // both ways: (6, 6) falls inside it and (0, 15) on the olive around it.
    QPainter(&bande).fillRect(20, 4, 8, 8, Qt::green);
    bouton.SetGlyph(bande);
    const TCouleursSysteme couleurs = TCouleursSysteme::De(bouton.palette());
    TButtonGlyph& g = bouton.Glyphe();
    // With two cells only the up and disabled states have their own; down and exclusive must fall
    // back to the first cell, hence red, and down must even yield the same state image as up.
    EXPECT_EQ(g.ImageEtat(TOzMButtonState::bsDown, couleurs).toImage().pixelColor(5, 5), QColor(Qt::red));
    EXPECT_EQ(g.CreateStateImage(TOzMButtonState::bsDown, couleurs), g.CreateStateImage(TOzMButtonState::bsUp, couleurs));
    EXPECT_EQ(g.ImageEtat(TOzMButtonState::bsExclusive, couleurs).toImage().pixelColor(5, 5), QColor(Qt::red));
    // The disabled cell: its transparent colour turned into the button face, which its mask
    // then hides.
    const QImage inactive = g.ImageEtat(TOzMButtonState::bsDisabled, couleurs).toImage();
    EXPECT_EQ(inactive.pixelColor(6, 6), QColor(Qt::green));
    EXPECT_EQ(qAlpha(inactive.pixel(0, 15)), 0);
}

TEST(BoutonRapide, LaCouleurTransparenteEstLaSienne)
{
    QImage bande = Bande({Olive});
    // The bottom-left pixel differs from the rest on purpose: if the transparent colour were
    // picked from that corner, blue would vanish instead of olive.
    bande.setPixelColor(0, 15, Qt::blue);
    TOzmSpeedButton bouton;
    bouton.SetGlyph(bande);
    const TCouleursSysteme couleurs = TCouleursSysteme::De(bouton.palette());
    QImage image = bouton.Glyphe().ImageEtat(TOzMButtonState::bsUp, couleurs).toImage();
    EXPECT_EQ(qAlpha(image.pixel(5, 5)), 0);
    EXPECT_EQ(image.pixelColor(0, 15), QColor(Qt::blue));

    // The up image has already been built by now, so this also proves that a new transparent
    // colour discards it: blue and olive swap roles.
    bouton.SetGlyphTransparentColor(Qt::blue);
    image = bouton.Glyphe().ImageEtat(TOzMButtonState::bsUp, couleurs).toImage();
    EXPECT_EQ(qAlpha(image.pixel(0, 15)), 0);
    EXPECT_EQ(image.pixelColor(5, 5), Olive);
}

// Lists are shared by cell size, not by strip or cell count: a and b both have 16-pixel cells and
// c has 24, which makes two lists. Emptying c's glyph releases the 24-pixel one.
TEST(BoutonRapide, ListesDImagesPartageesParTaille)
{
    {
        TOzmSpeedButton a, b, c;
        a.SetGlyph(Bande({Qt::red}));
        b.SetGlyph(Bande({Qt::green, Qt::blue}));
        c.SetGlyph(Bande({Qt::red}, 24));
        for (TOzmSpeedButton* bouton : {&a, &b, &c})
            bouton->ConstruireImageEtat();
        ASSERT_TRUE(TGlyphCache::Courant());
        EXPECT_EQ(TGlyphCache::Courant()->NombreListes(), 2);
        c.SetGlyph(QImage());
        EXPECT_EQ(TGlyphCache::Courant()->NombreListes(), 1);
    }
    // The inner block has destroyed the buttons by this point; the cache must go with its last
    // user. A button still alive with a built glyph would make this fail.
    EXPECT_FALSE(TGlyphCache::Courant());
}

class BoutonRapideAffiche : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Fenetre.resize(300, 100);
        Fenetre.show();
        // A fatal failure in SetUp keeps the test body from running, so no test paints or clicks
        // in a window that never appeared.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Fenetre));
    }
    // A child added to a window already visible stays hidden until show() is called on it. AX
    // keeps several buttons of one test apart.
    TOzmSpeedButton& Bouton(int AX = 0)
    {
        auto* bouton = test::CreerEnfant<TOzmSpeedButton>(&Fenetre);
        bouton->move(AX, 0);
        bouton->show();
        return *bouton;
    }
    QWidget Fenetre;
};

TEST_F(BoutonRapideAffiche, RectangleDeFocusDUnBoutonParDefautSansLegende)
{
    TOzmSpeedButton& bouton = Bouton();
    bouton.SetGlyph(Bande({Qt::red, Qt::green}));
    bouton.SetDefault(true);
    (void)bouton.grab();
    // The strip is 32 pixels wide, yet the focus rectangle must surround just the one cell drawn,
    // 16 by 16 at the glyph's position.
    EXPECT_EQ(bouton.DernierFocus(), QRect(bouton.DernierGlyphe(), QSize(16, 16)));
}

TEST_F(BoutonRapideAffiche, GlypheADroiteEtLegendeCentreeDansSaPlace)
{
    TOzmSpeedButton& bouton = Bouton();
    bouton.resize(69, 22);
    bouton.SetFlat(true);
    bouton.SetCaption("Lettre");
    QImage bande = Bande({QColor(0xC3, 0xC3, 0xC3), QColor(0xC3, 0xC3, 0xC3)});
    // Fills the whole first cell, so that its outermost columns are red and the glyph's edges can
    // be read from the grabbed image.
    QPainter(&bande).fillRect(0, 0, 16, 16, Qt::red);
    bouton.SetGlyph(bande);
    bouton.SetGlyphTransparentColor(QColor(0xC3, 0xC3, 0xC3));
    bouton.GlyphAlign = TOzMButtonAlign::baRight;
    bouton.CaptionAlign = TOzMButtonAlign::baCenter;
    bouton.CaptionAlignment = Qt::AlignHCenter;
    bouton.SetGlyphHorizMargin(4);
    bouton.SetCaptionHorizMargin(8);
    // The face colour of ColorBtn is painted only when the button is not transparent; without this
    // the white pixel beside the glyph could not be expected.
    bouton.SetTransparent(false);
    bouton.ColorBtn[0] = Qt::white;
    const QImage image = bouton.grab().toImage();
    // The glyph covers x = 48 to 63, which makes 64 the first face pixel; 48 + 16 + 4 of margin
    // leaves one pixel of the 69. The caption gets the room from its margin of 8 up to 42.
    EXPECT_EQ(bouton.DernierGlyphe().x(), 48);
    EXPECT_EQ(image.pixelColor(48, 10), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(63, 10), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(64, 10), QColor(Qt::white));
    EXPECT_EQ(bouton.DerniereLegende().left(), 8);
    EXPECT_EQ(bouton.DerniereLegende().right() + 1, 43);
}

TEST(DispositionBouton, ParDefautUnBlocCentreEtEspaceDeQuatre)
{
    TParametresDisposition p;
    p.Client = QRect(0, 0, 100, 30);
    p.Legende = "Texte";
    p.Cellule = QSize(16, 16);
    const QFontMetrics fm(QFont{});
    // Measured with the same metrics as the layout, so the expectations hold whatever font the
    // machine provides.
    const int tw = fm.boundingRect(QRect(0, 0, 100, 0), Qt::TextSingleLine, p.Legende).width();
    const TDispositionBouton d = CalculerDisposition(p, fm);
    EXPECT_EQ(d.Legende.left() - (d.Glyphe.x() + 16), 4);
    const int gauche = d.Glyphe.x(), droite = 100 - d.Legende.right() - 1;
    // The free width may be odd: with tw = 31 the block takes 16 + 4 + 31 = 51 and leaves 49,
    // split 24 and 25. Vertically, (30 - 16) / 2 gives 7.
    EXPECT_LE(std::abs(gauche - droite), 1);
    EXPECT_EQ(d.Legende.width(), tw);
    EXPECT_EQ(d.Glyphe.y(), 7);

    // Spacing −1: the glyph starts a third into the free width, the caption at the caption
    // margin after it.
    p.Spacing = -1;
    // With tw = 31 the glyph would start at (100 - 16 - 31) / 3 = 17 and the caption at 17 + 16 +
    // 6 = 39.
    p.CaptionHorizMargin = 6;
    const TDispositionBouton e = CalculerDisposition(p, fm);
    EXPECT_EQ(e.Glyphe.x(), (100 - 16 - tw) / 3);
    EXPECT_EQ(e.Legende.left(), e.Glyphe.x() + 16 + 6);
}

TEST_F(BoutonRapideAffiche, EnfonceLeContenuSeDecaleDesBiseaux)
{
    TOzmSpeedButton& bouton = Bouton();
    bouton.resize(60, 30);
    bouton.SetCaption("A");
    bouton.SetGlyph(Bande({Qt::red}));
    bouton.BevelInnerWidth = 1;
    bouton.BevelOuterWidth = 2;
    // Needed before SetDown(true), which has no effect on a button outside a group.
    bouton.SetGroupIndex(1);
    (void)bouton.grab();
    // Copies, because the second grab overwrites the recorded positions. The shift expected is the
    // sum of both bevels, 1 + 2 = 3, in each direction.
    const QPoint glyphe = bouton.DernierGlyphe();
    const QRect legende = bouton.DerniereLegende();
    bouton.SetDown(true);
    (void)bouton.grab();
    EXPECT_EQ(bouton.DernierGlyphe(), glyphe + QPoint(3, 3));
    EXPECT_EQ(bouton.DerniereLegende(), legende.translated(3, 3));
}

TEST_F(BoutonRapideAffiche, CadreDuBoutonPlatAuSurvolSeulement)
{
    TOzmSpeedButton& bouton = Bouton();
    bouton.SetFlat(true);
    bouton.SetTransparent(false);
    bouton.ColorBtn[0] = Qt::yellow;
    EXPECT_EQ(bouton.grab().toImage().pixelColor(0, 0), QColor(Qt::yellow));
    // The event is sent by hand, so the result does not depend on where the real pointer is.
    QEnterEvent entree(QPointF(5, 5), QPointF(5, 5), bouton.mapToGlobal(QPointF(5, 5)));
    QCoreApplication::sendEvent(&bouton, &entree);
    EXPECT_TRUE(bouton.MouseInControl());
    // Up: the border is white at top-left, then the light side of the outer bevel.
    EXPECT_EQ(bouton.grab().toImage().pixelColor(0, 0), QColor(Qt::white));
    // The opposite side of the border is black. This pixel relies on the size the button is
    // created with, as the test does not resize it.
    EXPECT_EQ(bouton.grab().toImage().pixelColor(22, 21), QColor(Qt::black));

    TOzmSpeedButton& inactif = Bouton(40);
    inactif.SetFlat(true);
    inactif.setEnabled(false);
    QCoreApplication::sendEvent(&inactif, &entree);
    EXPECT_FALSE(inactif.MouseInControl());
}

TEST_F(BoutonRapideAffiche, LaisseHorsDuBoutonNeCliquePas)
{
    TOzmSpeedButton& bouton = Bouton();
    int clics = 0;
    bouton.OnClick = [&](TOzmSpeedButton&) { ++clics; };
    QTest::mousePress(&bouton, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(bouton.State(), TOzMButtonState::bsDown);
    // y = height() is the first row below the button, whose last row is height() - 1. The full
    // click that follows shows that the abandoned press left nothing behind.
    QTest::mouseRelease(&bouton, Qt::LeftButton, {}, QPoint(5, bouton.height()));
    EXPECT_EQ(clics, 0);
    QTest::mouseClick(&bouton, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(clics, 1);
    EXPECT_EQ(bouton.State(), TOzMButtonState::bsUp);
}

TEST_F(BoutonRapideAffiche, GroupeDeTrois)
{
    TOzmSpeedButton& a = Bouton(0);
    TOzmSpeedButton& b = Bouton(30);
    TOzmSpeedButton& c = Bouton(60);
    for (TOzmSpeedButton* bouton : {&a, &b, &c})
        bouton->SetGroupIndex(1);
    QTest::mouseClick(&a, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(a.Down());
    // A second click on the down button must not raise it, because AllowAllUp is false by default;
    // only pressing another button of the group does.
    QTest::mouseClick(&a, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(a.Down());
    QTest::mouseClick(&b, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(b.Down());
    EXPECT_FALSE(a.Down());
    EXPECT_FALSE(c.Down());
    EXPECT_EQ(a.State(), TOzMButtonState::bsUp);

    // GroupIndex is 0 here, so the request to go down is ignored.
    TOzmSpeedButton seul;
    seul.SetDown(true);
    EXPECT_FALSE(seul.Down());
}

TEST_F(BoutonRapideAffiche, EntreeEtEchappement)
{
    TOzmSpeedButton& ok = Bouton(0);
    TOzmSpeedButton& annuler = Bouton(30);
    QStringList clics;
    ok.OnClick = [&](TOzmSpeedButton&) { clics << "ok"; };
    annuler.OnClick = [&](TOzmSpeedButton&) { clics << "annuler"; };
    ok.SetDefault(true);
    annuler.SetCancel(true);
    EXPECT_TRUE(ok.DialogKey(Qt::Key_Return, Qt::NoModifier));
    EXPECT_FALSE(ok.DialogKey(Qt::Key_Return, Qt::ShiftModifier));
    EXPECT_FALSE(ok.DialogKey(Qt::Key_Escape, Qt::NoModifier));
    EXPECT_TRUE(annuler.DialogKey(Qt::Key_Escape, Qt::NoModifier));
    EXPECT_FALSE(annuler.DialogKey(Qt::Key_Return, Qt::NoModifier));
    ok.setEnabled(false);
    EXPECT_FALSE(ok.DialogKey(Qt::Key_Return, Qt::NoModifier));
    // The list proves both the order and that each refused key clicked nothing: of six calls, only
    // the two returning true left an entry.
    EXPECT_EQ(clics, (QStringList{"ok", "annuler"}));
}

TEST(BoutonRapide, UneMargeSousMoinsUnEstRefusee)
{
    TOzmSpeedButton bouton;
    bouton.SetCaptionHorizMargin(5);
    // A refused value leaves the previous margin in place; it is not raised to -1, which is itself
    // accepted below.
    bouton.SetCaptionHorizMargin(-2);
    EXPECT_EQ(bouton.CaptionHorizMargin(), 5);
    bouton.SetGlyphVertMargin(-1);
    EXPECT_EQ(bouton.GlyphVertMargin(), -1);
}

} // namespace
} // namespace orv

#include <QAction>

namespace orv {
namespace {

// The picture, caption and enabled state come from the action, but its checked state must not turn
// the button into a toggle. The action is declared before the button and so outlives it.
TEST(BoutonRapide, LActionDonneSonImageMaisPasDeGroupe)
{
    QImage image(16, 16, QImage::Format_ARGB32);
    // A new QImage is uninitialised; the transparent fill gives the alpha that must survive at (1,
    // 1), outside the red square from 4 to 11.
    image.fill(Qt::transparent);
    QPainter(&image).fillRect(4, 4, 8, 8, Qt::red);
    QAction action(QIcon(QPixmap::fromImage(image)), "Gras", nullptr);
    action.setCheckable(true);
    action.setChecked(true);
    int declenchee = 0;
    QObject::connect(&action, &QAction::triggered, [&] { ++declenchee; });
    TOzmSpeedButton bouton;
    bouton.SetAction(&action);
    EXPECT_EQ(bouton.Caption(), "Gras");
    EXPECT_EQ(bouton.Glyph().size(), QSize(16, 16));
    EXPECT_EQ(bouton.GroupIndex(), 0);
    EXPECT_FALSE(bouton.Down());
    const QImage etat = bouton.Glyphe().ImageEtat(TOzMButtonState::bsUp, TCouleursSysteme::De(bouton.palette())).toImage();
    EXPECT_EQ(etat.pixelColor(6, 6), QColor(Qt::red));
    EXPECT_EQ(qAlpha(etat.pixel(1, 1)), 0);
    bouton.Click();
    EXPECT_EQ(declenchee, 1);
    // Comes after the click, since a disabled action does not trigger. It also shows that later
    // changes of the action reach the button.
    action.setEnabled(false);
    EXPECT_FALSE(bouton.isEnabled());
}

} // namespace
} // namespace orv
