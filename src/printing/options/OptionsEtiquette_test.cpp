/*
 * Checks the label options through their public interface: the defaults, the padding arithmetic,
 * and reading and writing a property tree. The trees are built by hand with only a few keys, which
 * shows what happens to the values whose keys are absent or of the wrong type. Labels are mostly
 * built with zero printer margins, so that padding starts at 0 and does not disturb the other
 * expectations.
 */
#include "printing/options/OptionsEtiquette.h"
#include "printing/testing/ProprietesEssai.h"

#include "core/proprietes/Proprietes.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

#include <memory>

namespace orv {

namespace {

// Takes left, top, right, bottom, which is not the order in which the margins are stored. The
// numbers are in the default unit of TMarges; the 0.42 that comes back from a padding in
// centimetres shows that unit to be the centimetre.
TMarges MargesCm(long double AGauche, long double AHaut, long double ADroite, long double ABas)
{
    TMarges m;
    m.SetGauche(AGauche);
    m.SetHaut(AHaut);
    m.SetDroite(ADroite);
    m.SetBas(ABas);
    return m;
}

TEST(OptionsEtiquette, PlancheParDefaut)
{
    TOptionsImprimableEtiquette o(FairePossede<TRenduEtiquette>(TMarges()));
    EXPECT_EQ(o.RenduPlanche().EtiquettesParLigne(), 2);
    EXPECT_EQ(o.RenduPlanche().EtiquettesParColonne(), 8);
    EXPECT_EQ(o.RenduPlanche().Dimension(), 16);
    EXPECT_EQ(o.RenduEtiquette().Largeur10eMM, 1050);
    EXPECT_EQ(o.RenduEtiquette().Hauteur10eMM, 370);
    EXPECT_FALSE(o.RenduEtiquette().AvecStyleBold);
    EXPECT_EQ(o.OrdreParcours, TypeOrdreParcoursEtiquette::opGaucheADroite);
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(o.RenduPlanche().Marges.Marge(s), 0);
        EXPECT_EQ(o.RenduEtiquette().Padding.Marge(s), 0);
    }
    EXPECT_EQ(o.RenduPlanche().Gouttieres.Horizontal(), 0);
    EXPECT_EQ(o.RenduPlanche().Gouttieres.Vertical(), 0);
}

TEST(OptionsEtiquette, MargesInterieuresReleveesAuxMargesDeLImprimante)
{
    // A new label takes the printer's margins.
    const TRenduEtiquette nouvelle(MargesCm(0.42L, 0.1L, 0, 0));
    EXPECT_NEAR(double(nouvelle.Padding.Gauche()), 0.42, 1e-12);
    EXPECT_NEAR(double(nouvelle.Padding.Haut()), 0.1, 1e-12);

    // A seventh of 37 mm on every side, higher than a 4.2 mm printer margin.
    TRenduEtiquette e(TMarges{});
    // The smaller side is 370 tenths of a millimetre, so the expected padding is 3.7 / 7 = 37 /
    // 70, about 0.529 cm. That exceeds 0.42 on the left, and the other printer margins are 0.
    const TMarges imprimante = MargesCm(0.42L, 0, 0, 0);
    e.SetPadding(imprimante);
    for (int s = 0; s < 4; ++s)
        EXPECT_NEAR(double(e.Padding.Marge(s)), 37.0 / 70.0, 1e-12) << s;

    // Raised only where smaller.
    e.Padding.SetGauche(0.3L);
    // One side below the printer's 0.42 and one above it: left goes from 0.3 to 0.42, top stays at
    // 0.5.
    e.Padding.SetHaut(0.5L);
    e.SetMinimalPadding(MargesCm(0.42L, 0.42L, 0, 0));
    EXPECT_NEAR(double(e.Padding.Gauche()), 0.42, 1e-12);
    EXPECT_NEAR(double(e.Padding.Haut()), 0.5, 1e-12);
}

TEST(OptionsEtiquette, UnTypeInattenduArreteLaLecture)
{
    TProprietes p;
    p.Ajouter(QStringLiteral("RenduPlanche.NombreEtiquettesX"), TypeValeurProp::DepuisInteger(3));
    // A string under a key that is read as an integer, even though its text is a number, makes the
    // read throw.
    p.Ajouter(QStringLiteral("RenduPlanche.NombreEtiquettesY"), TypeValeurProp::DepuisChaine(QStringLiteral("7")));
    p.Ajouter(QStringLiteral("Largeur"), TypeValeurProp::DepuisInteger(700));
    TOptionsImprimableEtiquette o(FairePossede<TRenduEtiquette>(TMarges()));
    EXPECT_THROW(o.LireProps(p), EExceptionProprieteTypeMismatch);
    // The 3 was stored before the exception. The setter for the second count was not reached, so 8
    // remains, and the label, which is read last, keeps 1050 instead of taking 700.
    EXPECT_EQ(o.RenduPlanche().EtiquettesParLigne(), 3);
    EXPECT_EQ(o.RenduPlanche().EtiquettesParColonne(), 8);
    EXPECT_EQ(o.RenduEtiquette().Largeur10eMM, 1050);
}

TEST(OptionsEtiquette, UnArbreAvecLaSeuleGouttiereVerticale)
{
    TProprietes p;
    p.Ajouter(QStringLiteral("RenduPlanche.Gouttieres.Vertical"), TypeValeurProp::DepuisExtended(0.25L));
    TOptionsImprimableEtiquette o(FairePossede<TRenduEtiquette>(TMarges()));
    // Set to something other than the default 0, so that a gutter kept during the read can be told
    // from one that was reset.
    o.RenduPlanche().Gouttieres.SetHorizontal(0.6L);
    o.LireProps(p);
    EXPECT_EQ(o.RenduPlanche().Gouttieres.Vertical(), 0.25L);
    EXPECT_EQ(o.RenduPlanche().Gouttieres.Horizontal(), 0.6L);
    EXPECT_EQ(o.RenduPlanche().Dimension(), 16);

    // Written in the stored order, after the printable's keys.
    TProprietes ecrit;
    o.EcrireProps(ecrit);
    EXPECT_TRUE(ecrit.ProprieteExiste(QStringLiteral("GestionRenvois")));
    EXPECT_EQ(ecrit.Get(QStringLiteral("RenduPlanche.NombreEtiquettesX"), int32_t(0)), 2);
    EXPECT_EQ(ecrit.Get(QStringLiteral("Largeur"), int32_t(0)), 1050);
    // The fallback of -1 differs from the expected 0, so a missing key cannot pass for a stored
    // zero.
    EXPECT_EQ(ecrit.Get(QStringLiteral("Padding.Haut"), -1.0L), 0.0L);
}

} // namespace

} // namespace orv
