// The preview's target: page sizes by format and orientation, at the printer's resolution or,
// without a printer, the screen's; the preview generates with no printer installed.

#include "printing/cibles/CibleRapportEcran.h"
#include "printing/testing/CiblesEssai.h"

#include "printing/options/OptionsCible.h"
#include "printing/plateforme/ConvertisseurUnitesImp.h"
#include "printing/plateforme/PageEnregistree.h"
#include "printing/testing/ImprimantesEssai.h"
#include "printing/testing/PolicesEssai.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

class CibleEcranEssai : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(test::ChargerPolicesImpressionEssai()); }

    test::TImprimantesEssai Imprimantes;
    test::TRapportDocumentsEssai E;
};

TEST_F(CibleEcranEssai, TailleDePageSelonLeFormatEtLOrientation)
{
    Imprimantes.AvecImprimante(600, QSize(4960, 7016), TRect{100, 100, 4860, 6916});
    TCibleRapportEcran cible(E.Rapport, Imprimantes);
    E.Rapport.SetCibleRapport(&cible, TypeCibleRapport::impCibleAucune);
    ASSERT_TRUE(cible.PrinterDisponible());
    EXPECT_EQ(cible.DonnerResolution(), QSize(600, 600));
    const QSize ecran = TConvertisseurUnitesImp().PixelsPerInchScreenConverti();
    TRenduImage& rendu = cible.OptionsImage().RenduImage;
    const auto aLaResolution = [&](QSize APixelsEcran) {
        return QSize(qRound(APixelsEcran.width() * 600.0 / ecran.width()),
                     qRound(APixelsEcran.height() * 600.0 / ecran.height()));
    };

    struct Cas
    {
        TypeFormatDocument Format;
        TPrinterOrientation Orientation;
        bool Tournee;
    };
    const Cas cas[] = {
        {TypeFormatDocument::impA4, TPrinterOrientation::poPortrait, false},
        {TypeFormatDocument::impA4, TPrinterOrientation::poLandscape, true},
        {TypeFormatDocument::impA3, TPrinterOrientation::poLandscape, true},
        {TypeFormatDocument::impPersonnalise, TPrinterOrientation::poLandscape, false},
        {TypeFormatDocument::impPersonnalise, TPrinterOrientation::poPortrait, false},
    };
    rendu.SetTailleDocumentPersonnaliseX(1200);
    rendu.SetTailleDocumentPersonnaliseY(500);
    for (const Cas& c : cas) {
        rendu.FormatDocument = c.Format;
        E.Rapport.Options().Orientation = c.Orientation;
        const QSize pixels = rendu.TailleDocumentPixel();
        const QSize attendue = aLaResolution(c.Tournee ? pixels.transposed() : pixels);
        EXPECT_EQ(cible.DonnerTaillePage(), attendue) << int(c.Format) << int(c.Orientation);
        if (c.Format != TypeFormatDocument::impPersonnalise) {
            EXPECT_EQ(cible.DonnerTaillePage().width() > cible.DonnerTaillePage().height(),
                      c.Orientation == TPrinterOrientation::poLandscape);
        }
    }
    // The custom size stays as the user gave it, in any orientation.
    rendu.FormatDocument = TypeFormatDocument::impPersonnalise;
    EXPECT_EQ(cible.DonnerTaillePage(), aLaResolution(QSize(1200, 500)));
}

TEST_F(CibleEcranEssai, SansImprimanteLaPageEstALaResolutionDeLEcran)
{
    TCibleRapportEcran cible(E.Rapport, Imprimantes);
    E.Rapport.SetCibleRapport(&cible, TypeCibleRapport::impCibleAucune);
    EXPECT_FALSE(cible.PrinterDisponible());
    EXPECT_EQ(cible.DonnerResolution(), TConvertisseurUnitesImp().PixelsPerInchScreenConverti());
    cible.OptionsImage().RenduImage.FormatDocument = TypeFormatDocument::impA4;
    EXPECT_EQ(cible.DonnerTaillePage(), cible.OptionsImage().RenduImage.TailleDocumentPixel());
    EXPECT_FALSE(cible.Lancer());

    // The preview generates its pages all the same.
    E.AjouterDocuments({"6e A", "5e B"});
    E.Rapport.LancerApercu();
    ASSERT_EQ(E.Rapport.NumeroDernierePage(), 2);
    EXPECT_EQ(E.Rapport.GetPage(1)->Taille(), cible.DonnerTaillePage());
    EXPECT_EQ(E.Rapport.TaillePapier(), QSize(2100, 2970));
    E.Rapport.LibererApercu();
    EXPECT_EQ(E.Rapport.NumeroDernierePage(), 0);
}

TEST_F(CibleEcranEssai, UneImprimanteSansResolutionNEstPasDisponible)
{
    Imprimantes.AvecImprimante(0, QSize(0, 0), TRect{});
    TCibleRapportEcran cible(E.Rapport, Imprimantes);
    EXPECT_FALSE(cible.PrinterDisponible());
}

} // namespace
} // namespace orv
