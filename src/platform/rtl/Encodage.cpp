/*
 * Converts text to bytes and back in the encoding a TEncodage holds: one of the built-in natures,
 * or Nommee, which finds its Qt converter through FNom. Encoder and Decoder dispatch on FNature to
 * direct Qt calls, the Windows-1252 functions, a byte-per-character loop or the by-name helpers. A
 * named encoding is checked when used, not when constructed, and an unknown one makes both methods
 * throw ENotSupported. Encoder adds no byte-order mark of its own; Preambule supplies it
 * separately.
 */
#include "platform/rtl/Encodage.h"

#include "platform/rtl/Cp1252.h"
#include "platform/rtl/Exception.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace orv {

namespace {

// Byte-order marks are neither written nor removed: the stored forms carry none, and a text
// that holds U+FEFF keeps it.
constexpr QStringConverter::Flags CSansBom =
    QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom;

// Characters the encoding lacks come out as null bytes and set AErreur, so the caller must discard
// the result when the flag is true.
QByteArray EncoderQt(const char* ANom, QStringView ATexte, bool& AErreur)
{
    QStringEncoder e(ANom, CSansBom | QStringConverter::Flag::ConvertInvalidToNull);
    // In Qt 6 encode() returns a lazy proxy, and storing it in a QByteArray is what runs the
    // conversion. It must therefore come before hasError(); with auto here the flag would be read
    // too early.
    QByteArray r = e.encode(ATexte);
    AErreur = e.hasError();
    return r;
}

// Through a Qt converter; the characters the encoding lacks are converted one code point at a
// time so that each becomes exactly one '?'.
QByteArray EncoderParNom(const char* ANom, const QString& ATexte)
{
    bool erreur = false;
    QByteArray r = EncoderQt(ANom, ATexte, erreur);
    if (!erreur)
        return r;
    r.clear();
    // The index advances by longueur at the end of the body, so a surrogate pair is consumed whole
    // and yields one '?', not two.
    for (qsizetype i = 0; i < ATexte.size();) {
        qsizetype longueur = 1;
        if (ATexte[i].isHighSurrogate() && i + 1 < ATexte.size() && ATexte[i + 1].isLowSurrogate())
            longueur = 2;
        // A surrogate without its partner counts as an error at once and never reaches the
        // converter.
        bool erreurPoint = ATexte[i].isSurrogate() && longueur == 1;
        QByteArray octets;
        if (!erreurPoint)
            octets = EncoderQt(ANom, QStringView(ATexte).mid(i, longueur), erreurPoint);
        // The '?' goes through the same converter, so it takes whatever bytes the target encoding
        // uses for it.
        r += erreurPoint ? EncoderQt(ANom, u"?", erreurPoint) : octets;
        i += longueur;
    }
    return r;
}

// ASCII and Latin-1: the code point itself when below ALimite, else '?'.
QByteArray EncoderOctetSimple(const QString& ATexte, char16_t ALimite)
{
    QByteArray r;
    r.reserve(ATexte.size());
    for (qsizetype i = 0; i < ATexte.size(); ++i) {
        const QChar c = ATexte[i];
        // Skips the low half of a pair. c still holds the high half, which the next statement
        // turns into a single '?'.
        if (c.isHighSurrogate() && i + 1 < ATexte.size() && ATexte[i + 1].isLowSurrogate())
            ++i;
        // For example, U+00E9 is 233: below 256 it becomes the byte E9, while with the ASCII limit
        // of 128 it becomes '?'.
        r.append(c.unicode() < ALimite && !c.isSurrogate() ? static_cast<char>(c.unicode()) : '?');
    }
    return r;
}

QString DecoderParNom(const char* ANom, const QByteArray& AOctets)
{
    // Without ConvertInvalidToNull, invalid bytes decode to U+FFFD rather than to a null
    // character.
    QStringDecoder d(ANom, CSansBom);
    return d.decode(AOctets);
}

const char* NomQt(TEncodage::Nature ANature)
{
    switch (ANature) {
    case TEncodage::Nature::UTF8: return "UTF-8";
    case TEncodage::Nature::UTF16LE: return "UTF-16LE";
    case TEncodage::Nature::UTF16BE: return "UTF-16BE";
    case TEncodage::Nature::Latin1: return "ISO-8859-1";
    case TEncodage::Nature::Windows1252: return "windows-1252";
    case TEncodage::Nature::ASCII: return "US-ASCII";
    // A named encoding has no fixed name here; callers use FNom for it.
    case TEncodage::Nature::Nommee: break;
    }
    return "";
}

} // namespace

// The name is kept as bytes because the Qt converters are opened by a char pointer. It is not
// checked here: EstValide does that.
TEncodage::TEncodage(const QString& ANom) : FNature(Nature::Nommee), FNom(ANom.toLatin1()) {}

bool TEncodage::EstValide() const
{
    switch (FNature) {
    case Nature::Windows1252: return Cp1252Disponible();
    case Nature::Nommee:
        // Both directions must exist, since the same object serves Encoder and Decoder. Two
        // converters are built on every call.
        return !FNom.isEmpty() && QStringEncoder(FNom.constData()).isValid() && QStringDecoder(FNom.constData()).isValid();
    default: return true;
    }
}

QString TEncodage::Nom() const
{
    return FNature == Nature::Nommee ? QString::fromLatin1(FNom) : QString::fromLatin1(NomQt(FNature));
}

QByteArray TEncodage::Preambule() const
{
    switch (FNature) {
    case Nature::UTF8: return QByteArray("\xEF\xBB\xBF");
    case Nature::UTF16LE: return QByteArray("\xFF\xFE");
    case Nature::UTF16BE: return QByteArray("\xFE\xFF");
    case Nature::Nommee: {
        // An unknown name gives an empty mark here, where Encoder and Decoder throw.
        if (!EstValide())
            return QByteArray();
        // The mark is found by difference: the same letter is encoded with and without WriteBom,
        // and the extra leading bytes are the mark. For UTF-8 that is 4 - 1 = 3 bytes; an encoding
        // without a mark gives equal sizes and an empty result.
        QStringEncoder avec(FNom.constData(), QStringConverter::Flag::WriteBom);
        const QByteArray marque = avec.encode(QStringView(u"a"));
        QStringEncoder sans(FNom.constData());
        const QByteArray seul = sans.encode(QStringView(u"a"));
        return marque.size() > seul.size() ? marque.left(marque.size() - seul.size()) : QByteArray();
    }
    default: return QByteArray();
    }
}

QByteArray TEncodage::Encoder(const QString& ATexte) const
{
    switch (FNature) {
    case Nature::UTF8: return ATexte.toUtf8();
    case Nature::Windows1252: return VersCp1252(ATexte);
    case Nature::UTF16LE:
    case Nature::UTF16BE: return EncoderParNom(NomQt(FNature), ATexte);
    case Nature::Latin1: return EncoderOctetSimple(ATexte, 256);
    case Nature::ASCII: return EncoderOctetSimple(ATexte, 128);
    case Nature::Nommee:
        if (!EstValide())
            throw ENotSupported(QStringLiteral("Encodage inconnu : %1").arg(Nom()));
        return EncoderParNom(FNom.constData(), ATexte);
    }
    // Reached only by a value outside the enumeration, since every case above returns or throws.
    return ATexte.toUtf8();
}

QString TEncodage::Decoder(const QByteArray& AOctets) const
{
    switch (FNature) {
    case Nature::Windows1252: return DepuisCp1252(AOctets);
    case Nature::Latin1: return QString::fromLatin1(AOctets);
    case Nature::UTF8:
    case Nature::UTF16LE:
    case Nature::UTF16BE: return DecoderParNom(NomQt(FNature), AOctets);
    case Nature::ASCII: {
        QString r;
        r.reserve(AOctets.size());
        // The cast to unsigned char matters where char is signed: the byte E9 would be -23 and
        // pass the test below 128. Each byte from 128 up becomes one U+FFFD, so the text has as
        // many characters as there were bytes.
        for (char c : AOctets)
            r += static_cast<unsigned char>(c) < 128 ? QChar(static_cast<char16_t>(c)) : QChar(QChar::ReplacementCharacter);
        return r;
    }
    case Nature::Nommee:
        if (!EstValide())
            throw ENotSupported(QStringLiteral("Encodage inconnu : %1").arg(Nom()));
        return DecoderParNom(FNom.constData(), AOctets);
    }
    return QString::fromUtf8(AOctets);
}

} // namespace orv
