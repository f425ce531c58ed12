/*
 * Pins down the rounding and the fallbacks of the unit converter, the lifetime of the published
 * converter, and the Windows paper numbering. Most cases use a device of 600 pixels per inch
 * against a screen of 96, so that device and screen results cannot be confused. The converter gets
 * its resolution from an explicit size, a list of printers or a paint device, and the screen takes
 * over when none is usable. Two tests ask the real system for something: one reads the machine's
 * printers and passes with or without one, the other needs no converter to be published when it
 * starts.
 */
#include "printing/plateforme/ConvertisseurUnitesImp.h"
#include "printing/plateforme/FormatsPapier.h"
#include "printing/testing/ImprimantesEssai.h"

#include "platform/rtl/Exception.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <functional>

namespace orv {

namespace {

// The tests' screen is 96 pixels per inch (cmake/ecran_essai.json).
constexpr int ResolutionEcranEssai = 96;

TEST(ConvertisseurUnitesImp, ConversionsDUnAppareilDe600PointsSurUnEcranDe96)
{
    const TConvertisseurUnitesImp c(QSize(600, 600));
    // The screen figures in the table hold only at 96 pixels per inch, so any other screen stops
    // the test here.
    ASSERT_EQ(c.PixelsPerInchScreenConverti(), QSize(ResolutionEcranEssai, ResolutionEcranEssai));
    // Lengths to pixels round to the nearest whole pixel: 1 cm is 600 / 2.54 = 236.22, so 236; 210
    // mm on the screen is 210 * 96 / 25.4 = 793.7, so 794. A point is 1/72 inch, so 12 points give
    // 100 pixels. Each lambda holds a reference to c, which must outlive the table.
    const struct
    {
        const char* Nom;
        std::function<long double()> Conversion;
        long double Attendu;
    } cas[] = {
        {"1 cm en pixels X", [&] { return c.CentimetresEnPixelsX(1); }, 236},
        {"1 cm en pixels Y", [&] { return c.CentimetresEnPixelsY(1); }, 236},
        {"0,5 pouce en pixels Y", [&] { return c.InchesEnPixelsY(0.5L); }, 300},
        {"0,5 pouce en pixels X", [&] { return c.InchesEnPixelsX(0.5L); }, 300},
        {"12 points en pixels", [&] { return c.PicasEnPixelsY(12); }, 100},
        {"100 pixels en points", [&] { return c.PixelsYEnPicas(100); }, 12},
        {"600 pixels en dixièmes de mm X", [&] { return c.PixelsEnMillimetresX(600); }, 254},
        {"600 pixels en dixièmes de mm Y", [&] { return c.PixelsEnMillimetresY(600); }, 254},
        {"210 mm en pixels écran X", [&] { return c.MillimetresEnPixelsEcranX(210); }, 794},
        {"297 mm en pixels écran Y", [&] { return c.MillimetresEnPixelsEcranY(297); }, 1123},
        {"96 pixels écran en mm", [&] { return c.PixelsEcranXEnMillimetres(96); }, 25.4L},
        {"100 pixels en pixels écran", [&] { return c.PixelsEnPixelsEcranX(100); }, 16},
        {"100 pixels en pixels écran Y", [&] { return c.PixelsEnPixelsEcranY(100); }, 16},
        {"16 pixels écran en pixels", [&] { return c.PixelsEcranEnPixelsX(16); }, 100},
        {"1 pixel écran en pixels (6,25 arrondi en dessous)", [&] { return c.PixelsEcranEnPixelsX(1); }, 6},
        {"1 pixel écran en pixels Y", [&] { return c.PixelsEcranEnPixelsY(1); }, 6},
    };
    // The tolerance only absorbs floating-point noise: an unrounded 236.22 would still fail
    // against 236.
    for (const auto& k : cas)
        EXPECT_NEAR(double(k.Conversion()), double(k.Attendu), 1e-9) << k.Nom;
}

TEST(ConvertisseurUnitesImp, SansAppareilOuResolutionNulleLEcranServiteDAppareil)
{
    const QSize ecran(ResolutionEcranEssai, ResolutionEcranEssai);
    EXPECT_EQ(TConvertisseurUnitesImp().PixelsPerInchPrinter(), ecran);
    // A device that answers no resolution would divide every conversion by 0.
    for (const QSize resolution : {QSize(0, 0), QSize(600, 0), QSize(-300, 600), QSize()}) {
        // QSize() holds -1 by -1. One axis at zero or below is enough to drop both: (600, 0) gives
        // 96 by 96, not 600 by 96.
        const TConvertisseurUnitesImp c(resolution);
        EXPECT_EQ(c.PixelsPerInchPrinter(), ecran) << resolution.width() << 'x' << resolution.height();
        // With the screen as device, 96 pixels are one inch, 254 tenths of a millimetre, and
        // device pixels equal screen pixels.
        EXPECT_NEAR(double(c.PixelsEnMillimetresX(96)), 254.0, 1e-9);
        EXPECT_EQ(c.PixelsEnPixelsEcranY(50), 50);
    }
}

TEST(ConvertisseurUnitesImp, SurLImprimanteParDefautOuLEcranSansImprimante)
{
    test::TImprimantesEssai imprimantes;
    EXPECT_EQ(TConvertisseurUnitesImp::SurImprimante(imprimantes).PixelsPerInchPrinter(),
              QSize(ResolutionEcranEssai, ResolutionEcranEssai));
    // The two axes differ so that swapping them, or using one for both, would show.
    imprimantes.AvecImprimante(600, QSize(4960, 7016), TRect{100, 100, 4860, 6916}).PixelsParPouce = QSize(600, 1200);
    EXPECT_EQ(TConvertisseurUnitesImp::SurImprimante(imprimantes).PixelsPerInchPrinter(), QSize(600, 1200));
}

TEST(ConvertisseurUnitesImp, SurUnAppareilEtSurLesImprimantesDeLaMachine)
{
    QImage image(10, 10, QImage::Format_RGB32);
    // An image keeps whole dots per metre: 300 per inch becomes 11811, which reads back as
    // 299.9994 and must be rounded to give 300 again.
    image.setDotsPerMeterX(qRound(300 / 0.0254));
    image.setDotsPerMeterY(qRound(300 / 0.0254));
    EXPECT_EQ(TConvertisseurUnitesImp::SurAppareil(image).PixelsPerInchPrinter(), QSize(300, 300));
    // Whatever the machine has, asking never fails, and a printer has a resolution.
    const std::optional<TInfosImprimante> imprimante = ImprimantesSysteme().ImprimanteParDefaut();
    if (imprimante) {
        EXPECT_GT(imprimante->PixelsParPouce.width(), 0);
        EXPECT_FALSE(ImprimantesSysteme().NomsImprimantes().isEmpty());
    }
    EXPECT_GT(TConvertisseurUnitesImp::SurImprimante(ImprimantesSysteme()).PixelsPerInchPrinter().width(), 0);
}

TEST(ConvertisseurUnitesImp, LeConvertisseurPublieValantLeTempsDeSaPublication)
{
    // A publication left over from an earlier test in the same process would stop this one here.
    ASSERT_EQ(ConvertisseurCourant(), nullptr);
    // The same absence is a null pointer through one function and an exception through the other.
    EXPECT_THROW((void)DonnerConvertisseurCourant(), EInvalidOperation);
    const TConvertisseurUnitesImp a(QSize(600, 600));
    const TConvertisseurUnitesImp b(QSize(300, 300));
    {
        TPublicationConvertisseur pa(a);
        // Addresses are compared, since the published converter must be this very object and not
        // an equal one.
        EXPECT_EQ(&DonnerConvertisseurCourant(), &a);
        {
            TPublicationConvertisseur pb(b);
            EXPECT_EQ(ConvertisseurCourant(), &b);
        }
        // Publications nest: the end of the inner one brings back the converter it covered, not
        // null.
        EXPECT_EQ(ConvertisseurCourant(), &a);
    }
    EXPECT_EQ(ConvertisseurCourant(), nullptr);
}

TEST(FormatsPapier, NumerosDePapierWindowsDansLesDeuxSens)
{
    const struct
    {
        int16_t Numero;
        QPageSize::PageSizeId PageSize;
    } cas[] = {
        {1, QPageSize::Letter}, {5, QPageSize::Legal}, {8, QPageSize::A3}, {9, QPageSize::A4}, {11, QPageSize::A5},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(PageSizeDeNumeroPapier(c.Numero), c.PageSize) << c.Numero;
        EXPECT_EQ(NumeroPapierDePageSize(c.PageSize), c.Numero) << c.Numero;
    }
    // Custom and 0 both mean "no number". Zero, negative numbers and a positive number naming no
    // format all come back as Custom.
    EXPECT_EQ(NumeroPapierDePageSize(QPageSize::Custom), 0);
    EXPECT_EQ(PageSizeDeNumeroPapier(0), QPageSize::Custom);
    EXPECT_EQ(PageSizeDeNumeroPapier(-4), QPageSize::Custom);
    EXPECT_EQ(PageSizeDeNumeroPapier(30000), QPageSize::Custom);
}

} // namespace

} // namespace orv
