#pragma once
// TFormatSettings: the symbols every number and date text is written and read with. They are
// always passed in explicitly: the program formats the same way on every machine, whatever the
// machine's own regional settings say.

#include <QChar>
#include <QString>

#include <array>
#include <cstdint>

namespace orv {

struct TFormatSettings
{
    QChar DecimalSeparator = QLatin1Char(',');
    // A null character means "no grouping" (the serialised forms write numbers without one).
    QChar ThousandSeparator = QLatin1Char(' ');
    QChar DateSeparator = QLatin1Char('/');
    QChar TimeSeparator = QLatin1Char(':');

    QString CurrencyString = QStringLiteral("€");
    // Placement of the currency symbol, with the usual codes: 0 "€1", 1 "1€", 2 "€ 1", 3 "1 €".
    uint8_t CurrencyFormat = 3;
    // Negative amounts: 5 "-1€", 8 "-1 €" (the codes 0 to 15 of the usual table are understood).
    uint8_t NegCurrFormat = 8;
    uint8_t CurrencyDecimals = 2;

    QString ShortDateFormat = QStringLiteral("dd/mm/yyyy");
    QString LongDateFormat = QStringLiteral("dddd d mmmm yyyy");
    QString ShortTimeFormat = QStringLiteral("hh:nn");
    QString LongTimeFormat = QStringLiteral("hh:nn:ss");
    QString TimeAMString = QStringLiteral("AM");
    QString TimePMString = QStringLiteral("PM");

    // Months from January; days from Sunday.
    std::array<QString, 12> ShortMonthNames;
    std::array<QString, 12> LongMonthNames;
    std::array<QString, 7> ShortDayNames;
    std::array<QString, 7> LongDayNames;

    // Two-digit years read as dates fall within this many years of the current year.
    uint16_t TwoDigitYearCenturyWindow = 50;
};

// The program's French settings: "," decimal, space thousands separator, "€" after the amount,
// dd/mm/yyyy, French day and month names.
const TFormatSettings& FormatSettingsFrancais();

// Fixed settings for texts that machines read back: "." decimal, no thousands separator,
// ISO-like dates; names as in the French settings.
const TFormatSettings& FormatSettingsInvariant();

} // namespace orv
