/*
 * Turns dates into school weeks and school months and back, and reads and writes a few date texts.
 * The methods are static and share no state: each receives the first day of the school year when
 * it needs it, reduces dates to whole days through JoursEntiers, and counts from there. Weeks come
 * from dividing a day difference by 7, months from PremierJourMoisScolaire, which carries month
 * ranks over the end of the calendar year. Only ChaineEnDate depends on the current date, to
 * complete or place a year.
 */
#include "values/temps/MethodesCalendrier.h"

#include <QDate>
#include <QStringList>

#include <algorithm>
#include <iterator>
#include <cmath>

namespace orv {

namespace {

TDateTime EnDateTime(const QDate& ADate) { return TDateTime(double(QDateEnJour(ADate))); }

// Division rounded down, where C++ rounds toward zero. For -1 / 7 the quotient is 0 with a
// remainder, and the signs differ, so it becomes -1; -7 / 7 has no remainder and stays -1. Without
// this the six days before the school year would fall in week 1. The divisor must not be 0.
int64_t DivPlancher(int64_t a, int64_t b)
{
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

// 1 = Sunday .. 7 = Saturday, as the rest of the program counts days.
int JourDeLaSemaine(const QDate& ADate) { return ADate.dayOfWeek() % 7 + 1; }

// Rank 1 is the month of APremiere, and the result is the first of the month whatever day the year
// starts on. For September 2013 and rank 5, mois is 13, giving 2013 + 12 / 12 = 2014 and month 12
// % 12 + 1 = 1, January. Ranks start at 1.
QDate PremierJourMoisScolaire(const QDate& APremiere, uint32_t ARang)
{
    const int mois = APremiere.month() + int(ARang) - 1;
    return QDate(APremiere.year() + (mois - 1) / 12, (mois - 1) % 12 + 1, 1);
}

} // namespace

int64_t TMethodesCalendrier::JoursEntiers(const TDateTime& ADate)
{
    // Cuts toward zero, so 41519.7 becomes 41519 and -1.25 becomes -1.
    return int64_t(std::trunc(ADate.Valeur()));
}

int32_t TMethodesCalendrier::NumeroSemaine(const TDateTime& ADate, const TDateTime& APremiereDate, bool ACalendaire)
{
    // The ISO number depends on ADate alone; APremiereDate is not used in this branch.
    if (ACalendaire)
        return JourEnQDate(JoursEntiers(ADate)).weekNumber();
    return int32_t(DivPlancher(JoursEntiers(ADate) - JoursEntiers(APremiereDate), 7) + 1);
}

void TMethodesCalendrier::DateEnSemaineEtJour(const TDateTime& ADate, const TDateTime& APremiereDate,
                                              int32_t& ASemaine, int32_t& AJour)
{
    const int64_t n = JoursEntiers(ADate) - JoursEntiers(APremiereDate);
    const int64_t semaine = DivPlancher(n, 7);
    ASemaine = int32_t(semaine + 1);
    // As the week was rounded down, the day stays within 0..6 even before the year starts. Eight
    // days before, n is -8 and semaine -2, which gives week -1 and day -8 + 14 = 6.
    AJour = int32_t(n - 7 * semaine);
}

QString TMethodesCalendrier::NumeroSemaineEnChaine(uint32_t ANumeroSemaine, const TDateTime& APremiereDate,
                                                   bool ACalendaire)
{
    if (!ACalendaire)
        return QString::number(ANumeroSemaine);
    // Widened to a signed type before subtracting: with the unsigned number, week 0 would wrap to
    // a huge value instead of giving the week before the first.
    const int64_t jour = JoursEntiers(APremiereDate) + 7 * (int64_t(ANumeroSemaine) - 1);
    return QString::number(JourEnQDate(jour).weekNumber());
}

QString TMethodesCalendrier::PlusXSemainesEnChaine(const TDateTime& ADate, int32_t ANombreSemaines,
                                                   const TFormatSettings& AReglages)
{
    return DateToStr(TDateTime(ADate.Valeur() + 7.0 * ANombreSemaines), AReglages);
}

TDateTime TMethodesCalendrier::PremierJourSemaineLePlusProche(int32_t APremierJourSemaine, const TDateTime& ADate)
{
    const int64_t jours = JoursEntiers(ADate);
    const int jour = JourDeLaSemaine(JourEnQDate(jours));
    // The offset always lies within -3..3: adding 10, which is 7 + 3, moves the window before the
    // remainder, and the final -3 moves it back. Looking for Monday (2) from Friday (6) gives 6 -
    // 3 = 3 days forward; from Thursday (5) it gives 0 - 3, three days back.
    const int64_t decalage = ((int64_t(APremierJourSemaine) - jour + 10) % 7 + 7) % 7 - 3;
    return TDateTime(double(jours + decalage));
}

TDateTime TMethodesCalendrier::DernierJourSemaineLePlusProche(int32_t APremierJourSemaine, const TDateTime& ADate)
{
    const int64_t jours = JoursEntiers(ADate);
    const int jour = JourDeLaSemaine(JourEnQDate(jours));
    // The last day of a week is the one before its first, hence 9 where the method above has 10.
    // For weeks starting on Monday, Friday (6) gives 5 - 3 = 2, the Sunday two days later.
    const int64_t decalage = ((int64_t(APremierJourSemaine) - jour + 9) % 7 + 7) % 7 - 3;
    return TDateTime(double(jours + decalage));
}

TDateTime TMethodesCalendrier::LundiLePlusProche(const TDateTime& ADate)
{
    return PremierJourSemaineLePlusProche(2, ADate);
}

TDateTime TMethodesCalendrier::PremierJourAnneeScolaireParDefaut(const TDateTime& ADate)
{
    const QDate d = JourEnQDate(JoursEntiers(ADate));
    // From August on a date belongs to the year about to start, even if it precedes the first
    // Monday; January to July go back to the September before.
    const QDate premierSeptembre(d.month() >= 8 ? d.year() : d.year() - 1, 9, 1);
    // Days back to the Monday on or before 1 September; from Thursday on, the Monday after.
    const int recul = (premierSeptembre.dayOfWeek() - 1) % 7;
    if (recul == 0)
        return EnDateTime(premierSeptembre);
    // From Thursday to Sunday recul is 3 to 6, so the start moves 4 to 1 days forward. Together
    // with the two days back at most, the result lies between 30 August and 5 September.
    if (recul >= 3)
        return EnDateTime(premierSeptembre.addDays(7 - recul));
    return EnDateTime(premierSeptembre.addDays(-recul));
}

QString TMethodesCalendrier::StrAnneeScolaire(const TDateTime& ADate)
{
    const int annee = JourEnQDate(JoursEntiers(ADate)).year();
    return QString::number(annee) + QLatin1Char('-') + QString::number(annee + 1);
}

TDateTime TMethodesCalendrier::ChaineEnDate(const QString& AChaine, const TFormatSettings& AReglages)
{
    // Any refusal below answers -1, and nothing is raised. Two parts are a day and a month, three
    // include the year.
    const QStringList parties = AChaine.trimmed().split(AReglages.DateSeparator);
    if (parties.size() < 2 || parties.size() > 3)
        return TDateTime(-1);
    int valeurs[3] = {0, 0, 0};
    for (qsizetype i = 0; i < parties.size(); ++i) {
        const QString p = parties[i].trimmed();
        bool ok = !p.isEmpty();
        // Only ASCII digits pass, which also rules out signs and inner spaces. With at most four
        // of them, toInt cannot overflow.
        for (QChar c : p)
            ok = ok && c.isDigit() && c.unicode() < 128;
        if (!ok || p.size() > 4)
            return TDateTime(-1);
        valeurs[i] = p.toInt();
    }
    // The order of day, month and year follows the short date format.
    const QString format = AReglages.ShortDateFormat.toLower();
    struct Champ
    {
        qsizetype Position;
        char Nom;
    };
    Champ champs[3] = {{format.indexOf(QLatin1Char('d')), 'd'},
                       {format.indexOf(QLatin1Char('m')), 'm'},
                       {format.indexOf(QLatin1Char('y')), 'y'}};
    // Sorted by position, the fields follow the parts of the text: "dd/mm/yyyy" gives d, m, y, and
    // "mm/dd/yyyy" gives m, d, y.
    std::sort(std::begin(champs), std::end(champs),
              [](const Champ& a, const Champ& b) { return a.Position < b.Position; });
    const QDate aujourdhui = QDate::currentDate();
    int jour = 0, mois = 0, annee = aujourdhui.year();
    bool anneeDonnee = false;
    int i = 0;
    for (const Champ& c : champs) {
        // The year is skipped without advancing i, so the two values go to day and month wherever
        // the format puts the year.
        if (c.Nom == 'y' && parties.size() == 2)
            continue; // day and month alone: the current year
        if (i >= parties.size())
            break;
        const int v = valeurs[i];
        if (c.Nom == 'd')
            jour = v;
        else if (c.Nom == 'm')
            mois = v;
        else {
            annee = v;
            // True only for a year written with one or two digits, which still needs its century.
            // A longer one is kept as typed.
            anneeDonnee = parties[i].trimmed().size() <= 2;
        }
        ++i;
    }
    if (anneeDonnee) {
        // Two-digit years fall within the century window around the current year.
        const int seuil = aujourdhui.year() - AReglages.TwoDigitYearCenturyWindow;
        annee += (seuil / 100) * 100;
        if (AReglages.TwoDigitYearCenturyWindow > 0 && annee < seuil)
            annee += 100;
    }
    const QDate d(annee, mois, jour);
    // QDate does the calendar check, such as 31 February or a month 13, and a day or month of 0
    // fails here too.
    if (!d.isValid() || annee < 1 || annee > 9999)
        return TDateTime(-1);
    return EnDateTime(d);
}

TypeNombreJours TMethodesCalendrier::NombreJours(uint16_t AAnnee, uint8_t AMois)
{
    // An impossible month makes an invalid QDate, whose number of days is 0.
    return TypeNombreJours(QDate(AAnnee, AMois, 1).daysInMonth());
}

TypeNombreMois TMethodesCalendrier::NumeroDuMoisDeRang(const TDateTime& APremiereDate, uint32_t ARangMois)
{
    const int m0 = JourEnQDate(JoursEntiers(APremiereDate)).month();
    int mois = m0 + int(ARangMois) - 1;
    // One subtraction is enough for ranks up to 13, since the sum is then at most 12 + 13 - 1 =
    // 24.
    if (mois > 12)
        mois -= 12;
    return TypeNombreMois(mois);
}

TDateTime TMethodesCalendrier::PremierJourDuMois(const TDateTime& APremiereDate, uint32_t ARangMois,
                                                 bool AChercherLundi)
{
    QDate premier = PremierJourMoisScolaire(JourEnQDate(JoursEntiers(APremiereDate)), ARangMois);
    // The Monday may lie in the month before: October 2013 begins on a Tuesday, so the answer is
    // 30 September.
    if (AChercherLundi)
        premier = premier.addDays(-(premier.dayOfWeek() - 1));
    return EnDateTime(premier);
}

void TMethodesCalendrier::AnalyserMois(uint8_t AMoisRelatif, const TDateTime& APremiereDate, uint16_t& AAnnee,
                                       uint16_t& AMois, uint16_t& APremierJour, uint16_t& ADernierJour)
{
    const QDate p = JourEnQDate(JoursEntiers(APremiereDate));
    const QDate premier = PremierJourMoisScolaire(p, AMoisRelatif);
    AAnnee = uint16_t(premier.year());
    AMois = uint16_t(premier.month());
    // Months 1 and 13 are the same calendar month a year apart, and these two lines share its days
    // out between them. For a year starting on 2 September, month 1 runs from the 2nd and month 13
    // is just the 1st. When the year starts on the 1st, month 13 ends on day 0 and so is empty.
    APremierJour = AMoisRelatif == 1 ? uint16_t(p.day()) : uint16_t(1);
    ADernierJour = AMoisRelatif == 13 ? uint16_t(p.day() - 1) : uint16_t(premier.daysInMonth());
}

void TMethodesCalendrier::AnalyserMois(uint8_t AMoisRelatif, const TDateTime& APremiereDate, uint16_t& AAnnee,
                                       uint16_t& AMois)
{
    uint16_t premierJour, dernierJour;
    AnalyserMois(AMoisRelatif, APremiereDate, AAnnee, AMois, premierJour, dernierJour);
}

TypeNombreMois TMethodesCalendrier::GetNumeroMoisAbsolu(uint8_t AMoisRelatif, const TDateTime& APremiereDate)
{
    uint16_t annee, mois;
    AnalyserMois(AMoisRelatif, APremiereDate, annee, mois);
    return TypeNombreMois(mois);
}

void TMethodesCalendrier::CalculerSemainesDuMoisNumero(TypeNombreMois AMois, const TDateTime& APremiereDate,
                                                       int32_t& ADebut, int32_t& AFin, bool ACorrigerHorsAnnee)
{
    const int64_t p = JoursEntiers(APremiereDate);
    const QDate premier = PremierJourMoisScolaire(JourEnQDate(p), AMois);
    const QDate dernier = premier.addMonths(1).addDays(-1);
    // Truncated division: a month before the first day still starts in week 1.
    ADebut = std::max<int32_t>(1, int32_t((QDateEnJour(premier) - p) / 7 + 1));
    // October 2013 lies 29 to 59 days after Monday 2 September, so its weeks are 29 / 7 + 1 = 5 to
    // 59 / 7 + 1 = 9. A week astride two months is counted in both.
    AFin = int32_t((QDateEnJour(dernier) - p) / 7 + 1);
    if (ACorrigerHorsAnnee && AFin > 52)
        AFin = 52;
}

void TMethodesCalendrier::CalculerSemainesEtMoisPourLaSemaineNumero(int32_t ANumeroSemaine,
                                                                    const TDateTime& APremiereDate, int32_t& ADebut,
                                                                    int32_t& AFin, TypeNombreMois& AMois,
                                                                    TypeNombreMois& ANumeroMois)
{
    const int64_t p = JoursEntiers(APremiereDate);
    const QDate premiere = JourEnQDate(p);
    const QDate d1 = JourEnQDate(p + 7 * (int64_t(ANumeroSemaine) - 1));
    const QDate d7 = d1.addDays(6);
    // A week belongs to the month holding at least four of its days.
    const QDate reference = (d1.month() != d7.month() && d7.day() >= 4) ? d7 : d1;
    // Counting goes on past 12 once the calendar year changes: for a year begun in September,
    // January is 13, so its rank is 13 + 1 - 9 = 5, and the remainder below brings the calendar
    // month back to 1.
    int m = reference.month();
    if (reference.year() != premiere.year() || (ANumeroSemaine == 52 && m == premiere.month()))
        m += 12;
    ANumeroMois = TypeNombreMois(m + 1 - premiere.month());
    AMois = TypeNombreMois((m - 1) % 12 + 1);
    // Asked for without the limit of 52, because the last week may still be taken away below. In a
    // year starting on 1 September 2014, August ends on Monday of week 53, which goes to September
    // and leaves 52; limiting first would leave 51.
    CalculerSemainesDuMoisNumero(ANumeroMois, APremiereDate, ADebut, AFin, false);
    const QDate premierDuMois = PremierJourMoisScolaire(premiere, ANumeroMois);
    const QDate dernierDuMois = premierDuMois.addMonths(1).addDays(-1);
    // A partial first week (the month starting Friday to Sunday) goes to the month before, a
    // partial last week (ending Monday to Wednesday) to the month after.
    if (ANumeroMois > 1 && premierDuMois.dayOfWeek() >= 5)
        ++ADebut;
    if (ANumeroMois <= 12 && dernierDuMois.dayOfWeek() <= 3)
        --AFin;
    if (AFin > 52)
        AFin = 52;
}

QString TMethodesCalendrier::StrNumeroMoisEnFrancais(uint8_t ANumeroDuMois, bool AvecMoisLong,
                                                     bool APremiereLettreMajuscule, const TFormatSettings& AReglages)
{
    if (ANumeroDuMois < 1)
        return QString();
    // Numbers above 12 start again at January, so 13 gives the same name as 1; 0 has been answered
    // with an empty text.
    const size_t index = size_t((ANumeroDuMois - 1) % 12);
    QString nom = AvecMoisLong ? AReglages.LongMonthNames[index] : AReglages.ShortMonthNames[index];
    if (APremiereLettreMajuscule && !nom.isEmpty())
        nom[0] = nom[0].toUpper();
    return nom;
}

void TMethodesCalendrier::ConvertirLeMoisEnFrancais(QString& AChaineDate, bool AvecMoisLong,
                                                    bool APremiereLettreMajuscule, const TFormatSettings& AReglages)
{
    const qsizetype espace = AChaineDate.indexOf(QLatin1Char(' '));
    // Two characters must follow the space. Here and below, a text that does not fit is left as it
    // was, with no sign to the caller.
    if (espace < 0 || espace + 3 > AChaineDate.size())
        return;
    bool ok = false;
    const int mois = AChaineDate.mid(espace + 1, 2).toInt(&ok);
    if (!ok || mois < 1 || mois > 12)
        return;
    AChaineDate.replace(espace + 1, 2, StrNumeroMoisEnFrancais(uint8_t(mois), AvecMoisLong, APremiereLettreMajuscule,
                                                               AReglages));
}

} // namespace orv
