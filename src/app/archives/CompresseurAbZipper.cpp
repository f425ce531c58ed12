/*
 * Feeds files, streams and whole folders to a zip writer lent by the caller. Each addition reads
 * its source completely into memory, works out the entry name with NomEntree and hands both to the
 * writer; the added-entry callback runs only when the writer accepts. Folder packing goes through
 * AjouterFichier for each file, so the same naming and checks apply. The base directory has to be
 * set before adding, since names are computed at that moment, and the writer has to outlive this
 * object's use of it.
 */
#include "app/archives/CompresseurAbZipper.h"

#include "core/serialisation/Stream.h"
#include "data/cycle/CompresseurZipFichier.h"
#include "runtime/application/Progression.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace orv {

namespace {

// "*.*" matches every file, with or without a dot, as the program's users expect.
QStringList FiltresDossier(const QString& AFiltre)
{
    // "*.orv; *.*" gives the two patterns "*.orv" and "*". The replacement is needed because QDir
    // takes "*.*" literally and would miss names without a dot.
    QStringList r;
    for (const QString& f : AFiltre.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        r.append(f.trimmed() == QLatin1String("*.*") ? QStringLiteral("*") : f.trimmed());
    // An empty filter, or one made only of semicolons, selects everything.
    if (r.isEmpty())
        r.append(QStringLiteral("*"));
    return r;
}

// Adds up the matching files of this folder and of its sub-folders. Passing AProfondeur on keeps
// the depth limit counted from the top folder, as in the adding walk.
int32_t CompterFichiersFiltres(const QString& ADossier, const QStringList& AFiltres, int32_t AProfondeur)
{
    if (AProfondeur > TCompresseurAbZipper::ProfondeurMaxDossiers)
        return 0;
    int32_t n = 0;
    const QDir d(ADossier);
    n += int32_t(d.entryList(AFiltres, QDir::Files | QDir::Hidden).size());
    for (const QFileInfo& s : d.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks))
        n += CompterFichiersFiltres(s.absoluteFilePath(), AFiltres, AProfondeur + 1);
    return n;
}

} // namespace

// FZipper is set before the body runs because DefinirNomFichierZip passes the name on to it. With
// an empty name the writer keeps the one it already has.
TCompresseurAbZipper::TCompresseurAbZipper(const QString& ANomFichierZip, TCompresseurZipFichier* AZipper)
    : FZipper(AZipper)
{
    if (!ANomFichierZip.isEmpty())
        DefinirNomFichierZip(ANomFichierZip);
}

TCompresseurAbZipper::TCompresseurAbZipper(TCompresseurZipFichier* AZipper) : FZipper(AZipper) {}

TCompresseurAbZipper::~TCompresseurAbZipper() = default;

void TCompresseurAbZipper::SetNomFichierZip(const QString& ANomFichierZip)
{
    DefinirNomFichierZip(ANomFichierZip);
}

void TCompresseurAbZipper::DefinirNomFichierZip(const QString& ANom)
{
    const qsizetype point = ANom.lastIndexOf(QLatin1Char('.'));
    const QString extension = point < 0 ? QString() : ANom.mid(point).toUpper();
    // "lycee.ZIP" is kept, "lycee" becomes "lycee.zip" and "lycee.orv" becomes "lycee.orv.zip". A
    // dot in a folder name does no harm: "a.b/lycee" compares ".B/LYCEE" and still gets its
    // extension.
    const QString nom = extension == QLatin1String(".ZIP") ? ANom : ANom + QStringLiteral(".zip");
    // The call names the parent class on purpose: the override in this class calls back here, so
    // an unqualified call would recurse without end.
    TCompresseurZip::SetNomFichierZip(nom);
    if (FZipper)
        FZipper->SetNomFichierZip(nom);
}

QString TCompresseurAbZipper::NomEntree(const QString& ANomFichier, bool AAvecBaseDirectory) const
{
    QString nom = ANomFichier;
    if (AAvecBaseDirectory) {
        // The base directory is cut from the front; a file outside it keeps its bare name, so
        // that no entry climbs out of the folder it will be restored into.
        if (!FBaseDirectory.isEmpty() && nom.startsWith(FBaseDirectory))
            nom = nom.mid(FBaseDirectory.size());
        else if (!FBaseDirectory.isEmpty())
            nom = QFileInfo(nom).fileName();
    }
    // Conversion comes first so that the loop also strips leading backslashes.
    nom.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (nom.startsWith(QLatin1Char('/')))
        nom.remove(0, 1);
    return nom;
}

bool TCompresseurAbZipper::AjouterFichier(const QString& ANomFichier, bool AAvecBaseDirectory)
{
    const QFileInfo info(ANomFichier);
    if (!FZipper || !info.exists() || !info.isFile())
        return false;
    QFile f(ANomFichier);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray donnees = f.readAll();
    // readAll can return only part of the file when a read fails; this check keeps a truncated
    // entry out of the archive.
    if (f.error() != QFileDevice::NoError)
        return false;
    const bool ajoute = FZipper->AjouterDonnees(NomEntree(ANomFichier, AAvecBaseDirectory), donnees,
                                                info.lastModified());
    if (ajoute && FSurEntreeAjoutee)
        FSurEntreeAjoutee();
    return ajoute;
}

bool TCompresseurAbZipper::AjouterFichierDepuisStream(const QString& ANomFichier, TStream* AStream,
                                                      bool AAvecBaseDirectory)
{
    if (!FZipper || !AStream)
        return false;
    // A stream over a file: the file must still be there, and the entry takes its date.
    QDateTime date;
    // For other kinds of stream the date stays null and is passed to the writer that way.
    if (const auto* fichier = dynamic_cast<const TFileStream*>(AStream)) {
        const QFileInfo info(fichier->NomFichier());
        if (!info.exists())
            return false;
        date = info.lastModified();
    }
    const QByteArray donnees = AStream->LireTout();
    // A read that does not give the stream's full size is refused rather than stored incomplete.
    if (donnees.size() != AStream->GetSize())
        return false;
    const bool ajoute = FZipper->AjouterDonnees(NomEntree(ANomFichier, AAvecBaseDirectory), donnees, date);
    if (ajoute && FSurEntreeAjoutee)
        FSurEntreeAjoutee();
    return ajoute;
}

int32_t TCompresseurAbZipper::AjouterFichiersAvecFiltre(const QString& AFileName, const QString& AFiltre,
                                                        bool AAvecBaseDirectory, const QStringList& AExclusions)
{
    // A name that already holds the base directory is used as it stands. Otherwise it is joined to
    // it, though QDir::filePath returns an absolute name unchanged.
    const QString dossier = !FBaseDirectory.isEmpty() && AFileName.contains(FBaseDirectory)
                                ? AFileName
                                : QDir(FBaseDirectory).filePath(AFileName);
    return AjouterDossier(dossier, FiltresDossier(AFiltre), AAvecBaseDirectory, AExclusions, 0);
}

// Walks one folder and calls itself for its sub-folders, summing the files added.
int32_t TCompresseurAbZipper::AjouterDossier(const QString& ADossier, const QStringList& AFiltres,
                                             bool AAvecBaseDirectory, const QStringList& AExclusions,
                                             int32_t AProfondeur)
{
    // The top folder has depth 0, so depth 64 is still walked and depth 65 adds nothing.
    if (AProfondeur > ProfondeurMaxDossiers)
        return 0;
    const QDir d(ADossier);
    if (FProgression)
        FProgression->SetValeurMax(uint32_t(CompterFichiersFiltres(ADossier, AFiltres, AProfondeur)));
    int32_t ajoutes = 0;
    // Files and folders that match, in name order; folders whose name begins with "." are left
    // out, and folders reached through a link are not walked (a link may loop).
    const QFileInfoList entrees =
        d.entryInfoList(AFiltres, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& e : entrees) {
        const QString chemin = d.filePath(e.fileName());
        if (e.isDir()) {
            // Exclusions are bare folder names compared with their case, and they apply at every
            // level of the walk.
            if (e.fileName().startsWith(QLatin1Char('.')) || e.isSymLink() || AExclusions.contains(e.fileName()))
                continue;
            ajoutes += AjouterDossier(chemin, AFiltres, AAvecBaseDirectory, AExclusions, AProfondeur + 1);
        } else if (AjouterFichier(chemin, AAvecBaseDirectory)) {
            ++ajoutes;
            // This total runs on over successive calls, while ajoutes covers only the current one.
            // A file that could not be added changes neither, and the walk goes on.
            ++FNombreFichiersArchives;
            if (FProgression)
                FProgression->Progresser(1);
        }
    }
    return ajoutes;
}

void TCompresseurAbZipper::SetProgression(IPtr<IProgression> AValue)
{
    FProgression = std::move(AValue);
    // A null progression is accepted and detaches the previous one; packing then runs without
    // reporting.
    if (FProgression) {
        FProgression->SetValeurMin(0);
        FProgression->SetValeur(0);
        FProgression->SetOptions(SXPOChiffreProgression);
    }
}

} // namespace orv
