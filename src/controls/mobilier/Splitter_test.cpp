/*
 * Checks the splitter handle's colours by drawing it off screen and reading its centre pixel.
 * Fenetre builds a two-pane splitter under a parent of known colour; the tests then cover when the
 * skin link is initialised and which colour the handle takes on entering and leaving.
 */
#include "controls/mobilier/SXSkinSplitter.h"
#include "controls/skin/JeuxCouleurs.h"
#include "controls/skin/SXbsSkinData.h"
#include "controls/socle/Couleurs.h"

#include "controls/testing/EnfantEssai.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEnterEvent>
#include <QImage>
#include <QWidget>

namespace orv {
namespace {

// The parent holds the skin data, a splitter holds two panes.
struct Fenetre
{
    Fenetre()
    {
        TJeuxCouleurs jeu;
        EXPECT_TRUE(ChercherJeuxCouleurs(QStringLiteral("Azur"), jeu));
        Skin.SetSkinJeuxCouleurs(jeu);
        Azur = jeu;
        Parent.resize(200, 100);
        QPalette palette = Parent.palette();
        palette.setColor(QPalette::Window, QColor(40, 50, 60));
        Parent.setPalette(palette);
        Separateur = test::CreerEnfant<TSXSkinSplitter>(Qt::Horizontal, &Parent);
        Separateur->setHandleWidth(6);
        test::CreerEnfant<QWidget>(Separateur);
        test::CreerEnfant<QWidget>(Separateur);
        Separateur->setGeometry(0, 0, 200, 100);
    }
    QColor CouleurPoignee() const
    {
        // Qt keeps handle 0 hidden; handle 1 is the one between the two panes. Grabbing it runs
        // its painting, which the first test relies on to trigger initialisation.
        QSplitterHandle* poignee = Separateur->handle(1);
        return poignee->grab().toImage().pixelColor(poignee->width() / 2, poignee->height() / 2);
    }
    // Events sent with sendEvent are handled before it returns, so the colour can be read straight
    // after without an event loop.
    void Survoler(bool AEntree) const
    {
        QSplitterHandle* poignee = Separateur->handle(1);
        if (AEntree) {
            QEnterEvent entree(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
            QCoreApplication::sendEvent(poignee, &entree);
        } else {
            QEvent sortie(QEvent::Leave);
            QCoreApplication::sendEvent(poignee, &sortie);
        }
    }

    // Members are destroyed in reverse order: Parent goes, with its child widgets, while Skin
    // still exists.
    TSXbsSkinData Skin;
    TJeuxCouleurs Azur;
    QWidget Parent;
    TSXSkinSplitter* Separateur;
};

TEST(Splitter, LeLienSInitialiseAuPremierDessin)
{
    Fenetre f;
    TSXSkinSplitter* s = f.Separateur;
    // A skinned ancestor holds the skin data the splitter finds.
    QWidget conteneur;
    TSXSkinSplitter parent(Qt::Vertical, &conteneur);
    parent.SetSXSkinData(&f.Skin);
    f.Parent.setParent(&parent);
    // Being placed under a skinned ancestor is not enough: the link is made only when the handle
    // is first drawn.
    EXPECT_FALSE(s->IsInitialized());
    (void)f.CouleurPoignee();
    EXPECT_TRUE(s->IsInitialized());
    EXPECT_EQ(s->CouleurSurvol(), f.Azur.CouleurClaire);
    // Other skin data: the skin handler runs again.
    TSXbsSkinData autre;
    TJeuxCouleurs jeu;
    EXPECT_TRUE(ChercherJeuxCouleurs(QStringLiteral("Souris"), jeu));
    autre.SetSkinJeuxCouleurs(jeu);
    s->SetSXSkinData(&autre);
    EXPECT_EQ(s->CouleurSurvol(), jeu.CouleurClaire);
    // Parent is a member of the fixture, so it must leave the local splitter before that one is
    // destroyed; otherwise Qt would delete it as a child and it would be destroyed twice.
    f.Parent.setParent(nullptr);
}

TEST(Splitter, SurvolALaCouleurClaireEtSortieALaCouleurActuelleDuParent)
{
    Fenetre f;
    f.Separateur->SetSXSkinData(&f.Skin);
    EXPECT_EQ(f.CouleurPoignee(), QColor(40, 50, 60));
    f.Survoler(true);
    EXPECT_EQ(f.CouleurPoignee(), QColorDeCouleur(f.Azur.CouleurClaire));
    // The parent changed colour meanwhile: leaving shows the new one.
    QPalette palette = f.Parent.palette();
    palette.setColor(QPalette::Window, QColor(200, 10, 10));
    f.Parent.setPalette(palette);
    f.Survoler(false);
    // The colour is read from the parent on leaving, not remembered from before the hover.
    EXPECT_EQ(f.CouleurPoignee(), QColor(200, 10, 10));
}

} // namespace
} // namespace orv
