#pragma once
// Test helpers: stored bytes written by hand, as a base file holds them.

#include "core/serialisation/Erreur.h"

#include <QByteArray>
#include <QString>

#include <cstring>

namespace orv::test {

inline QByteArray U32(uint32_t AValeur)
{
    QByteArray r;
    for (int i = 0; i < 4; ++i)
        r.append(char((AValeur >> (8 * i)) & 0xFF));
    return r;
}

inline QByteArray U64(uint64_t AValeur)
{
    QByteArray r;
    for (int i = 0; i < 8; ++i)
        r.append(char((AValeur >> (8 * i)) & 0xFF));
    return r;
}

inline QByteArray Octet(uint8_t AValeur)
{
    return QByteArray(1, char(AValeur));
}

inline QByteArray Double(double AValeur)
{
    QByteArray r(8, '\0');
    std::memcpy(r.data(), &AValeur, 8);
    return r;
}

// A string field by field: its UTF-8 byte count, then the bytes.
inline QByteArray Texte(const QString& ATexte)
{
    const QByteArray utf8 = ATexte.toUtf8();
    return U32(uint32_t(utf8.size())) + utf8;
}

// A raw record: its memory image.
template <class T>
QByteArray Image(const T& ARecord)
{
    return QByteArray(reinterpret_cast<const char*>(&ARecord), sizeof(T));
}

inline const QByteArray CanaryEcrit = QByteArrayLiteral("ArTi");

inline QString TexteErreur(IErreur* AErreur)
{
    return AErreur ? MessageErreurComplet(AErreur, QStringLiteral(" / ")) : QString();
}
inline QString TexteErreur(const IPtr<IErreur>& AErreur)
{
    return TexteErreur(AErreur.get());
}

} // namespace orv::test
