#pragma once
// TDateTime: a moment as a number of days since 30/12/1899 0:00, the fraction being the time of
// day. It is the stored and exchanged form of every date of the program. Negative values keep
// the date and the time apart: -1.25 is 29/12/1899 06:00 (the integer part is the day, the
// absolute value of the fraction the time).
//
// Decoding first rounds the whole value to the millisecond, so 23:59:59.9996 is the next day at
// 0:00:00.000 for the date and the time alike.

#include "platform/rtl/FormatSettings.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

#include <cstdint>

namespace orv {

class TDateTime
{
public:
    constexpr TDateTime() = default;
    constexpr TDateTime(double valeur) : FValeur(valeur) {}
    constexpr operator double() const { return FValeur; }
    constexpr double Valeur() const { return FValeur; }

    // The date alone (the integer part) and the time alone (the fraction, always positive).
    TDateTime PartieDate() const;
    TDateTime PartieHeure() const;

    QDate VersQDate() const;
    QTime VersQTime() const;
    // Local time, as every TDateTime of the program.
    QDateTime VersQDateTime() const;
    static TDateTime DepuisQDate(const QDate& d);
    static TDateTime DepuisQTime(const QTime& t);
    static TDateTime DepuisQDateTime(const QDateTime& dt);

private:
    double FValeur = 0;
};

inline constexpr double MSecsPerDay = 86400000.0;
inline constexpr int64_t IMSecsPerDay = 86400000;
// Day number of 30/12/1899 counted from 1/1/0001 = 1.
inline constexpr int32_t DateDelta = 693594;
// Julian day number of 30/12/1899, day 0 of every day count of the program.
inline constexpr int64_t JourJulienOrigine = 2415019;

// A whole day count since 30/12/1899 as a calendar date, and back.
inline QDate JourEnQDate(int64_t AJours) { return QDate::fromJulianDay(JourJulienOrigine + AJours); }
inline int64_t QDateEnJour(const QDate& ADate) { return ADate.toJulianDay() - JourJulienOrigine; }

// Milliseconds rounded from the whole value: Date = days since 1/1/0001 plus one, Time = time
// of day in milliseconds.
struct TTimeStamp
{
    int32_t Time = 0;
    int32_t Date = 0;
};
TTimeStamp DateTimeToTimeStamp(TDateTime dt);

bool IsLeapYear(int annee);
int DaysInAMonth(int annee, int mois);

// Years 1 to 9999 of the Gregorian calendar (also before 1582). Out-of-range values raise
// EConvertError; the Try forms answer false.
bool TryEncodeDate(int annee, int mois, int jour, TDateTime& resultat);
TDateTime EncodeDate(int annee, int mois, int jour);
bool TryEncodeTime(int heure, int minute, int seconde, int milliseconde, TDateTime& resultat);
TDateTime EncodeTime(int heure, int minute, int seconde, int milliseconde);
void DecodeDate(TDateTime dt, int& annee, int& mois, int& jour);
void DecodeTime(TDateTime dt, int& heure, int& minute, int& seconde, int& milliseconde);

TDateTime Now();
TDateTime Date();
TDateTime Time();

// 1 = Sunday … 7 = Saturday.
int DayOfWeek(TDateTime dt);
// Same day `mois` months later (negative: earlier), clamped to the last day of a shorter month;
// the time of day is kept.
TDateTime IncMonth(TDateTime dt, int mois = 1);

// Date and time patterns: d dd ddd dddd ddddd dddddd, m mm mmm mmmm (minutes right after an
// hour), yy yyyy, h hh, n nn, s ss, z zzz, t tt, c, am/pm a/p ampm (12-hour clock), "/" and ":"
// the separators of the settings, quoted literals. An empty pattern means "c".
QString FormatDateTime(const QString& format, TDateTime dt, const TFormatSettings& reglages);
QString DateToStr(TDateTime dt, const TFormatSettings& reglages);
// Reading texts typed by users: the date's numbers in the order of ShortDateFormat (day, month,
// year for the French settings) separated by DateSeparator, the year optional (current year) and
// a one- or two-digit year placed within TwoDigitYearCenturyWindow years of the current one;
// times as h:n[:s[<decimal separator>zzz]] with TimeSeparator, optionally followed by
// TimeAMString or TimePMString. Blanks around are allowed. The non-Try forms raise EConvertError.
bool TryStrToDate(const QString& texte, TDateTime& resultat, const TFormatSettings& reglages);
bool TryStrToTime(const QString& texte, TDateTime& resultat, const TFormatSettings& reglages);
// A date, a date followed by blanks and a time, or a time alone.
bool TryStrToDateTime(const QString& texte, TDateTime& resultat, const TFormatSettings& reglages);
TDateTime StrToDate(const QString& texte, const TFormatSettings& reglages);
TDateTime StrToTime(const QString& texte, const TFormatSettings& reglages);
TDateTime StrToDateTime(const QString& texte, const TFormatSettings& reglages);
TDateTime StrToDateDef(const QString& texte, TDateTime defaut, const TFormatSettings& reglages);
QString TimeToStr(TDateTime dt, const TFormatSettings& reglages);
QString DateTimeToStr(TDateTime dt, const TFormatSettings& reglages);

} // namespace orv
