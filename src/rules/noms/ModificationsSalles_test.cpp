#include "rules/noms/ModificationsSalles.h"

#include "business/ressources/Salle.h"
#include "business/testing/BaseEssaiRelations.h"
#include "business/testing/DialoguesEssai.h"
#include "business/testing/ServicesEssai.h"
#include "domain/ressources/Ressource.h"
#include "rules/testing/ServicesReglesEssai.h"
#include "runtime/testing/TraductionsEssai.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

class ModificationsSalles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Services.Enregistrer<IServiceRessource>(Service.get());
        Services.Enregistrer<IServiceSalle>(Service.get());
        ASSERT_TRUE(Traductions.Charger({{"SupAffRessourceSalleAppartientRegroupement", "dans un groupe"}}));
        TypeRessource labo = F.Base->XiRessource()->Get(F.Labo);
        labo.EffectifSaisi = 30;
        F.Base->XiRessource()->ModifierCS(F.Labo, labo);
    }

    test::TBaseEssaiRelations F;
    test::TServicesReglesEssai Services{*F.Base};
    IPtr<test::TServiceSalleEssai> Service{CreerPartage<test::TServiceSalleEssai>()};
    test::TDialoguesEssai Dialogues;
    test::TTraductionsEssai Traductions;
};

TEST_F(ModificationsSalles, NombreDeSallesEnvoyeSeulementSiPermis)
{
    EXPECT_EQ(VerifierNombreSallesDeSalle(F.Labo1, 2), int32_t(VerifSalleDansUnGroupe));
    EXPECT_EQ(Dialogues.Textes, QStringList{QStringLiteral("dans un groupe")});
    EXPECT_TRUE(Service->Journal.isEmpty());
    EXPECT_EQ(VerifierNombreSallesDeSalle(F.Durand, 2), int32_t(VerifPasUneSalle));
    EXPECT_EQ(Dialogues.Textes.size(), 1) << "nothing said for a resource that is not a room";

    EXPECT_TRUE(VerificationNombreSallesAcceptee(VerifierNombreSallesDeSalle(F.Salle101, 2)));
    EXPECT_EQ(Service->Operations(), QStringList{QStringLiteral("ModifierNombreSalles")});
}

TEST_F(ModificationsSalles, CapaciteSousCelleDuGroupeRefusee)
{
    EXPECT_FALSE(VerifierCapaciteSalle(F.Labo1, 20));
    EXPECT_EQ(Dialogues.Titres, QStringList{QStringLiteral("Modification impossible !")});
    EXPECT_TRUE(Service->Journal.isEmpty());
    EXPECT_TRUE(VerifierCapaciteSalle(F.Labo1, 30));
    EXPECT_TRUE(VerifierCapaciteSalle(F.Salle101, 5));
    EXPECT_EQ(Service->Operations(),
              (QStringList{QStringLiteral("ModifierEffectifSaisi"), QStringLiteral("ModifierEffectifSaisi")}));
}

} // namespace
} // namespace orv
