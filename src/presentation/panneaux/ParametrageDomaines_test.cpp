#include "presentation/panneaux/ParametrageDomaines.h"

#include "business/testing/BaseEssaiRelations.h"
#include "controls/domaine/SXSkinCustomDomaine.h"
#include "controls/domaine/SXSkinObjetDomaine.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(RoutinesObjetDomaine, FeriesEtPanneauxDesAutresEcrans)
{
    test::TBaseEssaiRelations base;
    TSXSkinObjetDomaine panneau;
    panneau.resize(600, 60);
    panneau.SurClickBoutonCalendrier2 = [](TSXFlatBoutonImage&) {};
    AppliquerCouleursObjetDomaine(2, panneau, 3, 0x00ABCDEF, base.Base, QString());
    ASSERT_EQ(panneau.NombreDomaines(), 2);
    EXPECT_TRUE(panneau.BoutonCalendrier2Enabled());
    for (int i = 1; i <= 2; ++i) {
        TSXSkinCustomDomaine& e = panneau.DonnerDomaine(i);
        EXPECT_EQ(panneau.PanelSeparateur(i).height(), 3);
        EXPECT_EQ(e.CouleurSelection(), 0x00ABCDEF);
        EXPECT_EQ(e.CouleurPoliceFerie(), CouleurPoliceFerieDomaine);
        EXPECT_EQ(e.TraitementCouleurPoliceFerie(), TTraitementCouleur::Tc_Correspondante);
    }
    // The base's holiday, Monday 19 to Friday 30 October 2026, covers all of week 8 (its
    // weekend included) but not the weekend of week 9.
    EXPECT_EQ(panneau.DonnerDomaine(1).DomaineFerie(), test::TBaseEssaiVide::SemainesDe({8}));
    // The separator follows the row's switch; a row the panel does not have changes nothing.
    ParametrerLigneDomaine(panneau, 2, true, 0x00ABCDEF, nullptr, QString());
    EXPECT_FALSE(panneau.PanelSeparateur(2).isHidden());
    ParametrerLigneDomaine(panneau, 2, false, 0x00ABCDEF, nullptr, QString());
    EXPECT_TRUE(panneau.PanelSeparateur(2).isHidden());
    ParametrerLigneDomaine(panneau, 7, false, 0, nullptr, QString());
}

} // namespace
} // namespace orv
