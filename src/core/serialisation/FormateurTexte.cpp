/*
 * Turns typed values into text and back for the text formatters. Each write builds a string and
 * hands it to EcrireTexte, the single place that encodes and puts bytes in the stream; each read
 * takes a string from LireTexte and converts it, raising EConvertError or ERangeError when it does
 * not fit. Floats and dates use invariant settings, so the text does not depend on the user's
 * locale. TFormateurTexte adds one line per value and an indentation that follows the opening and
 * closing of blocks.
 */
#include "core/serialisation/FormateurTexte.h"

#include "core/serialisation/Messages.h"
#include "core/serialisation/Stream.h"
#include "platform/rtl/FloatText.h"
#include "platform/rtl/FormatSettings.h"

#include <QRegularExpression>

#include <cmath>
#include <cstdio>
#include <limits>

namespace orv {

using namespace serialisation;

TCustomFormateurTexte::TCustomFormateurTexte(TEncodage AEncodage, bool AAvecExceptions,
                                             TStream* AStream, bool AOwnedStream,
                                             IInterface* AConteneur, const QString& AEntete)
    : TCustomFormatter(AEncodage, AAvecExceptions, AStream, AOwnedStream, AConteneur),
      FEntete(AEntete)
{
}

int32_t TCustomFormateurTexte::EcrireTexte(const QString& ATexte)
{
    // Empty text writes nothing, not even the header, which then waits for the first real text.
    if (ATexte.isEmpty())
        return 0;
    TStream* s = GetStream();
    // The header goes out with whatever is written at position 0, in the same encoding, and its
    // bytes count in the result.
    const QByteArray octets = FEncodage.Encoder(s->GetPosition() == 0 ? FEntete + ATexte : ATexte);
    if (s->Write(octets.constData(), octets.size()) != octets.size())
        return EchecEcriture();
    return static_cast<int32_t>(octets.size());
}

int32_t TCustomFormateurTexte::LireTexte(QString& ATexte)
{
    // Here there is no text to read: the string comes back empty with a count of 0. Conversions
    // that need text, such as ReadBool, then raise, while ReadString gives an empty string.
    ATexte.clear();
    return 0;
}

// --- Texts of values ---------------------------------------------------------------------------

QString TCustomFormateurTexte::TexteFlottant(long double AValeur)
{
    // These special words are the ones ReadExtended recognises.
    if (std::isnan(AValeur))
        return QStringLiteral("NAN");
    if (std::isinf(AValeur))
        return AValeur < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    // Also catches negative zero, which is written without its sign.
    if (AValeur == 0)
        return QStringLiteral("0");
    // Fifteen significant digits, rounded to nearest: d.dddddddddddddde±x.
    char tampon[64];
    // The sign is set aside here and put back later. A carry is already settled by the rounding:
    // 9.9999999999999999 comes out as 1.00000000000000e+01.
    std::snprintf(tampon, sizeof tampon, "%.14Le", std::fabs(AValeur));
    const QByteArray brut(tampon);
    const qsizetype posE = brut.indexOf('e');
    // Leaves bare digits and an exponent: 1234.5 gives "12345" and 3, after the point and the
    // trailing zeros are removed.
    QByteArray chiffres = brut.left(posE);
    chiffres.remove(1, 1); // the point
    const int exposant = brut.mid(posE + 1).toInt();
    // At least one digit is kept.
    while (chiffres.size() > 1 && chiffres.endsWith('0'))
        chiffres.chop(1);

    QByteArray r;
    if (AValeur < 0)
        r += '-';
    // Plain notation runs from 0.00001 up to values below 1E15; outside it an exponent is used, so
    // 0.000001 becomes "1E-6" and 1.5e20 becomes "1.5E20".
    if (exposant >= -5 && exposant < 15) {
        if (exposant < 0) {
            r += "0.";
            // For 0.00012 the digits are "12" and the exponent -4, so three zeros follow the
            // point.
            r += QByteArray(-exposant - 1, '0');
            r += chiffres;
        } else {
            // An exponent of 3 means four digits before the point. "12" is padded to "1200", while
            // "12345" is cut into "1234.5".
            const qsizetype entiers = exposant + 1;
            if (chiffres.size() <= entiers) {
                r += chiffres;
                r += QByteArray(entiers - chiffres.size(), '0');
            } else {
                r += chiffres.left(entiers);
                r += '.';
                r += chiffres.mid(entiers);
            }
        }
    } else {
        r += chiffres.left(1);
        if (chiffres.size() > 1) {
            r += '.';
            r += chiffres.mid(1);
        }
        r += 'E';
        r += QByteArray::number(exposant);
    }
    return QString::fromLatin1(r);
}

QString TCustomFormateurTexte::TexteDate(TDateTime AValeur)
{
    // The separators are quoted so that they are taken literally and not replaced by those of the
    // settings. Fractions of a second are not written.
    return FormatDateTime(QStringLiteral("yyyy'-'mm'-'dd'T'hh':'nn':'ss"), AValeur,
                          FormatSettingsInvariant());
}

bool TCustomFormateurTexte::DateDepuisTexte(const QString& ATexte, TDateTime& AValeur)
{
    // Compiled once. It checks the shape only; 2023-02-30 passes here and is refused by
    // TryEncodeDate.
    static const QRegularExpression motif(
        QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})T(\\d{2}):(\\d{2}):(\\d{2})$"));
    const auto m = motif.match(ATexte);
    if (!m.hasMatch())
        return false;
    // Both parts are built apart, so AValeur is left untouched when either is refused.
    TDateTime date;
    TDateTime heure;
    if (!TryEncodeDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), date)
        || !TryEncodeTime(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt(), 0,
                          heure))
        return false;
    // Before 30/12/1899 the day is negative and the time of day still counts forward.
    AValeur = date.Valeur() < 0 ? TDateTime(date.Valeur() - heure.Valeur())
                                : TDateTime(date.Valeur() + heure.Valeur());
    return true;
}

// --- Writes ------------------------------------------------------------------------------------

int32_t TCustomFormateurTexte::WriteBool(bool AValeur)
{
    return EcrireTexte(AValeur ? QStringLiteral("true") : QStringLiteral("false"));
}

int32_t TCustomFormateurTexte::WriteChar(QChar AValeur)
{
    return EcrireTexte(QString(AValeur));
}

int32_t TCustomFormateurTexte::WriteInt64(int64_t AValeur)
{
    return EcrireTexte(QString::number(AValeur));
}

int32_t TCustomFormateurTexte::WriteExtended(long double AValeur)
{
    return EcrireTexte(TexteFlottant(AValeur));
}

int32_t TCustomFormateurTexte::WriteTDateTime(TDateTime AValeur)
{
    return EcrireTexte(TexteDate(AValeur));
}

int32_t TCustomFormateurTexte::WriteString(const QString& AValeur)
{
    return EcrireTexte(AValeur);
}

int32_t TCustomFormateurTexte::WriteGUID(const TGUID& AValeur)
{
    return EcrireTexte(AValeur.ToString());
}

int32_t TCustomFormateurTexte::PrmWrite(const void* AValeur, const TTypeInfo* APtrTypeInfo)
{
    const TTypeInfo& t = *APtrTypeInfo;
    // Only enumerations are handled here, written by name; other kinds keep the inherited
    // treatment.
    if (t.Kind != TTypeKind::tkEnumeration)
        return TCustomFormatter::PrmWrite(AValeur, APtrTypeInfo);
    int64_t ordinal = 0;
    // The value is read at the width its type declares; reading more would take in neighbouring
    // memory.
    switch (t.Taille) {
    case 1: ordinal = *static_cast<const uint8_t*>(AValeur); break;
    case 2: ordinal = *static_cast<const uint16_t*>(AValeur); break;
    case 4: ordinal = *static_cast<const uint32_t*>(AValeur); break;
    default: break;
    }
    // Names are indexed from the lowest value: with MinValue 1, ordinal 3 uses the name at index
    // 2.
    const int64_t indice = ordinal - t.MinValue;
    // A value without a name cannot be written as text, whatever the exception mode.
    if (ordinal < t.MinValue || ordinal > t.MaxValue || indice >= t.NomsValeurs.size())
        throw ERangeError(MsgErreurEcritureFlux());
    return EcrireTexte(t.NomsValeurs.at(indice));
}

// --- Reads -------------------------------------------------------------------------------------

int32_t TCustomFormateurTexte::ReadBool(bool& AValeur)
{
    QString texte;
    // Only the exact lowercase words are accepted; "True" raises.
    const int32_t r = LireTexte(texte);
    if (texte == QLatin1String("true"))
        AValeur = true;
    else if (texte == QLatin1String("false"))
        AValeur = false;
    else
        throw EConvertError(MsgPasBooleen().arg(texte));
    return r;
}

int32_t TCustomFormateurTexte::ReadChar(QChar& AValeur)
{
    QString texte;
    const int32_t r = LireTexte(texte);
    // Counts UTF-16 units, so a character that needs a surrogate pair is refused as well.
    if (texte.size() != 1)
        throw EConvertError(MsgNombreCaracteres().arg(texte));
    AValeur = texte.at(0);
    return r;
}

int32_t TCustomFormateurTexte::ReadInt64(int64_t& AValeur)
{
    QString texte;
    const int32_t r = LireTexte(texte);
    bool ok = false;
    const qlonglong v = texte.toLongLong(&ok, 10);
    // AValeur is set only after a complete conversion, so a failure leaves it as it was.
    if (!ok)
        throw EConvertError(MsgEntierIncorrect().arg(texte));
    AValeur = v;
    return r;
}

// Reads through 64 bits, wide enough for every bound used below, including UINT32_MAX, so the
// comparison is exact. The destination is assigned before the check: 300 read as a byte leaves 44
// in it and then raises.
template <class T>
int32_t TCustomFormateurTexte::LireEntierBorne(T& AValeur, int64_t AMin, int64_t AMax)
{
    int64_t v = 0;
    const int32_t r = ReadInt64(v);
    AValeur = static_cast<T>(v);
    if (v < AMin || v > AMax)
        throw EConvertError(MsgDebordementEntier());
    return r;
}

int32_t TCustomFormateurTexte::ReadShortInt(int8_t& AValeur)
{
    return LireEntierBorne(AValeur, INT8_MIN, INT8_MAX);
}

int32_t TCustomFormateurTexte::ReadSmallInt(int16_t& AValeur)
{
    return LireEntierBorne(AValeur, INT16_MIN, INT16_MAX);
}

int32_t TCustomFormateurTexte::ReadLongInt(int32_t& AValeur)
{
    return LireEntierBorne(AValeur, INT32_MIN, INT32_MAX);
}

int32_t TCustomFormateurTexte::ReadByte(uint8_t& AValeur)
{
    return LireEntierBorne(AValeur, 0, UINT8_MAX);
}

int32_t TCustomFormateurTexte::ReadWord(uint16_t& AValeur)
{
    return LireEntierBorne(AValeur, 0, UINT16_MAX);
}

int32_t TCustomFormateurTexte::ReadLongWord(uint32_t& AValeur)
{
    return LireEntierBorne(AValeur, 0, UINT32_MAX);
}

int32_t TCustomFormateurTexte::ReadExtended(long double& AValeur)
{
    QString texte;
    const int32_t r = LireTexte(texte);
    // The special words are compared first, with exact case; anything else must parse as a number
    // with the invariant settings.
    long double v = 0;
    if (texte == QLatin1String("NAN"))
        v = std::numeric_limits<long double>::quiet_NaN();
    else if (texte == QLatin1String("INF"))
        v = std::numeric_limits<long double>::infinity();
    else if (texte == QLatin1String("-INF"))
        v = -std::numeric_limits<long double>::infinity();
    else if (!TryStrToFloat(texte, v, FormatSettingsInvariant()))
        throw EConvertError(MsgFlottantIncorrect().arg(texte));
    AValeur = v;
    return r;
}

int32_t TCustomFormateurTexte::ReadSingle(float& AValeur)
{
    long double v = 0;
    const int32_t r = ReadExtended(v);
    // The destination changes only when something was read, that is when the count is positive.
    if (r > 0)
        AValeur = static_cast<float>(v); // rounded to nearest
    return r;
}

int32_t TCustomFormateurTexte::ReadDouble(double& AValeur)
{
    long double v = 0;
    const int32_t r = ReadExtended(v);
    // Same rule as ReadSingle: a count of 0 or less leaves AValeur alone.
    if (r > 0)
        AValeur = static_cast<double>(v);
    return r;
}

int32_t TCustomFormateurTexte::ReadTDateTime(TDateTime& AValeur)
{
    QString texte;
    const int32_t r = LireTexte(texte);
    TDateTime v;
    // Accepts the form TexteDate produces, and leaves AValeur unchanged when it raises.
    if (!DateDepuisTexte(texte, v))
        throw EConvertError(MsgDateIncorrecte().arg(texte));
    AValeur = v;
    return r;
}

int32_t TCustomFormateurTexte::ReadString(QString& AValeur)
{
    AValeur.clear();
    return LireTexte(AValeur);
}

int32_t TCustomFormateurTexte::ReadGUID(TGUID& AValeur)
{
    QString texte;
    const int32_t r = LireTexte(texte);
    TGUID g;
    if (!TGUID::DepuisChaine(texte, g))
        throw EConvertError(MsgGuidIncorrect().arg(texte));
    // Reached only for a valid identifier, so a failed parse does not disturb the caller's value.
    AValeur = g;
    return r;
}

int32_t TCustomFormateurTexte::PrmRead(void* AValeur, const TTypeInfo* APtrTypeInfo)
{
    const TTypeInfo& t = *APtrTypeInfo;
    if (t.Kind != TTypeKind::tkEnumeration)
        return TCustomFormatter::PrmRead(AValeur, APtrTypeInfo);
    QString texte;
    const int32_t r = LireTexte(texte);
    // With nothing read, the result is passed on and the value stays as it was; no name is looked
    // up.
    if (r <= 0)
        return r;
    qsizetype indice = -1;
    // Case is ignored, unlike in ReadBool, and the search stops at the first match, so the lowest
    // index wins if two names differ only by case.
    for (qsizetype i = 0; i < t.NomsValeurs.size() && indice < 0; ++i)
        if (t.NomsValeurs.at(i).compare(texte, Qt::CaseInsensitive) == 0)
            indice = i;
    if (indice < 0)
        throw ERangeError(MsgErreurLectureFlux());
    // The reverse of PrmWrite: index 2 with MinValue 1 gives 3, stored at the width of the type so
    // that nothing beside it is overwritten.
    const auto ordinal = static_cast<uint32_t>(t.MinValue + indice);
    switch (t.Taille) {
    case 1: *static_cast<uint8_t*>(AValeur) = static_cast<uint8_t>(ordinal); break;
    case 2: *static_cast<uint16_t*>(AValeur) = static_cast<uint16_t>(ordinal); break;
    case 4: *static_cast<uint32_t*>(AValeur) = ordinal; break;
    default: break;
    }
    return r;
}

// --- TFormateurTexte ---------------------------------------------------------------------------

TFormateurTexte::TFormateurTexte(TEncodage AEncodage, bool AAvecExceptions, TStream* AStream,
                                 bool AOwnedStream, const QString& AEntete,
                                 const QString& AIndentation)
    : TCustomFormateurTexte(AEncodage, AAvecExceptions, AStream, AOwnedStream, nullptr, AEntete),
      FIndentation(AIndentation)
{
}

int32_t TFormateurTexte::EcrireTexte(const QString& ATexte)
{
    // Indentation and line end are added before the inherited method tests for emptiness, so an
    // empty text still produces a line here.
    return TCustomFormateurTexte::EcrireTexte(FIndentationCourante + ATexte + QStringLiteral("\r\n"));
}

void TFormateurTexte::Indenter()
{
    FIndentationCourante += FIndentation;
}

void TFormateurTexte::Desindenter()
{
    // The cut is limited to what is there, so one closing too many leaves the indentation empty.
    FIndentationCourante.chop(std::min(FIndentation.size(), FIndentationCourante.size()));
}

int32_t TFormateurTexte::WriteStartingBlock(const QString& ANom)
{
    // The name is written before indenting, so it stands one level above the content of its block.
    const int32_t r = EcrireTexte(ANom);
    Indenter();
    return r;
}

int32_t TFormateurTexte::ReadStartingBlock(const QString&)
{
    // Nothing is consumed from the stream and the name is not checked; only the indentation
    // follows, in step with ReadEndingBlock.
    Indenter();
    return 0;
}

int32_t TFormateurTexte::WriteEndingBlock()
{
    // A block's end leaves no mark in the text; only the smaller indentation of the next line
    // shows it.
    Desindenter();
    return 0;
}

int32_t TFormateurTexte::ReadEndingBlock()
{
    Desindenter();
    return 0;
}

} // namespace orv
