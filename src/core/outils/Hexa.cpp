/*
 * Converts between bytes and upper-case hexadecimal text. Both writers end in the pointer version
 * of BufferEnHexa; reading goes through EssayerHexaEnBuffer, which decodes digit pairs with
 * ValeurChiffreHexa, and HexaEnBuffer turns its refusal into an exception.
 */
#include "core/outils/Hexa.h"

#include "platform/rtl/Exception.h"

namespace orv {

QString BufferEnHexa(const void* buffer, uint32_t nombre)
{
    static const char chiffres[] = "0123456789ABCDEF";
    const auto* p = static_cast<const uint8_t*>(buffer);
    // The characters start uninitialised because the loop writes both digits of each byte: 0x3C
    // gives '3' from the high half, then 'C' from the low one.
    QString s(static_cast<qsizetype>(nombre) * 2, Qt::Uninitialized);
    for (uint32_t i = 0; i < nombre; ++i) {
        s[2 * i] = QLatin1Char(chiffres[p[i] >> 4]);
        s[2 * i + 1] = QLatin1Char(chiffres[p[i] & 0x0F]);
    }
    return s;
}

QString BufferEnHexa(const QByteArray& octets)
{
    return BufferEnHexa(octets.constData(), static_cast<uint32_t>(octets.size()));
}

bool ValeurChiffreHexa(QChar c, uint8_t& valeur)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') {
        valeur = static_cast<uint8_t>(u - u'0');
        return true;
    }
    if (u >= u'A' && u <= u'F') {
        valeur = static_cast<uint8_t>(u - u'A' + 10);
        return true;
    }
    // On refusal valeur keeps its former content.
    return false;
}

bool EssayerHexaEnBuffer(const QString& texte, void* buffer, uint32_t nombre)
{
    // The length is checked before the loop, so an odd or wrong length leaves the buffer
    // untouched.
    if (static_cast<uint64_t>(texte.size()) != static_cast<uint64_t>(nombre) * 2)
        return false;
    auto* p = static_cast<uint8_t*>(buffer);
    for (uint32_t i = 0; i < nombre; ++i) {
        uint8_t haut = 0;
        uint8_t bas = 0;
        if (!ValeurChiffreHexa(texte[2 * i], haut) || !ValeurChiffreHexa(texte[2 * i + 1], bas))
            return false;
        p[i] = static_cast<uint8_t>(haut << 4 | bas);
    }
    return true;
}

void HexaEnBuffer(const QString& texte, void* buffer, uint32_t nombre)
{
    if (!EssayerHexaEnBuffer(texte, buffer, nombre))
        throw EConvertError(QStringLiteral("Valeur héxadécimale incorrecte"));
}

} // namespace orv
