/*
 * Pins the French collation and checks that the byte keys of CleCollationFr order texts as
 * CompareTextFr does. Fixed pairs and a shared table give the expected signs, mostly checked in
 * both directions. The key tests need no expected signs: they build keys with CleEntiere, order
 * them with SigneDesCles and compare the result with the collator's own answer, over a list of
 * awkward texts and then over random ones.
 */
#include "platform/rtl/Locale.h"

#include "platform/testing/CasCollationEssai.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

using namespace orv;

TEST(Locale, CollationFrancaiseSansCasse)
{
    struct Cas
    {
        const char* a;
        const char* b;
        int signe;
    };
    // Accents decide only when the letters tie: "élève" follows "eleve", yet precedes "elevez",
    // which has one more letter.
    const Cas cas[] = {
        {"eleve", "ELEVE", 0},
        {"élève", "ÉLÈVE", 0},
        {"eleve", "élève", -1}, // accents count, after the letters
        {"élève", "elevez", -1},
        {"a", "B", -1},         // case does not put capitals first
        {"Z", "a", 1},
        {"", "a", -1},
        {"cote", "côte", -1},
        {"œuvre", "ouvrir", -1},
    };
    for (const Cas& c : cas) {
        const QString a = QString::fromUtf8(c.a), b = QString::fromUtf8(c.b);
        EXPECT_EQ(CompareTextFr(a, b), c.signe) << c.a << " / " << c.b;
        // Swapping the arguments must flip the sign, as a sort relies on.
        EXPECT_EQ(AnsiCompareText(b, a), -c.signe) << c.b << " / " << c.a;
    }
    EXPECT_TRUE(AnsiSameText(QStringLiteral("Ça"), QStringLiteral("ça")));
    EXPECT_NE(AnsiCompareStr(QStringLiteral("a"), QStringLiteral("A")), 0);
}

TEST(Locale, TableDeCollationCommune)
{
    // Each row carries two expected signs, SansCasse for the comparisons that ignore case and
    // AvecCasse for AnsiCompareStr.
    for (const test::TCasCollation& c : test::KCasCollation) {
        const QString a = QString::fromUtf8(c.A), b = QString::fromUtf8(c.B);
        SCOPED_TRACE(std::string(c.A) + " / " + c.B);
        EXPECT_EQ(CompareTextFr(a, b), c.SansCasse);
        EXPECT_EQ(CompareTextFr(b, a), -c.SansCasse);
        EXPECT_EQ(AnsiCompareText(a, b), c.SansCasse);
        EXPECT_EQ(AnsiSameText(a, b), c.SansCasse == 0);
        EXPECT_EQ(AnsiCompareStr(a, b), c.AvecCasse);
        EXPECT_EQ(AnsiCompareStr(b, a), -c.AvecCasse);
    }
}

TEST(Locale, TriDeterministe)
{
    // "émile" comes before "Eric" because m precedes r, and "Étienne" after it because t follows
    // r; neither accent nor capital outweighs a letter.
    QStringList noms = {QStringLiteral("Zoé"), QStringLiteral("émile"), QStringLiteral("Eric"),
                        QStringLiteral("zoe"), QStringLiteral("Étienne"), QStringLiteral("alain")};
    std::sort(noms.begin(), noms.end(), [](const QString& a, const QString& b) { return AnsiCompareStr(a, b) < 0; });
    EXPECT_EQ(noms, (QStringList{QStringLiteral("alain"), QStringLiteral("émile"), QStringLiteral("Eric"),
                                 QStringLiteral("Étienne"), QStringLiteral("zoe"), QStringLiteral("Zoé")}));
}

TEST(Locale, CasseEtEgalite)
{
    EXPECT_EQ(AnsiUpperCase(QStringLiteral("élève ça")), QStringLiteral("ÉLÈVE ÇA"));
    EXPECT_EQ(AnsiLowerCase(QStringLiteral("ÉLÈVE")), QStringLiteral("élève"));
    EXPECT_TRUE(SameText(QStringLiteral("Élève"), QStringLiteral("éLÈVE")));
    EXPECT_FALSE(SameText(QStringLiteral("eleve"), QStringLiteral("élève")));
    // The answer is exactly -1 because CompareText reduces the difference to its sign.
    EXPECT_EQ(CompareText(QStringLiteral("ABC"), QStringLiteral("abd")), -1);
    EXPECT_EQ(LocaleFrancaise().language(), QLocale::French);
}

namespace {

QByteArray CleEntiere(const QString& ATexte)
{
    // With a capacity of 0 nothing is written, so the null pointer is allowed and the call only
    // measures the key.
    const int32_t longueur = CleCollationFr(ATexte, nullptr, 0);
    // The filler is not zero, so a final byte left unwritten would not pass for the key's closing
    // zero.
    QByteArray cle(longueur, '\xAA');
    EXPECT_EQ(CleCollationFr(ATexte, reinterpret_cast<uint8_t*>(cle.data()), longueur), longueur);
    return cle;
}

// Byte order of two keys, the shorter first when one begins the other.
int SigneDesCles(const QByteArray& a, const QByteArray& b)
{
    // memcmp compares bytes as unsigned values, which the key order needs; a signed char would put
    // bytes from 0x80 up before the others.
    const int c = std::memcmp(a.constData(), b.constData(), size_t(std::min(a.size(), b.size())));
    if (c != 0)
        return c < 0 ? -1 : 1;
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

} // namespace

TEST(Locale, ClesDeCollationOrdonnentCommeLaCollation)
{
    // The pairs that pin the collation of unique keys, and texts that collation ignores.
    const char* textes[] = {"ELEVE", "eleve", "Élève", "élève", "Dupont", "DUPONT", "e", "é", "cote", "coté",
                            "côte", "côté", "œuvre", "oeuvre", "Œuvre", "OEUVRE", "Straße", "Strasse", "æ", "ae",
                            "a b", "ab", " ab", "ab ", "l'eau", "leau", "a-b", "10", "9", "2", "Ça", "ca", "",
                            "\u200b", "\t", "a\u0301", "á", "Ω", "中", "😀", "zzzz", "Zoé"};
    std::vector<QString> liste;
    for (const char* t : textes)
        liste.push_back(QString::fromUtf8(t));
    for (const QString& a : liste) {
        // A length of 0 means no collator. The test stops here, since empty keys would make all
        // texts look equal.
        ASSERT_GT(CleCollationFr(a, nullptr, 0), 0) << "no French collator on this machine";
        for (const QString& b : liste)
            EXPECT_EQ(SigneDesCles(CleEntiere(a), CleEntiere(b)), CompareTextFr(a, b))
                << a.toStdString() << " / " << b.toStdString();
    }

    // Short random texts over letters, accents, ligatures, blanks, punctuation, digits and
    // characters collation ignores.
    const QString alphabet = QString::fromUtf8("aAeEéÉèêëoOœŒæÆßsScçÇ -'.,0129zZ\u0301\u200b\u00a0\u0001ïÿ\u2019\u00adα中ñ");
    // The fixed seed and the plain modulo draw the same texts on each run, so a failure can be
    // reproduced.
    std::mt19937 alea(20240607);
    auto texte = [&] {
        QString s;
        // Lengths run from 0 to 5, so the empty text is drawn too. Each character of the alphabet
        // is a single UTF-16 unit, so picking by index cannot split a surrogate pair.
        for (uint32_t i = alea() % 6; i > 0; --i)
            s += alphabet.at(qsizetype(alea() % uint32_t(alphabet.size())));
        return s;
    };
    for (int i = 0; i < 3000; ++i) {
        const QString a = texte(), b = texte();
        // The first mismatch ends the test, where the list above reports each pair that disagrees.
        ASSERT_EQ(SigneDesCles(CleEntiere(a), CleEntiere(b)), CompareTextFr(a, b))
            << a.toStdString() << " / " << b.toStdString();
    }
}

TEST(Locale, CleDeCollationCoupeeALaCapacite)
{
    // The empty text comes before a text that collation ignores, and its key is a lone zero.
    EXPECT_EQ(CleEntiere(QString()), QByteArray(1, '\0'));
    EXPECT_LT(SigneDesCles(CleEntiere(QString()), CleEntiere(QStringLiteral("\u200b"))), 0);
    EXPECT_LT(CompareTextFr(QString(), QStringLiteral("\u200b")), 0);

    // A key longer than any stack buffer: whole length answered, start copied, nothing past the
    // capacity written; the only zero byte is the last.
    const QString long_ = QString(300, QLatin1Char('x')) + QStringLiteral("é");
    const QByteArray cle = CleEntiere(long_);
    ASSERT_GT(cle.size(), 300);
    EXPECT_EQ(cle.indexOf('\0'), cle.size() - 1);
    uint8_t debut[8];
    // The pattern marks untouched bytes: with a capacity of 5, debut[5] is the first that must
    // keep 0xAA.
    std::memset(debut, 0xAA, sizeof debut);
    EXPECT_EQ(CleCollationFr(long_, debut, 5), cle.size());
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(debut), 5), cle.left(5));
    EXPECT_EQ(debut[5], 0xAA);
}
