// The creation form's reading of the small test base (no user settings).

#include "operations/creation/ParametresCreationCoursBase.h"

#include "business/testing/BaseEssaiRelations.h"
#include "data/xi/XiCourant.h"
#include "domain/cours/ModeleCours.h"
#include "domain/matieres/Ponderation.h"
#include "domain/matieres/TypologieCours.h"
#include "presentation/confirmations/EcrConfi.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

// Sets the current course template to 0 before and after each test, so a template remembered by
// one test is not the starting state of another.
class ParametresCreationCoursBaseEssai : public ::testing::Test
{
protected:
    void SetUp() override { DefinirIdentModeleCoursCourant(F.Base, 0); }
    void TearDown() override { DefinirIdentModeleCoursCourant(F.Base, 0); }

    test::TBaseEssaiRelations F;
};

TEST_F(ParametresCreationCoursBaseEssai, TheGridListsAndRememberedChoices)
{
    // With null settings the answers below come from the base and the defaults, and nothing has
    // been remembered yet.
    TParametresCreationCoursBase p(*F.Base, nullptr);
    EXPECT_EQ(p.PlacesParJour(), 20u);
    EXPECT_EQ(p.NombreJours(), 6u);
    EXPECT_EQ(p.PremierJourTexte(), QStringLiteral("31/08/2026"));
    EXPECT_EQ(p.DomaineTraitement(), DomainePlein);
    EXPECT_FALSE(p.Typologies().empty());
    EXPECT_FALSE(p.Ponderations().empty());
    EXPECT_NE(p.TypologieAucun(), 0u);
    // No typology was remembered, so the current one falls back to the "none" typology.
    EXPECT_EQ(p.NumeroTypologie(), p.TypologieAucun());
    EXPECT_GE(p.DureeTypologie(9999), 1u);
    EXPECT_EQ(p.UtilisateurConnecte(), 0u);

    TypeModeleCours m;
    F.Base->XiModeleCours()->InitialiserArticle(m);
    m.Nom = QStringLiteral("TP");
    const uint32_t modele = F.Base->XiModeleCours()->CreerCS(m);
    TypeModeleCours lu;
    ASSERT_TRUE(p.LireModele(modele, lu));
    EXPECT_EQ(lu.Nom, QStringLiteral("TP"));
    EXPECT_FALSE(p.LireModele(0, lu));
    // The template is remembered even though p has no settings object. Passing 0 afterwards clears
    // it, so 0 means that no template is applied.
    p.RetenirChoix(p.TypologieAucun(), p.PonderationDefaut(), modele);
    EXPECT_EQ(p.ModeleCourant(), modele);
    p.RetenirChoix(p.TypologieAucun(), p.PonderationDefaut(), 0);
    EXPECT_EQ(p.ModeleCourant(), 0u);
}

} // namespace
} // namespace orv
