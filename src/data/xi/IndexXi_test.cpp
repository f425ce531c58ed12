/*
 * Drives comparison indexes through real tables: each test builds its own table, changes articles,
 * then reads the index and compares the numbers it gives with an order worked out by hand. Numbers
 * come from creation order, starting at 1, so the expected lists depend on the sequence of calls.
 * A refused change shows as 0 or false, with Resultat and IndexErreur telling why and by which
 * index. Reading an index also changes its state, since it places the pending articles, so the
 * position of a read among the changes matters wherever NombreEnAttente is checked.
 */
#include "data/testing/OutilsXiEssai.h"
#include "data/xi/XiType.h"
#include "platform/testing/CasCollationEssai.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using namespace test;
using Numeros = std::vector<uint32_t>;

// Follows the index for the order but takes the names from the table, so a list that kept a stale
// position after a change shows up as names out of order.
QStringList NomsDansLOrdre(TXiT<TypePersonneEssai>& t, TIndexXi* AIndex)
{
    QStringList l;
    for (uint32_t n : AIndex->NumerosArticles())
        l.append(t.Get(n).Nom);
    return l;
}

// A unique-mode article may keep its own key on modification but may not take another's. Both
// refusals must leave the articles and the index as they were.
TEST(IndexXi, CleUniqueRefuseUnDoublonEtAccepteSaPropreCle)
{
    TXiT<TypePersonneEssai> t;
    auto* parNom = t.CreerIndex(true, {QStringLiteral("Nom")});
    ASSERT_EQ(t.CreerArticle(Personne(QStringLiteral("Durand"), 1)), 1u);
    ASSERT_EQ(t.CreerArticle(Personne(QStringLiteral("Martin"), 2)), 2u);

    // The key ignores case, so "durand" meets the "Durand" of article 1. The creation answers 0,
    // which is no article's number, and the count stays at 2.
    EXPECT_EQ(t.CreerArticle(Personne(QStringLiteral("durand"), 3)), 0u);
    EXPECT_EQ(t.Resultat(), -2);
    EXPECT_EQ(t.IndexErreur(), parNom);
    EXPECT_EQ(t.NombreArticles(), 2u);

    // Its own key (another field changes): accepted, the order untouched.
    EXPECT_TRUE(t.ModifierArticle(1, Personne(QStringLiteral("DURAND"), 5)));
    EXPECT_EQ(parNom->NumerosArticles(), (Numeros{1, 2}));
    // Another article's key: refused, nothing changes.
    EXPECT_FALSE(t.ModifierArticle(2, Personne(QStringLiteral("Durand"), 6)));
    EXPECT_EQ(t.Resultat(), -5);
    EXPECT_EQ(t.IndexErreur(), parNom);
    EXPECT_EQ(t.Get(2).Nom, QStringLiteral("Martin"));
    // A key moving past others.
    EXPECT_TRUE(t.ModifierArticle(1, Personne(QStringLiteral("Zola"))));
    EXPECT_EQ(NomsDansLOrdre(t, parNom), (QStringList{"Martin", "Zola"}));
    // Moves the article the other way: "Zola" stood at rank 2, after "Martin", and "Abel" takes
    // rank 1. Together with the previous move this covers a new place on either side of the old
    // one.
    EXPECT_TRUE(t.ModifierArticle(1, Personne(QStringLiteral("Abel"))));
    EXPECT_EQ(NomsDansLOrdre(t, parNom), (QStringList{"Abel", "Martin"}));

    // What SimulationCreation would refuse.
    EXPECT_EQ(t.SimulationCreation(Personne(QStringLiteral("abel"))), (std::vector<THookXi*>{parNom}));
    // An empty list means no hook objects. The simulation creates nothing, even when it would
    // succeed, hence the count still at 2 below.
    EXPECT_TRUE(t.SimulationCreation(Personne(QStringLiteral("Bernard"))).empty());
    EXPECT_EQ(t.NombreArticles(), 2u);
}

TEST(IndexXi, ClesEgalesNonUniquesParNumeroCroissant)
{
    TXiT<TypePersonneEssai> t;
    auto* parAge = t.CreerIndex(false, {QStringLiteral("Age")});
    for (int i = 1; i <= 8; ++i)
        t.CreerArticle(Personne(QStringLiteral("p%1").arg(i), i * 10));
    // Nothing has read the index yet, so the eight creations are all waiting. The read that
    // follows places them in one go and brings the count to 0.
    EXPECT_EQ(parAge->NombreEnAttente(), 8);
    EXPECT_EQ(parAge->NumerosArticles(), (Numeros{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(parAge->NombreEnAttente(), 0);
    // Articles 7, 3, 5 get the same key in that order: they read back 3, 5, 7.
    for (uint32_t n : {7u, 3u, 5u})
        t.ModifierArticle(n, Personne(QStringLiteral("x"), 45));
    // Taking a placed article out needs its exact rank, which places those pending first: only
    // the last one is still pending.
    EXPECT_EQ(parAge->NombreEnAttente(), 1);
    // Article 4 has age 40 and article 6 has age 60, so the three articles of age 45 sit between
    // them, at ranks 4 to 6, by number and not by order of change.
    EXPECT_EQ(parAge->NumerosArticles(), (Numeros{1, 2, 4, 3, 5, 7, 6, 8}));
    // The key holds only Age, so the name put in the mask plays no part in the search.
    EXPECT_EQ(parAge->TrouverNumeros(Personne(QString(), 45)), (Numeros{3, 5, 7}));
    EXPECT_EQ(parAge->NombreArticlesEgaux(Personne(QString(), 45)), 3u);
    EXPECT_EQ(parAge->RangDuNumero(5), 5u);
    EXPECT_EQ(parAge->NumeroDuRang(6), 7u);
}

// Ranks asked walking forwards, backwards and at random give the same answers, and deletions
// from the highest number down keep the order.
TEST(IndexXi, RangsDansLesDeuxSensEtSuppressionsDecroissantes)
{
    TXiT<TypePersonneEssai> t;
    auto* parAge = t.CreerIndex(false, {QStringLiteral("Age")});
    for (int i = 1; i <= 12; ++i)
        t.CreerArticle(Personne(QStringLiteral("p%1").arg(i), i % 3));
    const Numeros ordre = parAge->NumerosArticles(); // by age, then number
    // The ages are i % 3: 0 for 3, 6, 9, 12, then 1 for 1, 4, 7, 10, then 2 for the rest. Four
    // equal keys per age make the number decide within each group.
    EXPECT_EQ(ordre, (Numeros{3, 6, 9, 12, 1, 4, 7, 10, 2, 5, 8, 11}));
    for (uint32_t r = 1; r <= 12; ++r)
        EXPECT_EQ(parAge->RangDuNumero(ordre[r - 1]), r);
    // The bound must stay at 1: r is unsigned, so it reaches 0 and stops, whereas a test against 0
    // would hold forever. Ranks start at 1 and the vector at 0, hence r - 1.
    for (uint32_t r = 12; r >= 1; --r)
        EXPECT_EQ(parAge->RangDuNumero(ordre[r - 1]), r);
    for (uint32_t r : {7u, 2u, 11u, 10u, 1u})
        EXPECT_EQ(parAge->RangDuNumero(ordre[r - 1]), r);
    for (uint32_t n = 12; n >= 7; --n)
        t.DetruireArticle(n);
    // Numbers 1 to 6 remain, two per age. Article 1 moves up from rank 5 to rank 3 because 9 and
    // 12 stood before it.
    EXPECT_EQ(parAge->NumerosArticles(), (Numeros{3, 6, 1, 4, 2, 5}));
    EXPECT_EQ(parAge->RangDuNumero(4), 4u);
    EXPECT_EQ(parAge->RangDuNumero(1), 3u);
}

// Searches that find no equal key must still land on the next one, and a search on fewer fields
// must land on the first of its group.
TEST(IndexXi, RechercheEntreDeuxClesEtApresLaDerniere)
{
    TXiT<TypePersonneEssai> t;
    auto* parNomAge = t.CreerIndex(true, {QStringLiteral("Nom"), QStringLiteral("Age")});
    for (const auto& [nom, age] : std::vector<std::pair<QString, int>>{{"b", 1}, {"b", 3}, {"d", 1}, {"f", 2}})
        t.CreerArticle(Personne(nom, age));

    struct Cas
    {
        // Masque and Age together form the mask. Age is ignored by the search when Niveau is 1,
        // since Nom is the first key field.
        const char* Masque;
        int32_t Age;
        int32_t Niveau;
        QStringList Attendu; // the walk from the lower bound to the end, "name/age"
    };
    const Cas cas[] = {
        {"b", 0, 1, {"b/1", "b/3", "d/1", "f/2"}}, // equal on the first field: the first of them
        {"b", 2, 0, {"b/3", "d/1", "f/2"}},        // between two keys: the next one
        {"c", 0, 0, {"d/1", "f/2"}},
        {"F", 2, 0, {"f/2"}},
        {"g", 0, 0, {}},                           // past the last key: the first step answers false
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Masque);
        TypeIter<TypePersonneEssai> it = parNomAge->InitSearch(Personne(QString::fromUtf8(c.Masque), c.Age), c.Niveau);
        // The search only sets the starting point. No article is current until the first step, so
        // FArticle must not be read before LireSuivant or Avancer answers true.
        EXPECT_EQ(it.FSearch.FEtatRecherche, TypeEtatRecherche::Initial);
        EXPECT_EQ(it.FArticle, nullptr);
        QStringList vus;
        TypePersonneEssai p;
        while (it.LireSuivant(p)) {
            vus.append(QStringLiteral("%1/%2").arg(p.Nom).arg(p.Age));
            EXPECT_EQ(it.FArticle->Contenu.Nom, p.Nom);
        }
        EXPECT_EQ(vus, c.Attendu);
        // Reaching the end clears the current article, and asking again keeps answering false
        // instead of starting over.
        EXPECT_EQ(it.FArticle, nullptr);
        EXPECT_FALSE(it.Avancer());
    }
    EXPECT_EQ(parNomAge->TrouverNumero(Personne(QStringLiteral("b"), 3)), 2u);
    // An exact search does not fall back on the neighbour: "b" with age 2 would land on b/3 in a
    // walk, but here the answer is 0.
    EXPECT_EQ(parNomAge->TrouverNumero(Personne(QStringLiteral("b"), 2)), 0u);
    EXPECT_EQ(parNomAge->TrouverNumeros(Personne(QStringLiteral("B")), 1), (Numeros{1, 2}));
}

TEST(IndexXi, ArticlesNonIndexesHorsDeLIndex)
{
    TXiT<TypePersonneEssai> t;
    // Only the adults are indexed, uniquely by name.
    auto* adultes = t.CreerIndexNonUniforme({QStringLiteral("Nom")}, [](const TypePersonneEssai& p) {
        // The mode depends on the content, so a change of age alone can bring an article into the
        // index or take it out.
        return p.Age >= 18 ? TypeModeIndexation::modeUnique : TypeModeIndexation::modeNonIndexe;
    });
    t.CreerArticle(Personne(QStringLiteral("Paul"), 40));
    t.CreerArticle(Personne(QStringLiteral("Léa"), 8));
    t.CreerArticle(Personne(QStringLiteral("Anne"), 30));
    // Two children may share a name: they are not in the index.
    EXPECT_NE(t.CreerArticle(Personne(QStringLiteral("Léa"), 9)), 0u);
    // An index whose mode varies from article to article is not uniform, and its count can be
    // lower than the table's: two of four articles here.
    EXPECT_FALSE(adultes->Uniforme());
    EXPECT_EQ(adultes->NombreArticles(), 2u);
    // Rank 0 means absent from the index, though article 2 does exist in the table.
    EXPECT_EQ(adultes->RangDuNumero(2), 0u);
    EXPECT_EQ(adultes->NumerosArticles(), (Numeros{3, 1}));
    Numeros vus;
    for (auto it = adultes->FromStart(); it.Avancer();)
        vus.push_back(it.FSearch.FNumero);
    EXPECT_EQ(vus, (Numeros{3, 1}));
    // Growing up enters the index; an adult namesake is then refused.
    EXPECT_TRUE(t.ModifierArticle(2, Personne(QStringLiteral("Léa"), 18)));
    EXPECT_EQ(adultes->NumerosArticles(), (Numeros{3, 2, 1}));
    // Article 4 was outside the index at age 9. At 20 it would become unique-mode with the key
    // article 2 now holds, so the whole modification is refused.
    EXPECT_FALSE(t.ModifierArticle(4, Personne(QStringLiteral("Léa"), 20)));
    EXPECT_EQ(t.IndexErreur(), adultes);
}

TEST(IndexXi, OrdreDecroissantEtChampsImbriques)
{
    TXiT<TypePersonneEssai> t;
    // The "!" before a field name reverses the order on that field, and ToString shows it again.
    auto* decroissant = t.CreerIndex(false, {QStringLiteral("!Nom")});
    for (const char* n : {"b", "a", "c"})
        t.CreerArticle(Personne(QString::fromUtf8(n)));
    EXPECT_EQ(NomsDansLOrdre(t, decroissant), (QStringList{"c", "b", "a"}));
    EXPECT_EQ(decroissant->ToString(), QStringLiteral("TIndexComparaison [!Nom]"));

    // A field name the article type does not have raises an exception at creation of the index.
    EXPECT_THROW(t.CreerIndex(false, {QStringLiteral("Inconnu")}), EExceptionErreurCreationIndex);
}

TEST(IndexXi, UnIndexCreeSurUneTablePleineLaReprend)
{
    TXiT<TypePersonneEssai> t;
    for (const char* n : {"c", "a", "b"})
        t.CreerArticle(Personne(QString::fromUtf8(n)));
    // Leaves a hole at number 1, which the indexing of existing articles has to skip.
    t.DetruireArticle(1);
    auto* parNom = t.CreerIndex(false, {QStringLiteral("Nom")});
    EXPECT_EQ(parNom->NumerosArticles(), (Numeros{2, 3}));
}

TEST(IndexXi, RollbackRemetLesListesEtLesArticlesEnAttente)
{
    TXiT<TypePersonneEssai> t;
    auto* parAge = t.CreerIndex(false, {QStringLiteral("Age")});
    auto* parNom = t.CreerIndex(true, {QStringLiteral("Nom")});
    for (int i = 1; i <= 4; ++i)
        t.CreerArticle(Personne(QStringLiteral("p%1").arg(i), 10 - i));
    // Places the four creations now, so that the next change is the only one pending when the
    // level opens.
    parAge->NumerosArticles();
    t.ModifierArticle(1, Personne(QStringLiteral("p1"), 0)); // pending before the level
    ASSERT_EQ(parAge->NombreEnAttente(), 1);

    // The level opens with a creation, which places nothing: article 1 is still pending in it.
    t.InitTransaction();
    t.CreerArticle(Personne(QStringLiteral("a"), 5));
    t.ModifierArticle(2, Personne(QStringLiteral("z"), 100));
    // The ages are now 0 for article 1, 5 for 5, 6 for 4, 7 for 3 and 100 for 2.
    EXPECT_EQ(parAge->NumerosArticles(), (Numeros{1, 5, 4, 3, 2}));
    t.DetruireArticle(3);
    t.Rollback();

    // Article 1 was placed during the level, so finding it pending again shows that the rollback
    // restores the pending set along with the sorted list.
    EXPECT_EQ(parAge->NombreEnAttente(), 1);
    // Article 2 is back to age 8 and article 3 exists again with age 7, while article 1 keeps the
    // age 0 it was given before the level.
    EXPECT_EQ(parAge->NumerosArticles(), (Numeros{1, 4, 3, 2}));
    EXPECT_EQ(parNom->NumerosArticles(), (Numeros{1, 2, 3, 4}));
}

TEST(IndexXi, IterationQuandLArticleCourantAvance)
{
    TXiT<TypePersonneEssai> t;
    auto* parNom = t.CreerIndex(true, {QStringLiteral("Nom")});
    for (const char* n : {"a", "b", "c", "d"})
        t.CreerArticle(Personne(QString::fromUtf8(n)));
    QStringList vus;
    for (auto it = parNom->FromStart(); it.Avancer();) {
        vus.append(it.FArticle->Contenu.Nom);
        // "b" moves after "c": the walk goes on after its new place.
        if (it.FArticle->Contenu.Nom == QStringLiteral("b"))
            t.ModifierArticle(2, Personne(QStringLiteral("cc")));
    }
    // After the move the order is a, c, cc, d. The walk resumes after article 2 at its new rank,
    // 3, so "c" is never seen and "d" comes next.
    EXPECT_EQ(vus, (QStringList{"a", "b", "d"}));
}

TEST(IndexXi, VerificationDuTriSurDemande)
{
    TRestaurationOptionsXiEssai options;
    OptionsLibrairies().xi.verifindexes = true;
    // A comparison that can be turned upside down behind the index's back.
    static bool inverse = false;
    // A static keeps its value if the test runs again in the same process, so it is reset here.
    // The comparison lambda can read it without capturing it.
    inverse = false;
    TXiT<TypeCompteEssai> t;
    auto* idx = t.CreerIndex(false, [](const TypeCompteEssai& a, const TypeCompteEssai& b, int32_t) {
        const int32_t c = a.Valeur < b.Valeur ? -1 : (a.Valeur > b.Valeur ? 1 : 0);
        return inverse ? -c : c;
    });
    for (int32_t v : {3, 1, 2})
        t.CreerArticle(TypeCompteEssai{0, v});
    EXPECT_NO_THROW(idx->NumerosArticles());
    // The list was sorted as articles 2, 3, 1 (values 1, 2, 3). Reversing the comparison leaves
    // that list in place, so its neighbours now compare the wrong way round.
    inverse = true;
    try {
        idx->VerifierTri();
        // FAIL returns from the test instead of throwing, so the handler below cannot swallow it.
        FAIL();
    } catch (const EExceptionTriIndex& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Erreur de tri !"));
    }
    inverse = false;
}

TEST(IndexXi, RechercheDIndexPourDesChamps)
{
    TXiT<TypePersonneEssai> t;
    auto* nonUnique = t.CreerIndex(false, {QStringLiteral("Age"), QStringLiteral("Nom")});
    auto* unique = t.CreerIndex(true, {QStringLiteral("Nom"), QStringLiteral("Age")});
    TInfosChamps* c = t.GetInfosChamps();
    TInfoChamp* nom = c->GetInfoChamp(QStringLiteral("Nom"));
    TInfoChamp* age = c->GetInfoChamp(QStringLiteral("Age"));
    TInfoChamp* ville = c->GetInfoChamp(QStringLiteral("NumeroVille"));
    // Only the leading key fields count: both indexes contain Age, but just one starts with it.
    EXPECT_EQ(TAuxIndexXi::TrouverIndexPourChamps(&t, {age}), nonUnique);
    // The fields are matched as a set, so {age, nom} fits both key orders and the unique index
    // wins.
    EXPECT_EQ(TAuxIndexXi::TrouverIndexPourChamps(&t, {age, nom}), unique); // unique first
    EXPECT_EQ(TAuxIndexXi::TrouverIndexPourChamps(&t, {nom}), unique);
    EXPECT_EQ(TAuxIndexXi::TrouverIndexPourChamps(&t, {ville}), nullptr);
    EXPECT_EQ(TAuxIndexXi::ListeIndexesUniquesUniformes(&t), (std::vector<TIndexComparaison_*>{unique}));
}

TEST(IndexXi, TriDeNumeros)
{
    TXiT<TypePersonneEssai> t;
    auto* parAge = t.CreerIndex(false, {QStringLiteral("Age")});
    for (int age : {30, 10, 30, 20})
        t.CreerArticle(Personne(QStringLiteral("x"), age));
    t.DetruireArticle(2);
    // Ages are 30, 20 and 30 for articles 1, 4 and 3. Number 2 was freed and 9 never existed, so
    // both disappear from the result.
    EXPECT_EQ(parAge->TrierNumeros({4, 3, 2, 1, 9}), (Numeros{4, 1, 3}));
    // The result is positive when b is older, which puts b first and gives decreasing ages.
    auto parAgeDecroissant = [](const TypePersonneEssai& a, const TypePersonneEssai& b) { return b.Age - a.Age; };
    // Ties in increasing numbers; freed and unknown numbers dropped.
    EXPECT_EQ(t.TrierNumeros({4, 3, 2, 1, 9}, parAgeDecroissant), (Numeros{1, 3, 4}));
    EXPECT_EQ(t.TrierNumeros({4, 3, 1}, parAgeDecroissant, [](uint32_t, const TypePersonneEssai& p) { return p.Age < 30; }),
              (Numeros{4}));
    EXPECT_TRUE(t.TrierNumeros({}, parAgeDecroissant).empty());
    EXPECT_TRUE(t.TrierNumeros({2, 7}, parAgeDecroissant).empty());
}

// The collation of string keys: fixed French, case-insensitive, accent-sensitive, identical
// on every machine. Unique indexes depend on it.
TEST(IndexXi, CollationDesClesChaines)
{
    struct Paire
    {
        const char* A;
        const char* B;
        int Attendu; // sign of A compared with B
    };
    // Zero means the index takes both strings for one key. Digits compare as characters, so "10"
    // comes before "2". Ligatures sort after their spelled-out forms without being equal to them,
    // so a unique index accepts both. In "coté" and "côte", the first accent from the left
    // decides.
    const Paire paires[] = {
        {"ELEVE", "eleve", 0},  {"Élève", "élève", 0},   {"Dupont", "DUPONT", 0}, {"élève", "eleve", 1},
        {"e", "é", -1},         {"cote", "coté", -1},    {"coté", "côte", -1},    {"côte", "côté", -1},
        {"œuvre", "oeuvre", 1}, {"Œuvre", "OEUVRE", 1},  {"Straße", "Strasse", 1}, {"æ", "ae", 1},
        {"a b", "ab", -1},      {" ab", "ab", -1},       {"ab ", "ab", 1},        {"l'eau", "leau", -1},
        {"a-b", "ab", -1},      {"10", "9", -1},         {"2", "10", 1},          {"Ça", "ca", 1},
    };
    for (const Paire& p : paires) {
        SCOPED_TRACE(QStringLiteral("%1 / %2").arg(QString::fromUtf8(p.A), QString::fromUtf8(p.B)).toStdString());
        TXiT<TypePersonneEssai> t;
        auto* parNom = t.CreerIndex(true, {QStringLiteral("Nom")});
        ASSERT_EQ(t.CreerArticle(Personne(QString::fromUtf8(p.A))), 1u);
        // The index itself is the judge: a refusal proves the keys equal, and an accepted article
        // lets the order be read from the numbers.
        const uint32_t b = t.CreerArticle(Personne(QString::fromUtf8(p.B)));
        if (p.Attendu == 0) {
            EXPECT_EQ(b, 0u);
            EXPECT_EQ(t.IndexErreur(), parNom);
        } else {
            ASSERT_EQ(b, 2u);
            // A is article 1 and B article 2, so {1, 2} means that A sorts first.
            EXPECT_EQ(parNom->NumerosArticles(), p.Attendu < 0 ? (Numeros{1, 2}) : (Numeros{2, 1}));
        }
    }
}

// Runs the shared collation cases through a unique index, so that its string keys cannot drift
// from the order those cases fix.
TEST(IndexXi, TableDeCollationCommune)
{
    // Unique string keys order as every comparer of user texts does, case ignored.
    for (const test::TCasCollation& c : test::KCasCollation) {
        SCOPED_TRACE(std::string(c.A) + " / " + c.B);
        TXiT<TypePersonneEssai> t;
        auto* parNom = t.CreerIndex(true, {QStringLiteral("Nom")});
        ASSERT_EQ(t.CreerArticle(Personne(QString::fromUtf8(c.A))), 1u);
        const uint32_t b = t.CreerArticle(Personne(QString::fromUtf8(c.B)));
        // SansCasse is the expected sign with case ignored, the way this index compares names.
        if (c.SansCasse == 0) {
            EXPECT_EQ(b, 0u) << "equal keys: the second is refused";
            EXPECT_EQ(t.IndexErreur(), parNom);
        } else {
            ASSERT_EQ(b, 2u);
            EXPECT_EQ(parNom->NumerosArticles(), c.SansCasse < 0 ? (Numeros{1, 2}) : (Numeros{2, 1}));
        }
    }
}

} // namespace
} // namespace orv
