#include "controls/boutons/SXFlatBoutonImage.h"

#include "controls/testing/EnfantEssai.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QTest>

#include <utility>

namespace orv {

namespace {

// A strip of six cells of ALargeur pixels each, cell i filled with the red value 40 × i + 10,
// its top-left pixel magenta (the transparent colour); AReste more columns at the right.
QImage BandeSixCellules(int ALargeur, int AHauteur, int AReste = 0)
{
    QImage bande(6 * ALargeur + AReste, AHauteur, QImage::Format_RGB32);
    bande.fill(qRgb(0, 0, 255));
    for (int c = 0; c < 6; ++c)
        for (int y = 0; y < AHauteur; ++y)
            for (int x = 0; x < ALargeur; ++x)
                bande.setPixel(c * ALargeur + x, y, x == 0 && y == 0 ? qRgb(255, 0, 255) : qRgb(40 * c + 10, 0, 0));
    return bande;
}

// The cell the state picture shows, read from its red value.
int CelluleMontree(const TSXFlatBoutonImage& ABouton)
{
    if (!ABouton.ImageEtat())
        return -1;
    return (qRed(ABouton.ImageEtat()->pixel(5, 5)) - 10) / 40;
}

void Entrer(QWidget& AControle)
{
    QEnterEvent entree(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QCoreApplication::sendEvent(&AControle, &entree);
}

void Sortir(QWidget& AControle)
{
    QEvent sortie(QEvent::Leave);
    QCoreApplication::sendEvent(&AControle, &sortie);
}

TEST(FlatBoutonImage, TailleDepuisLaBande)
{
    TSXFlatBoutonImage bouton;
    EXPECT_EQ(bouton.size(), QSize(20, 20));
    // Without a strip nothing is drawn, not even a caption.
    bouton.SetCaption(QStringLiteral("Texte"));
    EXPECT_FALSE(bouton.ImageEtat());
    QImage vide(20, 20, QImage::Format_ARGB32_Premultiplied);
    vide.fill(Qt::transparent);
    bouton.render(&vide, QPoint(), QRegion(), QWidget::RenderFlags());
    EXPECT_EQ(qAlpha(vide.pixel(10, 10)), 0);

    bouton.SetCaption(QString());
    bouton.SetGraphic(BandeSixCellules(24, 16));
    EXPECT_EQ(bouton.size(), QSize(24, 16));
    EXPECT_EQ(CelluleMontree(bouton), 0);
    // A width that is no multiple of six: truncated, the cells taken at multiples of it.
    bouton.SetGraphic(BandeSixCellules(20, 20, 5));
    EXPECT_EQ(bouton.size(), QSize(20, 20));
    bouton.setEnabled(false);
    EXPECT_EQ(CelluleMontree(bouton), 1);
    EXPECT_EQ(qRed(bouton.ImageEtat()->pixel(19, 10)), 50);

    bouton.SetGraphic(QImage());
    EXPECT_TRUE(bouton.Strip().isNull());
    EXPECT_FALSE(bouton.ImageEtat());
}

// A single picture is made the strip of six copies of itself: the button shows it whole in every
// state (a bare 16 x 16 picture showed a sixth of it, a bar two pixels wide). A strip is kept,
// narrow cells too (the main window's 15 x 25 ones), and a button laid out wider than its cell
// shows no part of the next one.
TEST(FlatBoutonImage, UneImageSeuleSertATousLesEtats)
{
    QImage seule(16, 16, QImage::Format_RGB32);
    seule.fill(qRgb(200, 0, 0));
    seule.setPixel(15, 15, qRgb(0, 200, 0));
    QWidget parent;
    auto* bouton = test::CreerEnfant<TSXFlatBoutonImage>(&parent);
    bouton->SetGroupIndex(1);
    bouton->SetGraphic(seule);
    EXPECT_EQ(bouton->Strip().size(), QSize(96, 16));
    EXPECT_EQ(bouton->size(), QSize(16, 16));
    for (const auto& [bas, actif] : {std::pair{false, true}, std::pair{false, false}, std::pair{true, true}}) {
        bouton->setEnabled(actif);
        bouton->SetDown(bas);
        ASSERT_TRUE(bouton->ImageEtat());
        EXPECT_EQ(bouton->ImageEtat()->pixel(0, 0), qRgb(200, 0, 0)) << bouton->CelluleCourante();
        EXPECT_EQ(bouton->ImageEtat()->pixel(15, 15), qRgb(0, 200, 0)) << bouton->CelluleCourante();
    }
    EXPECT_TRUE(EstBandeDeSixCellules(BandeSixCellules(15, 25)));
    EXPECT_FALSE(EstBandeDeSixCellules(seule));
    bouton->SetGraphic(BandeSixCellules(15, 25));
    EXPECT_EQ(bouton->size(), QSize(15, 25));

    auto* large = test::CreerEnfant<TSXFlatBoutonImage>(&parent);
    large->setFixedSize(22, 22);
    large->SetGraphic(seule);
    ASSERT_TRUE(large->ImageEtat());
    EXPECT_EQ(large->ImageEtat()->pixel(15, 15), qRgb(0, 200, 0));
    EXPECT_EQ(qAlpha(large->ImageEtat()->pixel(18, 5)), 0) << "beside the cell, nothing of the next one";
}

TEST(FlatBoutonImage, CelluleSelonEtat)
{
    QWidget parent;
    auto* bouton = test::CreerEnfant<TSXFlatBoutonImage>(&parent);
    bouton->SetGraphic(BandeSixCellules(20, 20));
    bouton->SetGroupIndex(1);
    struct Cas
    {
        const char* Nom;
        bool Actif, Bas, SourisDessus;
        int Cellule;
    };
    const Cas cas[] = {
        {"haut", true, false, false, 0},        {"inactif", false, false, false, 1},
        {"inactif bas", false, true, true, 1},  {"bas", true, true, false, 3},
        {"souris dessus", true, false, true, 4}, {"bas souris dessus", true, true, true, 5},
    };
    for (const Cas& c : cas) {
        bouton->setEnabled(true);
        bouton->SetDown(c.Bas);
        bouton->SetSourisDessus(c.SourisDessus);
        bouton->setEnabled(c.Actif);
        EXPECT_EQ(bouton->CelluleCourante(), c.Cellule) << c.Nom;
        EXPECT_EQ(CelluleMontree(*bouton), c.Cellule) << c.Nom;
    }

    // Pressed while up: cell 2 until the release, even outside.
    bouton->setEnabled(true);
    bouton->SetDown(false);
    Entrer(*bouton);
    EXPECT_EQ(CelluleMontree(*bouton), 4);
    QTest::mousePress(bouton, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(CelluleMontree(*bouton), 2);
    QTest::mouseRelease(bouton, Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_EQ(CelluleMontree(*bouton), 0);
    EXPECT_FALSE(bouton->Down());
    // Pressed while down: no pressed cell.
    bouton->SetDown(true);
    QTest::mousePress(bouton, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(CelluleMontree(*bouton), 3);
}

TEST(FlatBoutonImage, Groupes)
{
    QWidget parent;
    QWidget autreParent;
    auto* premier = test::CreerEnfant<TSXFlatBoutonImage>(&parent);
    auto* second = test::CreerEnfant<TSXFlatBoutonImage>(&parent);
    auto* ailleurs = test::CreerEnfant<TSXFlatBoutonImage>(&autreParent);
    auto* seul = test::CreerEnfant<TSXFlatBoutonImage>(&parent);
    // Other widgets beside the buttons are passed over by the group's notice.
    test::CreerEnfant<QLabel>(&parent);
    int clics = 0;
    second->OnClick = [&clics] { ++clics; };
    for (TSXFlatBoutonImage* b : {premier, second, ailleurs})
        b->SetGroupIndex(3);

    premier->SetDown(true);
    ailleurs->SetDown(true);
    QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(clics, 1);
    EXPECT_TRUE(second->Down());
    EXPECT_FALSE(premier->Down());
    EXPECT_TRUE(ailleurs->Down()) << "another parent, another group";
    // The down one clicked again stays down, unless all may be up.
    second->Click();
    EXPECT_TRUE(second->Down());
    premier->SetAllowAllUp(true);
    EXPECT_TRUE(second->AllowAllUp());
    EXPECT_FALSE(ailleurs->AllowAllUp());
    second->Click();
    EXPECT_FALSE(second->Down());
    // Released by code whatever AllowAllUp says.
    premier->SetAllowAllUp(false);
    premier->SetDown(true);
    premier->SetDown(false);
    EXPECT_FALSE(premier->Down());
    // Without a group a button never stays down.
    seul->SetDown(true);
    EXPECT_FALSE(seul->Down());
    seul->Click();
    EXPECT_FALSE(seul->Down());
}

TEST(FlatBoutonImage, ModeImageIgnoreLaSouris)
{
    QWidget parent;
    auto* bouton = test::CreerEnfant<TSXFlatBoutonImage>(&parent);
    bouton->SetGraphic(BandeSixCellules(20, 20));
    int evenements = 0;
    bouton->OnClick = [&evenements] { ++evenements; };
    bouton->OnMouseEnter = [&evenements] { ++evenements; };
    bouton->OnMouseLeave = [&evenements] { ++evenements; };
    bouton->OnMouseDown = [&evenements](QMouseEvent&) { ++evenements; };
    bouton->SetModeImage(true);
    Entrer(*bouton);
    QTest::mousePress(bouton, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(CelluleMontree(*bouton), 0);
    QTest::mouseRelease(bouton, Qt::LeftButton, {}, QPoint(5, 5));
    Sortir(*bouton);
    EXPECT_EQ(evenements, 0);
    EXPECT_EQ(CelluleMontree(*bouton), 0);

    bouton->SetModeImage(false);
    Entrer(*bouton);
    QTest::mouseClick(bouton, Qt::LeftButton, {}, QPoint(5, 5));
    Sortir(*bouton);
    EXPECT_EQ(evenements, 4);
}

TEST(FlatBoutonImage, BullesEtTransparence)
{
    QWidget parent;
    auto* bouton = test::CreerEnfant<TSXFlatBoutonImage>(&parent);
    bouton->setToolTip(QStringLiteral("fixe"));
    bouton->SetGroupIndex(1);
    bouton->SetGraphic(BandeSixCellules(20, 20));
    bouton->SetDown(true);
    EXPECT_EQ(bouton->toolTip(), QStringLiteral("fixe"));
    bouton->HintDown = QStringLiteral("Relâcher");
    bouton->HintUp = QStringLiteral("Enfoncer");
    bouton->SetDown(false);
    EXPECT_EQ(bouton->toolTip(), QStringLiteral("Enfoncer"));
    bouton->SetDown(true);
    EXPECT_EQ(bouton->toolTip(), QStringLiteral("Relâcher"));

    // The magenta pixel lets the parent show, unless the button is opaque.
    EXPECT_EQ(qAlpha(bouton->ImageEtat()->pixel(0, 0)), 0);
    bouton->SetTransparent(false);
    EXPECT_FALSE(bouton->ImageEtat());
    bouton->Refresh();
    EXPECT_EQ(bouton->ImageEtat()->pixel(0, 0), qRgb(255, 0, 255));
}

} // namespace

} // namespace orv
