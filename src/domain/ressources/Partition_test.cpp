// Partitions of classes and links between parts.

#include "domain/ressources/LiensPartie.h"
#include "domain/ressources/Partition.h"

#include "data/xi/ExceptionsXi.h"
#include "domain/testing/RessourcesEssai.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {

using Numeros = std::vector<uint32_t>;

// Holds a partition table and a link table over the same resources: two classes, then seven parts.
class PartitionsEtLiens : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The tables hold different article types, so the loop handles them through their common
        // base. InitialiserReferencement declares the references that the tests on invalid numbers
        // depend on.
        for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{&FPartitions, &FLiens}) {
            NumeroterIdents(*t);
            t->InitialiserReferencement();
        }
        // The classes must be created before the parts: they take the first two numbers, and the
        // tests use 3 to 9 as literal part numbers.
        FClasseA = T.Ressource(TypeGenreRessource::Classe, QStringLiteral("6A"));
        FClasseB = T.Ressource(TypeGenreRessource::Classe, QStringLiteral("6B"));
        // Parts numbered 3 to 9.
        for (int i = 0; i < 7; ++i)
            T.Ressource(TypeGenreRessource::TD, QStringLiteral("TD%1").arg(i));
    }

    // Returns the number of the new partition. A refused creation throws through this helper,
    // which the test on duplicate names relies on.
    uint32_t Partition(uint32_t AClasse, const char* ANom, bool AExtrait = false, bool ADeployee = false)
    {
        TypePartition p{0, QString::fromUtf8(ANom), AClasse, 0, AExtrait, ADeployee};
        return FPartitions.CreerCS(p);
    }
    uint32_t Lien(uint32_t A1, uint32_t A2)
    {
        TypeLiensPartie l{0, false, A1, A2};
        return FLiens.CreerCS(l);
    }

    // Comes before the two tables because their initialisers read the resources pointer from it.
    TTablesRessourcesEssai T;
    TXiPartition FPartitions{T.Ressources.get()};
    TXiLiensPartie FLiens{T.Ressources.get()};
    uint32_t FClasseA = 0;
    uint32_t FClasseB = 0;
};

} // namespace

TEST_F(PartitionsEtLiens, NomUniqueDansLaClasse)
{
    const uint32_t langues = Partition(FClasseA, "Langues", true, true);
    // Differs from the stored name by case alone, and neither flag matches the first partition, so
    // the refusal rests on class and name.
    EXPECT_THROW(Partition(FClasseA, "LANGUES"), Exception);
    // The same name is accepted here because the class is part of the key.
    const uint32_t languesB = Partition(FClasseB, "Langues");
    const uint32_t groupes = Partition(FClasseA, "Groupes");

    EXPECT_EQ(FPartitions.NumeroArticleDeClasseEtNom(FClasseA, QStringLiteral("langues")), langues);
    EXPECT_EQ(FPartitions.NumeroArticleDeClasseEtNom(FClasseB, QStringLiteral("Langues")), languesB);
    EXPECT_EQ(FPartitions.NumeroArticleDEstExtraitClasseEtNom(true, FClasseA, QStringLiteral("Langues")), langues);
    EXPECT_EQ(FPartitions.NumeroArticleDEstExtraitClasseEtNom(false, FClasseA, QStringLiteral("Langues")), 0u);
    // Groupes comes first although it was created last: the order is by name, not by number.
    EXPECT_EQ(FPartitions.NumerosArticlesDeClasseNumero(FClasseA), (Numeros{groupes, langues}));
    // 3 is a part, so no partition has it as its class.
    EXPECT_TRUE(FPartitions.NumerosArticlesDeClasseNumero(3).empty());

    EXPECT_TRUE(FPartitions.LaPartitionEstDeployee(langues));
    EXPECT_FALSE(FPartitions.LaPartitionEstDeployee(groupes));
    EXPECT_FALSE(FPartitions.LaPartitionEstDeployee(0));
    FPartitions.DetruireCS(groupes);
    // Reading a deleted article must give false, not throw.
    EXPECT_FALSE(FPartitions.LaPartitionEstDeployee(groupes)) << "a freed number";

    TypePartition sansClasse{0, QStringLiteral("X"), 0, 0, false, false};
    // The name is new, so the missing class is what causes the refusal.
    EXPECT_THROW(FPartitions.CreerCS(sansClasse), EExceptionReferencementInvalide);
}

TEST_F(PartitionsEtLiens, LiensDansLesDeuxSens)
{
    const uint32_t l57 = Lien(5, 7);
    const uint32_t l95 = Lien(9, 5);
    EXPECT_THROW(Lien(5, 7), Exception) << "one link from a part to another";
    const uint32_t l75 = Lien(7, 5); // the reverse pair is another key
    const uint32_t l53 = Lien(5, 3);

    // Part 7 is linked to 5 in both directions but is listed once; 3 comes from an outgoing link
    // and 9 from an incoming one.
    EXPECT_EQ(FLiens.NumerosRessourcesLiees1ou2(5), (Numeros{3, 7, 9}));
    EXPECT_EQ(FLiens.NumerosRessource2sDeRessource1Numero(5), (Numeros{3, 7}));
    EXPECT_EQ(FLiens.NumerosRessource1sDeRessource2Numero(5), (Numeros{7, 9}));
    // The link to 3 was created last but comes first, as the links are ordered by the part at the
    // other end. The next check shows the same for incoming links, with 7 before 9.
    EXPECT_EQ(FLiens.NumerosArticlesDeRessource1Numero(5), (Numeros{l53, l57}));
    EXPECT_EQ(FLiens.NumerosArticlesDeRessource2Numero(5), (Numeros{l75, l95}));
    EXPECT_EQ(FLiens.NumeroArticleDeRessource1EtRessource2(9, 5), l95);
    // The link 9 to 5 exists, but this lookup does not turn the pair round.
    EXPECT_EQ(FLiens.NumeroArticleDeRessource1EtRessource2(5, 9), 0u);
    EXPECT_TRUE(FLiens.NumerosRessourcesLiees1ou2(8).empty());

    // A link to itself names the part itself.
    Lien(8, 8);
    // The link is found from both ends, so 8 is collected twice and has to be reduced to one.
    EXPECT_EQ(FLiens.NumerosRessourcesLiees1ou2(8), Numeros{8});

    TypeLiensPartie versRien{0, false, 5, 99};
    EXPECT_THROW(FLiens.CreerCS(versRien), EExceptionReferencementInvalide);
}
