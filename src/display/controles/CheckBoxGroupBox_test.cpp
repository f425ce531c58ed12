/*
 * Tests a group box whose title is a check box, by sending it mouse events directly and reading
 * back its state, geometry and colours. Clicks and double clicks are tried inside and outside the
 * title strip. Other tests cover the repaint requests caused by each setter, the height of the
 * strip, silent initialisation, colours taken from a skin and right-to-left placement.
 */
#include "display/controles/SXCheckBoxGroupBox.h"

#include "controls/cases/SXCustomCheckBox.h"
#include "controls/skin/JeuxCouleurs.h"
#include "controls/skin/SXbsSkinData.h"
#include "display/controles/SXSkinCheckBoxGroupBox.h"

#include <QCoreApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <functional>

namespace orv {
namespace {

// Counts the title repaints the group box was posted.
class TCompteurPeintures : public QObject
{
public:
    explicit TCompteurPeintures(QObject* ACible) { ACible->installEventFilter(this); }
    int Nombre = 0;

protected:
    bool eventFilter(QObject*, QEvent* AEvenement) override
    {
        if (AEvenement->type() == TSXCustomCheckBoxGroupBox::EvenementPeintureTitre)
            ++Nombre;
        // Returning false lets the event go on to the group box, so counting does not change its
        // behaviour.
        return false;
    }
};

// Delivers the event synchronously, so its effects can be checked on the next line. A release
// reports no button still held, as Qt does for a real one, while the button that caused the event
// remains the left one.
void Envoyer(QWidget& ACible, QEvent::Type AType, QPoint APosition)
{
    QMouseEvent evenement(AType, APosition, ACible.mapToGlobal(APosition), Qt::LeftButton,
                          AType == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&ACible, &evenement);
}

TEST(CheckBoxGroupBox, UnClicDansLeTitreBasculeLaCase)
{
    QWidget parent;
    TSXCustomCheckBoxGroupBox boite(&parent);
    boite.SetCaption("Options");
    boite.resize(200, 120);
    int clics = 0;
    boite.SetOnCBClick([&clics](TSXCustomCBRB&) { ++clics; });
    EXPECT_TRUE(boite.TSXCustomGroupBox::Caption().isEmpty()); // the title is the check box's
    EXPECT_EQ(boite.Caption(), "Options");

    const QPoint titre = boite.RectangleCB().center();
    ASSERT_TRUE(boite.RectangleCB().contains(titre));
    Envoyer(boite, QEvent::MouseButtonPress, titre);
    Envoyer(boite, QEvent::MouseButtonRelease, titre);
    EXPECT_TRUE(boite.CBChecked());
    EXPECT_EQ(clics, 1);

    // Outside the strip nothing happens.
    const QPoint client(100, 100);
    ASSERT_FALSE(boite.RectangleCB().contains(client));
    Envoyer(boite, QEvent::MouseButtonPress, client);
    Envoyer(boite, QEvent::MouseButtonRelease, client);
    // The box was checked by the first click, so a second toggle would show up here as unchecked.
    EXPECT_TRUE(boite.CBChecked());
}

TEST(CheckBoxGroupBox, UnDoubleClicDansLeTitreNAtteintRien)
{
    // The parent would see a double click that the group box lets through.
    class TParent : public QWidget
    {
    public:
        int DoubleClics = 0;

    protected:
        void mouseDoubleClickEvent(QMouseEvent*) override { ++DoubleClics; }
    } parent;
    TSXCustomCheckBoxGroupBox boite(&parent);
    boite.SetCaption("Options");
    boite.resize(200, 120);
    const QPoint titre = boite.RectangleCB().center();
    Envoyer(boite, QEvent::MouseButtonDblClick, titre);
    EXPECT_FALSE(boite.CBChecked());
    EXPECT_EQ(parent.DoubleClics, 0);
    // Outside the strip the group box leaves the event unaccepted and Qt passes it on to the
    // parent. This also proves that the zero expected above comes from the title consuming the
    // event, not from a parent that cannot receive it.
    Envoyer(boite, QEvent::MouseButtonDblClick, QPoint(100, 100));
    EXPECT_EQ(parent.DoubleClics, 1);
}

TEST(CheckBoxGroupBox, PeinturesDuTitreDemandeesParLesEcritures)
{
    TSXCustomCheckBoxGroupBox boite;
    // Delivers whatever construction posted before the counter is installed, so that the first
    // case starts from zero.
    QCoreApplication::sendPostedEvents(&boite);
    TCompteurPeintures compteur(&boite);
    struct Cas { const char* nom; std::function<void()> ecrire; int peintures; };
    // The cases share one box and run in order, so each starts from the state left by the previous
    // ones: the last two run with the check box disabled.
    const Cas cas[] = {
        {"CBChecked", [&] { boite.SetCBChecked(true); }, 1},
        {"CBAllowGrayed", [&] { boite.SetCBAllowGrayed(true); }, 0},
        {"Caption", [&] { boite.SetCaption("Titre"); }, 0},
        {"CBEnabled", [&] { boite.SetCBEnabled(false); }, 1},
        {"CouleurCocheCB", [&] { boite.SetCouleurCocheCB(0x123456); }, 1},
        {"HauteurCadreCB", [&] { boite.SetHauteurCadreCB(14); }, 1},
    };
    for (const Cas& c : cas) {
        compteur.Nombre = 0;
        c.ecrire();
        // Repaint requests are posted, not sent, so they must be delivered before the count is
        // read.
        QCoreApplication::sendPostedEvents(&boite);
        EXPECT_EQ(compteur.Nombre, c.peintures) << c.nom;
    }
}

TEST(CheckBoxGroupBox, LaBandeDuTitreGranditPourLeCadreDeLaCase)
{
    TSXCustomCheckBoxGroupBox boite;
    const int titre = boite.HauteurTitre();
    const int bord = boite.BorderWidth();
    // A frame taller than the title raises the top margin by the excess, and a smaller one does
    // not lower it. With a title of 16 and a border of 2, a frame of 19 gives 21 and a frame of 12
    // gives 18. The max keeps the height at 1 or more for a very small title.
    boite.SetHauteurCadreCB(titre + 3);
    EXPECT_EQ(boite.contentsMargins().top(), titre + bord + 3);
    boite.SetHauteurCadreCB(std::max(1, titre - 4));
    EXPECT_EQ(boite.contentsMargins().top(), titre + bord);
}

TEST(CheckBoxGroupBox, InitialiserCheckedSansEvenement)
{
    TSXCustomCheckBoxGroupBox boite;
    int clics = 0;
    boite.SetOnCBClick([&clics](TSXCustomCBRB&) { ++clics; });
    boite.InitialiserChecked(true);
    EXPECT_TRUE(boite.CBChecked());
    EXPECT_EQ(clics, 0);
}

TEST(CheckBoxGroupBox, LesCouleursSuiventLeSkin)
{
    // Declared before the group box, so it is destroyed after the box that was given its address.
    TSXbsSkinData skin;
    TJeuxCouleurs jeu;
    ASSERT_TRUE(ChercherJeuxCouleurs(QStringLiteral("Azur"), jeu));
    skin.SetSkinJeuxCouleurs(jeu);
    TSXSkinCheckBoxGroupBox boite;
    boite.SetSXSkinData(&skin);
    EXPECT_EQ(boite.CheckBox().CouleurCoche(), jeu.CouleurFoncee);
    EXPECT_EQ(boite.CheckBox().CouleurClick(), jeu.CouleurMoyen1);
    EXPECT_EQ(boite.Arrondi().CouleurBordure().CouleurActive(), jeu.CouleurMoyen1);
}

// Right to left, the check box sits at the right end of the title strip, follows a resize and
// still answers a click there.
TEST(CheckBoxGroupBox, DeDroiteAGaucheLaCaseEstADroite)
{
    QWidget parent;
    TSXCustomCheckBoxGroupBox boite(&parent);
    boite.SetCaption("Options");
    boite.resize(200, 120);
    parent.show(); // a hidden widget hears of its resizes only when shown
    const int marge = boite.Arrondi().LargeurBordure() + boite.BorderWidth();
    EXPECT_EQ(boite.CheckBox().x(), marge);

    struct Cas { int largeur; };
    const Cas cas[] = {{200}, {320}};
    // The box is already 200 wide, so the first case changes no size and checks the effect of the
    // direction alone; the second, at 320, checks that the check box follows a resize.
    boite.setLayoutDirection(Qt::RightToLeft);
    for (const Cas& c : cas) {
        boite.resize(c.largeur, 120);
        // QRect::right() is the last pixel inside, hence the 1 added to get the outer edge: with a
        // margin of 5 and a width of 320, the edge is expected at 315.
        EXPECT_EQ(boite.CheckBox().geometry().right() + 1, c.largeur - marge) << c.largeur;
        EXPECT_EQ(boite.RectangleCB(), boite.CheckBox().geometry()) << c.largeur;
        EXPECT_EQ(boite.CheckBox().y(), 0);
    }
    const bool avant = boite.CBChecked();
    const QPoint titre = boite.RectangleCB().center();
    Envoyer(boite, QEvent::MouseButtonPress, titre);
    Envoyer(boite, QEvent::MouseButtonRelease, titre);
    EXPECT_NE(boite.CBChecked(), avant);

    boite.setLayoutDirection(Qt::LeftToRight);
    EXPECT_EQ(boite.CheckBox().x(), marge);
}

} // namespace
} // namespace orv
