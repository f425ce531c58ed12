/*
 * Checks which hint window the manager chooses and when it closes it, then the size, placement,
 * outline and text of the hint windows. The manager tests use real widgets, and one sends events
 * through the application with the manager installed as its event filter. The size test imposes
 * the text's dimensions where it needs exact numbers. The title test records the drawing calls
 * instead of comparing pixels.
 */
#include "controls/bulles/HintManager.h"
#include "controls/bulles/SXHintArrondi.h"
#include "controls/bulles/SXHintBulle.h"

#include "controls/testing/CanevasEssai.h"
#include "controls/testing/EnfantEssai.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>

namespace orv {

namespace {

// Needs no member and no Q_OBJECT: the manager compares exact types through typeid, which already
// tells this class from QWidget.
class TControleAssocie : public QWidget
{
};

// A window whose text, as the platform lays it out, takes the size given.
template <class T>
class TTailleImposee : public T
{
public:
    // To be set before CalcHintRect is called; until then it is an invalid QSize.
    QSize Taille;

protected:
    // The balloon and the rounded window both measure their text through this virtual, so imposing
    // its result makes their radius and size independent of the fonts installed.
    QRect RectangleTexte(int, const QString&) const override { return QRect(QPoint(), Taille); }
};

// Each level of the choice is given a different window class, so the class returned shows which
// level answered.
TEST(HintManager, ObjetAvantClasseAvantDefaut)
{
    THintManager gestion;
    QWidget parent;
    auto* simple = test::CreerEnfant<QWidget>(&parent);
    auto* associe = test::CreerEnfant<TControleAssocie>();
    associe->setParent(&parent);
    auto* autre = test::CreerEnfant<TControleAssocie>();
    autre->setParent(&parent);

    EXPECT_EQ(gestion.ChoisirClasse(*simple), nullptr) << "the platform's tool tip at first";
    gestion.DefautTypeHint = ClasseHint<TSXHintBulle>();
    gestion.AjouterAssociationClasseHint<TControleAssocie>(ClasseHint<TSXHintArrondi>());
    gestion.AjouterAssociationObjetHint(associe, ClasseHint<TSXHintArrondiBlanc>());
    EXPECT_EQ(gestion.ChoisirClasse(*simple), ClasseHint<TSXHintBulle>());
    EXPECT_EQ(gestion.ChoisirClasse(*associe), ClasseHint<TSXHintArrondiBlanc>());
    EXPECT_EQ(gestion.ChoisirClasse(*autre), ClasseHint<TSXHintArrondi>());
    // Without its own association the object falls back to that of its class, not straight to the
    // default.
    gestion.SupprimerAssociationObjetHint(associe);
    EXPECT_EQ(gestion.ChoisirClasse(*associe), ClasseHint<TSXHintArrondi>());

    // The window shown is of the class chosen, with the manager's settings; an empty text shows nothing.
    gestion.AjouterAssociationObjetHint(associe, ClasseHint<TSXHintArrondiBlanc>());
    associe->setToolTip(QStringLiteral("Aide"));
    ASSERT_TRUE(gestion.AfficherBulle(associe, QPoint(100, 100)));
    ASSERT_NE(gestion.FenetreCourante(), nullptr);
    EXPECT_NE(dynamic_cast<TSXHintArrondiBlanc*>(gestion.FenetreCourante()), nullptr);
    EXPECT_EQ(gestion.FenetreCourante()->Texte(), QStringLiteral("Aide"));
    // The window holds a pointer to the manager's settings rather than a copy, so a later change
    // to them also counts for a window already shown.
    EXPECT_EQ(gestion.FenetreCourante()->Proprietes(), &gestion.HintPropriete());
    EXPECT_TRUE(gestion.FenetreCourante()->windowFlags().testFlag(Qt::ToolTip));
    // This control has no tool tip, so nothing is shown for it, yet the hint of the control before
    // it must still be closed.
    EXPECT_FALSE(gestion.AfficherBulle(simple, QPoint(100, 100)));
    EXPECT_EQ(gestion.FenetreCourante(), nullptr);

    // A gone object leaves no association behind.
    {
        // Destroyed at the end of this block. The table is keyed by address, so an entry left
        // behind could be found again for a new object created at the same place.
        TControleAssocie passager;
        gestion.AjouterAssociationObjetHint(&passager, ClasseHint<TSXHintBulle>());
    }
    // Whether or not it takes the address of the object just destroyed, the association of its
    // class must answer.
    TControleAssocie nouveau;
    EXPECT_EQ(gestion.ChoisirClasse(nouveau), ClasseHint<TSXHintArrondi>());
}

TEST(HintManager, EvenementsDeLApplication)
{
    THintManager gestion;
    gestion.DefautTypeHint = ClasseHint<TSXHintBulle>();
    // A filter on the application sees an event before its target does, so the events sent below
    // pass through the manager first.
    qApp->installEventFilter(&gestion);
    QWidget fenetre;
    fenetre.resize(200, 100);
    auto* controle = test::CreerEnfant<QWidget>(&fenetre);
    controle->setGeometry(10, 10, 50, 20);
    controle->setToolTip(QStringLiteral("Le contrôle"));
    fenetre.show();

    QHelpEvent aide(QEvent::ToolTip, QPoint(5, 5), controle->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(controle, &aide);
    ASSERT_NE(dynamic_cast<TSXHintBulle*>(gestion.FenetreCourante()), nullptr);
    EXPECT_TRUE(gestion.FenetreCourante()->isVisible());

    // Keys close it unless the settings say otherwise; a click always does.
    gestion.HintPropriete().SensibleClavier = false;
    QKeyEvent touche(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    // Sent to the window and not to the hinted control: a key does not have to be aimed at that
    // control to close the hint.
    QApplication::sendEvent(&fenetre, &touche);
    EXPECT_NE(gestion.FenetreCourante(), nullptr);
    gestion.HintPropriete().SensibleClavier = true;
    QApplication::sendEvent(&fenetre, &touche);
    EXPECT_EQ(gestion.FenetreCourante(), nullptr);

    // Leaving the control closes its hint; leaving another does not.
    QApplication::sendEvent(controle, &aide);
    ASSERT_NE(gestion.FenetreCourante(), nullptr);
    QEvent sortie(QEvent::Leave);
    // Here the parent gets the Leave event. The manager compares the receiver with the control
    // whose hint shows, so this one does not count.
    QApplication::sendEvent(&fenetre, &sortie);
    EXPECT_NE(gestion.FenetreCourante(), nullptr);
    QApplication::sendEvent(controle, &sortie);
    EXPECT_EQ(gestion.FenetreCourante(), nullptr);
    // Ends the filtering while the widgets still exist, so events sent during their destruction no
    // longer reach the manager.
    qApp->removeEventFilter(&gestion);
}

TEST(HintBulle, RayonEtTaille)
{
    struct Cas
    {
        QSize Texte;
        int Rayon;
    };
    // The radius is the smallest of half the width, half the height and 8: 40 x 10 gives min(20,
    // 5, 8) = 5, 40 x 30 reaches the limit of 8, and 6 x 30 is held to 3 by its width.
    for (const Cas& c : {Cas{{40, 10}, 5}, Cas{{40, 30}, 8}, Cas{{6, 30}, 3}}) {
        TTailleImposee<TSXHintBulle> bulle;
        bulle.Taille = c.Texte;
        const QRect r = bulle.CalcHintRect(1000, QStringLiteral("x"), nullptr);
        EXPECT_EQ(bulle.Rayon(), c.Rayon) << c.Texte.width() << "x" << c.Texte.height();
        // For a text of 40 x 10 the balloon is 40 + 2 * 5 + 10 = 60 wide and 20 high, the last 10
        // each way being room for the tip. The rounded window below has no tip and measures 50 x
        // 10.
        EXPECT_EQ(r.size(), QSize(c.Texte.width() + 2 * c.Rayon + 10, c.Texte.height() + 10));
        TTailleImposee<TSXHintArrondi> arrondi;
        arrondi.Taille = c.Texte;
        EXPECT_EQ(arrondi.CalcHintRect(1000, QStringLiteral("x"), nullptr).size(),
                  QSize(c.Texte.width() + 2 * c.Rayon, c.Texte.height()));
    }
    // A long text wraps at 200 pixels whatever the width given.
    TSXHintBulle bulle;
    const QString long_ = QStringLiteral("un mot ").repeated(60);
    // 200 of text, 6 of margins, the largest radius on both sides and 10 for the tip make 232 at
    // most, although 2000 is passed.
    EXPECT_LE(bulle.CalcHintRect(2000, long_, nullptr).width(), 200 + 6 + 2 * 8 + 10);
}

TEST(HintBulle, PlacementContreLeControle)
{
    const QRect ecran(0, 0, 1000, 800);
    // Its right edge is taken as 300 and its bottom as 120, both just past the last pixel.
    const QRect controle(100, 100, 200, 20);
    struct Cas
    {
        const char* Nom;
        QRect Bulle;
        QRect Attendue;
        TypePositionPointe Pointe;
    };
    // In the last case the balloon ends at 50, above the control's top of 100, so it moves down to
    // 100 - 30 = 70 and points from its bottom. The balloon at 790 is first pulled up against the
    // control, to 120, and so no longer passes the screen's bottom when that limit is tested.
    const Cas cas[] = {
        {"below, within its width", {150, 120, 80, 30}, {150, 120, 80, 30}, TypePositionPointe::ppTopLeft},
        {"wider than the control", {50, 120, 400, 30}, {-200, 120, 400, 30}, TypePositionPointe::ppTopRight},
        {"starting left of it", {60, 120, 80, 30}, {60, 120, 80, 30}, TypePositionPointe::ppTopRight},
        {"far below: against it", {150, 400, 80, 30}, {150, 120, 80, 30}, TypePositionPointe::ppTopLeft},
        {"past the screen's bottom", {150, 790, 80, 30}, {150, 120, 80, 30}, TypePositionPointe::ppTopLeft},
        {"above it", {150, 20, 80, 30}, {150, 70, 80, 30}, TypePositionPointe::ppBottomLeft},
    };
    for (const Cas& c : cas) {
        // PlacerBulle moves the rectangle it is given, and the table is const, so each case works
        // on a copy.
        QRect bulle = c.Bulle;
        const TypePositionPointe pointe = PlacerBulle(bulle, controle, ecran);
        EXPECT_EQ(pointe, c.Pointe) << c.Nom;
        // Only a balloon moved to the control's middle may leave the screen.
        EXPECT_EQ(bulle, c.Attendue) << c.Nom;
    }
}

TEST(HintBulle, ContourSelonLaPointe)
{
    TSXHintBulle bulle;
    bulle.resize(100, 40);
    // Called for its side effect: it sets the radius that Contour uses. The rectangle returned is
    // ignored and the window stays 100 x 40.
    bulle.CalcHintRect(100, QStringLiteral("Aide"), nullptr);
    struct Cas
    {
        TypePositionPointe Pointe;
        QPoint Pointe1, Vide;
    };
    // The first point lies in the tip, the second in a corner that the tip leaves empty. For
    // ppBottomLeft, (3, 36) is close to the end of the tip at (0, 40), while (3, 3) is left of the
    // body, which starts at x = 10.
    const Cas cas[] = {
        {TypePositionPointe::ppTopLeft, {3, 3}, {96, 3}},
        {TypePositionPointe::ppTopRight, {96, 3}, {3, 3}},
        {TypePositionPointe::ppBottomLeft, {3, 36}, {3, 3}},
        {TypePositionPointe::ppBottomRight, {96, 36}, {96, 3}},
    };
    for (const Cas& c : cas) {
        bulle.SetPointe(c.Pointe);
        const QRegion contour = bulle.Contour();
        EXPECT_TRUE(contour.contains(c.Pointe1)) << int(c.Pointe);
        EXPECT_FALSE(contour.contains(c.Vide)) << int(c.Pointe);
        EXPECT_TRUE(contour.contains(QPoint(50, 20))) << int(c.Pointe);
    }
}

TEST(HintArrondi, TitreEnGrasEtCorpsDessous)
{
    EXPECT_EQ(TSXHintArrondiBlancAvecTitre::Titre(QStringLiteral("Mot\r\nSuite")), QStringLiteral("Mot"));
    // Only the first break splits the text, and both its characters go; the second break stays in
    // the body.
    EXPECT_EQ(TSXHintArrondiBlancAvecTitre::Corps(QStringLiteral("Mot\r\nSuite\r\nFin")), QStringLiteral("Suite\r\nFin"));
    EXPECT_TRUE(TSXHintArrondiBlancAvecTitre::Corps(QStringLiteral("Mot")).isEmpty());

    TSXHintArrondiBlancAvecTitre bulle;
    const QRect r = bulle.CalcHintRect(400, QStringLiteral("Mot\r\nUne ligne plus longue"), nullptr);
    bulle.ActivateHintData(r.translated(50, 50), QStringLiteral("Mot\r\nUne ligne plus longue"), nullptr);
    QImage image(r.size(), QImage::Format_ARGB32);
    QPainter peintre(&image);
    test::TCanevasEnregistre canevas(peintre);
    // DessinerTexte takes the regular font from the canvas, not from the window, and makes the
    // bold one from it.
    canevas.Police = bulle.font();
    bulle.DessinerTexte(canevas, bulle.RectangleDuTexte());
    ASSERT_EQ(canevas.Textes.size(), 2u);
    EXPECT_EQ(canevas.Textes[0].Texte, QStringLiteral("Mot"));
    EXPECT_TRUE(canevas.Textes[0].Police.bold());
    EXPECT_EQ(canevas.Textes[1].Texte, QStringLiteral("Une ligne plus longue"));
    EXPECT_FALSE(canevas.Textes[1].Police.bold());
    EXPECT_EQ(canevas.Textes[1].Rect.top(), canevas.Textes[0].Rect.top() + QFontMetrics(canevas.Textes[0].Police).height());

    // A body narrower than its title widens the window by 50.
    const QRect etroit = bulle.CalcHintRect(400, QStringLiteral("Un titre assez long\r\nx"), nullptr);
    TSXHintArrondi simple;
    const QRect base = simple.CalcHintRect(400, QStringLiteral("Un titre assez long\r\nx"), nullptr);
    // Both windows start from the same measure of the whole text in the regular font, so the
    // difference is exactly the widening.
    EXPECT_EQ(etroit.width(), base.width() + 50);

    // The rounded white hint draws its text centred.
    TSXHintArrondiBlanc blanc;
    blanc.ActivateHintData(QRect(0, 0, 80, 20), QStringLiteral("Centré"), nullptr);
    QImage image2(80, 20, QImage::Format_ARGB32);
    QPainter peintre2(&image2);
    test::TCanevasEnregistre canevas2(peintre2);
    blanc.DessinerTexte(canevas2, blanc.RectangleDuTexte());
    ASSERT_EQ(canevas2.Textes.size(), 1u);
    // The flag is masked out because DT_WORDBREAK is set along with it.
    EXPECT_EQ(canevas2.Textes[0].Flags & DT_CENTER, DT_CENTER);
}

} // namespace

} // namespace orv
