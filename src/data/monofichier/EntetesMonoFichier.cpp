/*
 * Turns the two headers of a single-file base into fixed-size byte strings and back, field by
 * field, so that neither struct padding nor the machine's byte order reaches the file. The writers
 * append in sequence while the readers use absolute offsets, so a field moved on one side must
 * move on the other. A reader given bytes it refuses returns false before changing any member.
 */
#include "data/monofichier/EntetesMonoFichier.h"

#include "platform/rtl/Cp1252.h"

#include <cstring>

namespace orv {

namespace {

void AjouterU32(QByteArray& AOctets, uint32_t AValeur)
{
    for (int i = 0; i < 4; ++i)
        AOctets.append(char((AValeur >> (8 * i)) & 0xFF));
}

// Needs four bytes from APosition on; the callers check the total size first. The uint8_t cast
// stops a byte such as 0x80 from being sign-extended over the higher ones.
uint32_t LireU32(const QByteArray& AOctets, int32_t APosition)
{
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v |= uint32_t(uint8_t(AOctets[APosition + i])) << (8 * i);
    return v;
}

} // namespace

QByteArray TypeEnteteNetFichier::EnOctets() const
{
    QByteArray o;
    o.reserve(Taille);
    o.append(char(Signature & 0xFF));
    o.append(char(Signature >> 8));
    o.append(char(VersionFichier));
    o.append(char(SousVersionFichier));
    // The name's length byte and its characters; the bytes behind the text are zero.
    const uint8_t longueur = VersionBase._NomApplication[0];
    o.append(char(longueur));
    o.append(reinterpret_cast<const char*>(VersionBase._NomApplication + 1), longueur);
    // Padding keeps the numbers at a fixed place whatever the name: 4 + 1 + 255 = 260, the offset
    // DepuisOctets reads from.
    o.append(QByteArray(TypeVersion::LongueurMaxNom - longueur, '\0'));
    AjouterU32(o, VersionBase.NoVersion);
    AjouterU32(o, VersionBase.NoSousVersion);
    AjouterU32(o, VersionBase.NoRelease);
    AjouterU32(o, VersionBase.NoSousRelease);
    return o;
}

bool TypeEnteteNetFichier::DepuisOctets(const QByteArray& AOctets)
{
    if (AOctets.size() != Taille)
        return false;
    Signature = uint16_t(uint8_t(AOctets[0]) | (uint8_t(AOctets[1]) << 8));
    VersionFichier = uint8_t(AOctets[2]);
    SousVersionFichier = uint8_t(AOctets[3]);
    VersionBase = TypeVersion();
    // Only the text is taken: the bytes behind it are not read.
    const uint8_t longueur = uint8_t(AOctets[4]);
    VersionBase._NomApplication[0] = longueur;
    // A length byte is at most 255, so the text ends by offset 260, where the numbers start.
    std::memcpy(VersionBase._NomApplication + 1, AOctets.constData() + 5, longueur);
    VersionBase.NoVersion = LireU32(AOctets, 260);
    VersionBase.NoSousVersion = LireU32(AOctets, 264);
    VersionBase.NoRelease = LireU32(AOctets, 268);
    VersionBase.NoSousRelease = LireU32(AOctets, 272);
    return true;
}

QString TypeEnteteNetBase::Identifiant() const
{
    const uint8_t longueur = IdentifiantBase[0] > LongueurMaxIdentifiant ? LongueurMaxIdentifiant : IdentifiantBase[0];
    return DepuisCp1252(QByteArray(reinterpret_cast<const char*>(IdentifiantBase + 1), longueur));
}

void TypeEnteteNetBase::SetIdentifiant(const QString& AIdentifiant)
{
    // Cut twice: first in characters, then in bytes, since the array's limit counts converted
    // bytes.
    QByteArray octets = VersCp1252(AIdentifiant.left(LongueurMaxIdentifiant));
    octets.truncate(LongueurMaxIdentifiant);
    // EnOctets writes the whole array, so the tail of a longer former identifier would otherwise
    // reach the file.
    std::memset(IdentifiantBase, 0, sizeof(IdentifiantBase));
    IdentifiantBase[0] = uint8_t(octets.size());
    std::memcpy(IdentifiantBase + 1, octets.constData(), size_t(octets.size()));
}

QByteArray TypeEnteteNetBase::EnOctets() const
{
    QByteArray o;
    o.reserve(Taille);
    AjouterU32(o, uint32_t(NombreNetDonnees));
    o.append(reinterpret_cast<const char*>(IdentifiantBase), sizeof(IdentifiantBase));
    o.append(char(Bourrage));
    return o;
}

bool TypeEnteteNetBase::DepuisOctets(const QByteArray& AOctets)
{
    // The size test comes first: it makes reading the length byte at offset 4 valid.
    if (AOctets.size() != Taille || uint8_t(AOctets[4]) > LongueurMaxIdentifiant)
        return false;
    NombreNetDonnees = int32_t(LireU32(AOctets, 0));
    std::memcpy(IdentifiantBase, AOctets.constData() + 4, sizeof(IdentifiantBase));
    Bourrage = uint8_t(AOctets[43]);
    return true;
}

} // namespace orv
