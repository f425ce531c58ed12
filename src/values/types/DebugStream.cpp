/*
 * Writes strings as counted UTF-8 records and reads them back from a raw buffer, keeping the
 * records that precede the first bad one.
 */
#include "values/types/DebugStream.h"

#include <QtEndian>

#include <cstring>

namespace orv {

void TDebugStream::AjouterChaine(const QString& AChaine)
{
    const QByteArray octets = AChaine.toUtf8();
    // The count is in bytes, not characters: "é" gives 2.
    const int32_t n = qToLittleEndian(static_cast<int32_t>(octets.size()));
    Write(&n, sizeof n);
    if (!octets.isEmpty())
        Write(octets.constData(), octets.size());
}

QStringList TDebugStream::Decoder(const void* ABuffer, int32_t ATaille)
{
    QStringList resultat;
    const auto* octets = static_cast<const char*>(ABuffer);
    int64_t position = 0;
    while (octets && position < int64_t(ATaille) - 1) {
        if (position + 4 > ATaille)
            break;
        int32_t n = 0;
        std::memcpy(&n, octets + position, 4);
        n = qFromLittleEndian(n);
        position += 4;
        // The 64-bit position keeps a count near the int32_t maximum from wrapping past this test.
        if (n < 0 || position + n > ATaille)
            break;
        resultat.append(QString::fromUtf8(octets + position, n));
        position += n;
    }
    return resultat;
}

} // namespace orv
