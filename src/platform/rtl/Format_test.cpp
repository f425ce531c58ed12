#include "platform/rtl/Format.h"
#include "platform/rtl/FormatTraduit.h"

#include "platform/rtl/Exception.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

using namespace orv;

namespace {

struct CasFormat
{
    const char* format;
    std::initializer_list<TVarRec> arguments;
    const char* attendu;
};

} // namespace

TEST(Format, SpecificateursEntiersEtTextes)
{
    const CasFormat cas[] = {
        {"%d", {42}, "42"},
        {"%d", {-42}, "-42"},
        {"%5d|", {42}, "   42|"},
        {"%-5d|", {42}, "42   |"},
        {"%.3d", {-5}, "-005"},
        {"%6.3d", {-5}, "  -005"},
        {"%d", {int64_t(-9000000000)}, "-9000000000"},
        {"%d", {std::numeric_limits<int64_t>::min()}, "-9223372036854775808"},
        {"%u", {-1}, "4294967295"},
        {"%u", {int64_t(-1)}, "18446744073709551615"},
        {"%x", {255}, "FF"},
        {"%.8x", {0xABCu}, "00000ABC"},
        {"%x", {-1}, "FFFFFFFF"},
        {"%x", {int64_t(-1)}, "FFFFFFFFFFFFFFFF"},
        {"%s", {"élève"}, "élève"},
        {"%s", {QStringLiteral("abc")}, "abc"},
        {"%.2s", {"abcdef"}, "ab"},
        {"%-4s|%4s", {"a", "b"}, "a   |   b"},
        {"%s", {QChar(u'é')}, "é"},
        {"%s%s", {'x', true}, "xTrue"},
        {"100%%", {}, "100%"},
        {"%1:s %0:s %s", {"a", "b"}, "b a b"},
        {"%*d|%-*d|", {4, 7, 3, 8}, "   7|8  |"},
        {"%.*f", {1, 2.25}, "2,3"},
        {"%0:s-%0:s", {"x"}, "x-x"},
        {"%D %S", {3, "t"}, "3 t"},
    };
    for (const CasFormat& c : cas)
        EXPECT_EQ(Format(QString::fromUtf8(c.format), c.arguments), QString::fromUtf8(c.attendu)) << c.format;
}

TEST(Format, SpecificateursFlottantsFrancais)
{
    const CasFormat cas[] = {
        {"%f", {3.14159}, "3,14"},
        {"%.2f", {0.125}, "0,13"}, // half away from zero on the decimal digits
        {"%.2f", {2.675}, "2,67"}, // 2.675 is slightly below in binary
        {"%.0f", {2.5}, "3"},
        {"%.2f", {-0.001}, "0,00"},
        {"%.1f", {-1.25}, "-1,3"},
        {"%f", {7}, "7,00"},
        {"%n", {1234567.891}, "1 234 567,89"},
        {"%.0n", {-999999.5}, "-1 000 000"},
        {"%m", {1234.5}, "1 234,50 €"},
        {"%m", {-3.0}, "-3,00 €"},
        {"%e", {1.0}, "1,00000000000000E+000"},
        {"%.3e", {-12345.0}, "-1,23E+004"},
        {"%.2e", {0.000123}, "1,2E-004"},
        {"%g", {0.1 + 0.2}, "0,3"},
        {"%g", {1e20}, "1E20"},
        {"%g", {1.5e-7}, "1,5E-7"},
        {"%g", {0.0001}, "0,0001"},
        {"%g", {123456789012345.0}, "123456789012345"},
        {"%g", {1e15}, "1E15"},
        {"%g", {0.0}, "0"},
        {"%8.2f|", {1.5}, "    1,50|"},
        {"%f", {std::numeric_limits<double>::quiet_NaN()}, "NAN"},
        {"%f", {-std::numeric_limits<double>::infinity()}, "-INF"},
    };
    for (const CasFormat& c : cas)
        EXPECT_EQ(Format(QString::fromUtf8(c.format), c.arguments), QString::fromUtf8(c.attendu)) << c.format;
}

TEST(Format, ReglagesPassesEnArgument)
{
    EXPECT_EQ(Format(QStringLiteral("%.2f %n"), {1.5, 12345.0}, FormatSettingsInvariant()),
              QStringLiteral("1.50 12345.00"));
}

TEST(Format, PointeurSurToutesSesPositions)
{
    EXPECT_EQ(Format(QStringLiteral("%p"), {nullptr}), QString(int(sizeof(void*) * 2), QLatin1Char('0')));
    int x = 0;
    const QString attendu = QString::number(reinterpret_cast<uintptr_t>(&x), 16).toUpper().rightJustified(sizeof(void*) * 2, QLatin1Char('0'));
    EXPECT_EQ(Format(QStringLiteral("%p"), {&x}), attendu);
}

TEST(Format, ErreursSignalees)
{
    const CasFormat cas[] = {
        {"%d", {}, ""},          // missing argument
        {"%s %s", {"a"}, ""},    // second one missing
        {"%d", {1.5}, ""},       // float for an integer
        {"%s", {12}, ""},        // integer for a text
        {"%x", {"a"}, ""},
        {"%f", {"a"}, ""},
        {"%p", {3}, ""},
        {"%k", {1}, ""},         // unknown type
        {"abc %", {1}, ""},      // truncated specifier
        {"%5", {1}, ""},
        {"%2:d", {1, 2}, ""},    // index past the end
        {"%*d", {2000000, 1}, ""},                // width from an argument past the bound
        {"%.*d", {int64_t(4294967301), 1}, ""},   // would wrap to 5 when narrowed
    };
    for (const CasFormat& c : cas)
        EXPECT_THROW(Format(QString::fromUtf8(c.format), c.arguments), EConvertError) << c.format;
}

TEST(Format, MessageDErreurNommeLeSpecificateur)
{
    try {
        Format(QStringLiteral("a %5.1d b"), {"x"});
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("%5.1d"))) << e.Message().toStdString();
    }
}

// A translated text is formatted when its placeholders fit, and given back as it stands when they
// do not (a translation missing an argument, or asking for a number where a name is given).
TEST(Format, UnTexteTraduitQuiNeConvientPasResteTelQuel)
{
    struct TCas
    {
        const char* Texte;
        const char* Attendu;
    };
    for (const TCas& c : {TCas{"Supprimer %s ?", "Supprimer Dupont ?"}, TCas{"Supprimer ?", "Supprimer ?"},
                          TCas{"%s remplace %s", "%s remplace %s"}, TCas{"%d cours", "%d cours"}}) {
        SCOPED_TRACE(c.Texte);
        EXPECT_EQ(FormatTraduit(QString::fromUtf8(c.Texte), {QStringLiteral("Dupont")}), QString::fromUtf8(c.Attendu));
    }
}
