#pragma once
// Little-endian 64-bit words in a byte buffer: the stored form of week sets and durations.

#include <QByteArray>

#include <cstdint>

namespace orv::temps_detail {

inline void EcrireU64LE(QByteArray& ATampon, uint64_t AValeur)
{
    for (int i = 0; i < 8; ++i)
        ATampon.append(char(uint8_t(AValeur >> (8 * i))));
}

// Reads at APosition and moves past it; false, APosition unchanged, when fewer than 8 bytes remain.
inline bool LireU64LE(const QByteArray& ATampon, qsizetype& APosition, uint64_t& AValeur)
{
    if (APosition < 0 || ATampon.size() - APosition < 8)
        return false;
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i)
        v |= uint64_t(uint8_t(ATampon[APosition + i])) << (8 * i);
    AValeur = v;
    APosition += 8;
    return true;
}

} // namespace orv::temps_detail
