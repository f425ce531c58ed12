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
//
// Archives and the support mail:
// `TModuleZip` packs a base, its companion files and the annex folders the user ticks into one zip
// through `TCompresseurAbZipper` over the archive writer of `data/cycle`, and restores one under a
// new name with `TLecteurZip`, a reader of our own over zlib (stored and deflate entries).
//
// - **A restored archive is outside input.** Every offset, size and count of its directory is
//   checked against the bytes the file holds, an entry never inflates beyond the size it declares
//   and its CRC-32 is checked; every entry name is checked before anything is written, and one that
//   would leave the target folder ("..", an absolute path, a drive) refuses the whole archive.
//
// - **A restore is bounded, and whole or nothing** (`TRestaurationArchive`). Before a byte is
//   written, the sizes the archive declares are checked against one record of limits with their
//   defaults (`TLimitesRestauration`: 65,535 entries, 512 MiB an entry, 4 GiB in all, an inflated
//   size at most 200 times the stored one for entries beyond 1 MiB) and against the free space of
//   the target's disk (with 16 MiB to spare); a refusal names the limit and the entry. The reader
//   counts the bytes it inflates and stops an entry at its declared size, so the declared sizes
//   bound what is written; the inflated entries together are held to the same ratio, so that many
//   small entries below the threshold make no bomb either. Every entry is written, flushed, into a
//   hidden folder beside the base (`.<base>.restauration-XXXXXX`, mode 0700, its files 0600), and
//   only once all are written and checked do they move into the target by renames
//   (`TMiseEnPlaceRestauration`): a replaced file exchanges its place with its restored one in one
//   step (`TSystemeFichiers::Echanger`, `renameat2` with `RENAME_EXCHANGE`; two renames where the
//   file system has none), then goes aside into the hidden folder, so that a program killed at any
//   move leaves a whole base at its name, and a failed move puts everything back. Any failure (a
//   refused or damaged entry, a full disk, a cancel from the waiting box's button, which the restore
//   looks at between entries and every megabyte) removes the hidden folder and the folders made for
//   the restore, and leaves the target as it was; a full disk is told as such ("Disque plein") with
//   the folder, never as an unreadable entry. The file calls go through `TSystemeFichiers`, so that
//   the tests make a disk fill up at any write; the free space is asked through the context too.
//
// - **The old name is replaced only where it names the base**: a path component that is the old
//   name, or begins with it followed by "." or "_" (a base "A" leaves "Annexe" alone); the base file
//   itself takes exactly the name the user chose.
//
// - **Collaborators are handed in**: the file dialogs (`IDialoguesArchives`, the platform's plain
//   dialogs by default), the open base (`IAccesBasesArchives`, the current base of the list of open
//   bases by default) and the waiting boxes; the program's mail sending reaches the support mail
//   through `IMessagerieAssistance`, which the mail layer answers once it is wired in.
//
// - **The support mail's zip** is made in a private folder of the user (mode 0700, in the user's
//   runtime folder, never the shared temporary folder) that goes with the mail object; the users
//   file, whose passwords are only scrambled, is added only when the user answers yes to a question
//   that names it. The support address ("AssistanceEMail") and the customer reference
//   ("NumeroClient") are session settings, empty by default.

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
