/*
 * Checks the comparisons at several depths, the printed form, the name buffer and the clearing of
 * version records. Comparisons and printing run through tables of cases, while the name and
 * clearing tests also look at raw bytes, because the record's layout is that of the stored
 * formats.
 */
#include "core/objet/TypeVersion.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace orv;

namespace {

TypeVersion V(uint32_t a, uint32_t b, uint32_t c, uint32_t d)
{
    return TypeVersion::FaireVersion(a, b, c, d);
}

// One row: the answers expected when a is compared with b over n numbers.
struct CasComparaison
{
    TypeVersion a, b;
    int32_t n;
    bool egale, inferieure, inferieureOuEgale;
};

TEST(TypeVersion, ComparaisonsNombreParNombreSurNPremiers)
{
    const CasComparaison cas[] = {
        {V(6, 0, 2, 1), V(6, 0, 2, 9), 3, true, false, true},
        {V(6, 0, 2, 1), V(6, 0, 2, 9), 4, false, true, true},
        {V(6, 0, 2, 9), V(6, 0, 2, 1), 4, false, false, false},
        {V(6, 1, 0, 0), V(7, 0, 0, 0), 1, false, true, true},
        {V(7, 0, 0, 0), V(6, 9, 9, 9), 4, false, false, false},
        // Unsigned: the greatest number is not a negative one.
        {V(4294967295u, 0, 0, 0), V(1, 0, 0, 0), 1, false, false, false},
        {V(1, 0, 0, 0), V(4294967295u, 0, 0, 0), 1, false, true, true},
        // Depth 0 answers false everywhere, even for equal versions.
        {V(1, 2, 3, 4), V(1, 2, 3, 4), 0, false, false, false},
        // Above 4, only three numbers are compared.
        {V(1, 2, 3, 4), V(1, 2, 3, 5), 5, true, false, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE((c.a.EnChaine(false, 4, {}) + " / " + c.b.EnChaine(false, 4, {}) + " N=" + QString::number(c.n)).toStdString());
        EXPECT_EQ(c.a.Egale(c.b, c.n), c.egale);
        EXPECT_EQ(c.a.EstInferieureA(c.b, c.n), c.inferieure);
        EXPECT_EQ(c.a.EstInferieureOuEgaleA(c.b, c.n), c.inferieureOuEgale);
    }
}

TEST(TypeVersion, ComparaisonsAvecTableauEtNumeros)
{
    const TypeVersion v = V(6, 0, 9, 9);
    EXPECT_TRUE(v.EstInferieureATableau({6, 1}));          // only two numbers compared
    EXPECT_FALSE(v.EstInferieureATableau({6, 0}));
    EXPECT_TRUE(v.EstInferieureOuEgaleATableau({6, 0}));
    EXPECT_FALSE(v.EstInferieureATableau({}));
    // An empty array means depth 0, so even "or equal" answers false.
    EXPECT_FALSE(v.EstInferieureOuEgaleATableau({}));
    EXPECT_TRUE(v.EstInferieureOuEgaleATableau({6, 0, 9, 9, 0})); // longer arrays count as 4
    EXPECT_TRUE(v.EstInferieureANumeros(6, 0, 9, 10, 4));
    // The versions differ only in the fourth number, 9 against 10; over three they are equal,
    // hence not lower.
    EXPECT_FALSE(v.EstInferieureANumeros(6, 0, 9, 10, 3));
    EXPECT_TRUE(v.EstSuperieureANumeros(6, 0, 9, 8));
    EXPECT_FALSE(v.EstSuperieureANumeros(6, 0, 9, 9));
}

TEST(TypeVersion, EnChaine)
{
    TypeVersion v = V(6, 0, 2, 1);
    v.SetNomApplication("Base");
    // Depth 0 with a name still leaves the word and its final space, and depth 9 prints the four
    // numbers that exist.
    const struct
    {
        bool avecNom;
        int32_t n;
        const char* attendu;
    } cas[] = {
        {true, 3, "Base version 6.0.2"},
        {true, 0, "Base version "},
        {false, 4, "6.0.2.1"},
        {false, 1, "6"},
        {false, 9, "6.0.2.1"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(v.EnChaine(c.avecNom, c.n, "version"), QString::fromUtf8(c.attendu));
    // Without a name the word disappears too, even though avecNom is true. The first number would
    // print as -1 if it were taken as signed.
    TypeVersion sansNom = V(4294967295u, 0, 2, 1);
    EXPECT_EQ(sansNom.EnChaine(true, 2, "version"), "4294967295.0");
}

TEST(TypeVersion, NomCourtEn8BitsCoupeA255)
{
    TypeVersion v;
    v.SetNomApplication(QString::fromUtf8("Écoles à l'été"));
    EXPECT_EQ(v.NomApplication(), QString::fromUtf8("Écoles à l'été"));
    // Fourteen characters, one byte each; the same text takes 18 bytes in UTF-8.
    EXPECT_EQ(v._NomApplication[0], 14);
    EXPECT_EQ(v._NomApplication[1], 0xC9); // Windows-1252 É

    v.SetNomApplication(QString(300, QLatin1Char('x')));
    // 255 is the greatest length one byte can hold; 300 would not fit.
    EXPECT_EQ(v._NomApplication[0], 255);
    EXPECT_EQ(v.NomApplication(), QString(255, QLatin1Char('x')));

    // A shorter name leaves no trace of the longer one behind it.
    v.SetNomApplication("ab");
    // Byte 3 is the first one after the length, 'a' and 'b', and it held an 'x' just before.
    EXPECT_EQ(v._NomApplication[3], 0);

    // Characters outside Windows-1252 never make the name longer than it is.
    v.SetNomApplication(QString::fromUtf8("a\u4E2Db"));
    EXPECT_EQ(v._NomApplication[0], 3);
    EXPECT_EQ(v.NomApplication(), "a?b");

    // A real U+0000 is kept as itself, not turned into '?', and a surrogate pair is one '?'.
    const QString avecNul = QStringLiteral("a") + QChar(0) + QString::fromUtf8("\xF0\x9F\x98\x80");
    v.SetNomApplication(avecNul);
    EXPECT_EQ(v._NomApplication[0], 3);
    // The length prefix lets a zero byte stand in the middle of the name instead of ending it.
    EXPECT_EQ(v._NomApplication[2], 0);
    EXPECT_EQ(v.NomApplication(), QStringLiteral("a") + QChar(0) + QStringLiteral("?"));
}

TEST(TypeVersion, ViderEtFaireVersionMettentChaqueOctetAZero)
{
    TypeVersion v = V(1, 2, 3, 4);
    v.SetNomApplication("Nom");
    const unsigned char zero[sizeof(TypeVersion)] = {};
    TypeVersion f = TypeVersion::FaireVersion(1, 2, 3, 4);
    EXPECT_EQ(f.NomApplication(), QString());
    v.ViderNomApplication();
    EXPECT_EQ(v, f);
    v.Vider();
    // Comparing raw memory is sound because 256 name bytes and four 4-byte numbers make the full
    // 272: there is no padding.
    EXPECT_EQ(std::memcmp(&v, zero, sizeof v), 0);
}

} // namespace
