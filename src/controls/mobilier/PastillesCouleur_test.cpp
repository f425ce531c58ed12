/*
 * Checks that a swatch gives back the colour it was shown and that its handler runs on release,
 * using events sent directly to widgets that are never displayed.
 */
#include "controls/mobilier/PastillesCouleur.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPalette>
#include <QWidget>

namespace orv {
namespace {

// The stored value is 0x00BBGGRR: red is the low byte, and the colour read back is the one shown.
TEST(PastillesCouleur, MontreEtRelitLaCouleurDansSaPropriete)
{
    QWidget parent;
    QWidget* p = PastilleCouleur(&parent, "pnlEssai", QRect(5, 6, 40, 18));
    EXPECT_EQ(p->parent(), &parent);
    EXPECT_EQ(p->objectName(), QStringLiteral("pnlEssai"));
    EXPECT_EQ(p->geometry(), QRect(5, 6, 40, 18));
    EXPECT_TRUE(p->autoFillBackground());

    MontrerCouleurPastille(*p, "couleurEssai", 0x00C08040);
    // 0x00C08040 splits into red 0x40 from the low byte, green 0x80 and blue 0xC0.
    EXPECT_EQ(p->palette().color(QPalette::Window), QColor(0x40, 0x80, 0xC0));
    EXPECT_EQ(CouleurPastille(*p, "couleurEssai"), 0x00C08040);
    EXPECT_EQ(p->property("couleurEssai").toLongLong(), 0x00C08040);
    // A name that was never stored reads as 0 instead of failing.
    EXPECT_EQ(CouleurPastille(*p, "autrePropriete"), 0);
}

TEST(PastillesCouleur, UnClicRelacheLanceLeGestionnaireEtSArrete)
{
    QWidget p;
    int clics = 0;
    SurClicPastille(&p, [&clics] { ++clics; });
    const QPointF point(2, 2);
    // The press is sent first to show that it does not start the handler; only the release raises
    // the count, and it does so once.
    QMouseEvent appui(QEvent::MouseButtonPress, point, point, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&p, &appui);
    EXPECT_EQ(clics, 0);
    QMouseEvent relache(QEvent::MouseButtonRelease, point, point, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    EXPECT_TRUE(QCoreApplication::sendEvent(&p, &relache)); // consumed by the swatch's handler
    EXPECT_EQ(clics, 1);
}

} // namespace
} // namespace orv
