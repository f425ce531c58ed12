// The home picture frame: its panel laid on the host, the picture shown at its own size or
// stretched by the panel's size.

#include "display/controles/FicheLogo.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>

#include <memory>

namespace orv {
namespace {

TEST(FicheLogo, LePanneauVaSurLHoteSansQueLeCadreSoitMontre)
{
    QWidget hote;
    hote.resize(1280, 1024);
    const TFicheLogo logo(&hote);
    hote.show();
    ASSERT_NE(logo.PanelLogo(), nullptr);
    EXPECT_EQ(logo.PanelLogo()->parentWidget(), &hote);
    EXPECT_TRUE(logo.PanelLogo()->isVisible());
    EXPECT_FALSE(logo.isVisible());
    EXPECT_EQ(logo.PanelLogo()->geometry(), hote.rect());
    // The home picture is the program's own, not the stand-in of a missing resource.
    EXPECT_EQ(logo.Image().size(), QSize(1024, 680));
    EXPECT_FALSE(logo.Logo()->pixmap().isNull());
}

TEST(FicheLogo, ImageASaTailleOuEtiree)
{
    const struct
    {
        const char* Cas;
        QSize Hote;
        bool Etire;
    } cas[] = {
        {"plus petit dans les deux sens", QSize(800, 600), false},
        {"de la taille de l'image", QSize(1024, 680), false},
        {"plus large seulement", QSize(1100, 500), true},
        {"plus haut seulement", QSize(900, 700), true},
        {"plus grand", QSize(1280, 1024), true},
    };
    QWidget hote;
    hote.resize(640, 480);
    const TFicheLogo logo(&hote);
    hote.show();
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        hote.resize(c.Hote);
        QApplication::processEvents();
        EXPECT_EQ(logo.PanelLogo()->size(), c.Hote);
        EXPECT_EQ(logo.EstEtire(), c.Etire);
        // Unscaled from the top-left corner, or over the whole panel.
        EXPECT_EQ(logo.Logo()->geometry(), c.Etire ? QRect(QPoint(0, 0), c.Hote) : QRect(QPoint(0, 0), QSize(1024, 680)));
    }
}

TEST(FicheLogo, HoteMasqueOuLibereAvantLeCadre)
{
    // Sized before the host is shown, the picture is already placed.
    auto hote = FairePossede<QWidget>();
    hote->resize(1200, 900);
    auto logo = FairePossede<TFicheLogo>(hote.get());
    EXPECT_TRUE(logo->EstEtire());
    EXPECT_EQ(logo->Logo()->geometry(), QRect(0, 0, 1200, 900));
    // The host frees the panel; the frame goes later without it.
    hote.reset();
    EXPECT_EQ(logo->PanelLogo(), nullptr);
    logo.reset();
}

TEST(FicheLogo, SansHoteLePanneauResteDansLeCadre)
{
    const TFicheLogo logo(nullptr);
    ASSERT_NE(logo.PanelLogo(), nullptr);
    EXPECT_EQ(logo.PanelLogo()->parentWidget(), &logo);
    EXPECT_FALSE(logo.PanelLogo()->isVisible());
}

} // namespace
} // namespace orv
