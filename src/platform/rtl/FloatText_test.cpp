#include "platform/rtl/FloatText.h"

#include "platform/rtl/Exception.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace orv;

namespace {
const TFormatSettings& FrFlottants()
{
    return FormatSettingsFrancais();
}
} // namespace

TEST(FloatText, FloatToStrCourtAQuinzeChiffres)
{
    struct Cas
    {
        long double valeur;
        const char* attendu;
    };
    const Cas cas[] = {
        {0.0L, "0"},
        {-0.0L, "0"},
        {1.0L, "1"},
        {-2.5L, "-2,5"},
        {0.1L, "0,1"},
        {static_cast<double>(0.1) + static_cast<double>(0.2), "0,3"},
        {1.0L / 3.0L, "0,333333333333333"},
        {2.0L / 3.0L, "0,666666666666667"},
        {123456789012345.0L, "123456789012345"},
        {1234567890123456.0L, "1,23456789012346E15"},
        {1e-4L, "0,0001"},
        {1.5e-5L, "1,5E-5"},
        {-1e100L, "-1E100"},
        {99999999999999.95L, "99999999999999,9"}, // 15 digits: 14 integer digits, one decimal
        {999999999999999.5L, "1E15"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(FloatToStr(c.valeur, FrFlottants()), QString::fromUtf8(c.attendu)) << c.attendu;
    EXPECT_EQ(FloatToStr(2.5L, FormatSettingsInvariant()), QStringLiteral("2.5"));
    EXPECT_EQ(FloatToStr(std::numeric_limits<double>::quiet_NaN(), FrFlottants()), QStringLiteral("NAN"));
    EXPECT_EQ(FloatToStr(std::numeric_limits<double>::infinity(), FrFlottants()), QStringLiteral("INF"));
}

TEST(FloatText, FormatFloatModeles)
{
    struct Cas
    {
        const char* format;
        long double valeur;
        const char* attendu;
    };
    const Cas cas[] = {
        {"0.00", 3.14159L, "3,14"},
        {"0.00", 0.5L, "0,50"},
        {"0.00", -0.004L, "0,00"},
        {"0.00", 0.125L, "0,13"},
        {"0", 2.5L, "3"},
        {"0", -2.5L, "-3"},
        {"0", 1234567.0L, "1234567"},
        {"#,##0.00", 1234567.891L, "1 234 567,89"},
        {"#,##0.00", 12.0L, "12,00"},
        {"#,##0.00", -1234.5L, "-1 234,50"},
        {"#,##0", 999.0L, "999"},
        {"#,##0", 1000.0L, "1 000"},
        {"#,##0", 0.0L, "0"},
        {"0.##", 1.5L, "1,5"},
        {"0.##", 1.0L, "1"},
        {"#.##", 0.25L, ",25"},
        {"000", 7.0L, "007"},
        {"0.0 \"h\"", 2.25L, "2,3 h"},
        {"0.00;(0.00);\"zéro\"", -1.5L, "(1,50)"},
        {"0.00;(0.00);\"zéro\"", 0.0L, "zéro"},
        {"0.00;(0.00);\"zéro\"", 2.0L, "2,00"},
        {"0.00E+00", 12345.0L, "1,23E+04"},
        {"0.0E-0", 0.00123L, "1,2E-3"},
        {"", 0.5L, "0,5"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(FormatFloat(QString::fromUtf8(c.format), c.valeur, FrFlottants()), QString::fromUtf8(c.attendu)) << c.format;
}

TEST(FloatText, LectureAvecSeparateurDesReglages)
{
    struct Cas
    {
        const char* texte;
        bool valide;
        double valeur;
    };
    const Cas cas[] = {
        {"1,5", true, 1.5},
        {" -2,25 ", true, -2.25},
        {"+3", true, 3},
        {",5", true, 0.5},
        {"5,", true, 5},
        {"1,5E3", true, 1500},
        {"1e-2", true, 0.01},
        {"1.5", false, 0},    // the French settings have no "." separator
        {"1 000", false, 0},  // nor grouping
        {"", false, 0},
        {",", false, 0},
        {"1E", false, 0},
        {"abc", false, 0},
        {"1,5x", false, 0},
        {"1E999", false, 0},
    };
    for (const Cas& c : cas) {
        double v = -1;
        EXPECT_EQ(TryStrToFloat(QString::fromUtf8(c.texte), v, FrFlottants()), c.valide) << c.texte;
        if (c.valide) {
            EXPECT_DOUBLE_EQ(v, c.valeur) << c.texte;
        }
    }
    EXPECT_DOUBLE_EQ(StrToFloat(QStringLiteral("1.5"), FormatSettingsInvariant()), 1.5);
    EXPECT_THROW(StrToFloat(QStringLiteral("x"), FrFlottants()), EConvertError);
    EXPECT_DOUBLE_EQ(StrToFloatDef(QStringLiteral("x"), 7.0, FrFlottants()), 7.0);
}

TEST(FloatText, AllerRetourDuTexteCourt)
{
    // What FloatToStr writes, StrToFloat reads back to the same value at 15 digits.
    const double valeurs[] = {0.1, -123.456, 1e-7, 6.02214076e23, 1.0 / 7.0};
    for (double v : valeurs) {
        const double relu = StrToFloat(FloatToStr(v, FrFlottants()), FrFlottants());
        EXPECT_NEAR(relu, v, std::fabs(v) * 1e-14) << v;
    }
}
