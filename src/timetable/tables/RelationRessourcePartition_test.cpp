/*
 * Checks the links between parts and partitions against real partition and resource tables held in
 * memory by a fixture. The first test follows a part to its partition and its class, then provokes
 * the refusals that protect the links. The second looks for a part by name, code and kind among
 * parts made to resemble each other. Each test builds its own fixture, so no article passes from
 * one to the other.
 */
#include "timetable/tables/RelationRessourcePartition.h"

#include "data/xi/ExceptionsXi.h"
#include "domain/ressources/Partition.h"
#include "domain/testing/RessourcesEssai.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {

// The order of the members matters: Partitions takes the resource table from R, and Liens takes
// both, so each must be built after what it points to. Destruction runs the other way round, links
// first.
struct PartitionsDesPartiesEssai
{
    TTablesRessourcesEssai R;
    TXiPartition Partitions{R.Ressources.get()};
    TXiRelationRessourcePartition Liens{&Partitions, R.Ressources.get()};

    PartitionsDesPartiesEssai()
    {
        // Both tables declare their references here, before any article exists, so that the
        // creations in the tests are checked against them.
        for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{&Partitions, &Liens}) {
            NumeroterIdents(*t);
            t->InitialiserReferencement();
        }
    }
    // InitialiserRessource runs before the name and code are set, so that the values given by the
    // test are the ones stored.
    uint32_t Partie(TypeGenreRessource AGenre, const char* ANom, const char* ACode)
    {
        TypeRessource r;
        R.Ressources->InitialiserRessource(r, AGenre);
        r.Nom = QString::fromUtf8(ANom);
        r.Code = QString::fromUtf8(ACode);
        return R.Ressources->CreerCS(r);
    }
    uint32_t Partition(uint32_t AClasse, const char* ANom)
    {
        TypePartition p;
        p.NumeroClasse = AClasse;
        p.Nom = QString::fromUtf8(ANom);
        return Partitions.CreerCS(p);
    }
    // Passes the numbers on unchecked, so a test can give 0 or a part already placed and see the
    // table itself refuse it.
    uint32_t Ranger(uint32_t ARessource, uint32_t APartition)
    {
        TypeRelationRessourcePartition l;
        l.NumeroRessource = ARessource;
        l.NumeroPartition = APartition;
        return Liens.CreerCS(l);
    }
};

using GenreRP = TypeGenreRessource;

} // namespace

TEST(PartitionsDesParties, PartiesEtClasseMere)
{
    PartitionsDesPartiesEssai E;
    const uint32_t bts = E.R.Ressource(GenreRP::Classe, QStringLiteral("BTS1"));
    const uint32_t groupes = E.Partition(bts, "Groupes");
    const uint32_t langues = E.Partition(bts, "Langues");
    const uint32_t td1 = E.Partie(GenreRP::TD, "TD1", "T1");
    const uint32_t td2 = E.Partie(GenreRP::TD, "TD2", "T2");
    const uint32_t allemand = E.Partie(GenreRP::Option, "Allemand", "ALL");
    const uint32_t sansPartition = E.Partie(GenreRP::TD, "TD3", "T3");
    // td2 is linked before td1 on purpose: the order of creation is then the opposite of the order
    // by resource number, and the sorted results expected below cannot come from creation order.
    const uint32_t lienTd2 = E.Ranger(td2, groupes);
    const uint32_t lienTd1 = E.Ranger(td1, groupes);
    const uint32_t lienAllemand = E.Ranger(allemand, langues);

    using V = std::vector<uint32_t>;
    EXPECT_EQ(E.Liens.NumeroArticleDeRessourceNumero(td1), lienTd1);
    EXPECT_EQ(E.Liens.NumeroArticleDeRessourceNumero(sansPartition), 0u);
    EXPECT_EQ(E.Liens.NumerosArticlesDeRessourceNumero(allemand), (V{lienAllemand}));
    EXPECT_TRUE(E.Liens.NumerosArticlesDeRessourceNumero(sansPartition).empty());
    // By resource number, whatever the order of the links.
    EXPECT_EQ(E.Liens.NumerosArticlesDePartitionNumero(groupes), (V{lienTd1, lienTd2}));
    EXPECT_EQ(E.Liens.ListeRessourcesDePartitionNumero(groupes), (V{td1, td2}));
    EXPECT_TRUE(E.Liens.ListeRessourcesDePartitionNumero(99).empty());
    EXPECT_EQ(E.Liens.NumeroPartitionDeRessourceNumero(allemand), langues);
    EXPECT_EQ(E.Liens.NumeroPartitionDeRessourceNumero(sansPartition), 0u);

    // Besides two linked parts, the cases cover a part without a partition, the class itself (it
    // is divided by partitions but is not a part of one), the number 0 and a number that was never
    // created. The last four must all give 0.
    const struct
    {
        uint32_t Ressource;
        uint32_t Classe;
    } meres[] = {{td1, bts}, {allemand, bts}, {sansPartition, 0}, {bts, 0}, {0, 0}, {99, 0}};
    for (const auto& c : meres)
        EXPECT_EQ(E.Liens.NumeroClasseMere(c.Ressource), c.Classe) << c.Ressource;

    // One partition per resource; both ends required.
    EXPECT_THROW(E.Ranger(td1, langues), EExceptionCreationImpossible);
    EXPECT_THROW(E.Ranger(sansPartition, 0), EExceptionReferencementInvalide);
    EXPECT_THROW(E.Ranger(0, groupes), EExceptionReferencementInvalide);
    // The link of allemand still refers to langues, so the partition cannot be deleted while that
    // link exists.
    EXPECT_THROW(E.Partitions.DetruireCS(langues), EExceptionReferencementArticleSurSuppression);
}

TEST(PartitionsDesParties, PartieParNomCodeEtGenre)
{
    PartitionsDesPartiesEssai E;
    const uint32_t bts = E.R.Ressource(GenreRP::Classe, QStringLiteral("BTS1"));
    const uint32_t groupes = E.Partition(bts, "Groupes");
    const uint32_t autre = E.Partition(bts, "Autres");
    // tdA, option and tdB share name and code. The kind alone sets option apart, and nothing but
    // the number separates tdA from tdB.
    const uint32_t tdA = E.Partie(GenreRP::TD, "TD1", "T1");
    const uint32_t option = E.Partie(GenreRP::Option, "TD1", "T1");
    const uint32_t tdB = E.Partie(GenreRP::TD, "TD1", "T1");
    const uint32_t ailleurs = E.Partie(GenreRP::TD, "TD2", "T2");
    for (uint32_t p : {tdA, option, tdB})
        E.Ranger(p, groupes);
    E.Ranger(ailleurs, autre);

    const struct
    {
        const char* Nom;
        const char* Code;
        GenreRP Genre;
        uint32_t Attendu;
    } cas[] = {
        {"TD1", "T1", GenreRP::TD, tdB}, // the greatest of the two matches
        {"TD1", "T1", GenreRP::Option, option},
        {"td1", "T1", GenreRP::TD, 0}, // name and code compare with case
        {"TD1", "t1", GenreRP::TD, 0},
        {"TD1", "", GenreRP::TD, 0},
        {"TD2", "T2", GenreRP::TD, 0}, // a part of another partition
    };
    for (const auto& c : cas)
        EXPECT_EQ(E.Liens.NumeroRessourceDeNomEtNumeroPartition(groupes, QString::fromUtf8(c.Nom),
                                                                QString::fromUtf8(c.Code), c.Genre),
                  c.Attendu)
            << c.Nom << " " << c.Code;
    // The same name, code and kind that gave 0 in groupes are found here, which shows that the
    // partition limits the search.
    EXPECT_EQ(E.Liens.NumeroRessourceDeNomEtNumeroPartition(autre, QStringLiteral("TD2"), QStringLiteral("T2"), GenreRP::TD),
              ailleurs);
}
