/*
 * Converts between calendar dates, clock times and a TDateTime, a count of days from 30/12/1899
 * whose fraction is the time of day, and formats and reads them as text. Decoding goes through
 * DateTimeToTimeStamp, which rounds to the millisecond once, so that date and time agree. Before
 * the origin the fraction still counts forward within the day: -1.25 is 29/12/1899 at 06:00, which
 * is why code joining a date and a time looks at the sign of the date. Formatting is a recursive
 * walk over a format string, and reading uses a small cursor over the text. The Try functions
 * write their result only on success, and the throwing variants are built on them.
 */
#include "platform/rtl/DateTime.h"

#include "platform/rtl/Exception.h"

#include <cmath>
#include <cstdlib>

namespace orv {

namespace {

// Days between 30/12/1899 and 1/1/1970.
constexpr int64_t JoursAvant1970 = 25569;

// Proleptic Gregorian calendar <-> days since 1/1/1970.
int64_t JoursDepuisCivil(int64_t a, int m, int j)
{
    // Years are counted from 1 March, so that the leap day falls at the end; January and February
    // belong to the year before.
    a -= m <= 2;
    // Rounds down for negative years too, which keeps the year within its era, ae, between 0 and
    // 399.
    const int64_t ere = (a >= 0 ? a : a - 399) / 400;
    const int64_t ae = a - ere * 400;
    // Day of the year counted from 1 March; the 153 comes from the 153 days of each run of five
    // months starting in March.
    const int64_t ja = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + j - 1;
    const int64_t je = ae * 365 + ae / 4 - ae / 100 + ja;
    // An era of 400 years has 146097 days, and 719468 is the distance from 1/3/0000 to 1/1/1970.
    // For 1/1/1970: era 4, year 369, day 306, so 584388 + 135080 - 719468 = 0.
    return ere * 146097 + je - 719468;
}

// Inverse of JoursDepuisCivil, with the same eras and years starting in March.
void CivilDepuisJours(int64_t z, int& a, int& m, int& j)
{
    z += 719468;
    const int64_t ere = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t je = z - ere * 146097;
    // Takes the leap days out before dividing by 365; without this the last days of an era would
    // spill into a year too many.
    const int64_t ae = (je - je / 1460 + je / 36524 - je / 146096) / 365;
    const int64_t ja = je - (365 * ae + ae / 4 - ae / 100);
    const int64_t mp = (5 * ja + 2) / 153;
    j = static_cast<int>(ja - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // Months 1 and 2 were counted with the year before, so the civil year is one more.
    a = static_cast<int>(ae + ere * 400 + (m <= 2));
}

} // namespace

// Splits a value into a day number and the milliseconds of that day. Both come from one rounded
// total, so a value a fraction of a millisecond before midnight moves to the next day and to time
// 0 together.
TTimeStamp DateTimeToTimeStamp(TDateTime dt)
{
    const double ms = std::nearbyint(dt.Valeur() * MSecsPerDay);
    // Converting a double that does not fit in 64 bits is undefined, hence the clamp. NaN and
    // infinity count as 0.
    const int64_t total = std::isfinite(ms) ? static_cast<int64_t>(std::fmax(std::fmin(ms, 9.2e18), -9.2e18)) : 0;
    TTimeStamp t;
    // The division truncates toward zero and the time uses the absolute value: -1.25 gives day -1
    // and 21600000 ms, that is 06:00.
    t.Date = static_cast<int32_t>(DateDelta + total / IMSecsPerDay);
    t.Time = static_cast<int32_t>(std::llabs(total) % IMSecsPerDay);
    return t;
}

TDateTime TDateTime::PartieDate() const
{
    // Truncates rather than rounding down: -1.25 belongs to day -1, not to day -2.
    return std::trunc(FValeur);
}

TDateTime TDateTime::PartieHeure() const
{
    // Never negative, so a caller adding it to a negative date must subtract it instead.
    return std::fabs(FValeur - std::trunc(FValeur));
}

// A value that DecodeDate answers with zeros becomes an invalid QDate.
QDate TDateTime::VersQDate() const
{
    int a = 0, m = 0, j = 0;
    DecodeDate(*this, a, m, j);
    return QDate(a, m, j);
}

QTime TDateTime::VersQTime() const
{
    int h = 0, n = 0, s = 0, ms = 0;
    DecodeTime(*this, h, n, s, ms);
    return QTime(h, n, s, ms);
}

QDateTime TDateTime::VersQDateTime() const
{
    return QDateTime(VersQDate(), VersQTime());
}

// An invalid date gives a default TDateTime, not an error.
TDateTime TDateTime::DepuisQDate(const QDate& d)
{
    return d.isValid() ? TDateTime(static_cast<double>(JoursDepuisCivil(d.year(), d.month(), d.day()) + JoursAvant1970))
                       : TDateTime();
}

TDateTime TDateTime::DepuisQTime(const QTime& t)
{
    return t.isValid() ? TDateTime(t.msecsSinceStartOfDay() / MSecsPerDay) : TDateTime();
}

TDateTime TDateTime::DepuisQDateTime(const QDateTime& dt)
{
    if (!dt.isValid())
        return TDateTime();
    // A TDateTime carries no time zone, so the moment is first expressed in local time.
    const QDateTime local = dt.toLocalTime();
    const double jours = DepuisQDate(local.date()).Valeur();
    const double heure = DepuisQTime(local.time()).Valeur();
    // For 29/12/1899 at 06:00 the date is -1 and the result -1.25; adding would give -0.75, which
    // reads as 30/12/1899 at 18:00.
    return jours < 0 ? jours - heure : jours + heure;
}

bool IsLeapYear(int annee)
{
    return annee % 4 == 0 && (annee % 100 != 0 || annee % 400 == 0);
}

// Answers 0 for a month outside 1 to 12, so that no day can be valid in it.
int DaysInAMonth(int annee, int mois)
{
    static const int jours[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (mois < 1 || mois > 12)
        return 0;
    return mois == 2 && IsLeapYear(annee) ? 29 : jours[mois - 1];
}

// Accepts years 1 to 9999 and leaves the result untouched when it refuses. 1/1/1970 gives 25569.
bool TryEncodeDate(int annee, int mois, int jour, TDateTime& resultat)
{
    if (annee < 1 || annee > 9999 || mois < 1 || mois > 12 || jour < 1 || jour > DaysInAMonth(annee, mois))
        return false;
    resultat = static_cast<double>(JoursDepuisCivil(annee, mois, jour) + JoursAvant1970);
    return true;
}

TDateTime EncodeDate(int annee, int mois, int jour)
{
    TDateTime r;
    if (!TryEncodeDate(annee, mois, jour, r))
        throw EConvertError(QStringLiteral("Argument incorrect pour le codage de date"));
    return r;
}

// 24:00 and a leap second are refused. The result is a fraction of a day: 18:00 gives 0.75.
bool TryEncodeTime(int heure, int minute, int seconde, int milliseconde, TDateTime& resultat)
{
    if (heure < 0 || heure > 23 || minute < 0 || minute > 59 || seconde < 0 || seconde > 59 ||
        milliseconde < 0 || milliseconde > 999)
        return false;
    resultat = ((heure * 3600000.0) + minute * 60000.0 + seconde * 1000.0 + milliseconde) / MSecsPerDay;
    return true;
}

TDateTime EncodeTime(int heure, int minute, int seconde, int milliseconde)
{
    TDateTime r;
    if (!TryEncodeTime(heure, minute, seconde, milliseconde, r))
        throw EConvertError(QStringLiteral("Argument incorrect pour le codage de l'heure"));
    return r;
}

void DecodeDate(TDateTime dt, int& annee, int& mois, int& jour)
{
    const TTimeStamp t = DateTimeToTimeStamp(dt);
    // Day numbers of zero or less have no date here. The three zeros are the mark for this, and
    // code that uses the month as an index must check for it.
    if (t.Date <= 0) {
        annee = mois = jour = 0;
        return;
    }
    CivilDepuisJours(static_cast<int64_t>(t.Date) - DateDelta - JoursAvant1970, annee, mois, jour);
}

void DecodeTime(TDateTime dt, int& heure, int& minute, int& seconde, int& milliseconde)
{
    // With 45296789 ms the divisions below give 12 h, 34 min, 56 s and 789 ms.
    const int32_t ms = DateTimeToTimeStamp(dt).Time;
    heure = ms / 3600000;
    minute = ms / 60000 % 60;
    seconde = ms / 1000 % 60;
    milliseconde = ms % 1000;
}

TDateTime Now()
{
    return TDateTime::DepuisQDateTime(QDateTime::currentDateTime());
}

TDateTime Date()
{
    return TDateTime::DepuisQDate(QDate::currentDate());
}

TDateTime Time()
{
    return TDateTime::DepuisQTime(QTime::currentTime());
}

int DayOfWeek(TDateTime dt)
{
    const int64_t jours = DateTimeToTimeStamp(dt).Date;
    // The remainder of a negative number is negative in C++, so it is brought back to 0 to 6
    // first. The answer is then between 1 and 7 and can index the day names once 1 is taken off.
    return static_cast<int>(((jours % 7) + 7) % 7) + 1;
}

// Moves by whole months, forward or back, and keeps the time of day. A result outside years 1 to
// 9999, or a value without a date, raises EConvertError through EncodeDate.
TDateTime IncMonth(TDateTime dt, int mois)
{
    int a = 0, m = 0, j = 0;
    DecodeDate(dt, a, m, j);
    // Months are numbered from 0 in one running count, so a change of year needs no special case:
    // January 2024 minus 1 gives 24287, which is month 11 of 2023, that is December.
    int64_t total = static_cast<int64_t>(a) * 12 + (m - 1) + mois;
    const int na = static_cast<int>(total / 12);
    const int nm = static_cast<int>(total % 12) + 1;
    // The day is cut to the length of the new month: 31/1/2024 plus one month gives 29/2/2024.
    const int nj = std::min(j, DaysInAMonth(na, nm));
    const double date = EncodeDate(na, nm, nj).Valeur();
    const double heure = dt.PartieHeure().Valeur();
    return date < 0 ? date - heure : date + heure;
}

// ---------------------------------------------------------------------------------------------

namespace {

// Writes one value under a format string. The value is decoded once in the constructor, and nested
// formats append to the same text. It keeps a reference to the settings, which must outlive it.
class TFormateurDate
{
public:
    TFormateurDate(TDateTime dt, const TFormatSettings& reglages) : FReglages(reglages)
    {
        DecodeDate(dt, FAnnee, FMois, FJour);
        DecodeTime(dt, FHeure, FMinute, FSeconde, FMilli);
        FJourSemaine = DayOfWeek(dt);
    }

    // Appends the text for one format. Specifiers that stand for a whole format of the settings
    // call it again one level deeper.
    void Ajouter(const QString& format, int niveau)
    {
        // Stops a settings format that refers to itself, such as a short date format containing
        // "c": the second nested level writes nothing.
        if (niveau >= 2)
            return;
        const int n = static_cast<int>(format.size());
        QChar dernier;
        int i = 0;
        // Consumes a run of the same letter in either case and returns its length, which selects
        // the form. It advances the shared index, so every letter branch must call it or move the
        // index itself, or the loop would not end.
        const auto compter = [&](QChar lettre) {
            int c = 0;
            while (i < n && format[i].toUpper() == lettre) {
                ++c;
                ++i;
            }
            return c;
        };
        while (i < n) {
            const QChar c = format[i];
            QChar jeton = c.toUpper();
            if (jeton.unicode() >= u'A' && jeton.unicode() <= u'Z') {
                // In "hh:mm" the colon is not a letter, so the hour is still the last one seen and
                // the "mm" means minutes. In "dd/mm" it stays the month.
                if (jeton == QLatin1Char('M') && dernier == QLatin1Char('H'))
                    jeton = QLatin1Char('N');
                dernier = jeton;
            }
            switch (jeton.unicode()) {
            case u'Y': {
                const int k = compter(QLatin1Char('Y'));
                // Three letters already give the four-digit year.
                FTexte += k <= 2 ? Nombre(FAnnee % 100, 2) : Nombre(FAnnee, 4);
                break;
            }
            case u'M': {
                const int k = compter(QLatin1Char('M'));
                // One letter writes 3 and two write 03; longer runs write a name, and nothing at
                // all when the value has no date, as month 0 has no name.
                if (k <= 2)
                    FTexte += Nombre(FMois, k);
                else if (FMois >= 1)
                    FTexte += k == 3 ? FReglages.ShortMonthNames[FMois - 1] : FReglages.LongMonthNames[FMois - 1];
                break;
            }
            case u'D': {
                const int k = compter(QLatin1Char('D'));
                if (k <= 2)
                    FTexte += Nombre(FJour, k);
                else if (k == 3)
                    FTexte += FReglages.ShortDayNames[FJourSemaine - 1];
                else if (k == 4)
                    FTexte += FReglages.LongDayNames[FJourSemaine - 1];
                else
                    Ajouter(k == 5 ? FReglages.ShortDateFormat : FReglages.LongDateFormat, niveau + 1);
                break;
            }
            case u'H': {
                const int k = compter(QLatin1Char('H'));
                int h = FHeure;
                // The index is already past this hour, so the search for an am/pm marker starts
                // after it.
                if (Horloge12(format, i)) {
                    // On a 12-hour clock 0 is shown as 12 and 13 as 1.
                    h %= 12;
                    if (h == 0)
                        h = 12;
                }
                FTexte += Nombre(h, std::min(k, 2));
                break;
            }
            case u'N': {
                // An "m" right after an hour stands for minutes too.
                const int k = compter(c.toUpper());
                FTexte += Nombre(FMinute, std::min(k, 2));
                break;
            }
            case u'S': {
                const int k = compter(QLatin1Char('S'));
                FTexte += Nombre(FSeconde, std::min(k, 2));
                break;
            }
            case u'Z': {
                const int k = compter(QLatin1Char('Z'));
                // Seven milliseconds give 007 with three letters or more, and 7 with fewer.
                FTexte += Nombre(FMilli, k >= 3 ? 3 : 1);
                break;
            }
            case u'T': {
                const int k = compter(QLatin1Char('T'));
                Ajouter(k == 1 ? FReglages.ShortTimeFormat : FReglages.LongTimeFormat, niveau + 1);
                break;
            }
            case u'C': {
                compter(QLatin1Char('C'));
                Ajouter(FReglages.ShortDateFormat, niveau + 1);
                // At exactly midnight only the date is written.
                if (FHeure != 0 || FMinute != 0 || FSeconde != 0 || FMilli != 0) {
                    FTexte += QLatin1Char(' ');
                    Ajouter(FReglages.LongTimeFormat, niveau + 1);
                }
                break;
            }
            case u'A': {
                const QStringView reste = QStringView(format).mid(i);
                const bool pm = FHeure >= 12;
                if (reste.startsWith(QLatin1String("am/pm"), Qt::CaseInsensitive)) {
                    // The letters are copied from the format itself, so its case is kept: "AM/PM"
                    // gives PM and "am/pm" gives pm. The bare "ampm" takes the words of the
                    // settings instead.
                    FTexte += reste.mid(pm ? 3 : 0, 2);
                    i += 5;
                } else if (reste.startsWith(QLatin1String("a/p"), Qt::CaseInsensitive)) {
                    FTexte += reste.mid(pm ? 2 : 0, 1);
                    i += 3;
                } else if (reste.startsWith(QLatin1String("ampm"), Qt::CaseInsensitive)) {
                    FTexte += pm ? FReglages.TimePMString : FReglages.TimeAMString;
                    i += 4;
                } else {
                    // An "a" that starts no marker is ordinary text.
                    FTexte += c;
                    ++i;
                }
                break;
            }
            case u'/':
                FTexte += FReglages.DateSeparator;
                ++i;
                break;
            case u':':
                FTexte += FReglages.TimeSeparator;
                ++i;
                break;
            case u'"':
            case u'\'': {
                ++i;
                // Quoted text is copied as it is, up to the same kind of quote or, when none
                // follows, to the end of the format.
                while (i < n && format[i] != c)
                    FTexte += format[i++];
                if (i < n)
                    ++i;
                break;
            }
            default:
                FTexte += c;
                ++i;
                break;
            }
        }
    }

    const QString& Texte() const { return FTexte; }

private:
    const TFormatSettings& FReglages;
    QString FTexte;
    int FAnnee = 0, FMois = 0, FJour = 0, FHeure = 0, FMinute = 0, FSeconde = 0, FMilli = 0, FJourSemaine = 1;

    static QString Nombre(int v, int chiffres)
    {
        return QStringLiteral("%1").arg(v, chiffres, 10, QLatin1Char('0'));
    }

    // A 12-hour clock is asked for by an am/pm marker before the next hour specifier.
    static bool Horloge12(const QString& format, int depuis)
    {
        bool guillemets = false;
        // The first unquoted "h" or "a" decides. In "h:nn am/pm" the marker is found after the
        // hour; in "hh hh am/pm" only the second hour is on the 12-hour clock.
        for (int i = depuis; i < format.size(); ++i) {
            const QChar c = format[i];
            if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
                guillemets = !guillemets;
            } else if (!guillemets && (c == QLatin1Char('h') || c == QLatin1Char('H'))) {
                return false;
            } else if (!guillemets && (c == QLatin1Char('a') || c == QLatin1Char('A'))) {
                const QStringView reste = QStringView(format).mid(i);
                return reste.startsWith(QLatin1String("am/pm"), Qt::CaseInsensitive) ||
                       reste.startsWith(QLatin1String("a/p"), Qt::CaseInsensitive) ||
                       reste.startsWith(QLatin1String("ampm"), Qt::CaseInsensitive);
            }
        }
        return false;
    }
};

} // namespace

QString FormatDateTime(const QString& format, TDateTime dt, const TFormatSettings& reglages)
{
    TFormateurDate f(dt, reglages);
    // An empty format stands for "c", the short date followed by the time unless it is midnight.
    f.Ajouter(format.isEmpty() ? QStringLiteral("c") : format, 0);
    return f.Texte();
}

QString DateToStr(TDateTime dt, const TFormatSettings& reglages)
{
    return FormatDateTime(reglages.ShortDateFormat, dt, reglages);
}

QString TimeToStr(TDateTime dt, const TFormatSettings& reglages)
{
    return FormatDateTime(reglages.LongTimeFormat, dt, reglages);
}

QString DateTimeToStr(TDateTime dt, const TFormatSettings& reglages)
{
    return FormatDateTime(QStringLiteral("c"), dt, reglages);
}

} // namespace orv

// ---------------------------------------------------------------------------------------------
// Reading

namespace orv {

namespace {

// A cursor over the text being read. Its reading methods advance only over what they accept, and
// it refers to the caller's string, which must outlive it.
class TLecteur
{
public:
    explicit TLecteur(const QString& texte) : FTexte(texte) {}

    void SauterBlancs()
    {
        // Only plain spaces are skipped; a tab makes the reading fail.
        while (FPos < FTexte.size() && FTexte[FPos] == QLatin1Char(' '))
            ++FPos;
    }
    bool Fini() const { return FPos >= FTexte.size(); }
    qsizetype Position() const { return FPos; }
    void Revenir(qsizetype p) { FPos = p; }

    // Up to `max` decimal digits; answers how many were read.
    int Nombre(int& valeur, int max = 9)
    {
        int n = 0;
        valeur = 0;
        // The default of nine digits keeps the value within an int. The count returned separates
        // "no number" from a number equal to 0.
        while (FPos < FTexte.size() && n < max && FTexte[FPos].unicode() >= u'0' && FTexte[FPos].unicode() <= u'9') {
            valeur = valeur * 10 + (FTexte[FPos].unicode() - u'0');
            ++FPos;
            ++n;
        }
        return n;
    }

    bool Caractere(QChar c)
    {
        if (FPos < FTexte.size() && FTexte[FPos] == c) {
            ++FPos;
            return true;
        }
        return false;
    }

    bool Mot(const QString& mot)
    {
        // An empty word never matches. Otherwise a locale with no PM text would turn each time
        // read into an afternoon one.
        if (mot.isEmpty() || !QStringView(FTexte).mid(FPos).startsWith(mot, Qt::CaseInsensitive))
            return false;
        FPos += mot.size();
        return true;
    }

private:
    const QString& FTexte;
    qsizetype FPos = 0;
};

enum class TOrdre { JMA, MJA, AMJ };

// The first day, month or year letter of the short date format settles the order of the three
// numbers; without one, the day comes first.
TOrdre OrdreDate(const QString& format)
{
    for (QChar c : format) {
        switch (c.toLower().unicode()) {
        case u'd': return TOrdre::JMA;
        case u'm': return TOrdre::MJA;
        case u'y': return TOrdre::AMJ;
        default: break;
        }
    }
    return TOrdre::JMA;
}

// Reads two or three numbers joined by the date separator and leaves the cursor after them, so
// that a time may follow. With two numbers the year is the current one.
bool LireDate(TLecteur& l, TDateTime& resultat, const TFormatSettings& reglages)
{
    int n[3] = {0, 0, 0};
    int chiffres[3] = {0, 0, 0};
    l.SauterBlancs();
    if ((chiffres[0] = l.Nombre(n[0], 4)) == 0 || !l.Caractere(reglages.DateSeparator) ||
        (chiffres[1] = l.Nombre(n[1], 4)) == 0)
        return false;
    int nombres = 2;
    const qsizetype apresDeux = l.Position();
    if (l.Caractere(reglages.DateSeparator)) {
        chiffres[2] = l.Nombre(n[2], 4);
        if (chiffres[2] == 0)
            l.Revenir(apresDeux);
        else
            nombres = 3;
    }
    const int anneeCourante = QDate::currentDate().year();
    int a = 0, m = 0, j = 0;
    int chiffresAnnee = 4;
    const TOrdre ordre = OrdreDate(reglages.ShortDateFormat);
    if (nombres == 2) {
        a = anneeCourante;
        if (ordre == TOrdre::MJA) {
            m = n[0];
            j = n[1];
        } else {
            // Without a year, year-first formats still read month then day.
            j = ordre == TOrdre::JMA ? n[0] : n[1];
            m = ordre == TOrdre::JMA ? n[1] : n[0];
        }
    } else {
        switch (ordre) {
        case TOrdre::JMA: j = n[0]; m = n[1]; a = n[2]; chiffresAnnee = chiffres[2]; break;
        case TOrdre::MJA: m = n[0]; j = n[1]; a = n[2]; chiffresAnnee = chiffres[2]; break;
        case TOrdre::AMJ: a = n[0]; m = n[1]; j = n[2]; chiffresAnnee = chiffres[0]; break;
        }
        // The digits typed decide, not the value: "24" is completed with a century, while "0024"
        // stays year 24.
        if (chiffresAnnee <= 2) {
            // Within the hundred years that start `window` years before the current one.
            const int pivot = anneeCourante - reglages.TwoDigitYearCenturyWindow;
            // If the current year is 2024 and the window 50, the pivot is 1974: 80 becomes 1980,
            // and 30 becomes 1930, then 2030 since it lies before the pivot. A window of 0 keeps
            // the current century.
            a += pivot / 100 * 100;
            if (reglages.TwoDigitYearCenturyWindow > 0 && a < pivot)
                a += 100;
        }
    }
    return TryEncodeDate(a, m, j, resultat);
}

// Needs at least hours and minutes; seconds, a fraction of a second and an am/pm marker may
// follow. The ranges are checked at the end by TryEncodeTime.
bool LireHeure(TLecteur& l, TDateTime& resultat, const TFormatSettings& reglages)
{
    int h = 0, n = 0, s = 0, ms = 0;
    l.SauterBlancs();
    if (l.Nombre(h, 2) == 0 || !l.Caractere(reglages.TimeSeparator) || l.Nombre(n, 2) == 0)
        return false;
    if (l.Caractere(reglages.TimeSeparator)) {
        if (l.Nombre(s, 2) == 0)
            return false;
        if (l.Caractere(reglages.DecimalSeparator)) {
            int chiffres = l.Nombre(ms, 3);
            if (chiffres == 0)
                return false;
            // The digits are a decimal fraction: ".5" means 500 ms and ".05" means 50 ms.
            for (; chiffres < 3; ++chiffres)
                ms *= 10;
        }
    }
    l.SauterBlancs();
    if (l.Mot(reglages.TimePMString) || l.Mot(QStringLiteral("PM"))) {
        if (h < 1 || h > 12)
            return false;
        // 12 PM stays 12 and 1 PM becomes 13, while below 12 AM becomes 0. With a marker, hours
        // outside 1 to 12 are refused.
        h = h % 12 + 12;
    } else if (l.Mot(reglages.TimeAMString) || l.Mot(QStringLiteral("AM"))) {
        if (h < 1 || h > 12)
            return false;
        h %= 12;
    }
    return TryEncodeTime(h, n, s, ms, resultat);
}

} // namespace

bool TryStrToDate(const QString& texte, TDateTime& resultat, const TFormatSettings& reglages)
{
    TLecteur l(texte);
    TDateTime d;
    if (!LireDate(l, d, reglages))
        return false;
    l.SauterBlancs();
    // The whole text must be a date, apart from spaces around it.
    if (!l.Fini())
        return false;
    resultat = d;
    return true;
}

bool TryStrToTime(const QString& texte, TDateTime& resultat, const TFormatSettings& reglages)
{
    TLecteur l(texte);
    TDateTime t;
    if (!LireHeure(l, t, reglages))
        return false;
    l.SauterBlancs();
    if (!l.Fini())
        return false;
    resultat = t;
    return true;
}

// Accepts a date, a date followed by a time, or a time alone.
bool TryStrToDateTime(const QString& texte, TDateTime& resultat, const TFormatSettings& reglages)
{
    TLecteur l(texte);
    TDateTime d;
    if (LireDate(l, d, reglages)) {
        l.SauterBlancs();
        if (l.Fini()) {
            resultat = d;
            return true;
        }
        TDateTime t;
        // Once a date has been read, what follows must be a time; there is no second try as a time
        // alone.
        if (!LireHeure(l, t, reglages))
            return false;
        l.SauterBlancs();
        if (!l.Fini())
            return false;
        // The time moves away from zero on both sides of the origin, as in DepuisQDateTime.
        resultat = d.Valeur() < 0 ? d.Valeur() - t.Valeur() : d.Valeur() + t.Valeur();
        return true;
    }
    // No date at the start: the text is read again from its beginning as a time.
    return TryStrToTime(texte, resultat, reglages);
}

TDateTime StrToDate(const QString& texte, const TFormatSettings& reglages)
{
    TDateTime r;
    if (!TryStrToDate(texte, r, reglages))
        throw EConvertError(QStringLiteral("'%1' n'est pas une date valide").arg(texte));
    return r;
}

TDateTime StrToTime(const QString& texte, const TFormatSettings& reglages)
{
    TDateTime r;
    if (!TryStrToTime(texte, r, reglages))
        throw EConvertError(QStringLiteral("'%1' n'est pas une heure valide").arg(texte));
    return r;
}

TDateTime StrToDateTime(const QString& texte, const TFormatSettings& reglages)
{
    TDateTime r;
    if (!TryStrToDateTime(texte, r, reglages))
        throw EConvertError(QStringLiteral("'%1' n'est pas une date et heure valide").arg(texte));
    return r;
}

// Never raises for unreadable text, but the default cannot be told from the same date typed in.
TDateTime StrToDateDef(const QString& texte, TDateTime defaut, const TFormatSettings& reglages)
{
    TDateTime r;
    return TryStrToDate(texte, r, reglages) ? r : defaut;
}

} // namespace orv
