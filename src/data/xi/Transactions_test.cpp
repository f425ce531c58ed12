/*
 * Checks the nested transactions of the table, mostly on five people under a unique name index and
 * an age index. The cases make changes after InitTransaction, end the levels, then read contents,
 * numbers, holes, index orders, tags and the counts of backups and live article objects. Those
 * counts matter as much as the contents, because a level keeps deleted articles and old contents
 * until it ends. The last test replays random operations against a plain map, copied at each begin
 * and put back at each rollback.
 */
#include "data/testing/OutilsXiEssai.h"
#include "data/xi/XiType.h"
#include "platform/rtl/Locale.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

namespace orv {
namespace {

using namespace test;
using Numeros = std::vector<uint32_t>;

// A table of five people, named "a".."e", aged 10..50.
class TransactionsXi : public ::testing::Test
{
protected:
    // The articles get numbers 1 to 5 in order, so name order, age order and number order coincide
    // at the start of each test.
    void SetUp() override
    {
        ParNom = t.CreerIndex(true, {QStringLiteral("Nom")});
        ParAge = t.CreerIndex(false, {QStringLiteral("Age")});
        for (int i = 0; i < 5; ++i)
            t.CreerArticle(Personne(QString(QChar(u'a' + i)), 10 * (i + 1)));
    }

    // Reads the names in the order of the name index, not of the numbers, so one comparison checks
    // the index and the contents together.
    QStringList Noms()
    {
        QStringList l;
        for (uint32_t n : ParNom->NumerosArticles())
            l.append(t.Get(n).Nom);
        return l;
    }

    TXiT<TypePersonneEssai> t;
    TIndexComparaison<TypePersonneEssai>* ParNom = nullptr;
    TIndexComparaison<TypePersonneEssai>* ParAge = nullptr;
};

// InitTransaction only counts a request; the level opens at the first change. Reads open nothing,
// so Commit and Rollback alike just take the request back.
TEST_F(TransactionsXi, UnDebutSansChangementNeCouteRien)
{
    for (bool commit : {true, false}) {
        t.InitTransaction();
        EXPECT_TRUE(t.EnTransaction());
        EXPECT_FALSE(t.NiveauOuvert());
        t.Get(2);
        ParNom->NumerosArticles();
        if (commit)
            t.Commit();
        else
            t.Rollback();
        EXPECT_FALSE(t.EnTransaction());
        EXPECT_EQ(t.NombreBackups(), 0);
    }
}

// The second change finds the article already tagged as modified in this level and takes no new
// backup, so the rollback goes straight back to e, 50 and not to x, 1.
TEST_F(TransactionsXi, CopieALaPremiereModificationSeulement)
{
    TArticle<TypePersonneEssai>* a5 = t.GetArticle(5);
    const int32_t tagAvant = a5->FTag;
    t.InitTransaction();
    t.ModifierArticle(5, Personne(QStringLiteral("x"), 1));
    t.ModifierArticle(5, Personne(QStringLiteral("y"), 2));
    EXPECT_EQ(t.NombreBackups(), 1);
    EXPECT_NE(a5->FTag, tagAvant);
    t.Rollback();
    // The old content is copied back into the same object, so pointers to it stay valid. The tag
    // must come back too: a later level at the same depth uses the same tag values and would take
    // a stale one as proof of a backup.
    EXPECT_EQ(t.GetArticle(5), a5);
    EXPECT_EQ(a5->Contenu.Nom, QStringLiteral("e"));
    EXPECT_EQ(a5->Contenu.Age, 50);
    EXPECT_EQ(a5->FTag, tagAvant);
    EXPECT_EQ(t.NombreBackups(), 0);
    EXPECT_EQ(Noms(), (QStringList{"a", "b", "c", "d", "e"}));
}

TEST_F(TransactionsXi, UnNiveauInterieurCommiteEstDefaitAvecSonParent)
{
    t.InitTransaction(); // A
    t.ModifierArticle(1, Personne(QStringLiteral("z"), 99));
    t.InitTransaction(); // B
    t.ModifierArticle(2, Personne(QStringLiteral("y"), 98));
    t.DetruireArticle(3);
    t.CreerArticle(Personne(QStringLiteral("f"), 60));
    t.Commit(); // B into A
    EXPECT_TRUE(t.NiveauOuvert());
    EXPECT_EQ(Noms(), (QStringList{"d", "e", "f", "y", "z"}));
    t.Rollback(); // A
    EXPECT_FALSE(t.EnTransaction());
    EXPECT_EQ(Noms(), (QStringList{"a", "b", "c", "d", "e"}));
    EXPECT_EQ(ParAge->NumerosArticles(), (Numeros{1, 2, 3, 4, 5}));
    EXPECT_TRUE(t.Trous().empty());
    EXPECT_EQ(t.NombreBackups(), 0);
    // f, which had taken number 3, is destroyed, and c, kept alive by the deletion, is back in its
    // place.
    EXPECT_EQ(t.NombreObjetsArticles(), 5);
}

TEST_F(TransactionsXi, RollbackInterieurLaisseLeDebutExterieurEnAttente)
{
    t.InitTransaction(); // A: pending
    t.InitTransaction(); // B: pending, merged into the level the change opens
    t.ModifierArticle(1, Personne(QStringLiteral("z")));
    t.Rollback(); // B: the whole level is undone, A is pending again
    EXPECT_EQ(t.Get(1).Nom, QStringLiteral("a"));
    EXPECT_FALSE(t.NiveauOuvert());
    // The begin merged into the level was counted in the saved header and comes back with it.
    EXPECT_EQ(t.DemandesTransactionEnAttente(), 1u);
    t.Commit(); // A: nothing to do
    EXPECT_FALSE(t.EnTransaction());
    EXPECT_EQ(t.Get(1).Nom, QStringLiteral("a"));
}

TEST_F(TransactionsXi, SuppressionAnnuleeRendLeMemeObjetSousLeMemeNumero)
{
    TArticle<TypePersonneEssai>* a3 = t.GetArticle(3);
    t.DetruireArticle(1);
    ASSERT_EQ(t.Trous(), (Numeros{1}));
    t.InitTransaction();
    EXPECT_TRUE(t.DetruireArticle(3));
    EXPECT_EQ(t.Trous(), (Numeros{1, 3}));
    // Kept alive until the outermost commit.
    EXPECT_EQ(t.NombreObjetsArticles(), 4);
    t.Rollback();
    EXPECT_EQ(t.GetArticle(3), a3);
    EXPECT_EQ(a3->Contenu.Nom, QStringLiteral("c"));
    EXPECT_EQ(t.Trous(), (Numeros{1}));
    EXPECT_EQ(t.NombreArticles(), 4u);
    EXPECT_EQ(Noms(), (QStringList{"b", "c", "d", "e"}));
    EXPECT_EQ(ParNom->TrouverNumero(Personne(QStringLiteral("c"))), 3u);

    // Committed, the deleted article is destroyed.
    t.InitTransaction();
    t.DetruireArticle(3);
    t.Commit();
    // b, d and e remain: a was destroyed at once, outside a transaction, and c at the outermost
    // commit.
    EXPECT_EQ(t.NombreObjetsArticles(), 3);
}

// The first level has identity 2 and tags creations 3 and modifications 4; the one inside it has
// identity 4 and tags them 5 and 6. Article 2 thus goes from 0 to 6, to 4 when the inner level
// commits, and back to 0 at the last commit, while the created article goes from 3 to -2.
TEST_F(TransactionsXi, EtiquettesDesArticles)
{
    t.InitTransaction();
    const uint32_t n = t.CreerArticle(Personne(QStringLiteral("f")));
    const int32_t tagNiveau1 = t.GetArticle(n)->FTag;
    EXPECT_GT(tagNiveau1, 0);
    t.InitTransaction();
    t.ModifierArticle(2, Personne(QStringLiteral("g")));
    EXPECT_NE(t.GetArticle(2)->FTag, tagNiveau1);
    t.Commit();
    // Committed into the parent: modified in the parent now.
    EXPECT_EQ(t.GetArticle(2)->FTag, tagNiveau1 + 1);
    t.Commit();
    EXPECT_EQ(t.GetArticle(n)->FTag, -2);
    EXPECT_EQ(t.GetArticle(2)->FTag, 0);
    EXPECT_EQ(t.NombreBackups(), 0);
}

// Vider also clears the hole at 2, so the new articles take 1 and 2 while the four old objects
// wait in the level. The rollback must bring the hole back with them.
TEST_F(TransactionsXi, ViderPuisCreerPuisRollback)
{
    t.DetruireArticle(2);
    t.InitTransaction();
    t.Vider();
    EXPECT_EQ(t.NombreArticles(), 0u);
    EXPECT_EQ(t.CreerArticle(Personne(QStringLiteral("x"))), 1u);
    EXPECT_EQ(t.CreerArticle(Personne(QStringLiteral("y"))), 2u);
    t.Rollback();
    EXPECT_EQ(t.NombreArticles(), 4u);
    EXPECT_EQ(t.Trous(), (Numeros{2}));
    EXPECT_EQ(Noms(), (QStringList{"a", "c", "d", "e"}));
    EXPECT_EQ(ParAge->NumerosArticles(), (Numeros{1, 3, 4, 5}));
    EXPECT_EQ(t.NombreObjetsArticles(), 4);
}

TEST_F(TransactionsXi, DetruireUneTableEnTransactionDefaitTout)
{
    // The table is destroyed with two open levels: the sanitizer checks that every article,
    // backup and kept object is released exactly once.
    auto u = FairePossede<TXiT<TypePersonneEssai>>();
    u->CreerIndex(true, {QStringLiteral("Nom")});
    u->CreerArticle(Personne(QStringLiteral("a")));
    u->CreerArticle(Personne(QStringLiteral("b")));
    u->InitTransaction();
    u->ModifierArticle(1, Personne(QStringLiteral("c")));
    u->InitTransaction();
    u->DetruireArticle(2);
    u->CreerArticle(Personne(QStringLiteral("d")));
    u.reset();
}

// Random changes inside random nested levels, compared with a model kept per level: contents,
// numbers, holes and the order of both indexes must match after every step that reads.
TEST(TransactionsXiAleatoires, SuiventUnModele)
{
    using Modele = std::map<uint32_t, TypePersonneEssai>;
    for (uint32_t graine : {3u, 17u, 29u}) {
        SCOPED_TRACE(graine);
        std::mt19937 alea(graine);
        TXiT<TypePersonneEssai> t;
        auto* parNom = t.CreerIndex(true, {QStringLiteral("Nom")});
        auto* parAge = t.CreerIndex(false, {QStringLiteral("!Age")});
        Modele modele;
        std::vector<Modele> niveaux;
        auto nom = [&] { return QStringLiteral("n%1").arg(alea() % 40); };
        // The model's version of the unique index. sauf is the article being modified, which may
        // keep its own name; 0 excludes nobody, since numbers start at 1.
        auto nomLibre = [&](const QString& n, uint32_t sauf) {
            for (const auto& [k, p] : modele)
                if (k != sauf && p.Nom == n)
                    return false;
            return true;
        };
        for (int etape = 0; etape < 1500; ++etape) {
            // Draws that don't apply fall through: with no article, 30 to 64 end in Vider; with no
            // begin left, 80 to 95 end in the reads.
            const uint32_t op = alea() % 100;
            if (op < 30) {
                const TypePersonneEssai p = Personne(nom(), int32_t(alea() % 5));
                uint32_t attendu = 1;
                while (modele.count(attendu))
                    ++attendu;
                const uint32_t n = t.CreerArticle(p);
                if (nomLibre(p.Nom, 0)) {
                    ASSERT_EQ(n, attendu);
                    modele[n] = p;
                } else {
                    ASSERT_EQ(n, 0u);
                    ASSERT_EQ(t.IndexErreur(), parNom);
                }
            } else if (op < 50 && !modele.empty()) {
                auto it = modele.begin();
                std::advance(it, alea() % modele.size());
                const TypePersonneEssai p = Personne(alea() % 2 ? nom() : it->second.Nom, int32_t(alea() % 5));
                const bool ok = t.ModifierArticle(it->first, p);
                ASSERT_EQ(ok, nomLibre(p.Nom, it->first));
                if (ok)
                    it->second = p;
            } else if (op < 65 && !modele.empty()) {
                auto it = modele.begin();
                std::advance(it, alea() % modele.size());
                ASSERT_TRUE(t.DetruireArticle(it->first));
                modele.erase(it);
            } else if (op < 67) {
                t.Vider();
                modele.clear();
            } else if (op < 80) {
                // The model is copied at every begin, even one that the table merges with others
                // into a single level: nothing changed between merged begins, so undoing that
                // level still gives the state saved here.
                t.InitTransaction();
                niveaux.push_back(modele);
            } else if (op < 88 && !niveaux.empty()) {
                t.Commit();
                niveaux.pop_back();
            } else if (op < 96 && !niveaux.empty()) {
                t.Rollback();
                modele = niveaux.back();
                niveaux.pop_back();
            } else {
                // Reads: contents, then both index orders.
                ASSERT_EQ(t.NombreArticles(), modele.size());
                for (const auto& [n, p] : modele) {
                    ASSERT_EQ(t.Get(n).Nom, p.Nom);
                    ASSERT_EQ(t.Get(n).Age, p.Age);
                }
                Numeros attenduNom, attenduAge;
                for (const auto& e : modele) {
                    attenduNom.push_back(e.first);
                    attenduAge.push_back(e.first);
                }
                std::sort(attenduNom.begin(), attenduNom.end(), [&](uint32_t a, uint32_t b) {
                    return CompareTextFr(modele[a].Nom, modele[b].Nom) < 0;
                });
                // Highest age first, and equal ages in number order: the stable sort keeps the
                // ascending order of the map.
                std::stable_sort(attenduAge.begin(), attenduAge.end(),
                                 [&](uint32_t a, uint32_t b) { return modele[a].Age > modele[b].Age; });
                ASSERT_EQ(parNom->NumerosArticles(), attenduNom);
                ASSERT_EQ(parAge->NumerosArticles(), attenduAge);
            }
        }
        // Undoing what is still open leads back to the state before the first of these begins, so
        // no backup or deleted object may remain.
        while (!niveaux.empty()) {
            t.Rollback();
            modele = niveaux.back();
            niveaux.pop_back();
        }
        ASSERT_EQ(t.NombreArticles(), modele.size());
        for (const auto& [n, p] : modele)
            ASSERT_EQ(t.Get(n).Nom, p.Nom);
        EXPECT_EQ(t.NombreBackups(), 0);
        EXPECT_EQ(t.NombreObjetsArticles(), int32_t(modele.size()));
        if (!modele.empty()) {
            // Holes lie only below the highest number: with articles 1, 3 and 6 they are 2, 4 and
            // 5, that is 6 - 3 of them.
            EXPECT_EQ(t.Trous().size(), modele.rbegin()->first - modele.size());
        }
    }
}

} // namespace
} // namespace orv
