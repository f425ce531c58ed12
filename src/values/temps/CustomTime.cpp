/*
 * Converts times and durations between minutes, centi-hours, seconds and day fractions, writes
 * them as text and reads them back. The readers strip the sign, split at a separator, parse each
 * part through one integer reader and saturate the total. The writers go from a magnitude to
 * digits and put the minus in front last. Two file-level characters are the shared state: set them
 * before texts are written or read, since they are looked up at each call.
 */
#include "values/temps/CustomTime.h"

#include "platform/rtl/Exception.h"
#include "platform/rtl/Format.h"
#include "values/temps/Messages.h"

#include <cmath>
#include <cstdlib>

namespace orv {

namespace {

QChar GCaractereHeure = QLatin1Char('h');
QChar GSeparateurCentiemes = QLatin1Char(',');

// The lower bound is -2147483647, not the lowest 32-bit value, so a result can be negated without
// overflowing.
int32_t Sature(int64_t v)
{
    if (v > 2147483647)
        return 2147483647;
    if (v < -2147483647)
        return -2147483647;
    return int32_t(v);
}

QString DeuxChiffres(int64_t v)
{
    return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}

// Reads a decimal integer, blanks around it allowed, as the clock-time readers expect; raises
// the conversion error of the platform otherwise (an empty part included).
int32_t LireEntier(const QString& APartie)
{
    const QString t = APartie.trimmed();
    bool ok = false;
    const int v = t.toInt(&ok, 10);
    if (!ok)
        throw EConvertError(Format(QString::fromUtf8(MsgEntierInvalide), {APartie}));
    return v;
}

// Hours grouped by three digits from the right: 12 345, 1 000 007.
QString Grouper(uint64_t AValeur, const QString& ASeparateur)
{
    QString chiffres = QString::number(AValeur);
    if (ASeparateur.isEmpty())
        return chiffres;
    // Working from the right keeps the positions still to come valid after an insertion, and i > 0
    // keeps a separator from leading: 123456 is cut once, at 3.
    for (qsizetype i = chiffres.size() - 3; i > 0; i -= 3)
        chiffres.insert(i, ASeparateur);
    return chiffres;
}

} // namespace

void TCustomTime::DefinirReglages(QChar ACaractereHeure, QChar ASeparateurCentiemes)
{
    GCaractereHeure = ACaractereHeure;
    GSeparateurCentiemes = ASeparateurCentiemes;
}

QChar TCustomTime::CaractereHeure() { return GCaractereHeure; }
QChar TCustomTime::SeparateurCentiemes() { return GSeparateurCentiemes; }

QChar TCustomTime::SeparateurHeureEtranger()
{
    return GCaractereHeure == QLatin1Char('h') ? QLatin1Char('.') : QLatin1Char('h');
}

int32_t TCustomTime::MinuteToCentihour(int32_t AMinutes)
{
    // Widened before the absolute value, because the lowest 32-bit integer has no positive
    // counterpart in 32 bits.
    const int64_t m = std::llabs(int64_t(AMinutes));
    // Whole hours convert exactly and the remaining minutes round to the nearest: 20 gives (2000 +
    // 30) / 60 = 33. The largest remainder, 59, gives 98, so no carry into the hours is needed.
    const int64_t c = (m / 60) * 100 + ((m % 60) * 100 + 30) / 60;
    return Sature(AMinutes < 0 ? -c : c);
}

int32_t TCustomTime::CentihourToMinute(int32_t ACentihours)
{
    const int64_t c = std::llabs(int64_t(ACentihours));
    // Rounds to the nearest minute: 99 gives (5940 + 50) / 100 = 59, so the remainder never makes
    // 60. One minute, turned into 2 centi-hours by MinuteToCentihour, comes back as 1.
    const int64_t m = (c / 100) * 60 + ((c % 100) * 60 + 50) / 100;
    return Sature(ACentihours < 0 ? -m : m);
}

double TCustomTime::MinuteToHour(int32_t AMinutes)
{
    return MinuteToCentihour(AMinutes) / 100.0;
}

QString TCustomTime::MinuteToString(int32_t AMinutes)
{
    const int64_t m = std::llabs(int64_t(AMinutes));
    // Built from the magnitude because the hour part cannot carry the sign: -30 has zero hours and
    // must still read -0h30.
    QString s = QString::number(m / 60) + GCaractereHeure + DeuxChiffres(m % 60);
    return AMinutes < 0 ? QLatin1Char('-') + s : s;
}

QString TCustomTime::CentihourToString(int32_t ACentihours, bool Minimiser)
{
    const int64_t c = std::llabs(int64_t(ACentihours));
    const int64_t reste = c % 100;
    QString s = QString::number(c / 100);
    // A shortened text may drop only a final zero: 150 ends in 5, 105 keeps 05 because 1,5 would
    // read back as 150, and 100 loses the separator too.
    if (!Minimiser)
        s += GSeparateurCentiemes + DeuxChiffres(reste);
    else if (reste % 10 != 0)
        s += GSeparateurCentiemes + DeuxChiffres(reste);
    else if (reste != 0)
        s += GSeparateurCentiemes + QString::number(reste / 10);
    return ACentihours < 0 ? QLatin1Char('-') + s : s;
}

int32_t TCustomTime::StringToMinute(const QString& AChaine)
{
    QString texte = AChaine;
    // The sign is taken off first and applied to the total, otherwise -1h30 would add 30 minutes
    // to -60 and give -30.
    const qsizetype moins = texte.indexOf(QLatin1Char('-'));
    if (moins >= 0)
        texte = texte.mid(moins + 1);
    qsizetype sep = texte.indexOf(GCaractereHeure);
    // The other separator is tried just when the set one is absent, so with h as hour character
    // 1.30 still reads as 90 minutes.
    if (sep < 0)
        sep = texte.indexOf(SeparateurHeureEtranger());
    int64_t minutes;
    // Without a separator the number is minutes, not hours: 45 is 45 minutes. A leading separator
    // means no hours, so h45 skips the empty part that LireEntier would refuse; 8h does raise, its
    // minutes being empty.
    if (sep <= 0) {
        minutes = LireEntier(sep < 0 ? texte : texte.mid(sep + 1));
    } else {
        // Minutes of 60 or more simply add on: 1h75 is 135 minutes.
        minutes = int64_t(LireEntier(texte.left(sep))) * 60 + LireEntier(texte.mid(sep + 1));
    }
    return Sature(moins >= 0 ? -minutes : minutes);
}

int32_t TCustomTime::StringToCentihour(const QString& AChaine)
{
    QString texte = AChaine;
    const qsizetype moins = texte.indexOf(QLatin1Char('-'));
    if (moins >= 0)
        texte = texte.mid(moins + 1);
    const qsizetype sep = texte.indexOf(GSeparateurCentiemes);
    int64_t centiemes;
    if (sep < 0) {
        centiemes = LireEntier(texte);
    } else {
        // An empty hour part counts as zero, so ,5 gives 50. A text with no separator at all is
        // already in centi-hours: 12 gives 12.
        const int64_t heures = sep == 0 ? 0 : LireEntier(texte.left(sep));
        const QString partie = texte.mid(sep + 1);
        int64_t reste = LireEntier(partie);
        // One digit after the separator counts tens of centi-hours: 1,5 is 1,50.
        if (partie.trimmed().size() == 1)
            reste *= 10;
        centiemes = heures * 100 + reste;
    }
    return Sature(moins >= 0 ? -centiemes : centiemes);
}

QString TCustomTime::HeureEnChaine(int32_t HeureCentieme, bool EnCentiemes, bool Format, const QString& CarSepar)
{
    QString sep;
    // With Format false the separator stays empty and 850 gives 830. CarSepar has no effect on
    // centi-hours, which use the set separator.
    if (Format) {
        if (EnCentiemes)
            sep = GSeparateurCentiemes;
        else
            sep = CarSepar.isEmpty() ? QString(GCaractereHeure) : CarSepar;
    }
    const int64_t v = std::llabs(int64_t(HeureCentieme));
    const int64_t reste = v % 100;
    QString s = QString::number(v / 100) + sep + DeuxChiffres(EnCentiemes ? reste : (reste * 60 + 50) / 100);
    return HeureCentieme < 0 ? QLatin1Char('-') + s : s;
}

QString TCustomTime::DureeEnChaineSelonFormat(int32_t ADuree, bool ADureeEnCentieme, bool AFormatCentieme)
{
    const int32_t centiemes = ADureeEnCentieme ? ADuree : MinuteToCentihour(ADuree);
    return HeureEnChaine(centiemes, AFormatCentieme, true);
}

QString TCustomTime::DureePlaceEnChaine(bool EnHeure, uint32_t PlacesHeure, int32_t NbPlaces)
{
    if (PlacesHeure == 0)
        return QString();
    const int64_t n = std::llabs(int64_t(NbPlaces));
    if (EnHeure) {
        // Seconds = places x 3600 / (1000 x places an hour), rounded, in 64 bits: exact for
        // every grid, including those whose places an hour do not divide 36.
        const int64_t diviseur = int64_t(1000) * PlacesHeure;
        // For 34000 at 4 places an hour: 34000 x 3600 / 4000 = 30600 seconds, or 8h30. Half the
        // divisor is added to round to the nearest second.
        int64_t secondes = (n * 3600 + diviseur / 2) / diviseur;
        if (NbPlaces < 0)
            secondes = -secondes;
        QString chaine;
        TempsEnChaine(secondes, QStringLiteral("0"), false, false, chaine, QString(GCaractereHeure), false);
        return chaine;
    }
    const int64_t parHeure = int64_t(1000) * PlacesHeure;
    const int64_t parCentieme = int64_t(10) * PlacesHeure;
    int64_t heures = n / parHeure;
    const int64_t r = n % parHeure;
    int64_t centiemes = r / parCentieme;
    // Exactly half a centi-hour rounds down.
    if ((r % parCentieme) * 2 > parCentieme)
        ++centiemes;
    // Rounding up can reach a full hour: 3990 at 4 places an hour is 99 with 30 of 40 left over,
    // so 100 becomes 1,00 instead of 0,100.
    if (centiemes >= 100) {
        ++heures;
        centiemes -= 100;
    }
    QString s = QString::number(heures) + GSeparateurCentiemes + DeuxChiffres(centiemes);
    return NbPlaces < 0 ? QLatin1Char('-') + s : s;
}

void TCustomTime::TempsEnChaine(int64_t ASecondes, const QString& Remplissage, bool EnCentiemes, bool AvecMn,
                                QString& Chaine, const QString& CaracHeure, bool AvecSepMilliers)
{
    const QString caracHeure = CaracHeure.isEmpty() ? QString(GCaractereHeure) : CaracHeure;
    const uint64_t s = ASecondes < 0 ? uint64_t(0) - uint64_t(ASecondes) : uint64_t(ASecondes);
    // 30 remaining seconds round down, 31 round up.
    uint64_t minutes = s / 60 + (s % 60 > 30 ? 1 : 0);
    const uint64_t heures = minutes / 60;
    minutes %= 60;
    // Minutes become centi-hours by cutting, not rounding: 20 gives 33 and 59 gives 98. One minute
    // gives 1 here, where MinuteToCentihour gives 2.
    if (EnCentiemes)
        minutes = minutes * 10 / 6;

    QString texte = AvecSepMilliers ? Grouper(heures, QStringLiteral(" ")) : QString::number(heures);
    if (EnCentiemes) {
        texte += GSeparateurCentiemes + DeuxChiffres(int64_t(minutes));
    } else {
        texte += caracHeure + DeuxChiffres(int64_t(minutes));
        if (AvecMn)
            texte += TexteMinutes() + QStringLiteral("00") + CaractereSecondes();
    }
    // With grouping, only the leading group decides the filler: 1 005 hours get it too.
    uint64_t groupeDeTete = heures;
    if (AvecSepMilliers)
        while (groupeDeTete >= 1000)
            groupeDeTete /= 1000;
    if (groupeDeTete < 10)
        texte = Remplissage + texte;
    // The sign goes before the filler, so that -30600 seconds filled with 0 read -08h30.
    if (ASecondes < 0)
        texte = QLatin1Char('-') + texte;
    Chaine = texte;
}

QString TCustomTime::AppliquerMasque(uint64_t ANombre, const QString& AMasque)
{
    const QString chiffres = QString::number(ANombre);
    qsizetype reste = chiffres.size(); // digits not yet written, taken from the units upward
    QString resultat;
    for (qsizetype i = AMasque.size() - 1; i >= 0; --i) {
        const QChar c = AMasque[i];
        if (c == QLatin1Char('0')) {
            resultat.prepend(reste > 0 ? chiffres[--reste] : QLatin1Char('0'));
        } else if (c == QLatin1Char('#')) {
            resultat.prepend(reste > 0 ? chiffres[--reste] : QLatin1Char(' '));
        } else {
            resultat.prepend(c);
        }
    }
    // A mask that is too short loses no digits: 123 against #0 writes 23, then puts the remaining
    // 1 in front.
    if (reste > 0)
        resultat.prepend(chiffres.left(reste));
    return resultat;
}

QString TCustomTime::FormaterHeure(int64_t ASecondes, TypeFormatHeure AFormat, const QString& ASeparateur,
                                   const QString& AStrFormatH, const QString& AStrFormatM,
                                   const QString& AStrFormatS)
{
    const uint64_t s = ASecondes < 0 ? uint64_t(0) - uint64_t(ASecondes) : uint64_t(ASecondes);
    // Each unit is cut down, unlike in TempsEnChaine: 9059 seconds are 2 h 30 min 59 s, and the
    // hours-and-minutes form shows 2h30.
    const uint64_t h = s / 3600;
    const uint64_t m = (s % 3600) / 60;
    const uint64_t sec = s % 60;
    const QString masqueH = AStrFormatH.isEmpty() ? QStringLiteral("0") : AStrFormatH;
    const QString masqueM = AStrFormatM.isEmpty() ? QStringLiteral("00") : AStrFormatM;
    const QString masqueS = AStrFormatS.isEmpty() ? QStringLiteral("00") : AStrFormatS;
    QString texte;
    switch (AFormat) {
    case TypeFormatHeure::FH_HeuresMinutesSecondes:
        texte = AppliquerMasque(h, masqueH) + ASeparateur + AppliquerMasque(m, masqueM) + ASeparateur +
                AppliquerMasque(sec, masqueS);
        break;
    case TypeFormatHeure::FH_HeuresMinutes:
        texte = AppliquerMasque(h, masqueH) + ASeparateur + AppliquerMasque(m, masqueM);
        break;
    case TypeFormatHeure::FH_CentiemesHeures: {
        const QString sep = ASeparateur.isEmpty() ? QStringLiteral(",") : ASeparateur;
        // The remainder is at most 3599 seconds, which gives 99, so this never reaches a whole
        // hour. The mask of the minutes serves for the centi-hours.
        const uint64_t c = (m * 60 + sec) * 100 / 3600;
        texte = AppliquerMasque(h, masqueH) + sep + AppliquerMasque(c, masqueM);
        break;
    }
    }
    return ASecondes < 0 ? QLatin1Char('-') + texte : texte;
}

bool TCustomTime::ValideTime(QString& AChaine, QChar AAbreviationHeure)
{
    if (AChaine.size() < 5)
        return false;
    // Corrections go to a copy, so a refused text leaves AChaine as it came.
    QString t = AChaine;
    const QChar espace = QLatin1Char(' ');
    auto chiffre = [](QChar c, char max = '9') { return c >= QLatin1Char('0') && c <= QLatin1Char(max); };
    if (t[2].toLower() != AAbreviationHeure.toLower())
        return false;
    // A blank field is refused here, otherwise the filling below would turn it into midnight, with
    // 0h00 as its text.
    if (t[0] == espace && t[1] == espace && t[3] == espace && t[4] == espace)
        return false;
    // A lone digit typed in the tens place is the units of the hour: it moves right, so 2 followed
    // by a space becomes a space and 2.
    if (chiffre(t[0]) && t[1] == espace) {
        t[1] = t[0];
        t[0] = espace;
    } else if (!(chiffre(t[0], '2') || t[0] == espace) && !(chiffre(t[0]) && t[1] == QLatin1Char('0'))) {
        // Tens of hours above 2 pass only before a 0 (30h00); anything but a digit or a space
        // is never a time.
        return false;
    }
    if (t[1] == espace)
        t[1] = QLatin1Char('0');
    else if (!chiffre(t[1], t[0] == QLatin1Char('2') ? '3' : '9'))
        return false;
    if (t[3] == espace)
        t[3] = QLatin1Char('0');
    else if (!chiffre(t[3], '5'))
        return false;
    if (t[4] == espace)
        t[4] = QLatin1Char('0');
    else if (!chiffre(t[4]))
        return false;
    AChaine = t;
    return true;
}

bool TCustomTime::ValideTime(QString& AChaine)
{
    return ValideTime(AChaine, GCaractereHeure);
}

bool TCustomTime::EmptyTime(QString& Chaine)
{
    // Places past the end count as blank, so an empty or short text can pass too; the hour sign at
    // place 2 is not looked at.
    auto espace = [&](qsizetype i) { return i >= Chaine.size() || Chaine[i] == QLatin1Char(' '); };
    if (espace(0) && espace(1) && espace(3) && espace(4)) {
        Chaine.clear();
        return true;
    }
    return false;
}

TDateTime TCustomTime::EncoderHeures(uint16_t AHeures, uint16_t AMinutes)
{
    if (AHeures >= 24)
        return TDateTime(1.0);
    // Minutes above 59 fail as the platform's time encoding does.
    return EncodeTime(AHeures, AMinutes, 0, 0);
}

TDateTime TCustomTime::MinutesEnDateTime(int32_t AMinutes)
{
    // 510 splits into 8 and 30; 1440 gives hour 24, which EncoderHeures turns into 1.0.
    return EncoderHeures(uint16_t(AMinutes / 60), uint16_t(AMinutes % 60));
}

int32_t TCustomTime::DateTimeEnMinutes(const TDateTime& ADateTime)
{
    int heure, minute, seconde, milliseconde;
    DecodeTime(ADateTime, heure, minute, seconde, milliseconde);
    return heure * 60 + minute;
}

int32_t TCustomTime::DifferenceDateTime(const TDateTime& D1, const TDateTime& D2)
{
    // Whole milliseconds first, as the decoding of a time does, so that 10:00 - 9:00 is exactly
    // 60 minutes and not 59 and a hair.
    const int64_t ms = DifferenceDateTimeMS(D1, D2);
    return Sature(ms / 60000);
}

int64_t TCustomTime::DifferenceDateTimeMS(const TDateTime& D1, const TDateTime& D2)
{
    // The absolute value makes the order of the dates irrelevant, and rounding to the nearest
    // millisecond absorbs the error of day fractions, which binary floats hold inexactly.
    return std::llround(std::fabs(D1.Valeur() - D2.Valeur()) * MSecsPerDay);
}

} // namespace orv
