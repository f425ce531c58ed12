#include "core/serialisation/Encodage.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace orv {

namespace {
// Byte-order marks are neither written nor removed: the stored forms carry none, and a text
// that holds U+FEFF keeps it.
constexpr QStringConverter::Flags CSansBom =
    QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom;
} // namespace

QByteArray TEncodage::Encoder(const QString& ATexte) const
{
    switch (FNature) {
    case Nature::UTF8: return ATexte.toUtf8();
    case Nature::Latin1: return ATexte.toLatin1();
    case Nature::UTF16LE: {
        QStringEncoder e(QStringConverter::Utf16LE, CSansBom);
        return e.encode(ATexte);
    }
    case Nature::Windows1252: {
        QStringEncoder e("windows-1252", CSansBom);
        if (!e.isValid())
            return ATexte.toLatin1();
        return e.encode(ATexte);
    }
    }
    return ATexte.toUtf8();
}

QString TEncodage::Decoder(const QByteArray& AOctets) const
{
    switch (FNature) {
    case Nature::UTF8: {
        // Decoded without dropping a leading U+FEFF: what was written is what is read.
        QStringDecoder d(QStringConverter::Utf8, CSansBom);
        return d.decode(AOctets);
    }
    case Nature::Latin1: return QString::fromLatin1(AOctets);
    case Nature::UTF16LE: {
        QStringDecoder d(QStringConverter::Utf16LE, CSansBom);
        return d.decode(AOctets);
    }
    case Nature::Windows1252: {
        QStringDecoder d("windows-1252", CSansBom);
        if (!d.isValid())
            return QString::fromLatin1(AOctets);
        return d.decode(AOctets);
    }
    }
    return QString::fromUtf8(AOctets);
}

QString TEncodage::Nom() const
{
    switch (FNature) {
    case Nature::UTF8: return QStringLiteral("UTF-8");
    case Nature::Windows1252: return QStringLiteral("windows-1252");
    case Nature::UTF16LE: return QStringLiteral("UTF-16LE");
    case Nature::Latin1: return QStringLiteral("ISO-8859-1");
    }
    return QString();
}

} // namespace orv
