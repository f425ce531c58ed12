/*
 * Checks the rounded-corner regions, the panels that use them as mask and border, and the passing
 * of radius, corners and enabled state down a widget tree. The first tests look at single points
 * of a region or mask. The later ones build small trees, change the root and read the result on
 * the descendants. Clicks are synthetic events sent straight to the panel, and colours are read
 * from rendered images.
 */
#include "controls/formes/SXArrondi.h"
#include "controls/formes/SXPanelArrondi.h"
#include "controls/formes/SXTransmetteurActivation.h"

#include "controls/testing/EnfantEssai.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

#include <memory>

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace orv {
namespace {

TEST(Arrondi, RegionAuxCoins)
{
    // A 20 x 10 rectangle at radius 8: the radius becomes 10 (the shorter side), so the top row
    // starts further in than with a radius of 5.
    const QRegion r8 = TSXCustomArrondi::CalculerRegion(QRect(0, 0, 20, 10), TousLesCoins, 8);
    const QRegion r5 = TSXCustomArrondi::CalculerRegion(QRect(0, 0, 20, 10), TousLesCoins, 5);
    EXPECT_FALSE(r8.contains(QPoint(5, 0)));
    EXPECT_TRUE(r5.contains(QPoint(5, 0)));
    EXPECT_TRUE(r8.contains(QPoint(10, 5)));

    // Only the top-right corner rounded: the three others keep their corner pixel.
    const QRegion hd = TSXCustomArrondi::CalculerRegion(QRect(0, 0, 40, 30), TCoinsArrondisKind::akHautDroit, 8);
    // QRect(0, 0, 40, 30) covers x from 0 to 39 and y from 0 to 29, so (39, 0) is the last pixel
    // of the top row and (40, 10) lies just outside.
    EXPECT_FALSE(hd.contains(QPoint(39, 0)));
    EXPECT_TRUE(hd.contains(QPoint(0, 0)));
    EXPECT_TRUE(hd.contains(QPoint(0, 29)));
    EXPECT_TRUE(hd.contains(QPoint(39, 29)));
    EXPECT_FALSE(hd.contains(QPoint(40, 10)));
    // A rectangle of zero width gives an empty region even with a radius asked for.
    EXPECT_TRUE(TSXCustomArrondi::CalculerRegion(QRect(0, 0, 0, 5), TousLesCoins, 8).isEmpty());
}

TEST(Arrondi, LePanneauEstMasqueASonContour)
{
    TSXCustomPanelArrondi panneau;
    panneau.resize(60, 40);
    panneau.show(); // a hidden widget gets its resize only when shown
    EXPECT_TRUE(panneau.mask().contains(QPoint(0, 0))); // top-left square by default
    // Top right and bottom left are already cut on a default panel.
    EXPECT_FALSE(panneau.mask().contains(QPoint(59, 0)));
    EXPECT_FALSE(panneau.mask().contains(QPoint(0, 39)));
    panneau.Arrondi().SetCoinsArrondis(TousLesCoins);
    // One more pixel of height makes Qt send a resize event, so the mask read next is the one in
    // force after both the new corners and a resize.
    panneau.resize(60, 41);
    EXPECT_FALSE(panneau.mask().contains(QPoint(0, 0)));
}

TEST(Arrondi, PanneauAvecLegendeCommeBouton)
{
    TSXPanelArrondi bouton;
    bouton.resize(57, 20);
    bouton.SetCaption(QStringLiteral("1024 * 768"));
    QPalette palette = bouton.palette();
    palette.setColor(QPalette::Window, Qt::red);
    palette.setColor(QPalette::WindowText, Qt::white);
    bouton.setPalette(palette);
    int clics = 0;
    bouton.OnClick = [&clics] { ++clics; };
    const auto souris = [&bouton](QEvent::Type AType, QPoint APosition, Qt::MouseButton ABouton) {
        // The last button argument is the set still held: on release, the button that caused the
        // event is no longer in it.
        QMouseEvent evenement(AType, APosition, bouton.mapToGlobal(APosition), ABouton,
                              AType == QEvent::MouseButtonRelease ? Qt::NoButton : ABouton, Qt::NoModifier);
        QCoreApplication::sendEvent(&bouton, &evenement);
    };
    const struct
    {
        const char* Cas;
        // In the panel's coordinates. The press is at (20, 10) in each case; a release at x = 80
        // falls beyond the 57-pixel width and must not count as a click.
        QPoint Relache;
        Qt::MouseButton Bouton;
        bool Actif;
        int Clics;
    } cas[] = {
        {"pressé et relâché dedans", QPoint(20, 10), Qt::LeftButton, true, 1},
        {"relâché dehors", QPoint(80, 10), Qt::LeftButton, true, 0},
        {"bouton droit", QPoint(20, 10), Qt::RightButton, true, 0},
        {"désactivé", QPoint(20, 10), Qt::LeftButton, false, 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        // The same panel serves all the cases, so the count starts again from zero each time.
        clics = 0;
        // The events go directly to the panel even when it is disabled, so it is the panel that
        // has to ignore them.
        bouton.setEnabled(c.Actif);
        souris(QEvent::MouseButtonPress, QPoint(20, 10), c.Bouton);
        souris(QEvent::MouseButtonRelease, c.Relache, c.Bouton);
        EXPECT_EQ(clics, c.Clics);
    }

    // The caption in the middle, over the background colour.
    bouton.setEnabled(true);
    QImage image(bouton.size(), QImage::Format_RGB32);
    // The black ground makes sure that the red read at (3, 10) was painted by the panel.
    image.fill(Qt::black);
    bouton.render(&image);
    EXPECT_EQ(QColor(image.pixel(3, 10)), QColor(Qt::red));
    bool blanc = false;
    // One pure white pixel in the middle band is enough. Smoothing may blend the edges of the
    // letters with the red, so no exact position is expected.
    for (int x = 10; x < 47; ++x)
        for (int y = 4; y < 16; ++y)
            blanc = blanc || QColor(image.pixel(x, y)) == QColor(Qt::white);
    EXPECT_TRUE(blanc);
}

TEST(Arrondi, LeRayonVaAuxDescendantsQuiLeSuivent)
{
    TSXCustomPanelArrondi racine;
    // A plain QWidget stands between the root and its follower: the radius has to pass through
    // widgets that have none.
    auto* intermediaire = test::CreerEnfant<QWidget>(&racine);
    auto* suiveur = test::CreerEnfant<TSXCustomPanelArrondi>(intermediaire);
    auto* petitSuiveur = test::CreerEnfant<TSXCustomPanelArrondi>(suiveur);
    auto* explicite = test::CreerEnfant<TSXCustomPanelArrondi>(&racine);
    // A radius set by hand ends the following: ParentRayonCourbure() turns false, and the 12 given
    // to the root below leaves this 3 alone.
    explicite->Arrondi().SetRayonCourbure(3);
    EXPECT_FALSE(explicite->Arrondi().ParentRayonCourbure());

    racine.Arrondi().SetRayonCourbure(12);
    EXPECT_EQ(suiveur->Arrondi().RayonCourbure(), 12);
    EXPECT_EQ(petitSuiveur->Arrondi().RayonCourbure(), 12);
    EXPECT_TRUE(suiveur->Arrondi().ParentRayonCourbure());
    EXPECT_EQ(explicite->Arrondi().RayonCourbure(), 3);

    // The corners travel down too, here to a panel three levels below the root.
    racine.Arrondi().SetCoinsArrondis(TousLesCoins);
    EXPECT_EQ(petitSuiveur->Arrondi().CoinsArrondis(), TousLesCoins);
    // Following again takes the ancestor's radius back.
    explicite->Arrondi().SetParentRayonCourbure(true);
    EXPECT_EQ(explicite->Arrondi().RayonCourbure(), 12);
    // A panel given a parent later follows it at once.
    auto tardif = FairePossede<TSXCustomPanelArrondi>();
    tardif->setParent(&racine);
    EXPECT_EQ(tardif.release()->Arrondi().RayonCourbure(), 12); // the parent owns it now
}

TEST(Arrondi, CouleurDeLaBordureSelonLEtat)
{
    TSXCustomPanelArrondi panneau;
    panneau.resize(40, 30);
    panneau.Arrondi().SetBordure(true);
    panneau.Arrondi().SetLargeurBordure(2);
    // These numbers hold red in the low byte and blue in the high one, the reverse of the usual
    // RRGGBB order.
    panneau.Arrondi().CouleurBordure().SetCouleurActive(0x0000FF);   // red
    panneau.Arrondi().CouleurBordure().SetCouleurInactive(0xFF0000); // blue
    const QPoint milieuGauche(0, 15);
    const QPoint centre(20, 15);
    // The enabled state picks the border colour: blue when disabled, red when enabled. The same
    // panel is switched between the two, so a colour kept from the first round would show.
    for (bool actif : {false, true}) {
        panneau.setEnabled(actif);
        const QImage image = panneau.grab().toImage();
        EXPECT_EQ(image.pixelColor(milieuGauche), actif ? QColor(Qt::red) : QColor(Qt::blue)) << actif;
        // With a border 2 wide, x = 0 and x = 1 both belong to it, while (20, 15) lies well inside
        // the panel.
        EXPECT_EQ(image.pixelColor(QPoint(1, 15)), image.pixelColor(milieuGauche)) << actif;
        EXPECT_NE(image.pixelColor(centre), image.pixelColor(milieuGauche)) << actif;
    }
}

// A relay that does nothing: its empty MAJActivationDesDescandants() passes no state on, so a
// state set explicitly on its child could only come from the walk being tested.
class TPanneauRelais : public QWidget, public ITransmetteurActivable
{
public:
    using QWidget::QWidget;
    TEvenementNotification GetSurActivationB() const override { return {}; }
    void SetSurActivationB(TEvenementNotification) override {}
    void MAJActivationDesDescandants(bool) override {}
};

TEST(Arrondi, LeRelaisDActivationNeDescendPasDansLesRelais)
{
    QWidget racine;
    auto* groupe = test::CreerEnfant<QWidget>(&racine);
    auto* bouton = test::CreerEnfant<QPushButton>(groupe);
    auto* exclu = test::CreerEnfant<QPushButton>(&racine);
    auto* relais = test::CreerEnfant<TPanneauRelais>(&racine);
    auto* dansRelais = test::CreerEnfant<QPushButton>(relais);
    // The list names the widgets the walk must leave as they are.
    TSXTransmetteurActivation::TransmettreActivation(&racine, false, {exclu});
    // isEnabledTo() also looks at the widgets between the two, so bouton reads false as soon as
    // either it or groupe is disabled.
    EXPECT_FALSE(bouton->isEnabledTo(&racine));
    EXPECT_FALSE(groupe->isEnabledTo(&racine));
    // A widget under a disabled parent reads as disabled, so this also shows that the root itself
    // stayed enabled.
    EXPECT_TRUE(exclu->isEnabled());
    // A child of a disabled widget is disabled with it. WA_ForceDisabled marks only a widget
    // disabled explicitly, which is why the child is checked by that attribute and not by
    // isEnabled().
    EXPECT_FALSE(relais->isEnabled());
    // Not descended into: its own enabling passes the state on.
    EXPECT_FALSE(dansRelais->testAttribute(Qt::WA_ForceDisabled));

    TSXTransmetteurActivation transmetteur(&racine);
    QWidget* emetteur = nullptr;
    transmetteur.SetSurActivationB([&](QWidget* AEmetteur) { emetteur = AEmetteur; });
    // bouton can read as enabled only if groupe is enabled again as well. The notification names
    // the root given to the constructor as its sender.
    transmetteur.MAJActivationDesDescandants(true);
    EXPECT_TRUE(bouton->isEnabled());
    EXPECT_EQ(emetteur, &racine);
}

} // namespace
} // namespace orv
