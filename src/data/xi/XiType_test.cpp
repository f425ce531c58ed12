/*
 * Checks the typed layer over the article tables: the content description kept for an article
 * type, then the typed index, iterator and table calls. The first test works on raw buffers and
 * loose records, without a table. The others share a fixture whose SetUp runs again before each
 * test, so one of them may delete an article without disturbing the next. The numbers and ranks
 * they expect follow from the three articles made there, in that order.
 */
#include "data/testing/OutilsXiEssai.h"
#include "data/xi/XiType.h"

#include <gtest/gtest.h>

#include <cstring>

namespace orv {
namespace {

using namespace test;
using Numeros = std::vector<uint32_t>;

// A plain record of 8 bytes: an ident and a flag.
struct TypeVisibiliteModeleCours
{
    uint32_t IdentModeleCours;
    bool EstVisible;

    static const TTypeInfo* TypeInfo()
    {
        // A function-local static is built once and keeps its address, which the pointer
        // comparison on FTypeInfo needs.
        static const TTypeInfo ti =
            ORV_RECORD(TypeVisibiliteModeleCours, 5,
                       ORV_CHAMP(TypeVisibiliteModeleCours, IdentModeleCours, TypeInfoCardinal()),
                       ORV_CHAMP(TypeVisibiliteModeleCours, EstVisible, TypeInfoBoolean()));
        return &ti;
    }
};

TEST(XiType, DescriptionDuContenu)
{
    const TypeGestionContenuArticle& simple = TArticle<TypeVisibiliteModeleCours>::Gestion();
    EXPECT_FALSE(simple.FIsManaged);
    EXPECT_FALSE(simple.FForcerDestructeur);
    // Four bytes of ident, one of flag and three of padding.
    EXPECT_EQ(simple.FTailleContenu, 8);
    EXPECT_EQ(simple.FTypeInfo, TypeVisibiliteModeleCours::TypeInfo());
    TArticle<TypeVisibiliteModeleCours> a;
    EXPECT_EQ(reinterpret_cast<char*>(&a.Contenu) - reinterpret_cast<char*>(&a), simple.FOffsetContenu);

    // A plain record is copied byte for byte, padding included.
    unsigned char source[8], destination[8] = {};
    // The bytes run from 0xA0 to 0xA7, so a copy that skipped the padding at 5 to 7 would show.
    for (int i = 0; i < 8; ++i)
        source[i] = static_cast<unsigned char>(0xA0 + i);
    simple.FProcCopie(source, destination);
    EXPECT_EQ(std::memcmp(source, destination, 8), 0);
    // With false the bytes of a plain record stay as they are; with true they are cleared.
    simple.FProcFinalise(destination, false);
    EXPECT_EQ(destination[0], 0xA0);
    simple.FProcFinalise(destination, true);
    EXPECT_EQ(destination[0], 0);

    const TypeGestionContenuArticle& gere = TArticle<TypePersonneEssai>::Gestion();
    EXPECT_TRUE(gere.FIsManaged);
    TypePersonneEssai p = Personne(QStringLiteral("texte"), 3), q;
    gere.FProcCopie(&p, &q);
    EXPECT_EQ(q.Nom, QStringLiteral("texte"));
    // The record must stay a valid empty one, since q is still destroyed at the end of the test.
    gere.FProcFinalise(&q, true);
    EXPECT_TRUE(q.Nom.isEmpty());
    EXPECT_EQ(q.Age, 0);

    EXPECT_TRUE(TArticle<TypePersonneEssai>::IsNil(nullptr));
}

class InstancesTypees : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The index exists before the articles and follows each creation. It accepts equal names:
        // its order is a (2), b (1), b (3).
        ParNom = t.CreerIndex(false, {QStringLiteral("Nom")});
        for (const auto& [nom, age] : std::vector<std::pair<QString, int>>{{"b", 1}, {"a", 2}, {"b", 3}})
            t.CreerArticle(Personne(nom, age));
    }

    TXiC<TypePersonneEssai> t;
    TIndexComparaison<TypePersonneEssai>* ParNom = nullptr;
};

TEST_F(InstancesTypees, TrouverArticleSansCorrespondanceLaisseLeMasque)
{
    TypePersonneEssai masque = Personne(QStringLiteral("c"), 42, 7);
    // No match returns 0 and leaves the mask as it was, where ArticleDuRang empties the record on
    // failure.
    EXPECT_EQ(ParNom->TrouverArticle(masque), 0u);
    EXPECT_EQ(masque.Nom, QStringLiteral("c"));
    EXPECT_EQ(masque.Age, 42);
    EXPECT_EQ(masque.NumeroVille, 7u);

    // Several matches: the first in index order, copied into the record.
    TypePersonneEssai b = Personne(QStringLiteral("B"), 99);
    // "B" finds "b", so letter case is ignored here. Articles 1 and 3 both match and 1 comes
    // first, so the age 99 becomes 1.
    EXPECT_EQ(ParNom->TrouverArticle(b), 1u);
    EXPECT_EQ(b.Nom, QStringLiteral("b"));
    EXPECT_EQ(b.Age, 1);
}

TEST_F(InstancesTypees, RechercheSansResultat)
{
    const TypePersonneEssai z = Personne(QStringLiteral("z"));
    EXPECT_TRUE(ParNom->TrouverNumeros(z).empty());
    EXPECT_TRUE(ParNom->TrouverArticles(z).empty());
    EXPECT_EQ(ParNom->NombreArticlesEgaux(z), 0u);
    EXPECT_EQ(ParNom->TrouverNumero(z), 0u);
    const std::vector<TArticle<TypePersonneEssai>*> bs = ParNom->TrouverArticles(Personne(QStringLiteral("b")));
    // Asserted, because the next line reads the second element.
    ASSERT_EQ(bs.size(), 2u);
    EXPECT_EQ(bs[1]->Contenu.Age, 3);
}

TEST_F(InstancesTypees, ArticleDuRang)
{
    TypePersonneEssai p = Personne(QStringLiteral("rempli"), 5);
    EXPECT_EQ(ParNom->ArticleDuRang(1, p), 2u);
    EXPECT_EQ(p.Nom, QStringLiteral("a"));
    // Ranks run from 1 to 3, so 0 and 4 lie just outside either end.
    for (uint32_t rang : {0u, 4u}) {
        // Filled again on each pass; otherwise the second rank would receive a record already
        // emptied by the first.
        p = Personne(QStringLiteral("rempli"), 5);
        EXPECT_EQ(ParNom->ArticleDuRang(rang, p), 0u);
        EXPECT_TRUE(p.Nom.isEmpty());
        EXPECT_EQ(p.Age, 0);
    }
    // Articles 2 and 3 remain, so rank 1 in creation order moves to number 2 and rank 3 no longer
    // exists.
    t.DetruireArticle(1);
    EXPECT_EQ(t.IndexCreation()->ArticleDuRang(1, p), 2u);
    EXPECT_EQ(t.IndexCreation()->ArticleDuRang(3, p), 0u);
}

TEST_F(InstancesTypees, LireSuivantJusquAuBout)
{
    TypeIter<TypePersonneEssai> it = t.Articles();
    TypePersonneEssai p;
    Numeros vus;
    while (it.LireSuivant(p)) {
        vus.push_back(it.FSearch.FNumero);
        EXPECT_EQ(it.FArticle->Contenu.Age, p.Age);
    }
    EXPECT_EQ(vus, (Numeros{1, 2, 3}));
    EXPECT_EQ(it.FArticle, nullptr);
    // Reading again after the end keeps answering false and does not start over.
    EXPECT_FALSE(it.LireSuivant(p));

    TXiT<TypePersonneEssai> vide;
    TypeIter<TypePersonneEssai> rien = vide.Articles();
    EXPECT_EQ(rien.FSearch.FNumero, 0u);
    EXPECT_FALSE(rien.Avancer());
}

TEST_F(InstancesTypees, ArticlesTypesEtCopies)
{
    TArticle<TypePersonneEssai>* a = nullptr;
    EXPECT_TRUE(t.TryGetArticle(2, a));
    EXPECT_EQ(a->Contenu.Nom, QStringLiteral("a"));
    EXPECT_EQ(a->FNumero, 2u);
    EXPECT_FALSE(t.TryGetArticle(9, a));
    // A failed lookup resets the pointer, so the article found just before is not left in it.
    EXPECT_EQ(a, nullptr);
    EXPECT_EQ(t.GetArticleEx(3)->Contenu.Age, 3);

    // The default initial state is the empty record.
    TypePersonneEssai p = Personne(QStringLiteral("x"), 1);
    t.InitialiserArticle_Untyped(&p);
    EXPECT_TRUE(p.Nom.isEmpty());
}

} // namespace
} // namespace orv
