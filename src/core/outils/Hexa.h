#pragma once
// Hexadecimal text of byte buffers (GUIDs written as plain hexadecimal, digests, enciphered
// logins and passwords kept as text): two upper-case digits per byte, high half first.

#include <QByteArray>
#include <QChar>
#include <QString>

#include <cstdint>

namespace orv {

QString BufferEnHexa(const void* buffer, uint32_t nombre);
QString BufferEnHexa(const QByteArray& octets);
// True with the digit's value for 0-9 and A-F; false for anything else, lower case included.
bool ValeurChiffreHexa(QChar c, uint8_t& valeur);
// False when the text is not exactly two digits per byte, or at the first character that is not
// a digit (the bytes decoded before it are already stored).
bool EssayerHexaEnBuffer(const QString& texte, void* buffer, uint32_t nombre);
// The same, raising EConvertError "Valeur héxadécimale incorrecte".
void HexaEnBuffer(const QString& texte, void* buffer, uint32_t nombre);

} // namespace orv
