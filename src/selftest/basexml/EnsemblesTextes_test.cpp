// Number-set texts, names, ROT13 and permutations: one table of (routine, input, output), the
// malformed texts the reader refuses, and a seeded shuffle that replays.

#include "selftest/basexml/EnsemblesTextes.h"

#include "platform/rtl/Exception.h"
#include "platform/rtl/Random.h"

#include <gtest/gtest.h>

#include <functional>

namespace orv {
namespace {

// Joins the values as they come, without folding runs, so the order stays visible: the identity of
// 4 gives "0,1,2,3" where EnsembleVersTexte would give "0..3".
QString Tableau(const TCardinalDynArray& ATableau)
{
    QStringList t;
    for (uint32_t v : ATableau)
        t << QString::number(v);
    return t.join(QLatin1Char(','));
}

// Braces each entry, empty ones included, so a result shows the array's length and which key holds
// what. EnsemblesVersTexte could not serve here, since it leaves empty sets out.
QString Ensembles(const TEnsemblesCardinal& AEnsembles)
{
    QStringList t;
    for (const EnsembleCardinal& e : AEnsembles)
        t << QLatin1Char('{') + EnsembleVersTexte(e) + QLatin1Char('}');
    return t.join(QString());
}

// Permutation draws from the run time's one generator, whose seed is shared state. Each test
// therefore saves the seed before it runs and puts it back afterwards, so the order of the tests
// does not change what they draw.
class TextesEnsembles : public ::testing::Test
{
protected:
    void SetUp() override { FGraine = RandSeed(); }
    void TearDown() override { SetRandSeed(FGraine); }

private:
    int32_t FGraine = 0;
};

TEST_F(TextesEnsembles, ChaqueRoutineDonneSonTexte)
{
    const QStringList noms{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    // The reader drops blanks from the text but not from the list, so "Jean Paul" is looked up as
    // "JeanPaul" and finds position 0, not 1. The repeated "b" answers its first position, 2,
    // which gives "0,2".
    const QStringList nomsRepetes{QStringLiteral("JeanPaul"), QStringLiteral("Jean Paul"), QStringLiteral("b"),
                                  QStringLiteral("b")};
    struct TCas
    {
        const char* Routine;
        const char* Entree;
        // Run in the loop below, not while the table is built. The lambdas capturing by reference
        // read the two name lists above, which must outlive that loop.
        std::function<QString()> Calcul;
        const char* Attendu;
    };
    const TCas cas[] = {
        {"EnsembleVersTexte", "{4}", [] { return EnsembleVersTexte({4}); }, "4"},
        {"EnsembleVersTexte", "{4,5}", [] { return EnsembleVersTexte({4, 5}); }, "4..5"},
        {"EnsembleVersTexte", "{}", [] { return EnsembleVersTexte({}); }, ""},
        {"EnsembleVersTexte", "{1,2,3,5,7,8}", [] { return EnsembleVersTexte({1, 2, 3, 5, 7, 8}); }, "1..3,5,7..8"},
        {"EnsembleVersTexte", "{0,4294967295}", [] { return EnsembleVersTexte({0, 4294967295u}); }, "0,4294967295"},
        {"TexteVersEnsemble", "4", [] { return EnsembleVersTexte(TexteVersEnsemble(QStringLiteral("4"))); }, "4"},
        {"TexteVersEnsemble", "4..5", [] { return EnsembleVersTexte(TexteVersEnsemble(QStringLiteral("4..5"))); }, "4..5"},
        {"TexteVersEnsemble", "", [] { return EnsembleVersTexte(TexteVersEnsemble(QString())); }, ""},
        {"TexteVersEnsemble", "7..3", [] { return EnsembleVersTexte(TexteVersEnsemble(QStringLiteral("7..3"))); }, ""},
        {"TexteVersEnsemble", " 1 ,x2", [] { return EnsembleVersTexte(TexteVersEnsemble(QStringLiteral(" 1 ,x2"))); },
         "1..2"},
        {"TexteVersEnsemble", "9,1..3", [] { return EnsembleVersTexte(TexteVersEnsemble(QStringLiteral("9,1..3"))); },
         "1..3,9"},
        {"EnsemblesVersTexte", "{5,7}{5,7}{5,7}{}{9}",
         [] { return EnsemblesVersTexte({{5, 7}, {5, 7}, {5, 7}, {}, {9}}); }, "(0..2; 5,7), (4; 9)"},
        {"EnsemblesVersTexte", "{1,2}{5}{1,2}", [] { return EnsemblesVersTexte({{1, 2}, {5}, {1, 2}}); },
         "(0,2; 1..2), (1; 5)"},
        {"EnsemblesVersTexte", "{}{}", [] { return EnsemblesVersTexte({{}, {}}); }, ""},
        {"TexteVersEnsembles", "(0..2; 5,7), (4; 9)",
         [] {
             // Key 3 stands in no group, but key 4 lengthens the array to five entries, so entry 3
             // comes back empty.
             TEnsemblesCardinal e;
             TexteVersEnsembles(QStringLiteral("(0..2; 5,7), (4; 9)"), e);
             return Ensembles(e);
         },
         "{5,7}{5,7}{5,7}{}{9}"},
         {"TexteVersEnsembles", "(1; 3) added to {8}",
         [] {
             // Starts from a filled array: key 1 lengthens it from one entry to two, then key 0
             // adds 2 to the 8 already there instead of replacing it.
             TEnsemblesCardinal e{{8}};
             TexteVersEnsembles(QStringLiteral("(1; 3), (0; 2)"), e);
             return Ensembles(e);
         },
         "{2,8}{3}"},
        {"TexteVersEnsembles", "",
         [] {
             // Empty sets write no group, so the text is empty and the two entries are not
             // restored: the array's length does not survive the round trip.
             TEnsemblesCardinal e;
             TexteVersEnsembles(EnsemblesVersTexte({{}, {}}), e);
             return QString::number(e.size());
         },
         "0"},
        {"EnsembleVersNoms", "{0,2}", [&] { return EnsembleVersNoms({0, 2}, noms); }, "a, c"},
        {"EnsembleVersNoms", "{}", [&] { return EnsembleVersNoms({}, noms); }, ""},
        {"NomsVersEnsemble", "b , c", [&] { return EnsembleVersTexte(NomsVersEnsemble(QStringLiteral("b , c"), noms)); },
         "1..2"},
        {"NomsVersEnsemble", "z, a", [&] { return EnsembleVersTexte(NomsVersEnsemble(QStringLiteral("z, a"), noms)); },
         "0"},
        {"NomsVersEnsemble", "Jean Paul, b",
         [&] { return EnsembleVersTexte(NomsVersEnsemble(QStringLiteral("Jean Paul, b"), nomsRepetes)); }, "0,2"},
        {"Rot13", "Abc-xyz", [] { return Rot13(QStringLiteral("Abc-xyz")); }, "Nop-klm"},
        {"Rot13", "Été 42, Zébu", [] { return Rot13(QStringLiteral("Été 42, Zébu")); }, "Égé 42, Méoh"},
        {"Rot13 twice", "Été 42, Zébu", [] { return Rot13(Rot13(QStringLiteral("Été 42, Zébu"))); }, "Été 42, Zébu"},
        {"Permutation", "0, shuffled", [] { return Tableau(Permutation(0, false)); }, ""},
        {"Permutation", "1, shuffled", [] { return Tableau(Permutation(1, false)); }, "0"},
        {"Permutation", "1, identity", [] { return Tableau(Permutation(1, true)); }, "0"},
        {"Permutation", "4, identity", [] { return Tableau(Permutation(4, true)); }, "0,1,2,3"},
        {"ChaineDansTableau", "b", [&] { return QString::number(ChaineDansTableau(QStringLiteral("b"), noms)); }, "1"},
        {"ChaineDansTableau", "b in {}", [] { return QString::number(ChaineDansTableau(QStringLiteral("b"), {})); }, "0"},
    };
    for (const TCas& c : cas)
        EXPECT_EQ(c.Calcul(), QString::fromUtf8(c.Attendu)) << c.Routine << " of " << c.Entree;
}

TEST_F(TextesEnsembles, LesTextesQueLEcrivainNeProduitJamaisSontRefuses)
{
    // The ranges that would expand past 65,536 values: a document of a few bytes once held the
    // reading for minutes and gigabytes.
    const char* const refuses[] = {"1,2,", "3..", "4294967296", ",1", "..3", "1..2..3", "1,,2", "0..4294967295",
                                   "1..65537", "0..40000,50000..80000"};
    // The limit holds for the whole set, not per range: "0..40000" brings 40,001 values, leaving
    // room for 25,535, so the 30,001 of "50000..80000" are refused although neither range is too
    // long alone. "1..65537" is one value too many.
    for (const char* texte : refuses) {
        try {
            (void)TexteVersEnsemble(QString::fromUtf8(texte));
            // Records the failure without leaving the loop, so the remaining texts are still
            // tried.
            ADD_FAILURE() << texte << " was read";
        } catch (const EConvertError& e) {
            EXPECT_TRUE(e.Message().contains(QString::fromUtf8(texte))) << e.Message().toStdString();
        }
    }
    // The keys "0..1" are well formed; the refusal comes from the value list, whose last item
    // before ")" is empty.
    TEnsemblesCardinal e;
    EXPECT_THROW(TexteVersEnsembles(QStringLiteral("(0..1; 2,)"), e), EConvertError);
    // From here on, the largest inputs still accepted: the highest 32-bit number, then exactly
    // 65,536 values.
    EXPECT_EQ(EnsembleVersTexte(TexteVersEnsemble(QStringLiteral("4294967295"))), QStringLiteral("4294967295"));
    EXPECT_EQ(TexteVersEnsemble(QStringLiteral("1..65536")).Count(), 65536);
    // Again 65,536 values, but ending on the highest 32-bit number: the reader must count in 64
    // bits, as a 32-bit counter would wrap to 0 and never pass the end.
    EXPECT_EQ(EnsembleVersTexte(TexteVersEnsemble(QStringLiteral("4294901760..4294967295"))),
              QStringLiteral("4294901760..4294967295"));
}

TEST_F(TextesEnsembles, UnMelangeGraineSeRejoue)
{
    // The seed is set again before the second call because the first one has moved the generator
    // on.
    SetRandSeed(1234);
    const TCardinalDynArray premier = Permutation(20, false);
    SetRandSeed(1234);
    const TCardinalDynArray second = Permutation(20, false);
    EXPECT_EQ(premier, second);
    EXPECT_NE(premier, Permutation(20, true));
    // Sorting a copy and finding the identity again proves that the shuffle holds each of 0 to 19
    // once, with nothing lost or doubled.
    TCardinalDynArray trie = premier;
    std::sort(trie.begin(), trie.end());
    EXPECT_EQ(trie, Permutation(20, true));
}

TEST_F(TextesEnsembles, LesMappingsSeComposentEtTraduisent)
{
    MappingCardinalCardinal a;
    a.Initialiser(false);
    a.SetValeur(1, 10);
    a.SetValeur(2, 20);
    a.SetValeur(3, 30);
    MappingCardinalCardinal b;
    b.Initialiser(false);
    // 20 is deliberately no key here, though the first mapping leads to it: the chain 2 -> 20 ends
    // on nothing.
    b.SetValeur(10, 7);
    b.SetValeur(30, 9);
    const MappingCardinalCardinal c = ComposerMappings(a, b);
    // Key 2 is kept with the value 0 rather than dropped, hence three keys and not two.
    EXPECT_EQ(c.NombreCles(), 3);
    EXPECT_EQ(c.GetValeur(1), 7u);
    EXPECT_EQ(c.GetValeur(2), 0u);
    uint32_t cle = 0;
    // The inverse lookup works on the result although both sources were initialised with false,
    // since ComposerMappings initialises its own with true. 9 is reached by 3 -> 30 -> 9.
    EXPECT_TRUE(c.ValeurEstPresente(9, cle));
    EXPECT_EQ(cle, 3u);
    // 1 and 3 give 10 and 30; 5 is no key and gives 0, which the set puts first.
    EXPECT_EQ(EnsembleVersTexte(TraduireEnsemble(a, {1, 3, 5})), QStringLiteral("0,10,30"));
}

} // namespace
} // namespace orv
