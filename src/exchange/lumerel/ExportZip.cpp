/*
 * Collects named contents into a zip file held in a temporary folder, then reads that file back
 * into memory as one block. ZipperFlux drives the whole sequence for a collection: one
 * AjouterDonnee per flow, then a single Terminer. The FTermine flag separates the two phases,
 * refusing entries and a second finish once set.
 */
#include "exchange/lumerel/ExportZip.h"

#include "core/serialisation/Stream.h"
#include "data/cycle/CompresseurZipFichier.h"
#include "exchange/dbase/FluxImportExport.h"
#include "exchange/lumerel/Messages.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTime>

namespace orv {

namespace {

// The date of every entry: a fixed one, so that the archive depends on the files alone.
QDateTime DateEntrees()
{
    return QDateTime(QDate(2000, 1, 1), QTime(0, 0));
}

} // namespace

TExportZip::TExportZip() : FDossier(FairePossede<QTemporaryDir>())
{
    FNomFichier = QDir(FDossier->path()).filePath(QStringLiteral("ExportZip.zip"));
    // The compressor is given the path when it is built, so FNomFichier has to be filled before
    // this line.
    FZipper = FairePossede<TCompresseurZipFichier>(FNomFichier);
}

TExportZip::~TExportZip() = default;

bool TExportZip::AjouterDonnee(const QString& ANom, TStream& AContenu)
{
    return AjouterDonnee(ANom, AContenu.LireTout());
}

bool TExportZip::AjouterDonnee(const QString& ANom, const QByteArray& AContenu)
{
    if (FTermine || !FDossier->isValid())
        return false;
    return FZipper->AjouterDonnees(ANom, AContenu, DateEntrees());
}

int32_t TExportZip::NombreEntrees() const
{
    return FZipper->NombreEntrees();
}

TStatut TExportZip::Terminer(QByteArray& AZip)
{
    AZip.clear();
    if (!FDossier->isValid())
        return TStatut::Echec(MessagesLumerel::ZipNonCree);
    if (FTermine)
        return TStatut::Echec(MessagesLumerel::ZipDejaTermine);
    // Set before the compressor closes its file, so a failed finish is final as well: a second
    // call answers ZipDejaTermine.
    FTermine = true;
    if (TStatut s = FZipper->Terminer(); !s)
        return s;
    QFile f(FNomFichier);
    if (!f.open(QIODevice::ReadOnly))
        return TStatut::Echec(MessagesLumerel::ZipNonCree);
    AZip = f.readAll();
    return {};
}

TStatut ZipperFlux(ICollectionFluxImportExport& AFlux, QByteArray& AZip)
{
    TExportLumerel zip;
    for (const IPtr<IFluxImportExport>& f : AFlux.GetEnumerator()) {
        if (!zip.AjouterDonnee(f->GetNom(), *f->GetStream())) {
            // One refused flow abandons the whole archive, and bytes the caller had in AZip are
            // dropped too.
            AZip.clear();
            return TStatut::Echec(QString::fromUtf8(MessagesLumerel::FichierNonZippe).arg(f->GetNom()));
        }
    }
    return zip.Terminer(AZip);
}

} // namespace orv
