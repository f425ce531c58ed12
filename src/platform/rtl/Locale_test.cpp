#include "platform/rtl/Locale.h"

#include "platform/rtl/CasCollation.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <algorithm>

using namespace orv;

TEST(Locale, CollationFrancaiseSansCasse)
{
    struct Cas
    {
        const char* a;
        const char* b;
        int signe;
    };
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
        EXPECT_EQ(AnsiCompareText(b, a), -c.signe) << c.b << " / " << c.a;
    }
    EXPECT_TRUE(AnsiSameText(QStringLiteral("Ça"), QStringLiteral("ça")));
    EXPECT_NE(AnsiCompareStr(QStringLiteral("a"), QStringLiteral("A")), 0);
}

TEST(Locale, TableDeCollationCommune)
{
    for (const essais::TCasCollation& c : essais::KCasCollation) {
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
    EXPECT_EQ(CompareText(QStringLiteral("ABC"), QStringLiteral("abd")), -1);
    EXPECT_EQ(LocaleFrancaise().language(), QLocale::French);
}
