#pragma once
// TDebugStream: the lists of strings that debugging views exchange. Each string is a signed
// 32-bit little-endian byte count followed by its UTF-8 bytes (no byte-order mark).

#include "core/serialisation/Stream.h"

#include <QStringList>

namespace orv {

class TDebugStream : public TMemoryStream
{
public:
    using TMemoryStream::TMemoryStream;

    void AjouterChaine(const QString& AChaine);
    // Reads the records from the start while the position is below ATaille - 1; a negative or
    // truncated count ends the reading (a count is never trusted beyond the bytes present).
    static QStringList Decoder(const void* ABuffer, int32_t ATaille);
};

} // namespace orv
