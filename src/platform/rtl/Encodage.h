#pragma once
// TEncodage: a character encoding, as a small value. Formatters write and read their text with
// one; text files, entity replacement and the string utilities name theirs with one too.
//
//   TEncodage::UTF8().Encoder(u"é"_s)             -> C3 A9
//   TEncodage::Windows1252().Decoder("\x80")      -> "€"
//   TEncodage(QStringLiteral("ISO-8859-15"))       any encoding Qt knows, by name
//
// Encoding and decoding never add or remove a byte-order mark: a text that wants one carries
// U+FEFF itself, and Preambule gives the mark of the encoding for those who write one. A
// character the encoding cannot carry is written as one '?' (a surrogate pair too); bytes it
// cannot read come back as U+FFFD. Windows-1252 goes through the program's one conversion
// (Cp1252.h).
//
// Threads: a TEncodage may be used from any thread; its converters are made per call, since
// Qt's keep state and are not shared between threads.

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace orv {

class TEncodage
{
public:
    enum class Nature : uint8_t { UTF8, Windows1252, UTF16LE, UTF16BE, Latin1, ASCII, Nommee };

    TEncodage() = default;
    explicit TEncodage(Nature ANature) : FNature(ANature) {}
    // An encoding named as Qt names it ("ISO-8859-15", "IBM437", ...); EstValide tells whether
    // it is known. Using an unknown one raises ENotSupported.
    explicit TEncodage(const QString& ANom);

    static TEncodage UTF8() { return TEncodage(Nature::UTF8); }
    // The single-byte text of the program's older files and exchanges.
    static TEncodage Windows1252() { return TEncodage(Nature::Windows1252); }
    static TEncodage ANSI() { return Windows1252(); }
    static TEncodage Unicode() { return TEncodage(Nature::UTF16LE); }
    static TEncodage BigEndianUnicode() { return TEncodage(Nature::UTF16BE); }
    static TEncodage Latin1() { return TEncodage(Nature::Latin1); }
    // 7-bit ASCII: every other character is '?'.
    static TEncodage ASCII() { return TEncodage(Nature::ASCII); }

    Nature GetNature() const { return FNature; }
    // One of the encodings above, as opposed to one named by the caller.
    bool EstStandard() const { return FNature != Nature::Nommee; }
    bool EstValide() const;
    QString Nom() const;
    // The byte-order mark of the encoding; empty for those that have none.
    QByteArray Preambule() const;

    QByteArray Encoder(const QString& ATexte) const;
    QString Decoder(const QByteArray& AOctets) const;

    friend bool operator==(const TEncodage& A, const TEncodage& B)
    {
        return A.FNature == B.FNature && A.FNom == B.FNom;
    }

private:
    Nature FNature = Nature::UTF8;
    QByteArray FNom; // Nommee only
};

} // namespace orv
