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

// The edit of a room count answers whether the change was stored: refused by the room rules
// (with the reason shown, except for a resource that is not a room) or by the service, false.
TEST_F(ModificationsSalles, NombreDeSallesAvecControle)
{
    ASSERT_TRUE(Traductions.Charger({{"SupAffRessourceSalleAppartientRegroupement", "dans un groupe"},
                                     {"SupAffRessourceTransformationDeGroupeEnSalleImpossible", "groupe"},
                                     {"SupAffRessourceTransformationDeGroupeEnSalleImpossibleSuite2", "non vide"}}));
    struct Cas
    {
        const char* Nom;
        uint32_t test::TBaseEssaiRelations::* Salle;
        uint32_t Nombre;
        bool ServiceRefuse;
        bool Enregistre;
        bool Message;
    };
    const Cas cas[] = {
        {"salle simple devient groupe", &test::TBaseEssaiRelations::Salle101, 2, false, true, false},
        {"salle simple inchangee", &test::TBaseEssaiRelations::Salle101, 1, false, true, false},
        {"groupe augmente", &test::TBaseEssaiRelations::Labo, 5, false, true, false},
        {"salle d'un groupe", &test::TBaseEssaiRelations::Labo1, 2, false, false, true},
        {"groupe non vide ramene a une salle", &test::TBaseEssaiRelations::Labo, 1, false, false, true},
        {"pas une salle", &test::TBaseEssaiRelations::Durand, 2, false, false, false},
        {"refus du service", &test::TBaseEssaiRelations::Salle101, 2, true, false, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Service->Journal.clear();
        Dialogues.Textes.clear();
        Service->Levee = c.ServiceRefuse ? test::TypeLevee::Refus : test::TypeLevee::Aucune;
        EXPECT_EQ(ModifierNombreSallesAvecControle(F.*c.Salle, c.Nombre), c.Enregistre);
        const bool envoye = !Service->Journal.isEmpty();
        EXPECT_EQ(envoye, c.Enregistre || c.ServiceRefuse) << "sent only when the room rules allow it";
        // A refusal of the service is reported by the wrappers; the room rules say nothing then.
        if (!c.ServiceRefuse) {
            EXPECT_EQ(!Dialogues.Textes.isEmpty(), c.Message);
        }
    }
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
