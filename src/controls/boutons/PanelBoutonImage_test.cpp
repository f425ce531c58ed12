#include "controls/boutons/PanelBoutonImage.h"

#include "controls/boutons/SXFlatBoutonImage.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <QWidget>

namespace orv {

namespace {

// A single 16 × 16 cell: red, its top-left pixel magenta.
QImage CelluleUniquePanelEssai()
{
    QImage cellule(16, 16, QImage::Format_RGB32);
    cellule.fill(qRgb(200, 0, 0));
    cellule.setPixel(0, 0, qRgb(255, 0, 255));
    return cellule;
}

// A list title's picture is a single cell: made a strip of six it shows in every state of the
// button (the bare cell left the button two pixels wide and blank under the mouse); a picture
// that already is a strip is kept.
TEST(PanelBoutonImage, LaCelluleUniqueSertATousLesEtats)
{
    const QImage bande = BandeDeSixCellules(CelluleUniquePanelEssai());
    ASSERT_EQ(bande.size(), QSize(96, 16));
    for (int c = 0; c < 6; ++c)
        EXPECT_EQ(bande.pixel(16 * c + 5, 5), qRgb(200, 0, 0)) << c;
    const QImage dejaBande(108, 18, QImage::Format_RGB32);
    EXPECT_EQ(BandeDeSixCellules(dejaBande).size(), QSize(108, 18));
    EXPECT_TRUE(BandeDeSixCellules(QImage()).isNull());

    QWidget liste;
    int clics = 0;
    QWidget* panel = CreerPanelBoutonImage(&liste, QStringLiteral("PanelBtnFamille"), CelluleUniquePanelEssai(),
                                           [&clics] { ++clics; });
    ASSERT_EQ(panel->parent(), &liste);
    EXPECT_EQ(panel->objectName(), QStringLiteral("PanelBtnFamille"));
    EXPECT_EQ(panel->size(), QSize(17, 16));
    EXPECT_TRUE(panel->isHidden());
    auto* bouton = dynamic_cast<TSXFlatBoutonImage*>(panel->findChild<QWidget*>());
    ASSERT_NE(bouton, nullptr);
    EXPECT_EQ(bouton->geometry(), QRect(1, 0, 15, 15));
    EXPECT_EQ(bouton->Strip().width(), 96);
    bouton->SetSourisDessus(true);
    ASSERT_TRUE(bouton->ImageEtat());
    EXPECT_EQ(bouton->ImageEtat()->pixel(5, 5), qRgb(200, 0, 0));
    panel->show();
    QTest::mouseClick(bouton, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(clics, 1);
}

} // namespace

} // namespace orv
