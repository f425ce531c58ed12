#pragma once
// TEncodage: the character encoding a formatter uses for its text (strings of the binary forms,
// every piece of the text and XML forms). A small value naming the encoding; converters are
// made per call (Qt's converters keep state and are not shared between threads). Encodings
// never add or expect a byte-order mark: a text that wants one carries U+FEFF itself.
//
//   TEncodage::UTF8().Encoder(u"é"_s)  -> C3 A9
//   TEncodage::Windows1252().Decoder("\x80") -> "€"

#include <QByteArray>
#include <QString>

namespace orv {

class TEncodage
{
public:
    enum class Nature : uint8_t { UTF8, Windows1252, UTF16LE, Latin1 };

    constexpr TEncodage() = default;
    constexpr explicit TEncodage(Nature ANature) : FNature(ANature) {}

    static constexpr TEncodage UTF8() { return TEncodage(Nature::UTF8); }
    static constexpr TEncodage Windows1252() { return TEncodage(Nature::Windows1252); }
    static constexpr TEncodage Unicode() { return TEncodage(Nature::UTF16LE); }
    static constexpr TEncodage Latin1() { return TEncodage(Nature::Latin1); }

    constexpr Nature GetNature() const { return FNature; }
    constexpr bool operator==(const TEncodage&) const = default;

    QByteArray Encoder(const QString& ATexte) const;
    QString Decoder(const QByteArray& AOctets) const;
    QString Nom() const;

private:
    Nature FNature = Nature::UTF8;
};

} // namespace orv
