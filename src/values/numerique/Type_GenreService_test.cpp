#include "values/numerique/Type_GenreService.h"

#include "platform/rtl/Exception.h"

#include <gtest/gtest.h>

using namespace orv;

TEST(DateService, LesSetteursStockentSansControle)
{
    TypeDateService d;
    d.SetDateDebutService(41519.75); // 2 September 2013, 18:00
    d.SetDateFinService(41000.0);    // earlier than the start: kept as it is
    EXPECT_EQ(d.DateDebutService.Valeur(), 41519.75);
    EXPECT_EQ(d.DateFinService.Valeur(), 41000.0);
}

TEST(DateService, ImageStockee)
{
    TypeDateService d;
    d.SetDateDebutService(1.0);
    d.SetDateFinService(-0.5);
    const QByteArray image = d.Image();
    // 1.0 and -0.5 as little-endian IEEE doubles, start first.
    EXPECT_EQ(image.toHex(), QByteArray("000000000000f03f000000000000e0bf"));

    TypeDateService relu;
    relu.DepuisImage(image);
    EXPECT_EQ(relu, d);
    EXPECT_THROW(relu.DepuisImage(image.left(15)), EReadError);
    EXPECT_EQ(relu, d);
}
