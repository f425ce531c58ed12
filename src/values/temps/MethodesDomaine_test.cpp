/*
 * These tests check the week set operations mostly through their bracketed text, which shows runs
 * and makes failures readable. Several run a table of cases in one loop and print the input set or
 * week on failure. Outputs passed by reference start with wrong values on purpose, so a method
 * that forgets to write one is caught.
 */
#include "values/testing/DomaineEssai.h"
#include "values/temps/MethodesDomaine.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using test::Intervalle;
using test::Semaines;
using test::operator|;

// Converted to std::string so that a case can be compared with a plain literal and printed by the
// test library.
std::string Texte(const TypeDomaine& d) { return d.EnChaine().toStdString(); }

TEST(MethodesDomaine, EstContinuAndRendreContinu)
{
    EXPECT_FALSE(TMethodesDomaine::EstContinu(DomaineVide));
    EXPECT_TRUE(TMethodesDomaine::EstContinu(Semaines({7})));
    EXPECT_TRUE(TMethodesDomaine::EstContinu(Intervalle(3, 9)));
    EXPECT_FALSE(TMethodesDomaine::EstContinu(Semaines({3, 9})));

    TypeDomaine d = Semaines({3, 9});
    TMethodesDomaine::RendreContinu(d);
    EXPECT_EQ(Texte(d), "[3..9]");
    TypeDomaine vide;
    TMethodesDomaine::RendreContinu(vide);
    EXPECT_TRUE(vide.EstVide());
}

TEST(MethodesDomaine, EstEnQuinzaineDescribesOnlyTheLeadingChain)
{
    struct Cas
    {
        TypeDomaine D;
        uint32_t Debut, Fin;
        bool EnQuinzaine;
    };
    // The fourth row stops at once because week 4 is three after week 1, not two. In the sixth,
    // the run 2..4 comes first, so week 6 is not considered although it is two after 4.
    const Cas cas[] = {
        {DomaineVide, 0, 0, false},
        {Semaines({1, 3, 5}) | Intervalle(5, 7), 1, 3, true}, // the run 5..7 stops the chain
        {Semaines({1, 3}), 1, 3, true},
        {Semaines({1, 4}), 1, 1, false},
        {Semaines({4}), 4, 4, false},
        {Intervalle(2, 4) | Semaines({6}), 2, 4, false},
        {Semaines({8, 10, 12, 14, 30}), 8, 14, true},
        {Semaines({48, 50, 52}), 48, 52, true},
    };
    for (const Cas& c : cas) {
        // Neither 99 nor the negated flag can match the expected row, so the empty set must also
        // have all three outputs written.
        uint32_t debut = 99, fin = 99;
        bool q = !c.EnQuinzaine;
        TMethodesDomaine::EstEnQuinzaine(c.D, debut, fin, q);
        EXPECT_EQ(debut, c.Debut) << Texte(c.D);
        EXPECT_EQ(fin, c.Fin) << Texte(c.D);
        EXPECT_EQ(q, c.EnQuinzaine) << Texte(c.D);
    }
}

TEST(MethodesDomaine, RemplirLesSemainesEnQuinzaineFillsEveryChainSeparately)
{
    struct Cas
    {
        TypeDomaine Avant;
        const char* Apres;
    };
    // Chains are filled one at a time: {1, 3, 8, 10} must keep the gap 4..7 between them, and {2,
    // 5, 9} has no step of two, so it stays as it is.
    const Cas cas[] = {
        {Semaines({1, 3, 5}), "[1..5]"},
        {Semaines({1, 3, 8, 10}), "[1..3,8..10]"},
        {Semaines({8, 10, 11}), "[8,10..11]"}, // week 10 starts a run: no chain
        {Semaines({2, 5, 9}), "[2,5,9]"},
        {Intervalle(1, 3) | Semaines({20, 22}), "[1..3,20..22]"},
        {DomaineVide, "[]"},
    };
    for (const Cas& c : cas) {
        TypeDomaine d = c.Avant;
        TMethodesDomaine::RemplirLesSemainesEnQuinzaine(d);
        EXPECT_EQ(Texte(d), c.Apres) << Texte(c.Avant);
    }
}

TEST(MethodesDomaine, SupprimerEtInverser)
{
    TypeDomaine d = Intervalle(1, 10);
    TMethodesDomaine::SupprimerLesSemaines(8, 3, d); // backwards: nothing
    EXPECT_EQ(Texte(d), "[1..10]");
    TMethodesDomaine::SupprimerLesSemaines(3, 5, d);
    EXPECT_EQ(Texte(d), "[1..2,6..10]");
    // Bounds outside 1..52 are accepted and cover the whole year.
    TMethodesDomaine::SupprimerLesSemaines(0, 100, d);
    EXPECT_TRUE(d.EstVide());

    TypeDomaine i = Semaines({1, 2});
    TMethodesDomaine::InverserLesSemaines(i, TMethodesDomaine::Int64EnDomaine(-1)); // every raw bit
    EXPECT_EQ(Texte(i), "[3..52]");
    // The raw field is read directly, since the set bits of the mask outside weeks 1..52 must not
    // survive the XOR.
    EXPECT_EQ(i.FValeur & ~TypeDomaine::Masque, 0u);
}

TEST(MethodesDomaine, RangSemaine)
{
    const TypeDomaine d = Semaines({2, 5, 9});
    struct Cas
    {
        uint32_t Semaine, Rang;
    };
    // Three weeks are present, so for the absent week 52 the count of absent weeks is 52 - 3 = 49.
    const Cas cas[] = {
        {0, 0}, {2, 1}, {5, 2}, {9, 3}, {4, 3} /* weeks 1, 3, 4 absent */, {1, 1}, {52, 49},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(TMethodesDomaine::RangSemaine(c.Semaine, d), c.Rang) << c.Semaine;
}

TEST(MethodesDomaine, PlusTardQueComparesTheWeeksAsANumber)
{
    // The highest differing week decides: bit 52 alone outweighs bits 1 to 51 together, while
    // weeks 1 and 2 make 2 + 4 = 6, less than the 8 of week 3.
    EXPECT_TRUE(TMethodesDomaine::PlusTardQue(Semaines({52}), Intervalle(1, 51)));
    EXPECT_FALSE(TMethodesDomaine::PlusTardQue(Semaines({3}), Semaines({3})));
    EXPECT_FALSE(TMethodesDomaine::PlusTardQue(Semaines({1, 2}), Semaines({3})));
}

TEST(MethodesDomaine, PremieresSemaines)
{
    const TypeDomaine d = Semaines({4, 6, 8, 10});
    EXPECT_EQ(Texte(TMethodesDomaine::PremieresSemaines(d, 0)), "[]");
    EXPECT_EQ(Texte(TMethodesDomaine::PremieresSemaines(d, 2)), "[4,6]");
    EXPECT_EQ(Texte(TMethodesDomaine::PremieresSemaines(d, 4)), "[4,6,8,10]");
    // Asking for more weeks than the set holds returns the whole set.
    EXPECT_EQ(Texte(TMethodesDomaine::PremieresSemaines(d, 40)), "[4,6,8,10]");
    EXPECT_EQ(Texte(TMethodesDomaine::PremieresSemaines(DomaineVide, 3)), "[]");
}

TEST(MethodesDomaine, Etendre)
{
    struct Cas
    {
        uint32_t Avant, Apres;
        TypeDomaine D;
        const char* Attendu;
        bool Change;
    };
    // In the row {5, 7}, widening week 5 by three reaches 8 and absorbs week 7, so the result
    // stops at 8 and not 10. The last row would wrap in 32-bit arithmetic.
    const Cas cas[] = {
        {2, 2, Semaines({1}), "[1..3]", true},
        {0, 0, Semaines({4, 9}), "[4,9]", false},
        {3, 3, DomaineVide, "[]", false},
        {0, 3, Semaines({5, 7}), "[5..8]", true}, // week 7 lies inside the widening of week 5
        {1, 1, Semaines({10, 20}), "[9..11,19..21]", true},
        {5, 5, Semaines({51}), "[46..52]", true},
        {100, 0xFFFFFFFFu, Semaines({30}), "[1..52]", true},
    };
    for (const Cas& c : cas) {
        // Week 44 is a leftover that must vanish, as the output is replaced and not added to.
        TypeDomaine etendu = Semaines({44});
        EXPECT_EQ(TMethodesDomaine::Etendre(c.Avant, c.Apres, c.D, etendu), c.Change) << Texte(c.D);
        EXPECT_EQ(Texte(etendu), c.Attendu) << Texte(c.D);
    }
}

TEST(MethodesDomaine, DigitStringBothWays)
{
    const TypeDomaine d = Semaines({1, 3, 52});
    const QString texte = TMethodesDomaine::ToStringWithoutBracket(d);
    ASSERT_EQ(texte.size(), 52);
    EXPECT_EQ(texte, QStringLiteral("101") + QString(48, QLatin1Char('0')) + QStringLiteral("1"));
    EXPECT_EQ(TMethodesDomaine::CreerDepuisString(texte).FValeur, d.FValeur);

    // One character short gives an empty set, any character but "0" marks a week, and characters
    // after the 52nd are ignored.
    EXPECT_TRUE(TMethodesDomaine::CreerDepuisString(QString(51, QLatin1Char('1'))).EstVide());
    EXPECT_EQ(TMethodesDomaine::CreerDepuisString(QString(52, QLatin1Char('x'))).FValeur, DomainePlein.FValeur);
    EXPECT_EQ(TMethodesDomaine::CreerDepuisString(QString(60, QLatin1Char('1'))).FValeur, DomainePlein.FValeur);
}

TEST(MethodesDomaine, TraceDebugOfAnyBitArray)
{
    // Member 8 is bit 0 of byte 1, and member 23 is bit 7 of byte 2 (16 + 7). Three bytes end at
    // 23, so a limit of 1000 is reduced to that.
    const uint8_t bits[] = {0x0E, 0x01, 0x80}; // members 1, 2, 3, 8, 23
    EXPECT_EQ(TMethodesDomaine::TraceDebug(bits, 23), QStringLiteral("[1..3,8,23]"));
    EXPECT_EQ(TMethodesDomaine::TraceDebug(bits, 8), QStringLiteral("[1..3,8]"));
    EXPECT_EQ(TMethodesDomaine::TraceDebug(bits, 1000), QStringLiteral("[1..3,8,23]"));
}

} // namespace
} // namespace orv
