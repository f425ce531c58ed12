/*
 * Runs the two room checks against a small test base with a fake room service whose journal shows
 * which changes were sent. Each refusal is checked three ways: the status, its text, and whether
 * the journal stayed empty, which tells a refusal of the room rules from one of the service. The
 * dialogue recorder must stay empty throughout, since the checks only answer and the screens do
 * the telling.
 */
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
        // One fake object is registered under both interfaces, so changes of room count and of
        // capacity land in the same journal.
        Services.Enregistrer<IServiceRessource>(Service.get());
        Services.Enregistrer<IServiceSalle>(Service.get());
        ASSERT_TRUE(Traductions.Charger({{"SupAffRessourceSalleAppartientRegroupement", "dans un groupe"}}));
        TypeRessource labo = F.Base->XiRessource()->Get(F.Labo);
        // Gives the group a known capacity for the capacity test to compare with: 20 is below it,
        // 30 is equal.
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
    // Starts outside the documented verdicts (0 to 10), so the first expectation also proves that
    // the verdict was written.
    int32_t verdict = -1;
    TStatut s = ModifierNombreSallesAvecControle(*F.Base, F.Labo1, 2, &verdict);
    EXPECT_EQ(verdict, int32_t(VerifSalleDansUnGroupe));
    EXPECT_EQ(s.Message(), QStringLiteral("dans un groupe"));
    EXPECT_TRUE(Service->Journal.isEmpty());
    s = ModifierNombreSallesAvecControle(*F.Base, F.Durand, 2, &verdict);
    EXPECT_EQ(verdict, int32_t(VerifPasUneSalle));
    EXPECT_FALSE(s);
    EXPECT_TRUE(s.Message().isEmpty()) << "nothing to tell for a resource that is not a room";

    s = ModifierNombreSallesAvecControle(*F.Base, F.Salle101, 2, &verdict);
    EXPECT_TRUE(VerificationNombreSallesAcceptee(verdict));
    EXPECT_TRUE(s);
    EXPECT_EQ(Service->Operations(), QStringList{QStringLiteral("ModifierNombreSalles")});
    EXPECT_TRUE(Dialogues.Textes.isEmpty()) << "the rule shows nothing itself";
}

// The edit of a room count answers whether the change was stored and, when not, why: refused by
// the room rules (their reason, none for a resource that is not a room) or by the service (its
// reason, which used to be dropped).
TEST_F(ModificationsSalles, NombreDeSallesAvecControle)
{
    ASSERT_TRUE(Traductions.Charger({{"SupAffRessourceSalleAppartientRegroupement", "dans un groupe"},
                                     {"SupAffRessourceTransformationDeGroupeEnSalleImpossible", "groupe"},
                                     {"SupAffRessourceTransformationDeGroupeEnSalleImpossibleSuite2", "non vide"}}));
    struct Cas
    {
        const char* Nom;
        // A pointer to member, because the numbers belong to the fixture's base: the table names
        // the field, and F.*c.Salle reads it when the case runs.
        uint32_t test::TBaseEssaiRelations::* Salle;
        uint32_t Nombre;
        bool ServiceRefuse;
        bool Enregistre;
        // Whether the failure must carry a text. The case that is not a room is the one failure
        // that expects none.
        bool Raison;
    };
    const Cas cas[] = {
        {"salle simple devient groupe", &test::TBaseEssaiRelations::Salle101, 2, false, true, false},
        {"salle simple inchangee", &test::TBaseEssaiRelations::Salle101, 1, false, true, false},
        {"groupe augmente", &test::TBaseEssaiRelations::Labo, 5, false, true, false},
        {"salle d'un groupe", &test::TBaseEssaiRelations::Labo1, 2, false, false, true},
        {"groupe non vide ramene a une salle", &test::TBaseEssaiRelations::Labo, 1, false, false, true},
        {"pas une salle", &test::TBaseEssaiRelations::Durand, 2, false, false, false},
        {"refus du service", &test::TBaseEssaiRelations::Salle101, 2, true, false, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // The fixture is shared by all the cases of this loop, so the journal is emptied and the
        // fake's refusal set again each time; otherwise a send from an earlier case would count
        // for the next one.
        Service->Journal.clear();
        Service->Levee = c.ServiceRefuse ? test::TypeLevee::Refus : test::TypeLevee::Aucune;
        // Leaves out the verdict pointer, which covers the call without one.
        const TStatut s = ModifierNombreSallesAvecControle(*F.Base, F.*c.Salle, c.Nombre);
        EXPECT_EQ(s.EstSucces(), c.Enregistre);
        EXPECT_EQ(!s.Message().isEmpty(), c.Raison);
        const bool envoye = !Service->Journal.isEmpty();
        // A refusal by the service still counts as sent. The last case stores nothing yet expects
        // a journal entry, while the case that is not a room expects neither.
        EXPECT_EQ(envoye, c.Enregistre || c.ServiceRefuse) << "sent only when the room rules allow it";
    }
    EXPECT_TRUE(Dialogues.Textes.isEmpty());
}

TEST_F(ModificationsSalles, CapaciteSousCelleDuGroupeRefusee)
{
    TStatut s = VerifierCapaciteSalle(*F.Base, F.Labo1, 20);
    EXPECT_FALSE(s);
    EXPECT_EQ(s.Message(), QStringLiteral("Une salle ne peut pas avoir une capacité inférieure à celle de son groupe."));
    EXPECT_TRUE(Service->Journal.isEmpty());
    EXPECT_TRUE(VerifierCapaciteSalle(*F.Base, F.Labo1, 30));
    EXPECT_TRUE(VerifierCapaciteSalle(*F.Base, F.Salle101, 5));
    // Exactly two entries: the refused 20 left none, the accepted 30 and 5 left one each.
    EXPECT_EQ(Service->Operations(),
              (QStringList{QStringLiteral("ModifierEffectifSaisi"), QStringLiteral("ModifierEffectifSaisi")}));
    // The service's refusal carries its reason.
    Service->Levee = test::TypeLevee::Refus;
    s = VerifierCapaciteSalle(*F.Base, F.Salle101, 6);
    EXPECT_FALSE(s);
    EXPECT_FALSE(s.Message().isEmpty());
    EXPECT_TRUE(Dialogues.Textes.isEmpty());
}

} // namespace
} // namespace orv
