/*
 * Checks the frameless rounded form: where its title and client zone lie, how its size is settled
 * before it shows, how the mouse moves and resizes it, and how the skinned variant colours its
 * title. The geometry tests start from the default form, 424 x 211, with a border of 4, a title of
 * 22 and a gap of 4. The client zone is therefore 8 narrower and 34 lower than the form. Tests
 * that need a real window wait until it is exposed or active before they act on it.
 */
#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/formes/SXFormArrondie.h"
#include "controls/formes/SXPanelTitre.h"
#include "controls/formes/SXSkinFormArrondie.h"
#include "controls/formes/SXSkinPanelTitre.h"
#include "controls/skin/JeuxCouleurs.h"
#include "controls/skin/SXbsSkinData.h"
#include "controls/socle/Couleurs.h"

#include "controls/testing/EnfantEssai.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

namespace orv {
namespace {

// Sends a mouse event to a widget at a local point, with the buttons held.
void EnvoyerSouris(QWidget* AControle, QEvent::Type AType, const QPoint& APoint, Qt::MouseButtons ABoutons)
{
    // A move is caused by no button, so Qt expects NoButton here; the buttons held during the drag
    // travel in ABoutons.
    const Qt::MouseButton bouton = AType == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(AType, APoint, AControle->mapToGlobal(APoint), bouton, ABoutons, Qt::NoModifier);
    QApplication::sendEvent(AControle, &e);
}

TEST(FormArrondie, LeTitreAuDessusDeLaZoneClient)
{
    TSXCustomFormArrondie forme;
    EXPECT_EQ(forme.size(), QSize(424, 211));
    EXPECT_EQ(forme.Titre()->height(), 22);
    EXPECT_EQ(forme.Titre()->geometry(), QRect(4, 4, 416, 22));
    // The zone starts at 4 + 22 + 4 = 30 and leaves the border of 4 below it, which makes it 177
    // high.
    EXPECT_EQ(forme.Client()->geometry(), QRect(4, 30, 416, 211 - 30 - 4));
    EXPECT_TRUE(forme.windowFlags().testFlag(Qt::FramelessWindowHint));
    // The title relative to the client zone lies at (0, -26).
    EXPECT_EQ(forme.Titre()->pos() - forme.Client()->pos(), QPoint(0, -26));
    // Without title the client zone starts 26 higher and keeps its height.
    const int hauteurClient = forme.Client()->height();
    // Removing the title takes away its 22 pixels and the gap of 4. The zone moves by those 26 but
    // is not stretched, so its content keeps its layout both ways.
    forme.SetAvecTitre(false);
    EXPECT_EQ(forme.Client()->geometry(), QRect(4, 4, 416, hauteurClient));
    forme.SetAvecTitre(true);
    EXPECT_EQ(forme.Client()->geometry(), QRect(4, 30, 416, hauteurClient));
}

// A form that places its controls by hand from the client zone's size, as the dialogs do.
class TFormeDisposee : public TSXCustomFormArrondie
{
public:
    TFormeDisposee()
    {
        // A virtual call made while the base class is being constructed does not reach the
        // override below, so it cannot meet a null Bouton there.
        Bouton = test::CreerEnfant<QPushButton>(Client());
        Bouton->resize(75, 25);
    }
    QPushButton* Bouton = nullptr;
    // The size of the zone at the latest layout call. Comparing it with the final size shows
    // whether the content was laid out after the zone got that size.
    QSize ZoneVue;
    int Dispositions = 0;

protected:
    // The button in the bottom right corner of the zone.
    void DisposerClient() override
    {
        ++Dispositions;
        ZoneVue = Client()->size();
        // The button is 75 x 25, so 80 and 30 leave 5 pixels to the right of it and below it.
        Bouton->move(Client()->width() - 80, Client()->height() - 30);
    }
};

// The client size a dialog gives is the zone's at once, hidden as it is: the content laid out
// right after reads the right size (a plain resize places the zone only at the first show).
TEST(FormArrondie, TailleClientDonneeAvantLAffichage)
{
    TFormeDisposee forme;
    // DisposerClient() has to run within this call: the checks on ZoneVue and on the button come
    // before show().
    forme.SetTailleClient(467, 453);
    EXPECT_EQ(forme.TailleClient(), QSize(467, 453));
    EXPECT_EQ(forme.size(), QSize(467 + 8, 453 + 30 + 4));
    EXPECT_EQ(forme.ZoneVue, QSize(467, 453));
    // 467 - 80 = 387 and 453 - 30 = 423.
    EXPECT_EQ(forme.Bouton->geometry(), QRect(387, 423, 75, 25));
    forme.show();
    // Showing the form must not replace the size given by hand.
    EXPECT_EQ(forme.TailleClient(), QSize(467, 453));
    // In the form's coordinates the button starts at (4 + 387, 30 + 423) = (391, 453) and ends at
    // (466, 478), inside the 475 x 487 form.
    EXPECT_TRUE(forme.rect().contains(QRect(forme.Bouton->mapTo(&forme, QPoint()), forme.Bouton->size())));
    forme.hide();
}

// Before it shows, a form grows to what its zone asks (the layout's size hint, the zone's
// minimum size), a fixed zone gives its exact size, and a form resized by hand never shrinks.
TEST(FormArrondie, TailleDuContenuALAffichage)
{
    struct Cas
    {
        const char* Nom;
        QSize Minimum;     // of the zone; empty: none
        QSize Fixe;        // of the zone; empty: none
        QSize BoutonFixe;  // a layout holding a button of that fixed size; empty: no layout
        QSize Redimension; // the form resized by hand first; empty: not
        QSize Attendue;    // the client zone once shown
    };
    // A zone asking for nothing would stay at the default 416 x 177. The fixed zone makes the form
    // shrink below that. The tall layout raises the height only, as 300 + 22 is less than 416. The
    // form resized to 700 x 600 keeps its 692 x 566 zone, although the layout asks for just 322 x
    // 122.
    const Cas cas[] = {
        {"taille minimale de la zone", {467, 453}, {}, {}, {}, {467, 453}},
        {"zone fixe plus petite", {}, {168, 103}, {}, {}, {168, 103}},
        {"disposition plus haute", {}, {}, {300, 400}, {}, {416, 400 + 22}},
        {"redimensionnée plus grande", {}, {}, {300, 100}, {700, 600}, {692, 600 - 34}},
    };
    // A new form for each case, since minimum and fixed sizes would carry over to the next one.
    for (const Cas& k : cas) {
        TSXCustomFormArrondie forme;
        if (!k.Minimum.isEmpty())
            forme.Client()->setMinimumSize(k.Minimum);
        if (!k.Fixe.isEmpty())
            forme.Client()->setFixedSize(k.Fixe);
        if (!k.BoutonFixe.isEmpty()) {
            auto* disposition = test::CreerEnfant<QVBoxLayout>(forme.Client());
            // Explicit margins keep the expected size independent of the widget style: 11 on both
            // sides add 22 to the button, hence 400 + 22.
            disposition->setContentsMargins(11, 11, 11, 11);
            auto* bouton = test::CreerEnfant<QPushButton>(forme.Client());
            bouton->setFixedSize(k.BoutonFixe);
            disposition->addWidget(bouton);
        }
        // Resized while still hidden, so that show() finds a size already chosen by hand.
        if (!k.Redimension.isEmpty())
            forme.resize(k.Redimension);
        forme.show();
        EXPECT_EQ(forme.TailleClient(), k.Attendue) << k.Nom;
        // Whatever settled the size, the form is the zone plus the two borders across (8), and the
        // title, gap and borders down (34).
        EXPECT_EQ(forme.size(), k.Attendue + QSize(8, 34)) << k.Nom;
        forme.hide();
    }
}

// The content is laid out once the form has its final size, before it shows, and again after
// every resize.
TEST(FormArrondie, DispositionDuContenuAvantLAffichage)
{
    TFormeDisposee forme;
    // Setting a minimum on the zone does not give the form a size by itself; the growth and the
    // layout are checked once show() has run.
    forme.Client()->setMinimumSize(500, 300);
    forme.show();
    // The button lands at (500 - 80, 300 - 30) = (420, 270).
    EXPECT_EQ(forme.ZoneVue, QSize(500, 300));
    EXPECT_EQ(forme.Bouton->pos(), QPoint(420, 270));
    // The zone receives the whole gain, 100 across and 50 down, and the button follows the corner
    // by the same amount.
    forme.resize(forme.width() + 100, forme.height() + 50);
    EXPECT_EQ(forme.ZoneVue, QSize(600, 350));
    EXPECT_EQ(forme.Bouton->pos(), QPoint(520, 320));
    forme.hide();
}

TEST(FormArrondie, LargeurDeBordure)
{
    TSXCustomFormArrondie forme;
    // A width too small for the rounded corners is raised to a minimum: 2 + 2.4 = 4.4, kept as the
    // whole number 4.
    forme.SetBorderWidth(1);
    EXPECT_EQ(forme.BorderWidth(), 4); // border 2 + radius 8 x 0.3
    forme.SetBorderWidth(7);
    // A width above that minimum is taken as it is and moves the client zone with it.
    EXPECT_EQ(forme.BorderWidth(), 7);
    EXPECT_EQ(forme.Client()->x(), 7);
}

TEST(FormArrondie, ZonesAuPoint)
{
    TSXCustomFormArrondie forme;
    const QPoint texte = forme.Titre()->geometry().topLeft() + QPoint(20, 10);
    // The button's geometry is relative to the title, so the title's own position is added to get
    // a point of the form.
    const QPoint fermer = forme.Titre()->pos() + forme.Titre()->ControleBouton(EnumBoutonTitre::Fermer)->geometry().center();
    struct TCas
    {
        QPoint Point;
        // The zone expected while the form cannot be resized; Retaillable is the one expected
        // while it can.
        EnumZoneForme Fixe;
        EnumZoneForme Retaillable;
    };
    // The resizing band is 8 pixels deep at the bottom and on the right: 211 - 8 = 203 is in it
    // and 202 is not, and 424 - 8 = 416 is its first column. At the top it wins over the title, as
    // (200, 5) shows. Where two bands meet, the corner is given. Without resizing, points on the
    // border count as client zone.
    const TCas cas[] = {
        {texte, EnumZoneForme::Titre, EnumZoneForme::Titre},
        {fermer, EnumZoneForme::BoutonTitre, EnumZoneForme::BoutonTitre},
        {QPoint(200, 100), EnumZoneForme::Client, EnumZoneForme::Client},
        {QPoint(200, 203), EnumZoneForme::Client, EnumZoneForme::Bas},
        {QPoint(200, 202), EnumZoneForme::Client, EnumZoneForme::Client},
        {QPoint(416, 100), EnumZoneForme::Client, EnumZoneForme::Droite},
        {QPoint(2, 100), EnumZoneForme::Client, EnumZoneForme::Gauche},
        {QPoint(200, 5), EnumZoneForme::Titre, EnumZoneForme::Haut},
        {QPoint(423, 210), EnumZoneForme::Client, EnumZoneForme::BasDroite},
    };
    for (const TCas& c : cas) {
        forme.SetResizeable(false);
        EXPECT_EQ(forme.ZoneAuPoint(c.Point), c.Fixe) << c.Point.x() << "," << c.Point.y();
        // Only the flag changes between the two checks, so the form has to decide the zone anew at
        // each call.
        forme.SetResizeable(true);
        EXPECT_EQ(forme.ZoneAuPoint(c.Point), c.Retaillable) << c.Point.x() << "," << c.Point.y();
    }
}

TEST(FormArrondie, GlisserParLeTitreEtCliquerSesBoutons)
{
    TSXCustomFormArrondie forme;
    forme.move(50, 60);
    forme.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&forme));
    // Read after the window is exposed, as the window system may place it elsewhere than asked.
    const QPoint depart = forme.pos();
    const QPoint texte(20, 10);
    EnvoyerSouris(forme.Titre(), QEvent::MouseButtonPress, texte, Qt::LeftButton);
    EnvoyerSouris(forme.Titre(), QEvent::MouseMove, texte + QPoint(30, 15), Qt::LeftButton);
    // The title has moved with the form by now, so this local point maps to a screen point another
    // (30, 15) further on. The release must not move the form again.
    EnvoyerSouris(forme.Titre(), QEvent::MouseButtonRelease, texte + QPoint(30, 15), Qt::NoButton);
    EXPECT_EQ(forme.pos(), depart + QPoint(30, 15));

    bool ferme = false;
    forme.OnBoutonFermerTitreClick = [&] { ferme = true; };
    // The click has to do both things: call the handler, which here only records it, and close the
    // form.
    QTest::mouseClick(forme.Titre()->ControleBouton(EnumBoutonTitre::Fermer), Qt::LeftButton);
    EXPECT_TRUE(ferme);
    EXPECT_FALSE(forme.isVisible());
}

TEST(FormArrondie, DoubleClicSurLeTitre)
{
    for (bool maximiser : {false, true}) {
        TSXCustomFormArrondie forme;
        // The button is present in both rounds, so the flag set next is the only difference
        // between them.
        forme.Titre()->SetBouton(EnumBoutonTitre::Maximiser, true);
        forme.SetDblClickTitreMaximiser(maximiser);
        forme.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&forme));
        QTest::mouseDClick(forme.Titre(), Qt::LeftButton, {}, QPoint(20, 10));
        EXPECT_EQ(forme.isMaximized(), maximiser);
        // While the form is maximized, the restore button takes the place of the maximize button,
        // and asking for the latter gives the former.
        EXPECT_EQ(forme.Titre()->ControleBouton(EnumBoutonTitre::Maximiser) == forme.Titre()->ControleBoutonRestaurer(),
                  maximiser);
    }
}

TEST(FormArrondie, RetaillerParLesBords)
{
    TSXCustomFormArrondie forme;
    forme.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&forme));
    // The last column of the 424-wide form, well within the right-hand band.
    const QPoint bord(423, 100);
    EnvoyerSouris(&forme, QEvent::MouseButtonPress, bord, Qt::LeftButton);
    EnvoyerSouris(&forme, QEvent::MouseMove, bord + QPoint(40, 0), Qt::LeftButton);
    EnvoyerSouris(&forme, QEvent::MouseButtonRelease, bord + QPoint(40, 0), Qt::NoButton);
    // The drag changed nothing, so the same starting point is still on the edge for the second
    // attempt.
    EXPECT_EQ(forme.width(), 424); // not resizeable
    forme.SetResizeable(true);
    EnvoyerSouris(&forme, QEvent::MouseButtonPress, bord, Qt::LeftButton);
    EnvoyerSouris(&forme, QEvent::MouseMove, bord + QPoint(40, 0), Qt::LeftButton);
    EnvoyerSouris(&forme, QEvent::MouseButtonRelease, bord + QPoint(40, 0), Qt::NoButton);
    // 424 + 40 = 464, and the title follows at 464 - 8 = 456.
    EXPECT_EQ(forme.width(), 464);
    EXPECT_EQ(forme.Titre()->width(), 456);
}

TEST(FormArrondie, AdapteeALaZoneDeTravail)
{
    struct TCas
    {
        QSize Forme;
        QRect Zone;
        QSize Attendue;
    };
    // One factor serves both directions, so the proportions hold. 1280 into 1024 gives 0.8, and
    // the height goes from 500 to 400. 1000 into 500 gives 0.5, and the width goes from 600 to
    // 300. A form that already fits is not enlarged.
    const TCas cas[] = {
        {{1280, 500}, {0, 0, 1024, 768}, {1024, 400}},
        {{600, 400}, {0, 0, 1024, 768}, {600, 400}},
        {{600, 1000}, {0, 0, 1024, 500}, {300, 500}},
    };
    for (const TCas& c : cas) {
        TSXCustomFormArrondie forme;
        forme.resize(c.Forme);
        auto* enfant = test::CreerEnfant<QPushButton>(forme.Client());
        enfant->setGeometry(100, 50, 200, 20);
        forme.AdapterAEcran(c.Zone);
        EXPECT_EQ(forme.size(), c.Attendue) << c.Forme.width();
        // The content shrinks by the same factor as the form: the 200-wide button becomes 160,
        // stays at 200, then becomes 100.
        EXPECT_EQ(enfant->width(), 200 * c.Attendue.width() / c.Forme.width()) << c.Forme.width();
    }
}

TEST(FormArrondie, EchapFerme)
{
    TSXCustomFormArrondie forme;
    forme.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&forme));
    // An ordinary key must leave the form open; only then does the check on Escape mean something.
    QTest::keyClick(&forme, Qt::Key_A);
    EXPECT_TRUE(forme.isVisible());
    QTest::keyClick(&forme, Qt::Key_Escape);
    EXPECT_FALSE(forme.isVisible());
}

TEST(FormArrondie, ContourMasqueEtParent)
{
    TSXCustomFormArrondie forme;
    forme.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&forme));
    // The default corners: top right cut, top left square.
    EXPECT_FALSE(forme.mask().contains(QPoint(423, 0)));
    EXPECT_TRUE(forme.mask().contains(QPoint(0, 0)));
    auto* enfant = test::CreerEnfant<QPushButton>(forme.Client());
    // The button's direct parent is the client zone, so the search has to climb further to reach
    // the form.
    EXPECT_EQ(TSXCustomFormArrondie::GetFormParent(enfant), &forme);
    // The search starts above the control given: a form is not its own parent, and without a
    // parent it gives null.
    EXPECT_EQ(TSXCustomFormArrondie::GetFormParent(&forme), nullptr);
}

TEST(FormArrondie, FormeSkinneeEtTitreActif)
{
    TSXbsSkinData skin;
    TJeuxCouleurs azur;
    ASSERT_TRUE(ChercherJeuxCouleurs(QStringLiteral("Azur"), azur));
    skin.SetSkinJeuxCouleurs(azur);
    int postInit = 0;
    TSXSkinFormArrondie forme(nullptr, QStringLiteral("Dialogue"), &skin);
    // Set after the constructor has already taken the skin, so the handler counts only the later
    // change to another skin, and the count ends at 1.
    forme.OnPostInitSkinData = [&](QWidget*) { ++postInit; };
    EXPECT_EQ(forme.Caption(), QStringLiteral("Dialogue"));
    EXPECT_EQ(forme.palette().color(QPalette::Window), QColorDeCouleur(azur.CouleurLight));
    EXPECT_EQ(forme.Arrondi().CouleurBordure().CouleurActive(), azur.CouleurFoncee);
    // The caption took the skin data from the form.
    EXPECT_EQ(forme.TitreDlg()->GetSXSkinData(), &skin);
    EXPECT_EQ(forme.TitreDlg()->palette().color(QPalette::Window), QColorDeCouleur(azur.CouleurFoncee));
    // An inactive title keeps the skin but takes its middle shade instead of the dark one.
    forme.ActiverTitre(false);
    EXPECT_FALSE(forme.TitreDlg()->Active());
    EXPECT_EQ(forme.TitreDlg()->palette().color(QPalette::Window), QColorDeCouleur(azur.CouleurMoyen1));
    forme.ActiverTitre(true);
    EXPECT_TRUE(forme.TitreDlg()->Active());
    forme.SetAide(true);
    // Turning the help on puts its button in the title.
    EXPECT_NE(forme.Titre()->ControleBouton(EnumBoutonTitre::Aide), nullptr);
    TSXbsSkinData autre;
    forme.SetSXSkinData(&autre);
    EXPECT_EQ(postInit, 1);
}

TEST(FormArrondie, SeulLeTitreDeLaFenetreActiveEstActif)
{
    // Both forms share one skin, so a difference between their titles can only come from which
    // window is active.
    TSXbsSkinData skin;
    TSXSkinFormArrondie premiere(nullptr, QStringLiteral("Premiere"), &skin);
    TSXSkinFormArrondie seconde(nullptr, QStringLiteral("Seconde"), &skin);
    premiere.show();
    seconde.show();
    premiere.activateWindow();
    // activateWindow() is only a request to the window system; the titles are read once the window
    // is really active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&premiere));
    EXPECT_TRUE(premiere.TitreDlg()->Active());
    EXPECT_FALSE(seconde.TitreDlg()->Active());
    // Activating the second form must also switch the first title off, without a call to
    // ActiverTitre() from here.
    seconde.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&seconde));
    EXPECT_FALSE(premiere.TitreDlg()->Active());
    EXPECT_TRUE(seconde.TitreDlg()->Active());
}

} // namespace
} // namespace orv
