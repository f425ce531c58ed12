/*
 * Exercises the article table itself: numbering and reuse of holes, reading, random choice, ranks,
 * hooks, transactions, number iteration and the debug dump. Each test builds its own tables, so
 * article numbers restart at 1. Expected states are written out by hand, except for ranks, which
 * are compared with an ordered map fed the same operations. The hook tests plug a recording hook
 * into a table and read its journal afterwards, so the order of the calls is checked as well as
 * their results.
 */
#include "data/xi/DbgXi.h"
#include "data/testing/OutilsXiEssai.h"
#include "data/xi/XiType.h"
#include "platform/rtl/Possede.h"
#include "platform/rtl/Random.h"
#include "values/types/DebugStream.h"

#include <gtest/gtest.h>

#include <QtEndian>

#include <algorithm>
#include <map>
#include <random>

namespace orv {
namespace {

using namespace test;
using Numeros = std::vector<uint32_t>;

// Numbering: freed numbers below the highest live one are holes, reused smallest first; the
// highest number is always live.
struct CasNumerotation
{
    const char* Nom;
    uint32_t Creations;
    // Applied in this order.
    Numeros Suppressions;
    Numeros TrousAttendus;
    // The smallest hole, or one past the highest live number when there is none.
    uint32_t ProchainNumero;
};

TEST(Xi, NumerotationDesArticles)
{
    // In the sixth case, removing 2 and 4 leaves two holes and removing 6 makes 5 the highest.
    // Removing 5 then drops the top past hole 4 down to 3, so only hole 2 is left and the next
    // number is 2.
    const CasNumerotation cas[] = {
        {"table vide", 0, {}, {}, 1},
        {"1..3 moins 2", 3, {2}, {2}, 2},
        {"1..5 moins 5", 5, {5}, {}, 5},
        {"1..5 moins 3 puis 5", 5, {3, 5}, {3}, 3},
        {"1..5 moins 3, 5, 4", 5, {3, 5, 4}, {}, 3},
        {"1..6 moins 2, 4, 6, 5", 6, {2, 4, 6, 5}, {2}, 2},
        {"tout supprimé", 3, {2, 1, 3}, {}, 1},
    };
    for (const CasNumerotation& c : cas) {
        SCOPED_TRACE(c.Nom);
        TXiT<TypePersonneEssai> t;
        for (uint32_t i = 1; i <= c.Creations; ++i)
            ASSERT_EQ(t.CreerArticle(Personne(QString::number(i))), i);
        for (uint32_t n : c.Suppressions) {
            ASSERT_TRUE(t.DetruireArticle(n));
            EXPECT_EQ(t.Resultat(), 0);
        }
        // Read before the next creation, which would fill the smallest hole.
        EXPECT_EQ(t.Trous(), c.TrousAttendus);
        EXPECT_EQ(t.NombreArticles(), c.Creations - c.Suppressions.size());
        EXPECT_EQ(t.CreerArticle(Personne(QStringLiteral("nouveau"))), c.ProchainNumero);
        // A creation that succeeds sets 1 whatever number it gave; a deletion sets 0.
        EXPECT_EQ(t.Resultat(), 1);
    }
}

TEST(Xi, ExistenceEtLecture)
{
    TXiT<TypePersonneEssai> t;
    for (int i = 1; i <= 4; ++i)
        t.CreerArticle(Personne(QStringLiteral("p%1").arg(i), i));
    t.DetruireArticle(2);
    t.DetruireArticle(4); // the slot of 4 stays in the list, outside the number space

    EXPECT_FALSE(t.Existe(0));
    // Zero stands for no reference: it is accepted here although no article bears it.
    EXPECT_TRUE(t.ExisteOuNul(0));
    EXPECT_FALSE(t.Existe(2));
    EXPECT_TRUE(t.Existe(3));
    EXPECT_FALSE(t.Existe(4));
    EXPECT_FALSE(t.ExisteOuNul(4));
    EXPECT_EQ(t.NumerosArticles(), (Numeros{1, 3}));
    // The order of the request is kept, 3 before 1, while the zero, the hole and the number past
    // the top are dropped.
    EXPECT_EQ(t.EnleverNumerosInexistants({3, 4, 0, 1, 2}), (Numeros{3, 1}));

    // Reading a hole empties the caller's record, strings included.
    TypePersonneEssai p = Personne(QStringLiteral("à effacer"), 9, 9);
    EXPECT_FALSE(t.TryGet(2, p));
    EXPECT_TRUE(p.Nom.isEmpty());
    EXPECT_EQ(p.Age, 0);
    EXPECT_EQ(p.NumeroVille, 0u);
    EXPECT_TRUE(t.TryGet(3, p));
    EXPECT_EQ(p.Nom, QStringLiteral("p3"));
    EXPECT_EQ(t.Get(3).Age, 3);

    EXPECT_EQ(t.GetArticle(2), nullptr);
    EXPECT_THROW(t.GetArticleEx(2), EExceptionArticleInexistant);
    // Caught by hand rather than with EXPECT_THROW, to read the number and the table the exception
    // carries.
    try {
        t.Get(7);
        FAIL();
    } catch (const EExceptionArticleInexistant& e) {
        EXPECT_EQ(e.FNumeroArticle, 7u);
        EXPECT_EQ(e.FTable, &t);
    }
    EXPECT_THROW(TXi::VerifierReference(&t, 2, true), EExceptionArticleInexistant);
    EXPECT_NO_THROW(TXi::VerifierReference(&t, 0, true));
    // A nonzero number cannot be resolved without a table, so a null table throws.
    EXPECT_THROW(TXi::VerifierReference(nullptr, 1, false), EExceptionArticleInexistant);
    EXPECT_EQ(TXi::GetNombreArticles(nullptr), 0u);
}

// The random article comes from the process-wide generator: a seed set again draws the same
// articles, live ones only.
TEST(Xi, LArticleAleatoireSuitLaGraineDuGenerateur)
{
    // The seed is shared by the whole process; it is kept here and put back at the end so that
    // other tests are not affected.
    const int32_t graine = RandSeed();
    TXiT<TypePersonneEssai> t;
    for (int i = 1; i <= 4; ++i)
        t.CreerArticle(Personne(QStringLiteral("p%1").arg(i), i));
    t.DetruireArticle(2);
    t.DetruireArticle(4);
    SetRandSeed(77);
    Numeros tires;
    for (int i = 0; i < 20; ++i)
        tires.push_back(t.NumeroDArticleAleatoire());
    EXPECT_NE(std::count(tires.begin(), tires.end(), 1u), 0);
    EXPECT_NE(std::count(tires.begin(), tires.end(), 3u), 0);
    // The draws of 1 and 3 add up to all 20, so neither a deleted number nor 0 came out.
    EXPECT_EQ(std::count(tires.begin(), tires.end(), 1u) + std::count(tires.begin(), tires.end(), 3u), 20);
    SetRandSeed(77);
    for (const uint32_t n : tires)
        EXPECT_EQ(t.NumeroDArticleAleatoire(), n);
    TXiT<TypePersonneEssai> vide;
    EXPECT_EQ(vide.NumeroDArticleAleatoire(), 0u);
    SetRandSeed(graine);
}

TEST(Xi, LeMessageArticleInexistantNommeLaTableEnDebug)
{
    TRestaurationOptionsXiEssai options;
    TXiT<TypeCompteEssai> t;
    OptionsLibrairies().debug = false;
    EXPECT_EQ(EExceptionArticleInexistant(&t, 1).Message(), QStringLiteral("Article inexistant"));
    OptionsLibrairies().debug = true;
    EXPECT_EQ(EExceptionArticleInexistant(&t, 1).Message(), QStringLiteral("TXi Article inexistant"));
    // Without a table there is no name to put in front, even in debug.
    EXPECT_EQ(EExceptionArticleInexistant(nullptr, 1).Message(), QStringLiteral("Article inexistant"));
}

// Ranks and numbers in number order, with few holes (linear pass) and many (bisection),
// against a plain model.
TEST(Xi, RangsEtNumerosSuiventLesTrous)
{
    // A fixed seed gives the same sequence of operations at every run, so a failure can be
    // reproduced.
    std::mt19937 alea(11);
    TXiT<TypeCompteEssai> t;
    // The map is sorted by number, so the position of an entry, counted from 1, is the rank
    // expected from the table.
    std::map<uint32_t, int32_t> modele;
    for (int etape = 0; etape < 3000; ++etape) {
        // The empty test comes first: it forces a creation and keeps the deletion branch from
        // taking a remainder by zero. Creations win 55 times in 100, so the table grows while
        // holes keep appearing.
        if (modele.empty() || alea() % 100 < 55) {
            const int32_t v = int32_t(alea() % 1000);
            const uint32_t n = t.CreerArticle(TypeCompteEssai{0, v});
            // A number handed out must not belong to a live article.
            ASSERT_EQ(modele.count(n), 0u);
            modele[n] = v;
        } else {
            auto it = modele.begin();
            std::advance(it, alea() % modele.size());
            ASSERT_TRUE(t.DetruireArticle(it->first));
            modele.erase(it);
        }
        // The full comparison walks the whole model, so it runs at every 97th step only: 31 times
        // in 3000.
        if (etape % 97 != 0)
            continue;
        ASSERT_EQ(t.NombreArticles(), modele.size());
        uint32_t rang = 0;
        for (const auto& [n, v] : modele) {
            ++rang;
            ASSERT_EQ(t.NumeroDuRang(rang), n) << "rang " << rang << ", " << t.Trous().size() << " trous";
            ASSERT_EQ(t.RangDuNumero(n), rang);
            ASSERT_EQ(t.Get(n).Valeur, v);
        }
        EXPECT_EQ(t.NumeroDuRang(0), 0u);
        EXPECT_EQ(t.NumeroDuRang(rang + 1), 0u);
        // The highest number is live; the holes are exactly the missing numbers below it.
        if (!modele.empty()) {
            // With 1, 3 and 4 live, the highest number 4 less 3 articles leaves one hole.
            EXPECT_EQ(t.Trous().size(), modele.rbegin()->first - modele.size());
        }
    }
}

// A hook recording what it is told, refusing on demand, and able to remove another hook.
class HookEspion : public THookXi
{
public:
    using THookXi::THookXi;
    bool HookAvantCreation(uint32_t n, const void*) override
    {
        // In the journal a question mark marks a call made before the change, which may refuse it;
        // the same entry without it is the notice given afterwards.
        Journal.append(QStringLiteral("+%1?").arg(n));
        return !RefuserCreation;
    }
    void HookApresCreation(uint32_t n) override
    {
        Journal.append(QStringLiteral("+%1").arg(n));
        // Removes the other hook from inside a notification, while the table is still telling its
        // hooks.
        if (AEnlever) {
            HookRetire = TAuxIndexXi::EnleverHook(FXi, AEnlever);
            // Cleared so that a later creation does not ask for the removal again.
            AEnlever = nullptr;
        }
    }
    bool HookAvantModification(uint32_t n, const void*, const void*) override
    {
        Journal.append(QStringLiteral("~%1?").arg(n));
        return !RefuserModification;
    }
    void HookApresModification(uint32_t n) override { Journal.append(QStringLiteral("~%1").arg(n)); }
    void HookApresSuppression(uint32_t n) override { Journal.append(QStringLiteral("-%1").arg(n)); }
    void HookVider() override { Journal.append(QStringLiteral("vider")); }
    // The spy keeps no state per transaction, so rollback and commit have nothing to do.
    Possede<TObject> HookInitTrans() override { return nullptr; }
    void HookRollback(TObject*) override {}
    void HookCommit(TObject*) override {}

    QStringList Journal;
    bool RefuserCreation = false;
    bool RefuserModification = false;
    // Borrowed: the table owns this hook until it is removed.
    THookXi* AEnlever = nullptr;
    // Takes over the removed hook, which keeps a test's raw pointer to it valid.
    Possede<THookXi> HookRetire;
};

TEST(Xi, ResultatsEtRefusDesHooks)
{
    TXiT<TypePersonneEssai> t;
    // The table takes ownership and returns the base type; the cast holds because the object was
    // made as a HookEspion on the same line.
    auto* espion = static_cast<HookEspion*>(TAuxIndexXi::AjouterHook(&t, FairePossede<HookEspion>(&t)));
    EXPECT_EQ(t.CreerArticle(Personne(QStringLiteral("a"))), 1u);
    espion->RefuserCreation = true;
    EXPECT_EQ(t.CreerArticle(Personne(QStringLiteral("b"))), 0u);
    EXPECT_EQ(t.Resultat(), -2);
    // The hook that refused is reported, so a caller can tell which one blocked the change.
    EXPECT_EQ(t.IndexErreur(), espion);
    EXPECT_EQ(t.NombreArticles(), 1u);

    espion->RefuserModification = true;
    EXPECT_FALSE(t.ModifierArticle(1, Personne(QStringLiteral("z"))));
    EXPECT_EQ(t.Resultat(), -5);
    EXPECT_EQ(t.IndexErreur(), espion);
    EXPECT_EQ(t.Get(1).Nom, QStringLiteral("a"));
    espion->RefuserModification = false;
    EXPECT_TRUE(t.ModifierArticle(1, Personne(QStringLiteral("z"))));
    EXPECT_EQ(t.Resultat(), 0);
    // A successful change clears the culprit left by the refusal before it.
    EXPECT_EQ(t.IndexErreur(), nullptr);

    // A missing article fails before any hook is asked: number 9 does not appear in the journal.
    // Modification reports -4 and deletion -3.
    EXPECT_FALSE(t.ModifierArticle(9, Personne(QStringLiteral("x"))));
    EXPECT_EQ(t.Resultat(), -4);
    EXPECT_FALSE(t.DetruireArticle(9));
    EXPECT_EQ(t.Resultat(), -3);
    EXPECT_TRUE(t.DetruireArticle(1));
    t.Vider();
    // The refused creation leaves "+2?" alone and the refused change leaves the first "~1?" alone.
    // Emptying is told even though the table has no article left.
    EXPECT_EQ(espion->Journal, (QStringList{"+1?", "+1", "+2?", "~1?", "~1?", "~1", "-1", "vider"}));
}

TEST(Xi, UnHookRetireEnCoursDeNotificationNEstPlusAppele)
{
    TXiT<TypePersonneEssai> t;
    auto* premier = static_cast<HookEspion*>(TAuxIndexXi::AjouterHook(&t, FairePossede<HookEspion>(&t)));
    auto* second = static_cast<HookEspion*>(TAuxIndexXi::AjouterHook(&t, FairePossede<HookEspion>(&t)));
    // Hooks are told in the order they were added, so the first acts before the second's turn.
    premier->AEnlever = second;
    t.CreerArticle(Personne(QStringLiteral("a")));
    // The second was asked before the creation, then removed by the first: it is not told after.
    EXPECT_EQ(second->Journal, (QStringList{"+1?"}));
    ASSERT_EQ(premier->HookRetire.get(), second);
    EXPECT_EQ(t.NombreHooks(), 1);
}

TEST(Xi, AjouterOuRetirerUnHookPendantUnNiveauOuvertEstRefuse)
{
    TXiT<TypePersonneEssai> t;
    t.CreerArticle(Personne(QStringLiteral("a")));
    THookXi* h = TAuxIndexXi::AjouterHook(&t, FairePossede<HookEspion>(&t));

    // Begins only: nothing is open yet, so the hooks may still change.
    t.InitTransaction();
    THookXi* h2 = TAuxIndexXi::AjouterHook(&t, FairePossede<HookEspion>(&t));
    // The returned owner is a temporary, so h2 is destroyed at the end of this statement.
    EXPECT_NE(TAuxIndexXi::EnleverHook(&t, h2), nullptr);

    // A change opens the level: from then on the hooks are fixed until it ends.
    t.ModifierArticle(1, Personne(QStringLiteral("b")));
    ASSERT_TRUE(t.NiveauOuvert());
    EXPECT_THROW(TAuxIndexXi::AjouterHook(&t, FairePossede<HookEspion>(&t)), EInvalidOperation);
    EXPECT_THROW(TAuxIndexXi::EnleverHook(&t, h), EInvalidOperation);
    // An index counts as a change of hooks and is refused in the same way.
    EXPECT_THROW(t.CreerIndex(false, {QStringLiteral("Nom")}), EInvalidOperation);
    EXPECT_EQ(t.NombreHooks(), 1);
    // Undoes the change and ends the level, after which the hook can be removed.
    t.Rollback();
    EXPECT_EQ(t.Get(1).Nom, QStringLiteral("a"));
    EXPECT_NE(TAuxIndexXi::EnleverHook(&t, h), nullptr);
}

TEST(Xi, IterateurDeNumeros)
{
    TXiT<TypeCompteEssai> t;
    for (uint32_t i = 0; i < 6; ++i)
        t.CreerArticle(TypeCompteEssai{i, 0});
    t.DetruireArticle(2);
    t.DetruireArticle(5);
    Numeros vus;
    // Suivant both moves and tells whether a number is there, so it comes before the first Courant
    // and the loop needs no step of its own.
    for (auto it = t.Numeros(); it.Suivant();)
        vus.push_back(it.Courant());
    EXPECT_EQ(vus, (Numeros{1, 3, 4, 6}));
}

TEST(Xi, DumpDeDebogage)
{
    TXiT<TypePersonneEssai> t;
    t.CreerArticle(Personne(QStringLiteral("Anne"), 30, 2));
    const QByteArray d = TDbgXi::ContenusNumeros(&t, {1, 5});
    // The next two checks read an 8-byte header: a fixed value, then the length of what follows,
    // both little-endian.
    ASSERT_GE(d.size(), 8);
    EXPECT_EQ(qFromLittleEndian<uint32_t>(d.constData()), 0xDEADBEEFu);
    EXPECT_EQ(qFromLittleEndian<uint32_t>(d.constData() + 4), uint32_t(d.size() - 8));
    const QStringList lignes = TDebugStream::Decoder(d.constData() + 8, int32_t(d.size() - 8));
    // A private table gives no ident: the field stays 0.
    EXPECT_EQ(lignes, (QStringList{"0", "Anne", "30", "2", "<>", "<>", "<>", "<>"}));

    const QStringList noms = TDebugStream::Decoder(TDbgXi::NomsChamps(&t).constData() + 8,
                                                   int32_t(TDbgXi::NomsChamps(&t).size() - 8));
    ASSERT_EQ(noms.size(), 4);
    // Only the start is checked; what follows the @ is left open.
    EXPECT_TRUE(noms.at(1).startsWith(QStringLiteral("Nom @")));
}

} // namespace
} // namespace orv
