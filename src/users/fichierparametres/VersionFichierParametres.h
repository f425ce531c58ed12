#pragma once
// The version of a user's settings file and how it is found: when the first 32-bit value is
// 20565 ("UP" then two zero bytes) the next four values are the version; otherwise an older
// file starts with version, sub-version and release, and from 5.0.0 on its value at byte 28 is
// the sub-release. Missing bytes read as zero; the stream's position is put back.

#include <cstdint>
#include <optional>

#include <QString>

namespace orv {

class TStream;

inline constexpr uint32_t MagiqueFichierParametres = 20565;

struct TypeVersionParametres
{
    uint32_t Version = 0;
    uint32_t SousVersion = 0;
    uint32_t Release = 0;
    uint32_t SousRelease = 0;

    // Strictly older than the numbers given, compared on version, sub-version and release.
    bool Avant(uint32_t AVersion, uint32_t ASousVersion, uint32_t ARelease) const;
    // The same on all four numbers.
    bool Avant(uint32_t AVersion, uint32_t ASousVersion, uint32_t ARelease, uint32_t ASousRelease) const;
    QString EnTexte() const;
    bool operator==(const TypeVersionParametres&) const = default;
};

// The version the writer gives its files.
inline constexpr TypeVersionParametres VersionEcritureParametres{9, 0, 2, 8};

// None when the stream cannot be read at all.
std::optional<TypeVersionParametres> DetecterVersionParametres(TStream* AStream);

} // namespace orv
