#pragma once
// TCompresseurZipFichier: the zip writer of a base's archives (a base's files and its companion
// files). It writes a standard zip archive (entries compressed with deflate, CRC-32, names in
// UTF-8, no encryption, at most 65 535 entries of less than 4 GiB each) beside its target under
// a temporary name and puts it in place only when Terminer has written the whole archive:
//
//   TCompresseurZipFichier zip(QStringLiteral("/donnees/lycee.zip"));
//   zip.SetRepertoireBase(QStringLiteral("/donnees"));
//   netBase->ZipperBase(zip, ExtensionsIgnorees(), true, true);
//   if (TStatut s = zip.Terminer(); !s) ...           // the archive, or nothing on failure
//
// An archive not finished (Terminer not called, or failed) leaves no file, and an earlier
// archive of that name stays as it was (platform/system/FichierEntier.h); a write that failed
// (a full disk) is answered by Terminer with its reason. Names relative to
// the base directory never climb above it: an entry outside it is named by its file name.
// Threads: one archive is written by one thread at a time.

#include "core/serialisation/CompresseurZip.h"
#include "platform/rtl/Possede.h"
#include "platform/rtl/Statut.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace orv {

class TFichierEntier;

class TCompresseurZipFichier : public TCompresseurZip
{
public:
    explicit TCompresseurZipFichier(const QString& ANomFichierZip);
    ~TCompresseurZipFichier() override;

    void SetNomFichierZip(const QString& ANomFichierZip) override;
    // The folder entries added "with the base directory" are named relative to.
    void SetRepertoireBase(const QString& ARepertoire) { FRepertoireBase = ARepertoire; }

    bool AjouterFichier(const QString& ANomFichier, bool AAvecRepertoireBase) override;
    bool AjouterFichierDepuisStream(const QString& ANom, TStream* AStream, bool AAvecRepertoireBase) override;
    // Adds bytes under a name (relative, '/' as separator), dated AModification (now when
    // invalid).
    bool AjouterDonnees(const QString& ANom, const QByteArray& ADonnees, const QDateTime& AModification = {});

    // Writes the central directory and puts the archive in place.
    [[nodiscard]] TStatut Terminer();
    int32_t NombreEntrees() const { return static_cast<int32_t>(FEntrees.size()); }

private:
    struct TEntree
    {
        QByteArray Nom;
        uint32_t Crc = 0;
        uint32_t TailleCompressee = 0;
        uint32_t Taille = 0;
        uint32_t Decalage = 0;
        uint16_t Heure = 0;
        uint16_t Date = 0;
    };
    QString NomEntree(const QString& ANom, bool AAvecRepertoireBase) const;
    bool Ouvrir();
    // Appends to the archive; a refusal stays in FEchecEcriture.
    bool Ecrire(const QByteArray& AOctets);

    QString FRepertoireBase;
    Possede<TFichierEntier> FFichier;
    std::vector<TEntree> FEntrees;
    uint64_t FPosition = 0;
    bool FEnEchec = false;
    // The writer's refusal (a full disk), told by Terminer.
    TStatut FEchecEcriture;
};

} // namespace orv
