/*
 * Checks the skinned buttons, gauges, edit panel, scroll bar and slider as real Qt widgets,
 * through their own calls and through simulated mouse and keyboard input. The shared fixture loads
 * one skin file and applies the reference colour set; tests of skin values link it to a window or
 * a control, the others leave the controls without skin data. Tests that send input first show
 * their window and wait for its exposure. Tests that need an altered record put a copy into skin
 * data of their own, so the fixture's records stay as loaded.
 */
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/boutons/SXbsSkinGauge.h"
#include "controls/boutons/SXbsSkinGaugeLabels.h"
#include "controls/boutons/SXbsSkinPanel.h"
#include "controls/boutons/SXbsSkinScrollBar.h"
#include "controls/boutons/SXbsSkinSlider.h"
#include "controls/couleurs/UtilitairesCouleur.h"
#include "controls/images/SXRetaillageObjet.h"
#include "controls/skin/EnregistrementSkin.h"
#include "controls/skin/JeuxCouleurs.h"
#include "controls/skin/SXbsSkinData.h"
#include "controls/skin/Skinnable.h"

#include "controls/testing/EnfantEssai.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QIcon>
#include <QPixmap>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace orv {

namespace {

// A window of the program with its own skin link, the parent of the controls under test.
class TFenetreEssai : public QWidget, public TSkinnableParLien
{
public:
    // The link is built over the window itself, so skin data set on the window can be handed down
    // to the controls placed in it.
    TFenetreEssai() : FLien(this) { resize(800, 200); }
    TLienSkin& SXSkinInformations() override { return FLien; }
    const TLienSkin& SXSkinInformations() const override { return FLien; }

private:
    TSXCustomSkinnable FLien;
};

// Skin is a member of the fixture, so it outlives the windows and controls that a test body
// declares and links to its address.
class BoutonsSkin : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, so no test works on a skin that
        // did not load.
        ASSERT_TRUE(Skin.ChargerSkin(QStringLiteral("OVSkin2011.skn")));
        Skin.SetSkinJeuxCouleurs(JeuxCouleursReference());
    }
    // ASSERT_TRUE needs a function returning void and leaves only this helper: when the wait
    // fails, the test is marked as failed but its body goes on.
    void Montrer(QWidget& AFenetre)
    {
        AFenetre.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&AFenetre));
    }
    TSXbsSkinData Skin;
};

TEST_F(BoutonsSkin, LargeurSelonLaLegende)
{
    TSXbsSkinButton bouton;
    EXPECT_EQ(bouton.size(), QSize(75, 26));
    EXPECT_EQ(bouton.font().family(), QStringLiteral("Arial"));
    const QString v25(25, u'W'), v26(26, u'W');
    const int l25 = TSXRetaillageObjet::LargeurTexteSelonPolice(bouton.font(), v25);
    const int l26 = TSXRetaillageObjet::LargeurTexteSelonPolice(bouton.font(), v26);
    // Up to 25 characters the button adds 30 pixels to the text, from 26 characters it adds 60,
    // and it never goes below 75. A text 200 pixels wide thus gives 230 or 260 depending on its
    // length. The widths are measured with the button's own font, so the expected values follow
    // the fonts installed. The short captions come after the long ones to check that the button
    // also shrinks back.
    const struct
    {
        QString Legende;
        int Largeur;
    } cas[] = {{v25, std::max(75, l25 + 30)}, {v26, std::max(75, l26 + 60)}, {QString(), 75}, {QStringLiteral("Ok"), 75}};
    for (const auto& c : cas) {
        bouton.SetCaption(c.Legende);
        EXPECT_EQ(bouton.LargeurDuBouton(), c.Largeur) << c.Legende.size();
        EXPECT_EQ(bouton.width(), c.Largeur) << c.Legende.size();
    }
    // Without the charter the button keeps its width.
    bouton.SetCharteGraphique(false);
    bouton.SetCaption(v26);
    EXPECT_EQ(bouton.width(), 75);
}

// The three buttons are 75 wide and placed at 520, 595 and 670, so they touch and the group ends
// at 745. No packing side is set before the last step: growing to the left is the default
// behaviour checked here.
TEST_F(BoutonsSkin, GroupeAligneADroiteResteJoint)
{
    TFenetreEssai fenetre;
    TSXbsSkinButton* b[3];
    for (int i = 0; i < 3; ++i) {
        b[i] = test::CreerEnfant<TSXbsSkinButton>(&fenetre);
        b[i]->move(520 + 75 * i, 150);
        b[i]->SetGroupeAlignementIndex(0);
    }
    // The first widens leftwards; the two others stay.
    b[0]->SetCaption(QString(40, u'x'));
    EXPECT_GT(b[0]->width(), 75);
    // The right edge stays at 520 + 75 = 595, where the second button begins.
    EXPECT_EQ(b[0]->x() + b[0]->width(), 595);
    EXPECT_EQ(b[1]->x(), 595);
    EXPECT_EQ(b[2]->x(), 670);
    // The last widens leftwards and pushes the others: the three stay joined, the right edge kept.
    b[2]->SetCaption(QStringLiteral("Enregistrer et fermer"));
    EXPECT_GT(b[2]->width(), 75);
    EXPECT_EQ(b[2]->x() + b[2]->width(), 745);
    EXPECT_EQ(b[1]->x() + b[1]->width(), b[2]->x());
    EXPECT_EQ(b[0]->x() + b[0]->width(), b[1]->x());
    // Even when it widens past its neighbours' left edges.
    b[2]->SetCaption(QString(60, u'y'));
    EXPECT_EQ(b[2]->x() + b[2]->width(), 745);
    EXPECT_EQ(b[1]->x() + b[1]->width(), b[2]->x());
    EXPECT_EQ(b[0]->x() + b[0]->width(), b[1]->x());
    // The packing side is written into the whole group.
    b[1]->SetGroupeAlignement(TAlignementGroupe::taLeftJustify);
    // Set through the middle button and read from the first, which shows that the value is shared.
    EXPECT_EQ(b[0]->GroupeAlignement(), TAlignementGroupe::taLeftJustify);
}

TEST_F(BoutonsSkin, ResultatModalSeulementPourUnBoutonQuiPrendLeFocus)
{
    // Each pass builds a new dialog, since a click that gives a modal result closes it. Both
    // passes must count the click; only the button that can take the focus ends the dialog with
    // result 1.
    for (const bool prendLeFocus : {false, true}) {
        QDialog dialogue;
        dialogue.resize(300, 100);
        auto* bouton = test::CreerEnfant<TSXbsSkinButton>(&dialogue);
        bouton->SetCanFocused(prendLeFocus);
        bouton->SetModalResult(1);
        int clics = 0;
        bouton->OnClick = [&] { ++clics; };
        // open() returns at once, where exec() would block the test before the click.
        dialogue.open();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialogue));
        QTest::mouseClick(bouton, Qt::LeftButton);
        EXPECT_EQ(clics, 1) << prendLeFocus;
        EXPECT_EQ(dialogue.isVisible(), !prendLeFocus);
        EXPECT_EQ(dialogue.result(), prendLeFocus ? 1 : 0);
    }
}

// A click on a dialog the window manager has not activated yet is a click: the press comes
// before the activation. A control that keeps the focus in an active window still stops it.
TEST_F(BoutonsSkin, LeClicDUneFenetreInactiveCompteEtUneSaisieQuiRetientLeFocusLArrete)
{
    TFenetreEssai active;
    Montrer(active);
    TFenetreEssai dialogue;
    auto* bouton = test::CreerEnfant<TSXbsSkinButton>(&dialogue);
    bouton->move(10, 10);
    auto* saisie = new QLineEdit(&dialogue);
    saisie->move(10, 60);
    int clics = 0;
    bouton->OnClick = [&] { ++clics; };
    dialogue.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialogue));
    active.activateWindow();
    // Sets the active window on Qt's side without waiting for the window manager; the assertion
    // that follows makes sure the dialog really is inactive before the click.
    QApplication::setActiveWindow(&active);
    ASSERT_FALSE(dialogue.isActiveWindow());
    QTest::mouseClick(bouton, Qt::LeftButton, {}, bouton->rect().center());
    EXPECT_EQ(clics, 1) << "the click on the inactive window was dropped";

    // Active now, the entry takes the focus back as soon as it loses it.
    QApplication::setActiveWindow(&dialogue);
    ASSERT_TRUE(dialogue.isActiveWindow());
    saisie->setFocus();
    struct TRetient : QObject
    {
        QLineEdit* Saisie;
        explicit TRetient(QLineEdit* ASaisie) : Saisie(ASaisie) {}
        bool eventFilter(QObject*, QEvent* AEvent) override
        {
            // Returning false lets the entry still process its FocusOut; the filter only adds the
            // call that takes the focus back.
            if (AEvent->type() == QEvent::FocusOut)
                Saisie->setFocus();
            return false;
        }
    } retient(saisie);
    saisie->installEventFilter(&retient);
    QTest::mouseClick(bouton, Qt::LeftButton, {}, bouton->rect().center());
    // The count is still the one left by the click on the inactive window.
    EXPECT_EQ(clics, 1) << "the entry kept the focus: no click";
    // The entry must let the focus go normally again before the dialog is torn down.
    saisie->removeEventFilter(&retient);
}

TEST_F(BoutonsSkin, ReleveHorsDuBoutonSansClic)
{
    TFenetreEssai fenetre;
    auto* bouton = test::CreerEnfant<TSXbsSkinButton>(&fenetre);
    bouton->move(10, 10);
    int clics = 0;
    bouton->OnClick = [&] { ++clics; };
    Montrer(fenetre);
    QTest::mousePress(bouton, Qt::LeftButton);
    EXPECT_TRUE(bouton->Down());
    EXPECT_TRUE(bouton->hasFocus());
    // The point is in the button's coordinates: (200, 100) is well outside its 75 by 26 pixels.
    // The release must raise the button without counting a click, and the full click that follows
    // shows that no pressed state is left behind.
    QTest::mouseRelease(bouton, Qt::LeftButton, {}, QPoint(200, 100));
    EXPECT_EQ(clics, 0);
    EXPECT_FALSE(bouton->Down());
    QTest::mouseClick(bouton, Qt::LeftButton);
    EXPECT_EQ(clics, 1);
}

TEST_F(BoutonsSkin, ActionLiee)
{
    TSXbsSkinButton bouton;
    QAction action;
    QPixmap icone(16, 16);
    // A plain blue picture lets one pixel prove that the glyph comes from the action's icon.
    icone.fill(Qt::blue);
    action.setIcon(QIcon(icone));
    int declenchements = 0, clics = 0;
    QObject::connect(&action, &QAction::triggered, [&] { ++declenchements; });
    bouton.SetAction(&action);
    ASSERT_EQ(bouton.Glyph().size(), QSize(16, 16));
    EXPECT_EQ(bouton.Glyph().pixel(3, 3), qRgb(0, 0, 255));
    // The click is made by a direct call, so the button needs neither a window nor the focus.
    bouton.ButtonClick();
    EXPECT_EQ(declenchements, 1);
    // The button's own OnClick runs instead of the action.
    bouton.OnClick = [&] { ++clics; };
    bouton.ButtonClick();
    // Still 1: once OnClick is set, the action is not triggered, although it remains linked to the
    // button.
    EXPECT_EQ(declenchements, 1);
    EXPECT_EQ(clics, 1);
}

TEST_F(BoutonsSkin, BoutonsDeGroupe)
{
    TFenetreEssai fenetre;
    auto* a = test::CreerEnfant<TSXbsSkinButton>(&fenetre);
    auto* b = test::CreerEnfant<TSXbsSkinButton>(&fenetre);
    b->move(100, 0);
    for (TSXbsSkinButton* bouton : {a, b})
        bouton->SetGroupIndex(1);
    // Joining a group is enough to make the button refuse the focus; the test never calls
    // SetCanFocused.
    EXPECT_FALSE(a->CanFocused());
    int clics = 0;
    a->OnClick = [&] { ++clics; };
    Montrer(fenetre);
    QTest::mouseClick(a, Qt::LeftButton);
    EXPECT_TRUE(a->Down());
    EXPECT_EQ(clics, 1); // clicked at the press
    QTest::mouseClick(a, Qt::LeftButton);
    EXPECT_TRUE(a->Down()); // stays down without AllowAllUp
    // Pressing a button that is already down changes nothing, so it does not count as a click
    // either.
    EXPECT_EQ(clics, 1);
    QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_TRUE(b->Down());
    EXPECT_FALSE(a->Down()); // one down in a group
    // With AllowAllUp, a click on the button that is down raises it, which leaves the whole group
    // up.
    b->SetAllowAllUp(true);
    QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_FALSE(b->Down());
}

TEST_F(BoutonsSkin, ToucheEntreeEtEchappement)
{
    QDialog dialogue;
    dialogue.resize(300, 100);
    auto* saisie = new QLineEdit(&dialogue);
    auto* valider = test::CreerEnfant<TSXbsSkinButton>(&dialogue);
    auto* annuler = test::CreerEnfant<TSXbsSkinButton>(&dialogue);
    valider->move(100, 60);
    annuler->move(200, 60);
    valider->SetDefault(true);
    annuler->SetCancel(true);
    int valide = 0, annule = 0;
    valider->OnClick = [&] { ++valide; };
    annuler->OnClick = [&] { ++annule; };
    dialogue.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialogue));
    saisie->setFocus();
    // The default button is the active one while the focus is in a control that is not a button.
    EXPECT_TRUE(valider->Actif());
    QTest::keyClick(saisie, Qt::Key_Return);
    EXPECT_EQ(valide, 1);
    QTest::keyClick(saisie, Qt::Key_Escape);
    EXPECT_EQ(annule, 1);
    // QDialog closes on Escape by default; here the key goes to the cancel button, which has no
    // modal result, so the dialog stays open.
    EXPECT_TRUE(dialogue.isVisible());
    // A focused button is the one Enter clicks; Space clicks at its release.
    annuler->setFocus();
    // The active state follows the focus: the default button loses it to the focused one, and
    // Enter goes the same way, as the unchanged count of valide shows below.
    EXPECT_FALSE(valider->Actif());
    EXPECT_TRUE(annuler->Actif());
    QTest::keyClick(annuler, Qt::Key_Return);
    EXPECT_EQ(annule, 2);
    QTest::keyPress(annuler, Qt::Key_Space);
    EXPECT_TRUE(annuler->Down());
    QTest::keyRelease(annuler, Qt::Key_Space);
    EXPECT_EQ(annule, 3);
    EXPECT_EQ(valide, 1);
    // The underlined letter of the caption gives the focus to the button and clicks it.
    valider->SetCaption(QStringLiteral("&Valider"));
    // The key is sent to the dialog and not to the button, so the letter has to be found from the
    // caption.
    QTest::keyClick(&dialogue, Qt::Key_V, Qt::AltModifier);
    EXPECT_EQ(valide, 2);
    EXPECT_TRUE(valider->hasFocus());
}

TEST_F(BoutonsSkin, ToucheEntreeApresChangementDeFenetre)
{
    // The buttons are made in a frame that a dialog takes afterwards.
    auto* cadre = new QWidget;
    auto* saisie = new QLineEdit(cadre);
    // At this point the button's window is the frame itself. Once the frame has moved, Enter must
    // be looked up in the dialog, so a button tied to the window of its creation would miss the
    // key.
    auto* valider = test::CreerEnfant<TSXbsSkinButton>(cadre);
    valider->move(100, 0);
    valider->SetDefault(true);
    int valide = 0;
    valider->OnClick = [&] { ++valide; };
    QDialog dialogue;
    // The frame becomes a child before the dialog is shown, so it appears with it, and the dialog
    // then owns and deletes it.
    cadre->setParent(&dialogue);
    dialogue.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialogue));
    saisie->setFocus();
    QTest::keyClick(saisie, Qt::Key_Return);
    EXPECT_EQ(valide, 1);
}

TEST_F(BoutonsSkin, ValeursLuesDansLeSkinAuPremierDessin)
{
    TFenetreEssai fenetre;
    auto* bouton = test::CreerEnfant<TSXbsSkinButton>(&fenetre);
    fenetre.SetSXSkinData(&Skin);
    EXPECT_EQ(bouton->SXSkinInformations().GetSXSkinData(), &Skin); // handed down
    // Created after the skin data was set on the window, this button missed the handing down and
    // gets its link at its first paint.
    auto* tard = test::CreerEnfant<TSXbsSkinButton>(&fenetre);
    EXPECT_FALSE(tard->IsInitialized()); // not yet painted
    // grab() paints the window and its children into a picture, which triggers that first paint
    // without showing anything.
    fenetre.grab();
    EXPECT_EQ(tard->GetSXSkinData(), &Skin);
    const TEnregistrementSkin* e = Skin.Enregistrement(QStringLiteral("button"));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(tard->DownSkinRect, e->DownSkinRect);
    EXPECT_EQ(tard->DisabledSkinRect, e->DisabledSkinRect);
    // This colour comes from the colour set, unlike the rectangles and the font name, which come
    // from the record.
    EXPECT_EQ(tard->DisabledFontColor, JeuxCouleursReference().CouleurMoyen1);
    EXPECT_EQ(tard->font().family(), e->FontName);
    // The outline of the skin's mask picture, at any size, unless the skin's size is set aside.
    tard->resize(120, 30);
    // At 120 by 30 the opposite corners are (0, 0) and (119, 29). Both are cut off while (1, 0) is
    // kept, so the outline follows the new size without its corners being stretched.
    EXPECT_FALSE(tard->mask().contains(QPoint(0, 0)));
    EXPECT_FALSE(tard->mask().contains(QPoint(119, 29)));
    EXPECT_TRUE(tard->mask().contains(QPoint(1, 0)));
    EXPECT_TRUE(tard->mask().contains(QPoint(60, 15)));
    tard->SetUseSkinSize(false);
    EXPECT_TRUE(tard->mask().isEmpty());
}

TEST_F(BoutonsSkin, TailleSelonLeSkin)
{
    const TEnregistrementSkin* lu = Skin.Enregistrement(QStringLiteral("button"));
    ASSERT_NE(lu, nullptr);
    // A copy, so that each case can change the resize mode without touching the fixture's record.
    const TEnregistrementSkin modele = *lu;
    const QSize etat = modele.SkinRect.size();
    const QSize donnee(140, 40);
    struct TCas
    {
        int Mode;
        bool UseSkinSize;
        QSize Attendue;
    };
    // With the skin's size in use, mode 0 fixes both dimensions, 1 leaves both free, 2 fixes the
    // height and 3 the width. For the given 140 by 40, mode 2 keeps 140 and takes the height of
    // the skin's state picture. When the skin's size is set aside, the mode has no effect.
    const TCas cas[] = {
        {0, true, etat},
        {1, true, donnee},
        {2, true, {donnee.width(), etat.height()}},
        {3, true, {etat.width(), donnee.height()}},
        {0, false, donnee},
        {1, false, donnee},
        {2, false, donnee},
        {3, false, donnee},
    };
    for (const TCas& c : cas) {
        // Declared before the window, so it is destroyed after the controls linked to it.
        TSXbsSkinData skin;
        ASSERT_TRUE(skin.ChargerSkin(QStringLiteral("OVSkin2011.skn")));
        TEnregistrementSkin e = modele;
        e.ResizeMode = c.Mode;
        // The changed record is in place before the window is linked, so the button's first
        // reading already finds the mode under test.
        skin.DefinirEnregistrement(QStringLiteral("button"), e);
        TFenetreEssai fenetre;
        auto* bouton = test::CreerEnfant<TSXbsSkinButton>(&fenetre);
        // The charter would derive the width from the caption and hide the effect of the mode.
        bouton->SetCharteGraphique(false);
        bouton->SetUseSkinSize(c.UseSkinSize);
        fenetre.SetSXSkinData(&skin);
        Montrer(fenetre);
        bouton->resize(donnee);
        EXPECT_EQ(bouton->size(), c.Attendue) << c.Mode << " " << c.UseSkinSize;
    }

    // Taking the skin's size back adapts the size the button has.
    TSXbsSkinData skin;
    ASSERT_TRUE(skin.ChargerSkin(QStringLiteral("OVSkin2011.skn")));
    TEnregistrementSkin fixe = modele;
    fixe.ResizeMode = 0;
    skin.DefinirEnregistrement(QStringLiteral("button"), fixe);
    TFenetreEssai fenetre;
    auto* bouton = test::CreerEnfant<TSXbsSkinButton>(&fenetre);
    bouton->SetCharteGraphique(false);
    bouton->SetUseSkinSize(false);
    fenetre.SetSXSkinData(&skin);
    Montrer(fenetre);
    bouton->resize(donnee);
    EXPECT_EQ(bouton->size(), donnee);
    // No resize() follows: changing the property alone must bring the button to the skin's size.
    bouton->SetUseSkinSize(true);
    EXPECT_EQ(bouton->size(), etat);
}

TEST_F(BoutonsSkin, JaugeLimitesEtCouleur)
{
    TFenetreEssai fenetre;
    auto* jauge = test::CreerEnfant<TSXbsSkinGauge>(&fenetre);
    EXPECT_EQ(jauge->height(), 17);
    // The arguments are minimum, maximum and value. A maximum of 5 under a minimum of 10 is raised
    // to 10, and the value 20 is then held to 10. In the second call the value -5 is raised to 0.
    jauge->InitialiserLimites(10, 5, 20);
    EXPECT_EQ(jauge->minimum(), 10);
    EXPECT_EQ(jauge->maximum(), 10);
    EXPECT_EQ(jauge->value(), 10);
    jauge->InitialiserLimites(0, 100, -5);
    EXPECT_EQ(jauge->value(), 0);

    // Its private picture's progress part turns from the skin's colour to SXCouleur.
    fenetre.SetSXSkinData(&Skin);
    fenetre.grab();
    const TEnregistrementSkin* e = Skin.Enregistrement(QStringLiteral("gauge"));
    ASSERT_NE(e, nullptr);
    QImage progression = jauge->ImagePrivee().copy(e->ProgressRect);
    EXPECT_EQ(jauge->CouleurDominante(), JeuxCouleursReference().CouleurMoyen2);
    EXPECT_EQ(TUtilitairesCouleur::CouleurDominante(progression), 0x33FF33);
    jauge->SetSXCouleur(0x0000FF);
    // copy() gives an independent picture, so it is taken again after the colour change.
    progression = jauge->ImagePrivee().copy(e->ProgressRect);
    EXPECT_EQ(TUtilitairesCouleur::CouleurDominante(progression), 0x0000FF);
}

TEST_F(BoutonsSkin, JaugeAvecLibelles)
{
    TSXbsSkinGaugeLabels jauge;
    jauge.resize(200, 17);
    Montrer(jauge); // a hidden widget is laid out when shown
    EXPECT_EQ(jauge.LibelleMin()->text(), QStringLiteral("0"));
    EXPECT_EQ(jauge.LibelleMax()->text(), QStringLiteral("100"));
    // Each label takes 20 pixels of the 200, which leaves the gauge 160 from x = 20. Hiding the
    // first label further down gives its 20 pixels back: 180 from x = 0.
    EXPECT_EQ(jauge.Gauge()->geometry(), QRect(20, 0, 160, 17));
    jauge.SetMaxValue(250);
    jauge.SetMinValue(50);
    EXPECT_EQ(jauge.LibelleMax()->text(), QStringLiteral("250"));
    EXPECT_EQ(jauge.LibelleMin()->text(), QStringLiteral("50"));
    jauge.SetValue(75);
    EXPECT_EQ(jauge.Value(), 75);
    // The gauge shows the value itself and not a percentage: 75 between 50 and 250 reads "75".
    EXPECT_EQ(jauge.Gauge()->format(), QStringLiteral("75"));
    jauge.SetLibelleVisible(true, false);
    EXPECT_EQ(jauge.Gauge()->geometry(), QRect(0, 0, 180, 17));
    // With skin data, the light colour of the set and the height of the skin's gauge.
    jauge.SetSXSkinData(&Skin);
    // The mask drops the alpha byte so that only the colour is compared.
    EXPECT_EQ(jauge.palette().color(QPalette::Window).rgb() & 0xFFFFFFu, 0xFEFFE5u);
    EXPECT_EQ(jauge.height(), Skin.Enregistrement(QStringLiteral("gauge"))->SkinRect.height());
}

TEST_F(BoutonsSkin, RectangleDEditionDuPanneau)
{
    TSXbsSkinPanelEdit panneau;
    // QRect built from two points includes both, so right and bottom edges of 99 and 20 become 98
    // and 19.
    panneau.resize(100, 20);
    // As edges (left, top, right, bottom): (2, 1, 99, 20) and (2, 2, 100, 20).
    EXPECT_EQ(panneau.ClientRectEdit(EnumTypeEdition::TE_NOMBRE), QRect(QPoint(2, 1), QPoint(98, 19)));
    EXPECT_EQ(panneau.ClientRectEdit(EnumTypeEdition::TE_DUREE), QRect(QPoint(2, 1), QPoint(98, 19)));
    EXPECT_EQ(panneau.ClientRectEdit(EnumTypeEdition::TE_CHAINE), QRect(QPoint(2, 2), QPoint(99, 19)));
    EXPECT_TRUE(panneau.font().bold());
}

TEST_F(BoutonsSkin, BarreInactiveSansImageInactive)
{
    TEnregistrementSkin barre = *Skin.Enregistrement(QStringLiteral("scrollbar"));
    const QRect inactif = barre.DisabledSkinRect;
    TSXbsSkinScrollBar avec;
    avec.SetSXSkinData(&Skin);
    // Called for its effect: it reads the record into the control without waiting for a paint.
    avec.Enregistrement();
    EXPECT_EQ(avec.DisabledSkinRect, inactif);
    // An empty rectangle stands for a skin without a disabled picture; the bar must then fall back
    // on its normal one.
    barre.DisabledSkinRect = QRect();
    TSXbsSkinData autre;
    autre.DefinirEnregistrement(QStringLiteral("scrollbar"), barre);
    TSXbsSkinScrollBar sans;
    sans.SetSXSkinData(&autre);
    sans.Enregistrement();
    EXPECT_EQ(sans.DisabledSkinRect, barre.SkinRect);
}

TEST_F(BoutonsSkin, CurseurSuitLeJeuDeCouleurs)
{
    TSXbsSkinSlider curseur;
    EXPECT_EQ(curseur.height(), 17);
    curseur.SetSXSkinData(&Skin);
    EXPECT_EQ(curseur.palette().color(QPalette::Window).rgb() & 0xFFFFFFu, 0xFEFFE5u);
    // After the reset the link counts as not initialised, although the slider had skin data.
    curseur.ResetSkinData(true);
    EXPECT_FALSE(curseur.IsInitialized());
}

} // namespace
} // namespace orv
