#pragma once
// Text of floating-point numbers with the rounding the program has always shown: decimal digits
// rounded half away from zero (0.125 with two decimals gives 0,13), at most 18 significant
// digits, symbols from the TFormatSettings passed in.

#include "platform/rtl/FormatSettings.h"

#include <QByteArray>
#include <QString>

namespace orv {

// A number split into decimal digits: value = 0.Chiffres × 10^Exposant. Chiffres holds no
// trailing zero and is empty for zero. Special is set for NaN and infinities.
struct TFloatRec
{
    enum class TSpecial : uint8_t { Aucun, NaN, PlusInfini, MoinsInfini };
    TSpecial Special = TSpecial::Aucun;
    bool Negatif = false;
    int Exposant = 0;
    QByteArray Chiffres;
};

// Rounds to at most Precision significant digits (1..18) and at most Decimales digits after the
// point (a negative Decimales means no limit).
TFloatRec FloatToDecimal(long double valeur, int precision, int decimales);

enum class TFloatFormat : uint8_t { ffGeneral, ffExponent, ffFixed, ffNumber, ffCurrency };

// ffGeneral: shortest text with at most Precision digits, scientific ("1,5E-7") when the
//   exponent exceeds the precision or the value is below 0,0001.
// ffExponent: "-d,dddE+ddd", Precision digits in all, the exponent on at least Digits digits.
// ffFixed / ffNumber: Digits decimals, ffNumber with thousands separators.
// ffCurrency: as ffNumber, with the currency symbol placed by the settings.
// NaN and infinities give "NAN", "INF" and "-INF".
QString FloatToStrF(long double valeur, TFloatFormat format, int precision, int digits,
                    const TFormatSettings& reglages);

// Shortest text with at most 15 significant digits ("0,1", "1E20", "-2,5").
QString FloatToStr(long double valeur, const TFormatSettings& reglages);

// Picture formats: "0" digit, "#" optional digit, "." decimal separator, ","
// thousands grouping, "E+00"/"E-00" exponent, quoted literals, up to three sections separated by
// ";" (positive;negative;zero). An empty format gives FloatToStr.
QString FormatFloat(const QString& format, long double valeur, const TFormatSettings& reglages);

// Reads "[blanks][sign]digits[decimal separator digits][E[sign]digits][blanks]" with the decimal
// separator of the settings. No thousands separator is accepted.
bool TryStrToFloat(const QString& texte, double& valeur, const TFormatSettings& reglages);
bool TryStrToFloat(const QString& texte, long double& valeur, const TFormatSettings& reglages);
// Raises EConvertError for a text that is not a number.
double StrToFloat(const QString& texte, const TFormatSettings& reglages);
double StrToFloatDef(const QString& texte, double defaut, const TFormatSettings& reglages);

} // namespace orv
