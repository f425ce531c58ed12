/*
 * Checks the placement arithmetic, the posted click and the drawing of a weighting cell. The
 * placement case reuses one control, each call replacing the left edge set by the one before. The
 * alignment case compares offsets with widths measured in the application font instead of fixed
 * pixel counts, and the cell case looks for painted pixels in an image. Widgets and fonts need a
 * QApplication to exist before the tests run.
 */
#include "presentation/ponderations/PlacementControles.h"

#include "presentation/ponderations/DessinPonderation.h"
#include "presentation/ponderations/Ponderations.h"
#include "business/testing/BaseEssaiRelations.h"
#include "domain/matieres/Ponderation.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

namespace orv {
namespace {

// Records the type and position of presses and releases in order of arrival, and does not pass
// them on to QWidget.
class TPanneauEssai : public QWidget
{
public:
    using QWidget::QWidget;
    QList<QPair<QEvent::Type, QPoint>> Evenements;

protected:
    void mousePressEvent(QMouseEvent* AEvenement) override
    {
        Evenements.append({AEvenement->type(), AEvenement->position().toPoint()});
    }
    void mouseReleaseEvent(QMouseEvent* AEvenement) override
    {
        Evenements.append({AEvenement->type(), AEvenement->position().toPoint()});
    }
};

TEST(PlacementControles, ChaquePlacementFixeLeBordGauche)
{
    QWidget fiche;
    fiche.resize(300, 200);
    // Declared after fiche, so they are destroyed first and leave their parent before it would
    // delete its children.
    QWidget reference(&fiche), controle(&fiche);
    reference.setGeometry(40, 10, 60, 20);
    controle.setGeometry(0, 50, 50, 20);

    // The reference spans 40 to 100, so a margin of 5 puts the control at 105.
    PlacerApres(controle, &reference, 5);
    EXPECT_EQ(controle.x(), 105);
    PlacerApres(controle, nullptr, 5);
    EXPECT_EQ(controle.x(), 5);
    AlignerAGaucheDe(controle, &reference, 4);
    // The result is −14: a control wider than the room on its left goes past the parent's edge, as
    // nothing clamps at 0.
    EXPECT_EQ(controle.x(), 40 - 50 - 4);
    AlignerAGaucheDe(controle, nullptr, 4);
    EXPECT_EQ(controle.x(), 300 - 50 - 4);
    AlignerSurBordDroit(controle, &reference, 2);
    EXPECT_EQ(controle.x(), 100 - 50 - 2);
    AlignerSurBordDroit(controle, nullptr, 0);
    EXPECT_EQ(controle.x(), 250);
    // The reference is 10 wider than the control, which leaves 5 on each side.
    CentrerLibelle(controle, &reference);
    EXPECT_EQ(controle.x(), 40 + 5);
    CentrerLibelle(controle, nullptr);
    EXPECT_EQ(controle.x(), 125);
    EXPECT_EQ(controle.y(), 50) << "the top never moves";
}

TEST(PlacementControles, SimulerClicPosteUnAppuiPuisUnRelacheAuCentre)
{
    TPanneauEssai panneau;
    // An odd width shows the integer division: 81 / 2 gives 40.
    panneau.resize(81, 40);
    SimulerClic(panneau);
    EXPECT_TRUE(panneau.Evenements.isEmpty()) << "posted, not sent";
    QCoreApplication::processEvents();
    ASSERT_EQ(panneau.Evenements.size(), 2);
    EXPECT_EQ(panneau.Evenements[0].first, QEvent::MouseButtonPress);
    EXPECT_EQ(panneau.Evenements[1].first, QEvent::MouseButtonRelease);
    EXPECT_EQ(panneau.Evenements[0].second, QPoint(40, 20));
    EXPECT_EQ(panneau.Evenements[1].second, QPoint(40, 20));
}

TEST(DessinPonderation, LesDecalagesAlignentSurLesSeparateurs)
{
    const QFontMetrics m(QApplication::font());
    EXPECT_EQ(DecalageAlignementFraction(m, QStringLiteral("36000/36000")), 0);
    EXPECT_EQ(DecalageAlignementFraction(m, QStringLiteral("1/3")), m.horizontalAdvance(QStringLiteral("/36000"))
                                                                        - m.horizontalAdvance(QStringLiteral("/3")));
    EXPECT_EQ(DecalageAlignementFraction(m, QStringLiteral("3")),
              m.horizontalAdvance(QStringLiteral("/36000")) - m.horizontalAdvance(QStringLiteral("3")))
        << "without a fraction bar, the whole text";
    EXPECT_EQ(DecalageAlignementDecimales(m, QStringLiteral("0,333") + IndicateurApproximation()), 0);
    // The mark alone makes the difference, provided the font's digits have equal widths, so that
    // ",500" measures the same as ",000".
    EXPECT_EQ(DecalageAlignementDecimales(m, QStringLiteral("12,500")), m.horizontalAdvance(IndicateurApproximation()));
}

// Whether some pixel of the columns [ADebut, AFin) is not white.
bool Dessine(const QImage& AImage, int ADebut, int AFin)
{
    for (int x = ADebut; x < AFin; ++x)
        for (int y = 0; y < AImage.height(); ++y)
            if (AImage.pixelColor(x, y) != Qt::white)
                return true;
    return false;
}

TEST(DessinPonderation, LaCelluleMontreLaFractionPuisLeReel)
{
    test::TBaseEssaiVide f;
    TypePonderation p;
    f.Base->XiPonderation()->InitialiserArticle(p);
    // 54000 reduces to 3/2 and reads 1,500, so both halves of the cell have a text.
    p.Valeur = 54000;
    // The new row must be made current, since the drawing reads the table's current row.
    ASSERT_TRUE(f.Base->XiPonderation()->_Courant()->Acceder(f.Base->XiPonderation()->CreerCS(p)));
    QImage image(260, 24, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The inner block ends the painting before the pixels are read.
        QPainter peintre(&image);
        peintre.setPen(Qt::black);
        DessinerCellulePonderation(*f.Base, peintre, image.rect());
    }
    EXPECT_FALSE(Dessine(image, 0, 3)) << "3 pixels of margin";
    EXPECT_TRUE(Dessine(image, 3, 103)) << "the fraction";
    EXPECT_TRUE(Dessine(image, 103, 260)) << "the decimal value";
}

} // namespace
} // namespace orv
