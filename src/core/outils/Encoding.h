#pragma once
// TEncoding: a character encoding handed around by pointer, as text readers and writers expect.
// The standard encodings are shared process-wide instances that nobody frees; other encodings
// are created with `new TEncoding(nom)` and released with LibererEncodage.
//
// Characters an encoding cannot carry are written as '?' (one per character, surrogate pairs
// included); bytes it cannot read come back as U+FFFD.

#include <QByteArray>
#include <QString>

namespace orv {

class TEncoding
{
public:
    // Any name Qt understands ("ISO-8859-15", "IBM437", "Shift_JIS"…); EstValide tells whether it
    // was recognised. An unrecognised encoding raises ENotSupported when used.
    explicit TEncoding(const QString& nom);
    TEncoding(const TEncoding&) = delete;
    TEncoding& operator=(const TEncoding&) = delete;
    virtual ~TEncoding() = default;

    // Shared standard encodings.
    static TEncoding* ASCII();
    static TEncoding* ANSI(); // Windows-1252, the program's single-byte text
    static TEncoding* Default() { return ANSI(); }
    static TEncoding* UTF8();
    static TEncoding* Unicode();          // UTF-16 little-endian
    static TEncoding* BigEndianUnicode(); // UTF-16 big-endian

    bool EstStandard() const { return FStandard; }
    bool EstValide() const;
    const QString& Nom() const { return FNom; }
    // The byte-order mark of the encoding (empty for single-byte encodings).
    QByteArray Preambule() const;

    QByteArray GetBytes(const QString& texte) const;
    QString GetString(const QByteArray& octets) const;

private:
    enum class TNature : uint8_t { Ascii, Qt };
    TEncoding(const QString& nom, TNature nature, bool standard);

    QString FNom;
    TNature FNature = TNature::Qt;
    bool FStandard = false;
};

} // namespace orv
