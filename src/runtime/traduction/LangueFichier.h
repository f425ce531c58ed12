#pragma once
// The file format of a language module: named sections of bytes, the way a resource library
// loaded as data holds its RCDATA resources. The sections read are "CHAINES" (the translation
// base, UTF-8) and, optionally, "DRC" (a resource-string map, Windows-1252).
//
// Layout, little-endian:
//   "ORVLNG" 0x01 0x00                      signature and format version (8 bytes)
//   uint32 count                            number of sections (at most 4096)
//   count times:
//     uint16 n, n bytes of ASCII name       1 <= n <= 64
//     uint32 size, size bytes of data
// Nothing may follow the last section.

#include <QByteArray>
#include <QHash>
#include <QString>

#include <optional>

namespace orv {

// The largest language module read or downloaded: a module is a few megabytes.
inline constexpr qint64 TailleMaxModuleLangue = 32 * 1024 * 1024;

class TLangueFichier
{
public:
    // Reads a language module; none when the bytes are not one (bad signature, a count or a
    // size beyond the bytes left, trailing bytes).
    static std::optional<QHash<QString, QByteArray>> Lire(const QByteArray& AOctets);
    static QByteArray Ecrire(const QHash<QString, QByteArray>& ASections);
};

} // namespace orv
