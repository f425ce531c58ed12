/*
 * Turns long doubles into text and text into numbers. Writing starts in FloatToDecimal, which does
 * the rounding and returns digits, sign and point position in a TFloatRec; FloatToStrF then lays
 * the record out by a named format, and FormatFloat by a picture of up to three sections
 * (positive, negative, zero). Reading goes through Lire, which checks the syntax itself before
 * strtold sees the text. Separators and currency layout come from the TFormatSettings passed in,
 * and no state is kept between calls.
 */
#include "platform/rtl/FloatText.h"

#include "platform/rtl/Exception.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace orv {

TFloatRec FloatToDecimal(long double valeur, int precision, int decimales)
{
    TFloatRec r;
    if (std::isnan(valeur)) {
        r.Special = TFloatRec::TSpecial::NaN;
        return r;
    }
    if (std::isinf(valeur)) {
        r.Special = valeur < 0 ? TFloatRec::TSpecial::MoinsInfini : TFloatRec::TSpecial::PlusInfini;
        return r;
    }
    if (valeur == 0)
        return r;
    precision = std::clamp(precision, 1, 18);

    // The exact decimal expansion (glibc prints every digit asked for exactly), then rounded by
    // hand half away from zero, which is what the program has always displayed.
    char tampon[96];
    // One digit, the point, 40 decimals and an exponent such as e+4932 take 48 characters, well
    // within the buffer.
    std::snprintf(tampon, sizeof tampon, "%.40Le", std::fabs(valeur));
    QByteArray chiffres;
    chiffres.append(tampon[0]);
    int i = 2;
    while (tampon[i] != 'e' && tampon[i] != '\0')
        chiffres.append(tampon[i++]);
    // %Le puts one digit before the point and the record none, hence the + 1: 1234.5 prints as
    // 1.2345e+03 and gets Exposant 4.
    int exposant = (tampon[i] == 'e' ? std::atoi(tampon + i + 1) : 0) + 1;

    int n = precision;
    // Keeps the digits down to the last decimal wanted, but no more than precision. 1234.5678 with
    // 2 decimals keeps 4 + 2 = 6 digits, "123456", and the 7 that follows makes it "123457". The
    // sum is done in 64 bits so that a huge decimales cannot overflow it.
    if (decimales >= 0)
        n = std::min<int64_t>(n, static_cast<int64_t>(exposant) + decimales);
    // The first digit lies at least two places below the last decimal kept, so the value cannot
    // round up to it: 0.0004 with 2 decimals gives n = -1. With n = 0 it still can: 0.006 becomes
    // 0.01 through the carry below.
    if (n < 0)
        return r;
    const bool arrondirHaut = n < chiffres.size() && chiffres[n] >= '5';
    chiffres.truncate(n);
    if (arrondirHaut) {
        int k = n - 1;
        while (k >= 0 && chiffres[k] == '9') {
            chiffres[k] = '0';
            --k;
        }
        // The carry ran off the left end, either because the kept digits were all 9 or because
        // none was kept. 9.99 with 1 decimal goes from "99" to "00", then "100" with Exposant 2,
        // which is 10.
        if (k < 0) {
            chiffres.prepend('1');
            ++exposant;
        } else {
            chiffres[k] = static_cast<char>(chiffres[k] + 1);
        }
    }
    // Trailing zeros go, so 1200 is "12" with Exposant 4. General counts its decimals from the
    // digits left and would otherwise print useless zeros.
    while (!chiffres.isEmpty() && chiffres.back() == '0')
        chiffres.chop(1);
    if (chiffres.isEmpty())
        return r;
    r.Negatif = valeur < 0;
    r.Exposant = exposant;
    r.Chiffres = chiffres;
    return r;
}

namespace {

// These texts are fixed and ignore the format and the settings. An ordinary number gives an empty
// string, so callers test Special first.
QString TexteSpecial(const TFloatRec& r)
{
    switch (r.Special) {
    case TFloatRec::TSpecial::NaN: return QStringLiteral("NAN");
    case TFloatRec::TSpecial::PlusInfini: return QStringLiteral("INF");
    case TFloatRec::TSpecial::MoinsInfini: return QStringLiteral("-INF");
    case TFloatRec::TSpecial::Aucun: break;
    }
    return QString();
}

// Supplies the zeros the record does not store, on both sides. For 1200 ("12", Exposant 4) indexes
// 2 and 3 lie past the end; for 0.05 ("5", Exposant -1) the first decimal is index -1.
char ChiffreA(const TFloatRec& r, int index)
{
    return index >= 0 && index < r.Chiffres.size() ? r.Chiffres[index] : '0';
}

// minChiffres pads with zeros and never cuts: 5 on two digits is 05, while 123 stays 123.
QString Exposant(int e, bool plusExplicite, int minChiffres)
{
    QString s = e < 0 ? QStringLiteral("-") : (plusExplicite ? QStringLiteral("+") : QString());
    QString n = QString::number(std::abs(e));
    if (n.size() < minChiffres)
        n = QString(minChiffres - n.size(), QLatin1Char('0')) + n;
    return s + n;
}

// "d[,ddd]E±x" from a decomposed value, mantissa on at least minMantisse digits.
QString Scientifique(const TFloatRec& r, int minMantisse, bool plusExplicite, int minExposant,
                     const TFormatSettings& reglages)
{
    QString s = r.Negatif ? QStringLiteral("-") : QString();
    const int nb = std::max<int>(r.Chiffres.size(), minMantisse);
    s += QLatin1Char(ChiffreA(r, 0));
    if (nb > 1) {
        s += reglages.DecimalSeparator;
        for (int i = 1; i < nb; ++i)
            s += QLatin1Char(ChiffreA(r, i));
    }
    s += QLatin1Char('E');
    // The record counts from 0.ddd and the display from d.ddd, hence the - 1. A zero has no digits
    // and is shown with exponent 0.
    s += Exposant(r.Chiffres.isEmpty() ? 0 : r.Exposant - 1, plusExplicite, minExposant);
    return s;
}

QString PartieEntiere(const TFloatRec& r, bool grouper, const TFormatSettings& reglages)
{
    if (r.Exposant <= 0)
        return QStringLiteral("0");
    QString s;
    for (int i = 0; i < r.Exposant; ++i) {
        s += QLatin1Char(ChiffreA(r, i));
        // Digits still to come on the right. A separator follows when that count is a multiple of
        // three other than 0: for 1234567 it comes after the 1 (6 left) and the 4 (3 left). A null
        // ThousandSeparator turns grouping off.
        const int reste = r.Exposant - 1 - i;
        if (grouper && !reglages.ThousandSeparator.isNull() && reste > 0 && reste % 3 == 0)
            s += reglages.ThousandSeparator;
    }
    return s;
}

// r must already be rounded to decimales, since digits beyond them are dropped without rounding.
// Missing ones are filled with zeros: 1234.5 on 2 decimals reads indexes 4 and 5 and ends in "50".
QString Fixe(const TFloatRec& r, int decimales, bool grouper, const TFormatSettings& reglages)
{
    QString s = r.Negatif ? QStringLiteral("-") : QString();
    s += PartieEntiere(r, grouper, reglages);
    if (decimales > 0) {
        s += reglages.DecimalSeparator;
        for (int i = 0; i < decimales; ++i)
            s += QLatin1Char(ChiffreA(r, r.Exposant + i));
    }
    return s;
}

QString General(const TFloatRec& r, int precision, int digits, const TFormatSettings& reglages)
{
    if (r.Chiffres.isEmpty())
        return QStringLiteral("0");
    // Plain notation covers Exposant from -3 up to precision. 0.0001 has Exposant -3 and stays as
    // it is; 0.00001 has -4 and becomes 1E-5.
    if (r.Exposant > precision || r.Exposant < -3)
        return Scientifique(r, 1, false, digits, reglages);
    QString s = r.Negatif ? QStringLiteral("-") : QString();
    s += PartieEntiere(r, false, reglages);
    // Decimals needed to show the stored digits: 0.05 gives 1 - (-1) = 2, while 1200 gives 2 - 4 =
    // -2 and so no point.
    const int fraction = static_cast<int>(r.Chiffres.size()) - r.Exposant;
    if (fraction > 0) {
        s += reglages.DecimalSeparator;
        for (int i = 0; i < fraction; ++i)
            s += QLatin1Char(ChiffreA(r, r.Exposant + i));
    }
    return s;
}

// nombre must come without a sign, because the template writes the minus or the parentheses.
// NegCurrFormat 8 picks "-n $", so 12.50 with € becomes "-12.50 €". The modulo wraps a number past
// the end of the table back into it: 17 reads entry 1.
QString PlacerDevise(const QString& nombre, bool negatif, const TFormatSettings& reglages)
{
    static const char* const positifs[] = {"$n", "n$", "$ n", "n $"};
    static const char* const negatifs[] = {"($n)", "-$n",  "$-n",  "$n-",  "(n$)", "-n$", "n-$",  "n$-",
                                           "-n $", "-$ n", "n $-", "$ n-", "$ -n", "n- $", "($ n)", "(n $)"};
    const char* modele = negatif ? negatifs[reglages.NegCurrFormat % 16] : positifs[reglages.CurrencyFormat % 4];
    QString s;
    for (const char* p = modele; *p; ++p) {
        if (*p == 'n')
            s += nombre;
        else if (*p == '$')
            s += reglages.CurrencyString;
        else
            s += QLatin1Char(*p);
    }
    return s;
}

} // namespace

QString FloatToStrF(long double valeur, TFloatFormat format, int precision, int digits,
                    const TFormatSettings& reglages)
{
    precision = std::clamp(precision, 1, 18);
    const bool fixe = format == TFloatFormat::ffFixed || format == TFloatFormat::ffNumber ||
                      format == TFloatFormat::ffCurrency;
    // digits means decimals in these three formats only. In ffGeneral and ffExponent it is the
    // least number of exponent digits, so it is left alone and FloatToDecimal gets -1.
    if (fixe)
        digits = std::clamp(digits, 0, 18);
    const TFloatRec r = FloatToDecimal(valeur, precision, fixe ? digits : -1);
    if (r.Special != TFloatRec::TSpecial::Aucun)
        return TexteSpecial(r);
    switch (format) {
    case TFloatFormat::ffGeneral:
        return General(r, precision, digits, reglages);
    case TFloatFormat::ffExponent:
        return Scientifique(r, precision, true, digits, reglages);
    case TFloatFormat::ffFixed:
    case TFloatFormat::ffNumber:
        // Too many integer digits for the precision: the exact digits would be invented.
        if (r.Exposant > precision)
            return General(r, precision, 0, reglages);
        return Fixe(r, digits, format == TFloatFormat::ffNumber, reglages);
    case TFloatFormat::ffCurrency: {
        // The sign is cleared in a copy so that Fixe does not write a minus too; r.Negatif still
        // picks the template.
        TFloatRec absolu = r;
        absolu.Negatif = false;
        return PlacerDevise(Fixe(absolu, digits, true, reglages), r.Negatif, reglages);
    }
    }
    return QString();
}

// Fifteen digits hide the binary tail of a double: 0.1 held as a double prints as 0.1, not
// 0.100000000000000006.
QString FloatToStr(long double valeur, const TFormatSettings& reglages)
{
    return FloatToStrF(valeur, TFloatFormat::ffGeneral, 15, 0, reglages);
}

// ---------------------------------------------------------------------------------------------
// Picture formats

namespace {

// Cuts at semicolons outside quotes and keeps the quotes, since the later passes parse them again.
// There is always at least one section, so FormatFloat can read sections[0] without a test.
QStringList Sections(const QString& format)
{
    QStringList sections;
    QString courante;
    QChar guillemet;
    for (QChar c : format) {
        if (!guillemet.isNull()) {
            // Only the same kind of quote closes, so an apostrophe inside double quotes is plain
            // text.
            if (c == guillemet)
                guillemet = QChar();
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            guillemet = c;
        } else if (c == QLatin1Char(';')) {
            sections << courante;
            courante.clear();
            continue;
        }
        courante += c;
    }
    sections << courante;
    return sections;
}

struct TAnalyseModele
{
    int PlacesEntieres = 0;     // digit placeholders before the decimal point
    int PremierZeroEntier = -1; // index of the first '0' among them
    int PlacesDecimales = 0;    // digit placeholders after the decimal point
    bool Point = false;
    // Set by an unquoted comma wherever it stands before the exponent; the comma itself prints
    // nothing.
    bool Milliers = false;
    bool Scientifique = false;
    bool PlusExplicite = false;
    // Number of '0' right after the exponent sign, used as its least width.
    int ChiffresExposant = 0;
};

// The sign is required, so an E in ordinary text is not taken for an exponent. i must be a valid
// index of s.
bool EstExposant(const QString& s, int i)
{
    return (s[i] == QLatin1Char('E') || s[i] == QLatin1Char('e')) && i + 1 < s.size() &&
           (s[i + 1] == QLatin1Char('+') || s[i + 1] == QLatin1Char('-'));
}

TAnalyseModele Analyser(const QString& s)
{
    TAnalyseModele a;
    QChar guillemet;
    for (int i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (!guillemet.isNull()) {
            if (c == guillemet)
                guillemet = QChar();
            continue;
        }
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            guillemet = c;
        } else if (a.Scientifique) {
            // The zeros of the exponent, counted further down, come round again in this loop;
            // without this branch they would count as digit places.
            continue;
        } else if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
            if (a.Point) {
                ++a.PlacesDecimales;
            } else {
                if (c == QLatin1Char('0') && a.PremierZeroEntier < 0)
                    a.PremierZeroEntier = a.PlacesEntieres;
                ++a.PlacesEntieres;
            }
        } else if (c == QLatin1Char('.')) {
            a.Point = true;
        } else if (c == QLatin1Char(',')) {
            a.Milliers = true;
        } else if (EstExposant(s, i)) {
            a.Scientifique = true;
            a.PlusExplicite = s[i + 1] == QLatin1Char('+');
            int j = i + 2;
            while (j < s.size() && s[j] == QLatin1Char('0')) {
                ++a.ChiffresExposant;
                ++j;
            }
        }
    }
    return a;
}

// Works in two passes: Analyser counts the places, which fixes the rounding, then the section is
// walked again to write digits and literal text. FormatFloat passes a value that is not negative,
// and signe says whether a minus goes in front of the whole section.
QString AppliquerSection(const QString& section, long double valeur, bool signe,
                         const TFormatSettings& reglages)
{
    const TAnalyseModele a = Analyser(section);
    TFloatRec r;
    int exposantAffiche = 0;
    if (a.Scientifique) {
        const int places = std::max(1, a.PlacesEntieres + a.PlacesDecimales);
        r = FloatToDecimal(valeur, std::min(places, 18), -1);
        if (!r.Chiffres.isEmpty()) {
            // Moves the point so that the picture's integer places are filled. "00.0E+0" with
            // 1234.5 keeps "123" with Exposant 4; two integer places leave 4 - 2 = 2, so the
            // result is 12.3E+2.
            const int entieres = std::max(1, a.PlacesEntieres);
            exposantAffiche = r.Exposant - entieres;
            r.Exposant = entieres;
        }
    } else {
        r = FloatToDecimal(valeur, 15, a.PlacesDecimales);
    }
    if (r.Special != TFloatRec::TSpecial::Aucun)
        return TexteSpecial(r);

    // Integer digits, left-padded with the zeros the '0' placeholders force.
    QString entiers;
    for (int i = 0; i < r.Exposant; ++i)
        entiers += QLatin1Char(ChiffreA(r, i));
    // Places from the first '0' up to the point are forced, '#' included: 5 gives 005 with "0##"
    // and 05 with "#00".
    const int forces = a.PremierZeroEntier < 0 ? 0 : a.PlacesEntieres - a.PremierZeroEntier;
    if (entiers.size() < forces)
        entiers = QString(forces - entiers.size(), QLatin1Char('0')) + entiers;
    const int fractionSignificative = std::max<int>(0, static_cast<int>(r.Chiffres.size()) - std::max(0, r.Exposant));
    const auto chiffreDecimal = [&](int k) { return QLatin1Char(ChiffreA(r, r.Exposant + k)); };

    QString s;
    // A value that rounds to zero has no digits and loses its minus: -0.001 with "0.00" prints
    // 0.00.
    if (signe && !r.Chiffres.isEmpty())
        s += QLatin1Char('-');
    const int largeur = static_cast<int>(entiers.size());
    int placeEntiere = 0;
    int placeDecimale = 0;
    bool dansFraction = false;
    const auto ecrireEntier = [&](int position) {
        // position: digits still to come on its right
        s += entiers[largeur - 1 - position];
        if (a.Milliers && !reglages.ThousandSeparator.isNull() && position > 0 && position % 3 == 0)
            s += reglages.ThousandSeparator;
    };
    QChar guillemet;
    for (int i = 0; i < section.size(); ++i) {
        const QChar c = section[i];
        if (!guillemet.isNull()) {
            if (c == guillemet)
                guillemet = QChar();
            else
                s += c;
            continue;
        }
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            guillemet = c;
        } else if ((c == QLatin1Char('0') || c == QLatin1Char('#')) && !dansFraction) {
            // Places are matched to digits from the right, so "00-00" prints 1234 as 12-34.
            const int position = a.PlacesEntieres - 1 - placeEntiere;
            // The first placeholder also writes the digits that exceed the picture, so none is
            // lost: "0" with 1234 writes 123 here and the 4 just below.
            if (placeEntiere == 0)
                for (int p = largeur - 1; p > position; --p)
                    ecrireEntier(p);
            // A place to the left of the number writes nothing. This happens with a leading '#'
            // only, as the forced zeros already cover the others.
            if (position < largeur)
                ecrireEntier(position);
            ++placeEntiere;
        } else if ((c == QLatin1Char('0') || c == QLatin1Char('#')) && dansFraction) {
            if (c == QLatin1Char('0') || placeDecimale < fractionSignificative)
                s += chiffreDecimal(placeDecimale);
            ++placeDecimale;
        } else if (c == QLatin1Char('.')) {
            if (!dansFraction) {
                // Integer digits not yet written when no placeholder stood before the point.
                if (placeEntiere == 0)
                    for (int p = largeur - 1; p >= 0; --p)
                        ecrireEntier(p);
                dansFraction = true;
                // The separator waits for something to follow it: 5 prints as 5 with "0.##" but as
                // 5.00 with "0.00".
                bool zeroApres = false;
                for (int j = i + 1; j < section.size() && !EstExposant(section, j); ++j)
                    if (section[j] == QLatin1Char('0'))
                        zeroApres = true;
                if (zeroApres || fractionSignificative > 0)
                    s += reglages.DecimalSeparator;
            }
        } else if (c == QLatin1Char(',')) {
            // grouping marker, placed by the digits themselves
        } else if (EstExposant(section, i)) {
            s += c;
            // A minus is written whichever sign the picture has; a plus needs E+.
            if (exposantAffiche < 0)
                s += QLatin1Char('-');
            else if (a.PlusExplicite)
                s += QLatin1Char('+');
            QString e = QString::number(std::abs(exposantAffiche));
            if (e.size() < a.ChiffresExposant)
                e = QString(a.ChiffresExposant - e.size(), QLatin1Char('0')) + e;
            s += e;
            // Skips the sign and the zeros of the picture; the loop's own ++i passes the letter.
            i += 1 + a.ChiffresExposant;
        } else {
            s += c;
        }
    }
    return s;
}

} // namespace

QString FormatFloat(const QString& format, long double valeur, const TFormatSettings& reglages)
{
    if (format.isEmpty())
        return FloatToStr(valeur, reglages);
    const QStringList sections = Sections(format);
    // Tested before a section is chosen, so NaN and infinities ignore the picture.
    if (std::isnan(valeur) || std::isinf(valeur))
        return TexteSpecial(FloatToDecimal(valeur, 15, -1));
    // The second section gets the value without its sign and supplies its own marks: "0.00;(0.00)"
    // prints -1.5 as (1.50). If it is missing or empty, the first section is used with a minus in
    // front.
    if (valeur < 0 && sections.size() >= 2 && !sections[1].isEmpty())
        return AppliquerSection(sections[1], -valeur, false, reglages);
    if (valeur == 0 && sections.size() >= 3 && !sections[2].isEmpty())
        return AppliquerSection(sections[2], 0, false, reglages);
    return AppliquerSection(sections[0], std::fabs(valeur), valeur < 0, reglages);
}

// ---------------------------------------------------------------------------------------------
// Reading

namespace {

// Copies the text into plain ASCII with '.' as separator while checking its form. This refuses
// things strtold would take, such as hexadecimal, "inf" and "nan", as well as grouped digits like
// "1 234". valeur is written only on success.
bool Lire(const QString& texte, long double& valeur, const TFormatSettings& reglages)
{
    const QString s = texte.trimmed();
    QByteArray c;
    int i = 0;
    const int n = static_cast<int>(s.size());
    if (i < n && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-')))
        c += static_cast<char>(s[i++].unicode());
    int chiffres = 0;
    // isDigit also accepts the digits of other scripts; the limit of 128 keeps to 0-9, so the cast
    // to char loses nothing.
    while (i < n && s[i].isDigit() && s[i].unicode() < 128) {
        c += static_cast<char>(s[i++].unicode());
        ++chiffres;
    }
    if (i < n && s[i] == reglages.DecimalSeparator) {
        c += '.';
        ++i;
        while (i < n && s[i].isDigit() && s[i].unicode() < 128) {
            c += static_cast<char>(s[i++].unicode());
            ++chiffres;
        }
    }
    // Digits on one side of the separator are enough: with '.', both "5." and ".5" pass, but "."
    // alone does not.
    if (chiffres == 0)
        return false;
    if (i < n && (s[i] == QLatin1Char('e') || s[i] == QLatin1Char('E'))) {
        c += 'e';
        ++i;
        if (i < n && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-')))
            c += static_cast<char>(s[i++].unicode());
        int chiffresExposant = 0;
        while (i < n && s[i].isDigit() && s[i].unicode() < 128) {
            c += static_cast<char>(s[i++].unicode());
            ++chiffresExposant;
        }
        if (chiffresExposant == 0)
            return false;
    }
    if (i != n)
        return false;
    char* fin = nullptr;
    const long double v = std::strtold(c.constData(), &fin);
    // An infinite result means the number is too large for long double, and it is refused.
    if (fin != c.constData() + c.size() || std::isinf(v))
        return false;
    valeur = v;
    return true;
}

} // namespace

bool TryStrToFloat(const QString& texte, long double& valeur, const TFormatSettings& reglages)
{
    return Lire(texte, valeur, reglages);
}

bool TryStrToFloat(const QString& texte, double& valeur, const TFormatSettings& reglages)
{
    long double v = 0;
    if (!Lire(texte, v, reglages))
        return false;
    const double d = static_cast<double>(v);
    // The text may fit long double and still be too large for double, as "1e400" is where long
    // double has the wider range. It is refused and valeur stays as it was.
    if (std::isinf(d))
        return false;
    valeur = d;
    return true;
}

double StrToFloat(const QString& texte, const TFormatSettings& reglages)
{
    double v = 0;
    // The message quotes the text as received, before trimming.
    if (!TryStrToFloat(texte, v, reglages))
        throw EConvertError(QStringLiteral("'%1' n'est pas une valeur en virgule flottante valide").arg(texte));
    return v;
}

// defaut covers a number too large for double as well as text that is not a number.
double StrToFloatDef(const QString& texte, double defaut, const TFormatSettings& reglages)
{
    double v = 0;
    return TryStrToFloat(texte, v, reglages) ? v : defaut;
}

} // namespace orv
