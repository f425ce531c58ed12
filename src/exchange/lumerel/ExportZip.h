#pragma once
// The zip of the hosted export to Lumerel: the 25 files packed into one archive (deflate), sent
// to the hosted service as it stands and never kept. The archive is written into a temporary
// folder of its own, removed with the object; every entry is dated 1 January 2000 at midnight,
// so the same files always give the same bytes (and the same MD5).
//
//   TExportLumerel zip;
//   for (const IPtr<IFluxImportExport>& f : flux->GetEnumerator()) zip.AjouterDonnee(f->GetNom(), *f->GetStream());
//   QByteArray octets;
//   if (const TStatut s = zip.Terminer(octets); !s) ... s.Message() ...
//
// Threads: one archive belongs to one thread.

#include "platform/rtl/Possede.h"
#include "platform/rtl/Statut.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

class QTemporaryDir;

namespace orv {

class TStream;
class TCompresseurZipFichier;
struct ICollectionFluxImportExport;

class TExportZip
{
public:
    TExportZip();
    virtual ~TExportZip();
    TExportZip(const TExportZip&) = delete;
    TExportZip& operator=(const TExportZip&) = delete;

    // Adds the whole of AContenu (read from its first byte, its position kept) under ANom; false
    // when the archive refuses it or is already finished.
    bool AjouterDonnee(const QString& ANom, TStream& AContenu);
    bool AjouterDonnee(const QString& ANom, const QByteArray& AContenu);
    int32_t NombreEntrees() const;
    // Finishes the archive and answers its bytes; nothing can be added afterwards.
    [[nodiscard]] TStatut Terminer(QByteArray& AZip);

private:
    Possede<QTemporaryDir> FDossier;
    Possede<TCompresseurZipFichier> FZipper;
    QString FNomFichier;
    bool FTermine = false;
};

// The archive made for the hosted upload.
class TExportLumerel : public TExportZip
{
};

// Every flow of AFlux in its order, under its name: the finished archive in AZip.
[[nodiscard]] TStatut ZipperFlux(ICollectionFluxImportExport& AFlux, QByteArray& AZip);

} // namespace orv
