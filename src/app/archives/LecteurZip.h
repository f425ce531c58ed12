#pragma once
// TLecteurZip: reads the zip archives the program writes (and those of other tools): the
// central directory, then each entry on request, stored or compressed with deflate. An archive
// comes from outside (a colleague's mail, a USB stick): every offset, size and count is checked
// against the bytes the file holds before anything is read or allocated, an entry never
// inflates beyond the size it declares, and its CRC-32 is checked before its bytes are accepted.
//
//   TLecteurZip zip(QStringLiteral("/archives/lycee(orv).zip"));
//   if (TStatut s = zip.Ouvrir(); !s) ...
//   for (int32_t i = 0; i < zip.NombreEntrees(); ++i) {
//       QByteArray octets;
//       if (TStatut s = zip.ExtraireEnMemoire(i, octets); !s) ...
//   }
//
// Multi-disk archives, zip64 and encrypted entries are refused with a message.
// Threads: one reader is used by one thread at a time.

#include "platform/rtl/Possede.h"
#include "platform/rtl/Statut.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QIODevice;

namespace orv {

// The limits of a reading, with their defaults.
struct TLimitesLecteurZip
{
    // Entries of the central directory.
    int32_t MaxEntrees = 65535;
    // Bytes of one entry once inflated (an archive of this program holds one base per entry).
    int64_t MaxTailleEntree = int64_t(4) * 1024 * 1024 * 1024 - 1;
    // Bytes of one entry that ExtraireEnMemoire accepts.
    int64_t MaxTailleEnMemoire = int64_t(256) * 1024 * 1024;
};

struct TEntreeZip
{
    QString Nom;            // as stored, '/' or '\' as separators
    uint16_t Drapeaux = 0;  // general-purpose flags
    uint16_t Methode = 0;   // 0 stored, 8 deflate
    uint32_t Crc = 0;
    uint32_t TailleCompressee = 0;
    uint32_t Taille = 0;
    uint32_t DecalageEntete = 0;
    uint16_t Heure = 0;     // MS-DOS time and date of the entry
    uint16_t Date = 0;

    // A folder entry (its name ends with a separator) holds no bytes.
    bool EstDossier() const;
};

// Receives an entry's bytes as they are inflated, in order; false stops the extraction (the
// receiver could not write them, or the user cancelled).
using TRecepteurZip = std::function<bool(const char* ADonnees, int64_t ATaille)>;

// Why an extraction stopped.
enum class TArretExtractionZip : uint8_t
{
    Aucun,       // extracted whole, its CRC checked
    Archive,     // the archive cannot be read there, or the entry is damaged
    Depassement, // the entry inflates beyond the size it declares: stopped at that size
    Recepteur,   // the receiver answered false
};

class TLecteurZip
{
public:
    // Reads the file of that name (opened by Ouvrir).
    explicit TLecteurZip(const QString& ANomFichier, TLimitesLecteurZip ALimites = {});
    // Reads an open device (not owned), which must be random-access.
    explicit TLecteurZip(QIODevice* ADevice, TLimitesLecteurZip ALimites = {});
    ~TLecteurZip();
    TLecteurZip(const TLecteurZip&) = delete;
    TLecteurZip& operator=(const TLecteurZip&) = delete;

    // Reads the central directory; the entries are known from then on.
    [[nodiscard]] TStatut Ouvrir();
    void Fermer();

    int32_t NombreEntrees() const { return static_cast<int32_t>(FEntrees.size()); }
    const TEntreeZip& Entree(int32_t AIndex) const { return FEntrees.at(size_t(AIndex)); }
    const std::vector<TEntreeZip>& Entrees() const { return FEntrees; }

    // Writes the entry's bytes into ASortie; fails, having written part of them at most, when
    // the entry is damaged (the caller discards what was written).
    [[nodiscard]] TStatut Extraire(int32_t AIndex, QIODevice& ASortie);
    // Hands the entry's bytes to ARecepteur; never more than the entry declares. AArret (when
    // given) says why it stopped; a receiver's refusal gets a message of writing, not of reading.
    [[nodiscard]] TStatut Extraire(int32_t AIndex, const TRecepteurZip& ARecepteur,
                                   TArretExtractionZip* AArret = nullptr);
    [[nodiscard]] TStatut ExtraireEnMemoire(int32_t AIndex, QByteArray& ADonnees);

private:
    TStatut LireRepertoire();
    TStatut Echec(const QString& AMessage) const;
    bool LireA(int64_t APosition, char* ADonnees, int64_t ATaille);

    QString FNomFichier;
    Possede<QIODevice> FFichierPropre;
    QIODevice* FDevice = nullptr;
    int64_t FTailleFichier = 0;
    int64_t FFinDonnees = 0; // where the central directory begins: no entry's bytes go past it
    TLimitesLecteurZip FLimites;
    std::vector<TEntreeZip> FEntrees;
};

} // namespace orv
