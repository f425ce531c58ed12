// Weightings, course groupings, course memos and public holidays.

#include "domain/matieres/JourFerie.h"
#include "domain/matieres/MemoCours.h"
#include "domain/matieres/Ponderation.h"
#include "domain/matieres/RegroupementCours.h"

#include "data/xi/ExceptionsXi.h"
#include "domain/testing/ReferentielEssai.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {

// The four tables are plain members built without arguments, and the framework makes a new fixture
// for each test, so every test starts on its own tables and can rely on the rows it created
// itself.
class PetitesTablesCours : public ::testing::Test
{
protected:
    void SetUp() override
    {
        NumeroterIdents(FPonderations);
        NumeroterIdents(FRegroupements);
        NumeroterIdents(FMemos);
        NumeroterIdents(FFeries);
    }

    // Replaces the default value after InitialiserArticle; a value already present makes CreerCS
    // raise, and the exception reaches the test.
    uint32_t Ponderation(uint32_t AValeur)
    {
        TypePonderation p;
        FPonderations.InitialiserArticle(p);
        p.Valeur = AValeur;
        return FPonderations.CreerCS(p);
    }

    TXiPonderation FPonderations;
    TXiRegroupementCours FRegroupements;
    TXiMemoCours FMemos;
    TXiJourFerie FFeries;
};

} // namespace

TEST_F(PetitesTablesCours, PonderationParDefautEtValeursUniques)
{
    TypePonderation p;
    FPonderations.InitialiserArticle(p);
    EXPECT_EQ(p.Valeur, 36000u);
    const uint32_t unite = FPonderations.CreerCS(p);
    // Creating a weighting of 36000 does not make it the default: the table learns which article
    // to protect from this number, set here by hand.
    FPonderations.FNumeroArticleDefaut = unite;
    EXPECT_THROW(Ponderation(36000), Exception) << "two weightings never share a value";
    const uint32_t demi = Ponderation(18000);

    EXPECT_FALSE(FPonderations.EstModifiable(unite));
    EXPECT_FALSE(FPonderations.EstSupprimable(unite));
    EXPECT_TRUE(FPonderations.EstModifiable(demi));
    EXPECT_TRUE(FPonderations.EstSupprimable(demi));
    EXPECT_EQ(FPonderations.NumeroArticleDePONParValeur(18000), demi);
    // 12000 was never created, and a failed lookup answers 0 instead of raising.
    EXPECT_EQ(FPonderations.NumeroArticleDePONParValeur(12000), 0u);

    FPonderations.Vider();
    EXPECT_EQ(FPonderations.FNumeroArticleDefaut, 0u);
}

TEST_F(PetitesTablesCours, RegroupementsDeHuitCaracteres)
{
    TypeRegroupementCours r;
    // Exactly eight characters, so this name is stored whole; the lookup of a longer name below
    // depends on that.
    r.Nom = TypeNomRegroupementCours(QStringLiteral("Groupe A"));
    const uint32_t a = FRegroupements.CreerCS(r);
    // Differs from the first name by case alone, which is enough to be a duplicate.
    r.Nom = TypeNomRegroupementCours(QStringLiteral("groupe a"));
    EXPECT_THROW(FRegroupements.CreerCS(r), Exception);
    r.Nom = TypeNomRegroupementCours(QStringLiteral("Langues"));
    const uint32_t langues = FRegroupements.CreerCS(r);

    EXPECT_EQ(FRegroupements.NumeroRegroupementCoursDeNom(QStringLiteral("Langues")), langues);
    // A longer name is looked up under its first eight characters.
    EXPECT_EQ(FRegroupements.NumeroRegroupementCoursDeNom(QStringLiteral("Groupe ABCDEF")), a);
    // The cut applies to the name searched for, not to the stored ones: "Groupe" is only the
    // beginning of "Groupe A" and matches nothing.
    EXPECT_EQ(FRegroupements.NumeroRegroupementCoursDeNom(QStringLiteral("Groupe")), 0u);
}

TEST_F(PetitesTablesCours, MemosAuTexteRepete)
{
    TypeMemoCours m{0, QStringLiteral("Apporter la calculatrice")};
    const uint32_t premier = FMemos.CreerCS(m);
    const uint32_t second = FMemos.CreerCS(m);
    EXPECT_NE(premier, second);
    // The index on the text is not unique, so one mask finds both memos, here in creation order.
    EXPECT_EQ(FMemos.FIndexParTexte->TrouverNumeros(m), (std::vector<uint32_t>{premier, second}));
}

TEST_F(PetitesTablesCours, JoursFeriesParDebutExact)
{
    const TDateTime noel = EncodeDate(2024, 12, 25);
    TypeJourFerie f{0, noel, noel};
    const uint32_t n = FFeries.CreerCS(f);
    // Two holidays may end on the same day, never start at the same date-time.
    TypeJourFerie veille{0, EncodeDate(2024, 12, 24), noel};
    FFeries.CreerCS(veille);
    // Same start as the first holiday but another end: the start alone decides the refusal.
    TypeJourFerie doublon{0, noel, EncodeDate(2024, 12, 26)};
    EXPECT_THROW(FFeries.CreerCS(doublon), Exception);

    EXPECT_EQ(FFeries.NumeroArticleDeDateDebut(noel), n);
    // A TDateTime counts days, with the time as a fraction: 8:00 adds a third of a day, so this
    // start differs from midnight of 1 May, the value searched for below.
    const TDateTime matin = EncodeDate(2025, 5, 1) + EncodeTime(8, 0, 0, 0);
    TypeJourFerie travail{0, matin, matin};
    FFeries.CreerCS(travail);
    EXPECT_EQ(FFeries.NumeroArticleDeDateDebut(EncodeDate(2025, 5, 1)), 0u) << "the time of day counts";
}
