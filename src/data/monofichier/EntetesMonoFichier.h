#pragma once
// The two headers of a single-file base, as stored (little-endian):
//
//   TypeEnteteNetFichier, 276 bytes:
//     0    u16   Signature            the formatter class's signature: the kind of file
//     2    u8    VersionFichier       layout version, written 1
//     3    u8    SousVersionFichier   layout sub-version, written 1
//     4    272   VersionBase          application name as a length byte and up to 255
//                                     Windows-1252 characters, then four u32: version,
//                                     sub-version, release, sub-release
//
//   TypeEnteteNetBase, 44 bytes (4 in layout 1.0: the count only):
//     0    i32   NombreNetDonnees     number of data item sections
//     4    39    IdentifiantBase      length byte and up to 38 Windows-1252 characters
//     43   u8    padding, 0

#include "core/objet/TypeVersion.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace orv {

struct TypeEnteteNetFichier
{
    static constexpr int32_t Taille = 276;

    uint16_t Signature = 0;
    uint8_t VersionFichier = 0;
    uint8_t SousVersionFichier = 0;
    TypeVersion VersionBase;

    QByteArray EnOctets() const;
    // False when the image is not 276 bytes long.
    bool DepuisOctets(const QByteArray& AOctets);
};

struct TypeEnteteNetBase
{
    static constexpr int32_t Taille = 44;
    static constexpr int32_t LongueurMaxIdentifiant = 38;

    int32_t NombreNetDonnees = 0;
    uint8_t IdentifiantBase[LongueurMaxIdentifiant + 1] = {};
    uint8_t Bourrage = 0;

    QString Identifiant() const;
    // Cut to 38 characters; characters outside Windows-1252 become '?'.
    void SetIdentifiant(const QString& AIdentifiant);
    QByteArray EnOctets() const;
    // False when the image is not 44 bytes long or its identifier's length is above 38.
    bool DepuisOctets(const QByteArray& AOctets);
};

} // namespace orv
