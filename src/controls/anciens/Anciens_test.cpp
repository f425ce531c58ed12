/*
 * Checks the bevelled panel, the owner-drawn panel and the gauge by their geometry, their values
 * and the pixels they draw. Painting tests grab the widget into an image without showing it and
 * read single pixels, so they need colours that can't be confused. Gauge tests drive the setters
 * in sequence on one object, with expectations that build on the state left by earlier calls, so
 * reordering the calls changes what is being tested.
 */
#include "controls/anciens/GraphicPanel.h"
#include "controls/anciens/Jauge.h"
#include "controls/anciens/OzMPanel.h"

#include "controls/testing/EnfantEssai.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPainter>

namespace orv {
namespace {

// Reference colours chosen far from one another so that a pixel tells which one was drawn.
const QColor Lumiere(255, 255, 0);
const QColor Ombre(0, 0, 128);
const QColor Fond(200, 100, 50);

TEST(PanneauBiseaute, LargeurDeBordEtEnfantsAlignesDedans)
{
    // Two bevels of 2 and a border of 3 make 7, and the single line adds 1, hence 8. The client
    // rectangle already starts inside that line, so the child is inset by 7 in both styles.
    for (const auto style : {TStyleBordure::bsNone, TStyleBordure::bsSingle}) {
        TOzMPanel panel;
        panel.resize(100, 60);
        panel.SetBevelInner(TBevelCut::bvRaised);
        panel.SetBevelOuter(TBevelCut::bvRaised);
        panel.SetBevelWidth(2);
        panel.SetBorderWidth(3);
        panel.SetBorderStyle(style);
        auto* enfant = test::CreerEnfant<QWidget>(&panel);
        DefinirAlignement(*enfant, TAlign::alClient);
        const bool simple = style == TStyleBordure::bsSingle;
        EXPECT_EQ(panel.LargeurBord(), simple ? 8 : 7);
        EXPECT_EQ(enfant->geometry(), panel.ClientRect().adjusted(7, 7, -7, -7));
        EXPECT_EQ(panel.ClientRect().left(), simple ? 1 : 0);
    }
}

TEST(PanneauBiseaute, LesEnfantsSuiventLePanneau)
{
    TOzMPanel panel;
    auto* a = test::CreerEnfant<QLabel>(&panel);
    auto* b = test::CreerEnfant<QLabel>(&panel);
    // Qt by itself keeps a child disabled once it was disabled explicitly, so b coming back
    // enabled shows that the panel passes its own state on to its children.
    b->setEnabled(false);
    panel.setEnabled(false);
    EXPECT_FALSE(a->isEnabled());
    panel.setEnabled(true);
    EXPECT_TRUE(a->isEnabled());
    EXPECT_TRUE(b->isEnabled());
}

TEST(PanneauBiseaute, PeintureDesBiseauxEtCouleurDesactivee)
{
    TOzMPanel panel;
    panel.resize(40, 30);
    panel.SetColor(Fond);
    panel.SetBevelOuterLightColor(Lumiere);
    panel.SetBevelOuterShadowColor(Ombre);
    panel.SetDisabledColor(QColor(0, 200, 0));
    QImage image = panel.grab().toImage();
    EXPECT_EQ(image.pixelColor(0, 0), Lumiere);   // raised: light at top-left
    EXPECT_EQ(image.pixelColor(39, 29), Ombre);   // shadow at bottom-right
    EXPECT_EQ(image.pixelColor(20, 15), Fond);

    panel.setEnabled(false);
    EXPECT_EQ(panel.grab().toImage().pixelColor(20, 15), QColor(0, 200, 0));
    // An invalid colour means none for the disabled state, and the panel falls back to its
    // ordinary colour.
    panel.SetDisabledColor(QColor());
    EXPECT_EQ(panel.grab().toImage().pixelColor(20, 15), Fond);

    panel.setEnabled(true);
    panel.SetBevelOuter(TBevelCut::bvLowered);
    image = panel.grab().toImage();
    EXPECT_EQ(image.pixelColor(0, 0), Ombre);
    EXPECT_EQ(image.pixelColor(39, 29), Lumiere);
}

TEST(PanneauBiseaute, UneLongueLegendeEstRaccourcieALaLargeur)
{
    TOzMPanel panel;
    panel.resize(120, 30);
    panel.SetColor(Qt::white);
    panel.SetAlignment(TAlignementTexte::taLeftJustify);
    panel.SetCaption(QString(300, QLatin1Char('M')) + QStringLiteral("FIN"));
    const QImage image = panel.grab().toImage();
    // Ink reaches the last pixels before the bevel: the text was drawn, shortened, not cut
    // at an arbitrary length.
    bool encre = false;
    for (int x = 100; x < 118 && !encre; ++x)
        for (int y = 2; y < 28 && !encre; ++y)
            encre = image.pixelColor(x, y) != QColor(Qt::white);
    EXPECT_TRUE(encre);
}

TEST(PanneauBiseaute, AucunRedimensionnementPendantLeChargement)
{
    TOzMPanel panel;
    panel.show();
    QStringList journal;
    panel.OnPreResize = [&](TOzMCustomPanel&) { journal << "avant"; };
    panel.OnPostResize = [&](TOzMCustomPanel&) { journal << "apres"; };
    panel.DebutChargement();
    panel.resize(300, 200);
    EXPECT_TRUE(journal.isEmpty());
    panel.FinChargement();
    // The journal holds a single pair after both resizes, so neither the one made while loading
    // nor the end of loading reports anything.
    panel.resize(310, 200);
    EXPECT_EQ(journal, (QStringList{"avant", "apres"}));
}

TEST(PanneauBiseaute, ParamWidthDescendDansLArbre)
{
    TOzMPanel panel;
    auto* milieu = test::CreerEnfant<TOzMPanel>(&panel);
    auto* bas = test::CreerEnfant<TOzMPanel>(milieu);
    panel.SetParamWidth(12);
    EXPECT_EQ(bas->ParamWidth(), 12);
}

TEST(PanneauGraphique, LeProprietaireDessineApresLePanneau)
{
    TGraphicPanel panel;
    panel.resize(30, 20);
    panel.SetColor(Fond);
    panel.OnPaint = [](TGraphicPanel&, QPainter& p) { p.fillRect(10, 5, 4, 4, Qt::green); };
    const QImage image = panel.grab().toImage();
    EXPECT_EQ(image.pixelColor(11, 6), QColor(Qt::green));
    EXPECT_EQ(image.pixelColor(20, 15), Fond);
}

TEST(Jauge, LesSettersGardentLOrdreDesValeurs)
{
    TJauge jauge;
    jauge.resize(400, 30);
    jauge.SetProgress(7);
    // 11 lies past the end value, so it is refused outright and 7 stays, rather than being brought
    // down to the limit.
    jauge.SetProgress(11);
    EXPECT_EQ(jauge.Progress(), 7u);
    jauge.SetArrive(3);
    EXPECT_EQ(jauge.Arrive(), 3u);
    EXPECT_EQ(jauge.Progress(), 3u);
    jauge.SetArrive(10);
    jauge.SetProgress(2);
    // Moving a bound drags the progress with it: the start at 5 lifts 2 to 5, as the end at 3
    // lowered 7 to 3. A start equal to the end, 10, is refused.
    jauge.SetDepart(5);
    EXPECT_EQ(jauge.Depart(), 5u);
    EXPECT_EQ(jauge.Progress(), 5u);
    jauge.SetDepart(10);
    EXPECT_EQ(jauge.Depart(), 5u);
    EXPECT_EQ(jauge.LabelDepart().text(), "5");
    jauge.SetDepartVisible(false);
    EXPECT_EQ(jauge.LabelDepart().text(), "");
    EXPECT_EQ(jauge.LabelDepart().width(), 0);
}

TEST(Jauge, LargeurDuRemplissage)
{
    TJauge jauge;
    jauge.resize(400, 30);
    jauge.show();
    EXPECT_EQ(jauge.PanelGauche().width(), 0);
    // A bar whose inner room is 10 pixels: one unit of ten is one pixel, drawn 2 wide.
    const int autour = 400 - jauge.PanelFond().width();
    jauge.resize(autour + 18, 30);
    ASSERT_EQ(jauge.PanelFond().width(), 18);
    // A filled bar is one pixel wider than its share of the room: 1 gives 1 + 1 = 2 and 10 gives
    // 10 + 1 = 11, while zero progress has no width.
    jauge.SetProgress(1);
    EXPECT_EQ(jauge.PanelGauche().width(), 2);
    jauge.SetProgress(10);
    EXPECT_EQ(jauge.PanelGauche().width(), 11);
}

TEST(Jauge, LeResteNApparaitQuAvecLaProgression)
{
    TJauge jauge;
    jauge.resize(400, 40);
    jauge.show();
    // A remainder asked for while the progress is hidden is refused; hiding the progress later
    // takes the remainder away too.
    jauge.SetResteVisible(true);
    EXPECT_FALSE(jauge.ResteVisible());
    jauge.SetProgressVisible(true);
    jauge.SetProgress(4);
    jauge.SetResteVisible(true);
    EXPECT_TRUE(jauge.ResteVisible());
    EXPECT_EQ(jauge.LabelReste().text(), "6");
    EXPECT_EQ(jauge.BevelLimite().x(),
              jauge.PanelGauche().x() + jauge.PanelFond().x() + jauge.PanelGauche().width() - 2);
    jauge.SetProgressVisible(false);
    EXPECT_FALSE(jauge.ResteVisible());
}

} // namespace
} // namespace orv
