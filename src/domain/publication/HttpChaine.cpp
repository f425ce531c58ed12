/*
 * Converts publication settings to text and back, and cuts separated text into typed fields. The
 * StringTo functions give no error: unreadable text yields a fallback such as 0, left alignment or
 * the caller's colour. The Decoder functions return a bool and take their text by reference;
 * DecodageInformation removes each field as it is read, so calls must follow the order of the
 * fields. StringToTDateTime is built on the same field readers, and DecoderDate in turn calls it.
 * No state is kept between calls.
 */
#include "domain/publication/HttpChaine.h"

#include "platform/rtl/FloatText.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/IntText.h"

#include <QLoggingCategory>

#include <algorithm>
#include <array>

namespace orv {

namespace {

Q_LOGGING_CATEGORY(LogPublication, "orv.publication")

const std::array<QString, 4>& NomsStylesTexte()
{
    // Index i is the TFontStyle of value i, in both directions of the conversion; the order here
    // must follow that enum.
    static const std::array<QString, 4> noms = {QStringLiteral("fsBold"), QStringLiteral("fsItalic"),
                                                QStringLiteral("fsUnderline"), QStringLiteral("fsStrikeOut")};
    return noms;
}

const std::array<QString, 3>& NomsAlignements()
{
    // Indexed by the value of TAlignment, so right comes before centre.
    static const std::array<QString, 3> noms = {QStringLiteral("taLeftJustify"), QStringLiteral("taRightJustify"),
                                                QStringLiteral("taCenter")};
    return noms;
}

bool EstChiffreHexadecimal(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

// Pads but never cuts: 5 gives "05", 2024 stays "2024".
QString DeuxChiffres(int AValeur)
{
    return QString::number(AValeur).rightJustified(2, QLatin1Char('0'));
}

} // namespace

QString THttpChaine::BooleanToString(bool AValeur)
{
    return AValeur ? QStringLiteral("true") : QStringLiteral("false");
}

bool THttpChaine::StringToBoolean(const QString& AChaine)
{
    // Any other text, including the empty string, reads as false; DecoderBoolean is the one that
    // tells false from unreadable.
    return AChaine == QLatin1String("1") || AChaine.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

QString THttpChaine::CardinalToString(uint32_t AValeur, int32_t ALargeur)
{
    // A negative width counts as 0, and a number longer than the width is kept whole: 7 on 3 gives
    // "007", 1234 on 3 gives "1234".
    return QString::number(AValeur).rightJustified(std::max(ALargeur, 0), QLatin1Char('0'));
}

uint32_t THttpChaine::StringToCardinal(const QString& AChaine)
{
    uint32_t valeur = 0;
    // The result 0 can mean either a real zero or unreadable text.
    return TryStrToUInt(AChaine, valeur) ? valeur : 0;
}

QString THttpChaine::DoubleToString(double AValeur)
{
    return FloatToStr(AValeur, FormatSettingsFrancais());
}

double THttpChaine::StringToDouble(const QString& AChaine)
{
    double valeur = 0;
    // Reads with the same French settings that DoubleToString writes with. The text is not passed
    // through FormaterNombre first, so the decimal mark must already be the French one.
    return TryStrToFloat(AChaine, valeur, FormatSettingsFrancais()) ? valeur : 0;
}

QString THttpChaine::TColorToString(TColor ACouleur)
{
    // TColor holds red in the low byte, then green, then blue, while the text puts red first.
    // 0x0080FF gives "#FF8000"; the bits above the 24th are dropped.
    const auto bits = uint32_t(ACouleur);
    return QLatin1Char('#') + IntToHex(bits & 0xFFu, 2) + IntToHex((bits >> 8) & 0xFFu, 2) +
           IntToHex((bits >> 16) & 0xFFu, 2);
}

TColor THttpChaine::StringToTColor(const QString& AChaine, TColor ADefaut)
{
    QString chiffres = AChaine;
    chiffres.remove(QLatin1Char('#'));
    // Swaps the pairs back into TColor order: "#FF8000" becomes "0080FF". Characters after the
    // sixth are ignored, and mid() returns less or nothing on short text, so "#FF" gives "FF",
    // pure red.
    const QString inverse = chiffres.mid(4, 2) + chiffres.mid(2, 2) + chiffres.mid(0, 2);
    if (!inverse.isEmpty() && std::all_of(inverse.begin(), inverse.end(), EstChiffreHexadecimal))
        return TColor(inverse.toUInt(nullptr, 16));
    // An empty string takes the default silently; a warning is logged only for text that was
    // present but unreadable.
    if (!AChaine.isEmpty())
        qCWarning(LogPublication).noquote()
            << QStringLiteral("Couleur illisible dans les réglages de publication : \"%1\" ; la couleur par défaut est prise.")
                   .arg(AChaine);
    return ADefaut;
}

QString THttpChaine::TAlignmentToString(TAlignment AAlignement)
{
    // A value outside the enum falls back to the first name instead of reading past the array.
    const auto rang = size_t(AAlignement);
    return rang < NomsAlignements().size() ? NomsAlignements()[rang] : NomsAlignements()[0];
}

TAlignment THttpChaine::StringToTAlignment(const QString& AChaine)
{
    // The match is exact and case-sensitive.
    for (size_t i = 0; i < NomsAlignements().size(); ++i)
        if (AChaine == NomsAlignements()[i])
            return TAlignment(i);
    return TAlignment::taLeftJustify;
}

QString THttpChaine::TFontStylesToString(const TFontStyles& AStyles)
{
    QString r;
    // Names are joined without a separator, bold with italic giving "fsBoldfsItalic". Reading back
    // by contains() works because no name is part of another.
    for (size_t i = 0; i < NomsStylesTexte().size(); ++i)
        if (AStyles.Contient(TFontStyle(i)))
            r += NomsStylesTexte()[i];
    return r;
}

TFontStyles THttpChaine::StringToTFontStyles(const QString& AChaine)
{
    TFontStyles r;
    for (size_t i = 0; i < NomsStylesTexte().size(); ++i)
        if (AChaine.contains(NomsStylesTexte()[i]))
            r.Inclure(TFontStyle(i));
    return r;
}

QString THttpChaine::TypeDomaineToString(const TypeDomaine& ADomaine)
{
    QString r;
    r.reserve(int(TypeDomaine::NombreSemainesAnnee));
    // Weeks count from 1, so the first character is week 1 and bit 0 of the mask is not written.
    // Weeks 1 and 3 alone give "101" followed by zeros.
    for (uint32_t semaine = 1; semaine <= TypeDomaine::NombreSemainesAnnee; ++semaine)
        r += ((ADomaine.Masquee() >> semaine) & 1u) ? QLatin1Char('1') : QLatin1Char('0');
    return r;
}

TypeDomaine THttpChaine::StringToTypeDomaine(const QString& AChaine)
{
    TypeDomaine r;
    // Shorter text leaves the remaining weeks out, longer text is cut at the year's length, and
    // any character other than '1' counts as absent.
    const auto n = std::min<qsizetype>(AChaine.size(), TypeDomaine::NombreSemainesAnnee);
    for (qsizetype i = 0; i < n; ++i)
        if (AChaine[i] == QLatin1Char('1'))
            r.Ajouter(uint32_t(i + 1));
    return r;
}

QString THttpChaine::TypeDomaineToStringCourte(const TypeDomaine& ADomaine)
{
    return ADomaine.EnChaine();
}

TypeDomaine THttpChaine::StringCourteToTypeDomaine(const QString& AChaine)
{
    TypeDomaine r;
    return r.DepuisChaine(AChaine) ? r : DomaineVide;
}

QString THttpChaine::TypeEnsembleToString(const TypeEnsemble& AEnsemble, int32_t ANombre)
{
    // Bounds the count to what the set can hold; a negative count gives an empty string. With
    // ANombre 4 and elements 1 and 4, the result is "1001".
    const int32_t n = std::clamp<int32_t>(ANombre, 0, int32_t(ElementMaxTypeEnsemble));
    QString r;
    for (int32_t element = 1; element <= n; ++element)
        r += AEnsemble.Contient(uint8_t(element)) ? QLatin1Char('1') : QLatin1Char('0');
    return r;
}

TypeEnsemble THttpChaine::StringToTypeEnsemble(const QString& AChaine, int32_t ANombre)
{
    TypeEnsemble r;
    // Stops at the shorter of the text and the bounded count, so neither can lead past the end of
    // the other.
    const qsizetype n = std::min<qsizetype>(AChaine.size(), std::clamp<int32_t>(ANombre, 0, ElementMaxTypeEnsemble));
    for (qsizetype i = 0; i < n; ++i)
        if (AChaine[i] == QLatin1Char('1'))
            r.Inclure(uint8_t(i + 1));
    return r;
}

QString THttpChaine::TypeChampsDeBitsToString(const TypeChampsDeBits& AChamps)
{
    QString r;
    for (bool b : AChamps)
        r += b ? QLatin1Char('1') : QLatin1Char('0');
    return r;
}

QString THttpChaine::TDateTimeToString(TDateTime ADate, bool AAvecHeure)
{
    int annee = 0, mois = 0, jour = 0;
    DecodeDate(ADate, annee, mois, jour);
    QString r = DeuxChiffres(jour) + QLatin1Char('/') + DeuxChiffres(mois) + QLatin1Char('/') + DeuxChiffres(annee);
    if (AAvecHeure) {
        int heure = 0, minute = 0, seconde = 0, milliseconde = 0;
        DecodeTime(ADate, heure, minute, seconde, milliseconde);
        // Midnight is written as a date alone, even when the time is asked for. Milliseconds are
        // neither tested nor written, so they are lost.
        if (heure != 0 || minute != 0 || seconde != 0)
            r += QLatin1Char(' ') + DeuxChiffres(heure) + QLatin1Char(':') + DeuxChiffres(minute) + QLatin1Char(':') +
                 DeuxChiffres(seconde);
    }
    return r;
}

TDateTime THttpChaine::StringToTDateTime(const QString& AChaine, bool AAvecHeure)
{
    // The first blank separates date from time. FormaterDate then gives the date a single
    // separator, so "05.03.2024" and "05/03/2024" read alike.
    const qsizetype blanc = AChaine.indexOf(QLatin1Char(' '));
    QString date = FormaterDate(blanc < 0 ? AChaine : AChaine.left(blanc));
    QString heures = blanc < 0 ? QString() : AChaine.mid(blanc + 1);
    const QString separateurDate(FormatSettingsFrancais().DateSeparator);

    uint32_t jour = 0, mois = 0, annee = 0;
    // Each call removes its part from the front of date: 5 leaves "03/2024", 3 leaves "2024", and
    // the last call takes all that remains. The evaluation order of || is what keeps day, month
    // and year in place.
    if (!DecoderCardinal(date, separateurDate, jour) || !DecoderCardinal(date, separateurDate, mois) ||
        !DecoderCardinal(date, separateurDate, annee))
        return TDateTime();
    uint32_t h = 0, m = 0, s = 0;
    if (AAvecHeure) {
        const QString deuxPoints(QLatin1Char(':'));
        // Parts missing at the end stay at 0: "14:30" gives 14, 30 and 0. A part that is present
        // but unreadable rejects the whole date.
        for (uint32_t* partie : {&h, &m, &s})
            if (!heures.isEmpty() && !DecoderCardinal(heures, deuxPoints, *partie))
                return TDateTime();
    }
    TDateTime d, t;
    // The simple upper bounds come first; TryEncodeDate then settles what depends on the calendar,
    // such as 31/02. A failure returns a default TDateTime, with no separate error signal.
    if (annee > 9999 || mois > 12 || jour > 31 || !TryEncodeDate(int(annee), int(mois), int(jour), d) || h > 23 ||
        m > 59 || s > 59 || !TryEncodeTime(int(h), int(m), int(s), 0, t))
        return TDateTime();
    // The date counts whole days and the time is a fraction of a day, so 06:00 adds 0.25.
    return TDateTime(d.Valeur() + t.Valeur());
}

QString THttpChaine::FormaterNombre(const QString& AChaine)
{
    QString r = AChaine;
    const QChar decimal = FormatSettingsFrancais().DecimalSeparator;
    // Both marks become the decimal separator; no thousands mark is recognised.
    r.replace(QLatin1Char('.'), decimal);
    r.replace(QLatin1Char(','), decimal);
    return r;
}

QString THttpChaine::FormaterDate(const QString& AChaine)
{
    QString r = AChaine;
    const QChar separateur = FormatSettingsFrancais().DateSeparator;
    r.replace(QLatin1Char('.'), separateur);
    r.replace(QLatin1Char('/'), separateur);
    return r;
}

double THttpChaine::ExtraireNombre(const QString& AChaine, int32_t ADebut)
{
    QString nombre;
    bool marqueVue = false;
    // ADebut counts from 1, so 3 starts at index 2; 0 or less starts at the beginning.
    for (qsizetype i = std::max<qsizetype>(ADebut, 1) - 1; i < AChaine.size(); ++i) {
        const QChar c = AChaine[i];
        // isDigit() also accepts digits of other scripts; the bound of 128 keeps ASCII ones only.
        if (c.isDigit() && c.unicode() < 128)
            nombre += c;
        else if ((c == QLatin1Char('.') || c == QLatin1Char(',')) && !marqueVue) {
            // One decimal mark is allowed and the second ends the number: "12,5.3" gives 12.5. A
            // sign or a blank ends it too, so text starting with "-" gives 0.
            marqueVue = true;
            nombre += c;
        } else
            break;
    }
    double valeur = 0;
    return TryStrToFloat(FormaterNombre(nombre), valeur, FormatSettingsFrancais()) ? valeur : 0;
}

QString THttpChaine::DecodageInformation(QString& AChaine, const QString& ASeparateur)
{
    // Without a separator, or with an empty one, the whole text is the field and AChaine ends up
    // empty. Otherwise "a;b;c" yields "a" and leaves "b;c". The separator is consumed, so "a" and
    // "a;" both leave an empty remainder.
    const qsizetype position = ASeparateur.isEmpty() ? -1 : AChaine.indexOf(ASeparateur);
    QString champ;
    if (position < 0) {
        champ = AChaine;
        AChaine.clear();
    } else {
        champ = AChaine.left(position);
        AChaine = AChaine.mid(position + ASeparateur.size());
    }
    return champ;
}

bool THttpChaine::DecoderString(QString& AChaine, const QString& ASeparateur, QString& AValeur)
{
    // Cannot fail: exhausted text simply gives an empty value.
    AValeur = DecodageInformation(AChaine, ASeparateur);
    return true;
}

bool THttpChaine::DecoderInteger(QString& AChaine, const QString& ASeparateur, int32_t& AValeur)
{
    int32_t valeur = 0;
    // On failure AValeur keeps its old value, but the field has already been removed from AChaine.
    if (!TryStrToInt(DecodageInformation(AChaine, ASeparateur), valeur))
        return false;
    AValeur = valeur;
    return true;
}

bool THttpChaine::DecoderCardinal(QString& AChaine, const QString& ASeparateur, uint32_t& AValeur)
{
    int32_t valeur = 0;
    // Goes through a signed 32-bit integer, so 2147483647 is the largest value accepted. A
    // negative field is refused after being consumed.
    if (!DecoderInteger(AChaine, ASeparateur, valeur) || valeur < 0)
        return false;
    AValeur = uint32_t(valeur);
    return true;
}

bool THttpChaine::DecoderCardinalAvecDefaut(QString& AChaine, const QString& ASeparateur, uint32_t& AValeur,
                                            const QString& ATexte, uint32_t ADefaut)
{
    // Looks ahead on a copy. If the field is not ATexte, AChaine is still whole and
    // DecoderCardinal reads the same field again as a number.
    QString suite = AChaine;
    if (DecodageInformation(suite, ASeparateur) == ATexte) {
        AChaine = suite;
        AValeur = ADefaut;
        return true;
    }
    return DecoderCardinal(AChaine, ASeparateur, AValeur);
}

bool THttpChaine::DecoderNumeroConnexion(QString& AChaine, const QString& ASeparateur, uint32_t& AValeur)
{
    QString suite = AChaine;
    // Same look-ahead on a copy, with an empty field standing for connection 0. Text already used
    // up therefore succeeds with 0 as well.
    if (DecodageInformation(suite, ASeparateur).isEmpty()) {
        AChaine = suite;
        AValeur = 0;
        return true;
    }
    return DecoderCardinal(AChaine, ASeparateur, AValeur);
}

bool THttpChaine::DecoderBoolean(QString& AChaine, const QString& ASeparateur, bool& AValeur)
{
    const QString champ = DecodageInformation(AChaine, ASeparateur);
    // Unlike StringToBoolean, unknown text is refused and AValeur is left unchanged, though the
    // field is consumed.
    if (champ == QLatin1String("1") || champ.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        AValeur = true;
    else if (champ == QLatin1String("0") || champ.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        AValeur = false;
    else
        return false;
    return true;
}

bool THttpChaine::DecoderDate(QString& AChaine, const QString& ASeparateur, TDateTime& AValeur)
{
    // Returns true even for an unreadable date, which arrives as a default TDateTime; the caller
    // must test the value itself.
    AValeur = StringToTDateTime(DecodageInformation(AChaine, ASeparateur), true);
    return true;
}

} // namespace orv
