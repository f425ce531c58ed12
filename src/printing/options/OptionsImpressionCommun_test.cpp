/*
 * Checks the common print settings in both versions, mostly by writing an object to a tree and
 * reading it into a new one. Values are chosen away from their defaults, so a setting that was not
 * carried over shows up. The last test goes through the free functions that work on the user's
 * settings tree.
 */
#include "printing/options/OptionsImpressionCommun.h"

#include <gtest/gtest.h>

namespace orv {

namespace {

TEST(OptionsImpressionCommun, AlerteEtOptionsEmailDuProgramme)
{
    TOptionsImpressionCommunOV vide;
    // An empty tree is valid input: the alert stays off with its limit of 100 and the e-mail tree
    // stays empty.
    vide.LireOptions(TProprietes());
    EXPECT_FALSE(vide.DeclencherAlerteImpression);
    EXPECT_EQ(vide.LimiteAlerteImpression, 100);
    EXPECT_EQ(vide.OptionsEmail().NbProprietes(), 0);

    TOptionsImpressionCommunOV o;
    o.DeclencherAlerteImpression = true;
    o.LimiteAlerteImpression = 250;
    o.OptionsEmail().Ajouter(QStringLiteral("Expediteur"), TypeValeurProp::DepuisChaine(QStringLiteral("vie.scolaire@lycee.fr")));
    // Changed only to show that the program's version leaves it out of the tree, as the
    // ProprieteExiste check below expects.
    o.RepertoirePDF = QStringLiteral("/srv/pdf");
    TProprietes p;
    o.EcrireOptions(p);
    EXPECT_FALSE(p.ProprieteExiste(QStringLiteral("RepertoirePDF")));
    EXPECT_TRUE(p.Get(QStringLiteral("AlerteImpression.Declencher"), false));
    EXPECT_EQ(p.Get(QStringLiteral("AlerteImpression.Limite"), int32_t(0)), 250);

    TOptionsImpressionCommunOV relu;
    relu.LireOptions(p);
    EXPECT_TRUE(relu.DeclencherAlerteImpression);
    EXPECT_EQ(relu.LimiteAlerteImpression, 250);
    EXPECT_EQ(relu.OptionsEmail().Get(QStringLiteral("Expediteur"), QString()), QStringLiteral("vie.scolaire@lycee.fr"));
    // The folders always start from their defaults.
    EXPECT_EQ(relu.RepertoirePDF, TOptionsImpressionCommunOV().RepertoirePDF);
}

TEST(OptionsImpressionCommun, UnTypeInattenduArreteLaLecture)
{
    TProprietes p;
    p.Ajouter(QStringLiteral("AlerteImpression.Declencher"), TypeValeurProp::DepuisBoolean(true));
    // A boolean where an integer is expected. The switch is read before the limit, so it is
    // already true when the read throws, while the limit is still 100.
    p.Ajouter(QStringLiteral("AlerteImpression.Limite"), TypeValeurProp::DepuisBoolean(true));
    TOptionsImpressionCommunOV o;
    EXPECT_THROW(o.LireOptions(p), EExceptionProprieteTypeMismatch);
    EXPECT_TRUE(o.DeclencherAlerteImpression);
    EXPECT_EQ(o.LimiteAlerteImpression, 100);
}

TEST(OptionsImpressionCommun, DossiersDuMoteur)
{
    TOptionsImpressionCommun o;
    // The folder name is in capitals although the constructor asks for it with "pdf" in lower
    // case.
    EXPECT_TRUE(o.RepertoirePDF.endsWith(QStringLiteral("/PDF")));
    EXPECT_TRUE(o.RepertoireICAL.endsWith(QStringLiteral("/ICAL")));
    o.RepertoirePDF = QStringLiteral("/srv/pdf");
    o.PublipostageAvecEtiquettes = true;
    TProprietes p;
    o.EcrireOptions(p);
    TOptionsImpressionCommun relu;
    relu.LireOptions(p);
    EXPECT_EQ(relu.RepertoirePDF, QStringLiteral("/srv/pdf"));
    EXPECT_TRUE(relu.PublipostageAvecEtiquettes);
    EXPECT_EQ(relu.RepertoireICAL, o.RepertoireICAL);
}

TEST(OptionsImpressionCommun, DansLesParametresDeLUtilisateur)
{
    TProprietes propsImpression;
    TOptionsImpressionCommunOV o;
    // The tree has no common sub-tree yet, so the read returns early and the limit stays at 100.
    LireOptionsImpressionCommunes(propsImpression, o);
    EXPECT_EQ(o.LimiteAlerteImpression, 100);
    o.LimiteAlerteImpression = 40;
    EcrireOptionsImpressionCommunes(propsImpression, o);
    // Written twice on purpose: the second call finds the sub-tree already there and must still
    // succeed, with 40 readable afterwards.
    EcrireOptionsImpressionCommunes(propsImpression, o);
    EXPECT_EQ(propsImpression.Get(QStringLiteral("PropsImpressionCommunes.AlerteImpression.Limite"), int32_t(0)), 40);
    TOptionsImpressionCommunOV relu;
    LireOptionsImpressionCommunes(propsImpression, relu);
    EXPECT_EQ(relu.LimiteAlerteImpression, 40);
}

} // namespace

} // namespace orv
