#include "values/numerique/Type_TelephonePortable.h"

#include <gtest/gtest.h>

using namespace orv;

TEST(TelephonePortable, IndicatifSansPlus)
{
    struct Cas { const char* texte; const char* attendu; };
    const Cas cas[] = {
        {"+33", "33"}, {"33", "33"}, {"++33", "+33"}, {" +33", " +33"}, {"+", ""}, {"", ""},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(IndicatifSansPlus(QString::fromUtf8(c.texte)), QString::fromUtf8(c.attendu)) << c.texte;
}

TEST(TelephonePortable, LuDepuisSaFormeStockee)
{
    const TypeNetTelephonePortable net{QStringLiteral("+262"), QStringLiteral("+262 692 00 00 00")};
    const TypeTelephonePortable tel = TelephonePortableDepuisNet(net);
    EXPECT_EQ(tel.Indicatif, QStringLiteral("262"));
    EXPECT_EQ(tel.Numero, net.Numero) << "the number is copied unchanged";
}

TEST(TelephonePortable, TextesDifferents)
{
    struct Cas { const char* a; const char* b; bool differents; };
    const Cas cas[] = {
        {"  \xC3\x89l\xC3\xA8ve ", "eleve", false},
        {"\tLettre 1\r\n", "LETTRE 1", false},
        {"Lettre 1", "Lettre 2", true},
        {"", "", false},
        {"   ", "", false},
        {"a-b", "ab", true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        EXPECT_EQ(TextesDifferents(QString::fromUtf8(c.a), QString::fromUtf8(c.b)), c.differents);
        EXPECT_EQ(TextesDifferents(QString::fromUtf8(c.b), QString::fromUtf8(c.a)), c.differents);
    }
}
