// Week sets and dates: the months of a set, the weeks of dates, and the sentences giving the
// dates of a set ("du 16 septembre au 04 octobre 2013").

#include "values/temps/Domaine.h"
#include "values/temps/MethodesCalendrier.h"
#include "values/temps/MethodesDomaine.h"
#include "values/temps/Messages.h"

#include <QDate>

#include <algorithm>

namespace orv {

namespace {

// Gives the weeks of one month as a bit mask, 0 when there are none. MoisComplets, DepuisMois and
// SemainesDuMois all go through here, so they agree on which weeks a month holds.
uint64_t BitsDuMois(uint32_t AMois, const TDateTime& APremiereDate)
{
    int32_t debut, fin;
    TMethodesCalendrier::CalculerSemainesDuMoisNumero(TypeNombreMois(AMois), APremiereDate, debut, fin, true);
    // The bounds are signed and must be checked before conversion. A negative fin would become a
    // huge unsigned number and be cut to 52, and a negative debut would pass for a start after
    // week 52 and lose the whole month; hence this test and the max below.
    if (fin < debut || fin < 1)
        return 0;
    return TypeDomaine::BitsIntervalle(uint32_t(std::max(debut, 1)), uint32_t(fin));
}

// The date pattern of a sentence format: counts of j (weekday), d, m and y, or fyy.
struct MotifDate
{
    int J = 0;
    int D = 0;
    int M = 0;
    int Y = 0;
    bool Fyy = false;
};

// Consumes the letters in the fixed order j, d, m, y, skipping blanks between groups; a missing
// letter counts 0 and whatever is left over is ignored. The text must already be in lower case.
// "jjjj dd mmmm yyyy" gives J = 4, D = 2, M = 4, Y = 4.
MotifDate LireMotif(QString AFormat)
{
    MotifDate motif;
    auto prendre = [&](QChar lettre) {
        qsizetype n = 0;
        while (n < AFormat.size() && AFormat[n] == lettre)
            ++n;
        AFormat = AFormat.mid(n).trimmed();
        return int(n);
    };
    AFormat = AFormat.trimmed();
    motif.J = prendre(QLatin1Char('j'));
    motif.D = prendre(QLatin1Char('d'));
    motif.M = prendre(QLatin1Char('m'));
    // Y stays 0 for fyy; ToStrDate raises it to 2 only when its two dates fall in different years.
    if (AFormat.startsWith(QLatin1String("fyy"))) {
        motif.Fyy = true;
        motif.Y = 0;
    } else {
        motif.Y = prendre(QLatin1Char('y'));
    }
    return motif;
}

// The weekday and day counts both become runs of d, parted by a blank. A count of 0 leaves its
// part out, which is how ToStrDate shortens the first date.
QString EcrireDate(int64_t AJours, int J, int D, int M, int Y, const TFormatSettings& AReglages)
{
    const QString sep = M == 2 ? QStringLiteral("/") : QStringLiteral(" ");
    QString motif = QString(J, QLatin1Char('d')) + QLatin1Char(' ') + QString(D, QLatin1Char('d')) + sep +
                    QString(M, QLatin1Char('m')) + sep + QString(Y, QLatin1Char('y'));
    motif = motif.trimmed();
    // With D = 2, M = 2 and Y = 0 the pattern is dd/mm/ at this point, so the last slash is cut.
    if (motif.endsWith(QLatin1Char('/')))
        motif.chop(1);
    if (motif.isEmpty())
        return QString();
    return FormatDateTime(motif, TDateTime(double(AJours)), AReglages);
}

// First and last dates of a set: its first week's day + the first offset (not before the
// earliest date), its last week's day + the last offset (not after the latest date).
void DatesDuDomaine(const TypeDomaine& ADomaine, int32_t APremierDecalage, int32_t ADernierDecalage,
                    const TDateTime& ABase, const TDateTime& APlusTot, const TDateTime& APlusTard, int64_t& APremier,
                    int64_t& ADernier)
{
    // Week 1 starts on the base day itself: week 3 with offset 4 gives base + 14 + 4. The set must
    // not be empty, since week 0 would point to the week before the base; ToStrDate checks this
    // first.
    const int64_t base = TMethodesCalendrier::JoursEntiers(ABase);
    APremier = std::max<int64_t>(base + 7 * (int64_t(ADomaine.PremiereSemaine()) - 1) + APremierDecalage,
                                 TMethodesCalendrier::JoursEntiers(APlusTot));
    ADernier = std::min<int64_t>(base + 7 * (int64_t(ADomaine.DerniereSemaine()) - 1) + ADernierDecalage,
                                 TMethodesCalendrier::JoursEntiers(APlusTard));
}

} // namespace

TypeDomaineMensuel TypeDomaine::MoisCouverts(const TDateTime& APremiereDate) const
{
    TypeDomaineMensuel resultat;
    const int64_t p = TMethodesCalendrier::JoursEntiers(APremiereDate);
    const QDate premiere = JourEnQDate(p);
    // Only the first day of a week counts.
    for (uint64_t v = Masquee(); v; v &= v - 1) {
        const int semaine = std::countr_zero(v);
        const QDate jour = JourEnQDate(p + 7 * (semaine - 1));
        // Months are counted from the one holding the first date. If that is in September, a week
        // starting the next January gives 12 + 1 - 9 + 1 = 5.
        const int mois = (jour.year() - premiere.year()) * 12 + jour.month() - premiere.month() + 1;
        if (mois >= 1)
            resultat.Inclure(uint32_t(mois));
    }
    return resultat;
}

TypeDomaineMensuel TypeDomaine::MoisComplets(const TDateTime& APremiereDate) const
{
    TypeDomaineMensuel resultat;
    const uint64_t v = Masquee();
    if (!v)
        return resultat;
    for (uint32_t mois = 1; mois <= 13; ++mois) {
        const uint64_t semaines = BitsDuMois(mois, APremiereDate);
        // A month without weeks has to be refused first, because an empty mask would pass the
        // comparison with any set.
        if (semaines && (v & semaines) == semaines)
            resultat.Inclure(mois);
    }
    return resultat;
}

TypeDomaine TypeDomaine::DepuisMois(const TypeDomaineMensuel& AMois, const TDateTime& APremiereDate)
{
    TypeDomaine resultat;
    // Going through 1 to 13 only leaves stray month bits unread, and BitsDuMois returns masked
    // weeks, so the result holds no stray bits either.
    for (uint32_t mois = 1; mois <= 13; ++mois)
        if (AMois.Contient(mois))
            resultat.FValeur |= BitsDuMois(mois, APremiereDate);
    return resultat;
}

TypeDomaine TMethodesDomaine::SemainesDuMois(uint8_t AMois, const TDateTime& APremiereDate)
{
    if (AMois < 1 || AMois > 13)
        return DomaineVide;
    return TypeDomaine(BitsDuMois(AMois, APremiereDate));
}

// Without AOnRemplit the result is the single week of the date, and ADateComprise has no effect.
// With it, the result runs from week 1 up to the date's week, which ADateComprise includes or
// leaves out. A date before week 1 gives the empty set in both modes.
TypeDomaine TMethodesDomaine::CreerDepuisDate(const TDateTime& ADate, const TDateTime& APremiereDate,
                                              bool AOnRemplit, bool ADateComprise)
{
    const int32_t n = TMethodesCalendrier::NumeroSemaine(ADate, APremiereDate, false);
    if (n <= 0)
        return DomaineVide;
    // Past the end of the year, filling covers all 52 weeks, while the single week asked for does
    // not exist.
    if (n > 52)
        return AOnRemplit ? DomainePlein : DomaineVide;
    TypeDomaine resultat;
    // For n = 5 without the date's week this adds 1 to 4. For n = 1 the range is 1 to 0, which
    // AjouterIntervalle ignores, so the set stays empty.
    if (AOnRemplit)
        resultat.AjouterIntervalle(1, ADateComprise ? uint32_t(n) : uint32_t(n - 1));
    else
        resultat.Ajouter(uint32_t(n));
    return resultat;
}

TypeDomaine TMethodesDomaine::CreerDepuisDates(const TDateTime& ADateDebut, const TDateTime& ADateFin,
                                               const TDateTime& APremiereDate)
{
    const int32_t a = TMethodesCalendrier::NumeroSemaine(ADateDebut, APremiereDate, false);
    const int32_t b = TMethodesCalendrier::NumeroSemaine(ADateFin, APremiereDate, false);
    // A date outside the year empties the result; the range is not cut to the part that lies
    // inside.
    if (a < 1 || a > 52 || b < 1 || b > 52)
        return DomaineVide;
    // The two dates may come in either order.
    return TypeDomaine(TypeDomaine::BitsIntervalle(uint32_t(std::min(a, b)), uint32_t(std::max(a, b))));
}

QString TMethodesDomaine::ToStrDatePremiereSemaine(const TypeDomaine& ADomaine, int32_t ADecalage,
                                                   const TDateTime& ADateBase, const TDateTime& ADatePlusTot,
                                                   const QString& AFormat, const TFormatSettings& AReglages)
{
    if (ADomaine.EstVide())
        return QStringLiteral("?");
    QString format = AFormat.toLower().trimmed();
    QString ouverture;
    // The keyword is looked for anywhere but cut off as the first two characters, so the format is
    // expected to begin with it.
    if (format.contains(QLatin1String("le"))) {
        ouverture = QString::fromUtf8(RS_DomaineLe) + QLatin1Char(' ');
        format = format.mid(2);
    }
    const MotifDate motif = LireMotif(format);
    const int64_t base = TMethodesCalendrier::JoursEntiers(ADateBase);
    const int64_t premier = std::max<int64_t>(base + 7 * (int64_t(ADomaine.PremiereSemaine()) - 1) + ADecalage,
                                              TMethodesCalendrier::JoursEntiers(ADatePlusTot));
    return ouverture + EcrireDate(premier, motif.J, motif.D, motif.M, motif.Y, AReglages);
}

QString TMethodesDomaine::ToStrDate(const TypeDomaine& ADomaine, int32_t ADecalagePremierJour,
                                    int32_t ADecalageDernierJour, const TDateTime& ADateBase,
                                    const TDateTime& ADatePlusTot, const TDateTime& ADatePlusTard,
                                    const QString& AFormat, const TFormatSettings& AReglages)
{
    if (ADomaine.EstVide())
        return QStringLiteral("?");
    // A single date is written only when one week is present and both offsets name the same day;
    // one week with different offsets is still a range.
    const bool unJour = ADomaine.NombreSemaines() == 1 && ADecalagePremierJour == ADecalageDernierJour;
    QString format = AFormat.toLower().trimmed();
    QString ouverture;
    QString milieu;
    const bool tiret = !format.contains(QLatin1String("au")) && !format.contains(QLatin1String("entrele")) &&
                       format.contains(QLatin1String("tiret"));
    // The keywords are tested in the order au, entrele, tiret, and each branch removes its keyword
    // by length from the front, four characters for du and au together. LireMotif must then see
    // only the date letters. With a single day, milieu stays empty and the opening word becomes
    // the one for a lone date.
    if (format.contains(QLatin1String("au"))) {
        if (!unJour)
            milieu = QString::fromUtf8(RS_DomaineAu);
        if (format.contains(QLatin1String("du"))) {
            ouverture = QString::fromUtf8(unJour ? RS_DomaineLe : RS_DomaineDu);
            format = format.mid(4);
        } else {
            format = format.mid(2);
        }
    } else if (format.contains(QLatin1String("entrele"))) {
        ouverture = QString::fromUtf8(unJour ? RS_DomaineLe : RS_DomaineEntreLe);
        if (!unJour)
            milieu = QString::fromUtf8(RS_DomaineEtLe);
        format = format.mid(7);
    } else if (tiret) {
        if (!unJour)
            milieu = QStringLiteral("-");
        format = format.mid(5);
    }
    if (!ouverture.isEmpty())
        ouverture += QLatin1Char(' ');
    if (!milieu.isEmpty())
        milieu = QLatin1Char(' ') + milieu + QLatin1Char(' ');

    MotifDate motif = LireMotif(format);
    int64_t premier, dernier;
    DatesDuDomaine(ADomaine, ADecalagePremierJour, ADecalageDernierJour, ADateBase, ADatePlusTot, ADatePlusTard,
                   premier, dernier);
    // Returns before the fyy rule below, so a single day with fyy is written without a year.
    if (unJour)
        return (ouverture + EcrireDate(premier, motif.J, motif.D, motif.M, motif.Y, AReglages)).trimmed();

    const QDate datePremier = JourEnQDate(premier);
    const QDate dateDernier = JourEnQDate(dernier);
    const bool memeAnnee = datePremier.year() == dateDernier.year();
    const bool memeMois = memeAnnee && datePremier.month() == dateDernier.month();
    if (motif.Fyy && motif.Y == 0 && !memeAnnee)
        motif.Y = 2;
    const QString texteDernier = EcrireDate(dernier, motif.J, motif.D, motif.M, motif.Y, AReglages);
    int yPremier = motif.Y;
    int mPremier = motif.M;
    // With dd mmmm yyyy, two dates in one month reduce the first to dd, and two months of one year
    // reduce it to dd mmmm. Numeric months (M of 2 or less) and the tiret form keep both dates
    // whole.
    if (!tiret) {
        // What the last date says already is not repeated: "du 16 au 20 septembre 2013".
        if (motif.Y > 0 && motif.M > 2 && memeAnnee)
            yPremier = 0;
        if (motif.M > 2 && memeMois)
            mPremier = 0;
    }
    const QString textePremier = EcrireDate(premier, motif.J, motif.D, mPremier, yPremier, AReglages);
    return (ouverture + textePremier + milieu + texteDernier).trimmed();
}

QString TMethodesDomaine::ToStrDates(const TypeDomaine& ADomaine, int32_t ADecalagePremierJour,
                                     int32_t ADecalageDernierJour, const TDateTime& ADateBase,
                                     const TDateTime& ADatePlusTot, const TDateTime& ADatePlusTard,
                                     const QString& AFormat, const QString& ASeparateur,
                                     const TFormatSettings& AReglages)
{
    QString texte;
    // Takes the runs of consecutive weeks one by one and writes each through ToStrDate as a set of
    // its own, so the choice between a single day and a range is made per run. Weeks 1, 2 and 5
    // give two texts, for 1 to 2 and for 5. An empty set gives an empty text here, not the "?" of
    // ToStrDate.
    for (uint64_t v = ADomaine.Masquee(); v;) {
        const uint32_t debut = uint32_t(std::countr_zero(v));
        const uint32_t fin = debut + uint32_t(std::countr_one(v >> debut)) - 1;
        const uint64_t bits = TypeDomaine::BitsIntervalle(debut, fin);
        // Removing exactly the run just read makes the loop end.
        v &= ~bits;
        // The separator goes only between runs, with a blank on each side; if it is empty, a blank
        // alone parts them.
        if (!texte.isEmpty() && !ASeparateur.isEmpty())
            texte += QLatin1Char(' ') + ASeparateur;
        texte += QLatin1Char(' ') + ToStrDate(TypeDomaine(bits), ADecalagePremierJour, ADecalageDernierJour, ADateBase,
                                              ADatePlusTot, ADatePlusTard, AFormat, AReglages);
        texte = texte.trimmed();
    }
    return texte;
}

QString TMethodesDomaineOV::ToStrDatePremiereSemaineOV(const TypeDomaine& ADomaine, int32_t ADecalage,
                                                       const TDateTime& APremiereDate, const QString& AFormat,
                                                       const TFormatSettings& AReglages)
{
    // The first date serves as both base and lower limit, so a negative offset in week 1 is
    // brought back to the first day.
    return ToStrDatePremiereSemaine(ADomaine, ADecalage, APremiereDate, APremiereDate, AFormat, AReglages);
}

QString TMethodesDomaineOV::ToStrDateOV(const TypeDomaine& ADomaine, int32_t ADecalagePremierJour,
                                        int32_t ADecalageDernierJour, const TDateTime& APremiereDate,
                                        const QString& AFormat, const TFormatSettings& AReglages)
{
    // Day 7 of week 52 is 7 * 51 + 6 = 363 days after the first date, so offsets from 0 to 6 never
    // meet this upper limit.
    const TDateTime fin(double(TMethodesCalendrier::JoursEntiers(APremiereDate) + 364));
    return ToStrDate(ADomaine, ADecalagePremierJour, ADecalageDernierJour, APremiereDate, APremiereDate, fin, AFormat,
                     AReglages);
}

QString TMethodesDomaineOV::ToStrDatesOV(const TypeDomaine& ADomaine, int32_t ADecalagePremierJour,
                                         int32_t ADecalageDernierJour, const TDateTime& APremiereDate,
                                         const QString& AFormat, const QString& ASeparateur,
                                         const TFormatSettings& AReglages)
{
    // The limits are those of ToStrDateOV and apply to each run separately.
    const TDateTime fin(double(TMethodesCalendrier::JoursEntiers(APremiereDate) + 364));
    return ToStrDates(ADomaine, ADecalagePremierJour, ADecalageDernierJour, APremiereDate, APremiereDate, fin, AFormat,
                      ASeparateur, AReglages);
}

} // namespace orv
