// The label sheet's rules on A4 portrait: the width fitted to the labels of a line, the count that
// fits with its 1 % tolerance, two opposite margins held to two thirds of the smaller side, the
// label sizes the sheet accepts and the total's text.

#include "printing/etiquettes/GeometrieEtiquettes.h"

#include "platform/rtl/Possede.h"
#include "printing/options/OptionsEtiquette.h"

#include <gtest/gtest.h>

namespace orv {

namespace {

using S = TSensEtiquettes;

const QSize A4Portrait(2100, 2970);

struct GeometrieEtiquettesEssai : ::testing::Test
{
    GeometrieEtiquettesEssai() : Options(FairePossede<TRenduEtiquette>(TMarges())), G(Options, A4Portrait) {}

    TOptionsImprimableEtiquette Options;
    TGeometrieEtiquettes G;
};

} // namespace

TEST(NombreEtiquettesQuiTiennent, LaToleranceDUnPourCentCompteLaDerniere)
{
    struct TCas
    {
        int32_t Longueur, Taille, Gouttiere, Attendu;
    };
    const TCas cas[] = {
        {1000, 334, 0, 3},  // 1002 is within 1 % of 1000
        {1000, 340, 0, 2},  // 1020 is not
        {1000, 1200, 0, 1}, // never below one
        {1000, 300, 50, 3}, // 3 × 300 + 2 × 50 = 1000
        {1000, 300, 60, 2}, // 1020 with the gutters
        {2100, 700, 0, 3},
    };
    for (const TCas& c : cas)
        EXPECT_EQ(TGeometrieEtiquettes::NombreQuiTient(c.Longueur, c.Taille, c.Gouttiere), c.Attendu)
            << c.Longueur << " " << c.Taille << " " << c.Gouttiere;
}

TEST_F(GeometrieEtiquettesEssai, LaLargeurSAjusteAuxEtiquettesDUneLigne)
{
    Options.RenduPlanche().SetEtiquettesParLigne(3);
    Options.RenduEtiquette().Largeur10eMM = 1050;
    EXPECT_FALSE(G.EnAdequation(S::Horizontal)) << "3 × 105 mm on 210 mm";
    EXPECT_TRUE(G.AjusterTaille(S::Horizontal));
    EXPECT_EQ(Options.RenduEtiquette().Largeur10eMM, 700);
    EXPECT_TRUE(G.EnAdequation(S::Horizontal));

    // Under 10 mm a label is 10 mm wide and the line holds what fits.
    Options.RenduPlanche().SetEtiquettesParLigne(30);
    EXPECT_FALSE(G.AjusterTaille(S::Horizontal));
    EXPECT_EQ(Options.RenduEtiquette().Largeur10eMM, TailleMinimaleEtiquette10eMM);
    EXPECT_EQ(Options.RenduPlanche().EtiquettesParLigne(), 21);
}

TEST_F(GeometrieEtiquettesEssai, LesGouttieresEtLesMargesReduisentLaLongueur)
{
    Options.RenduPlanche().SetEtiquettesParColonne(4);
    Options.RenduPlanche().Gouttieres.SetHorizontal(0.5L); // 5 mm between lines
    Options.RenduPlanche().Marges.SetHaut(1.0L);
    Options.RenduPlanche().Marges.SetBas(1.5L);
    EXPECT_EQ(G.LongueurSansMarges(S::Vertical), 2970 - 100 - 150);
    EXPECT_EQ(G.LongueurDisponible(S::Vertical), 2720 - 3 * 50);
    Options.RenduEtiquette().Hauteur10eMM = 643; // 4 × 64.3 + 15 = 272.2 mm: within 1 %
    EXPECT_TRUE(G.EnAdequation(S::Vertical));
    Options.RenduEtiquette().Hauteur10eMM = 700;
    EXPECT_FALSE(G.EnAdequation(S::Vertical));
}

TEST_F(GeometrieEtiquettesEssai, DeuxMargesOpposeesAuPlusLesDeuxTiersDuPetitCote)
{
    // A4 portrait: 140 mm for two opposite margins.
    Options.RenduPlanche().Marges.SetDroite(5.0L);
    EXPECT_NEAR(double(G.MargeAdmise(0, 99)), 90.0, 1e-9);
    EXPECT_NEAR(double(G.MargeAdmise(0, 80)), 80.0, 1e-9);
    Options.RenduPlanche().Marges.SetDroite(15.0L);
    EXPECT_NEAR(double(G.MargeAdmise(0, 10)), 0.0, 1e-9) << "never below nothing";
    // Top and bottom are held to the same 140 mm.
    Options.RenduPlanche().Marges.SetBas(2.0L);
    EXPECT_NEAR(double(G.MargeAdmise(1, 130)), 120.0, 1e-9);
}

TEST_F(GeometrieEtiquettesEssai, UneTailleDEtiquetteEntreDixMillimetresEtLaPlaceLaissee)
{
    Options.RenduPlanche().SetEtiquettesParLigne(2);
    int32_t maximum = 0;
    EXPECT_FALSE(G.TailleAdmise(S::Horizontal, 50, maximum));
    EXPECT_EQ(maximum, 2100);
    EXPECT_TRUE(G.TailleAdmise(S::Horizontal, 100, maximum));
    EXPECT_TRUE(G.TailleAdmise(S::Horizontal, 2100, maximum));
    EXPECT_FALSE(G.TailleAdmise(S::Horizontal, 2101, maximum));
}

TEST_F(GeometrieEtiquettesEssai, LeTotalDesEtiquettes)
{
    EXPECT_EQ(G.TexteTotal(), QStringLiteral("soit un total de 16 étiquettes"));
    Options.RenduPlanche().SetEtiquettesParLigne(1);
    Options.RenduPlanche().SetEtiquettesParColonne(1);
    EXPECT_EQ(G.TexteTotal(), QStringLiteral("soit une seule étiquette"));
}

} // namespace orv
