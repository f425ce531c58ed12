/*
 * Works on folder trees through one shared listing, Entrees, whose result is sorted by name and
 * complete before the caller touches its first entry, so deleting or creating entries does not
 * disturb the loop. Small predicates then class each entry as link, file or folder to enter, and
 * the recursive operations call themselves on the folders. No state is kept between calls. Copying
 * carries on after a failure and reports it at the end, while emptying and permission changes stop
 * at once, leaving what was already done.
 */
#include "controls/composants/Directory.h"

#include "platform/system/FichierEntier.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <optional>

namespace orv {

namespace {

// The entries of a folder matching a filter, "." and ".." left out, hidden ones included.
QFileInfoList Entrees(const QString& APath, const QString& AFiltre)
{
    // QDir takes an empty path for the current directory, so without this test DeleteContent with
    // an empty path would empty the working folder.
    if (APath.isEmpty())
        return {};
    QString filtre = AFiltre.trimmed();
    // To QDir, "*.*" demands a dot and would miss a name such as "LISEZMOI".
    if (filtre.isEmpty() || filtre == QLatin1String("*.*"))
        filtre = QStringLiteral("*");
    // The pattern is applied to folder names as well as file names. System brings in links whose
    // target is gone; left out, they would remain in a folder being emptied and make its rmdir
    // fail.
    return QDir(APath).entryInfoList(QStringList{filtre},
                                     QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                                     QDir::Name);
}

// A link (or a junction) is never walked through, whatever it points to.
bool EstLien(const QFileInfo& AEntree)
{
    return AEntree.isSymbolicLink() || AEntree.isJunction();
}

bool EstDossierParcouru(const QFileInfo& AEntree)
{
    // isDir follows links, hence the link test beside it. Folders beginning with a dot are passed
    // over, but files beginning with one are not.
    return !EstLien(AEntree) && AEntree.isDir() && !AEntree.fileName().startsWith(QLatin1Char('.'));
}

bool EstFichier(const QFileInfo& AEntree)
{
    return !EstLien(AEntree) && AEntree.isFile();
}

QString Joindre(const QString& ADossier, const QString& ANom)
{
    return QDir(ADossier).filePath(ANom);
}

// Removes a link itself, never its target.
bool SupprimerLien(const QFileInfo& AEntree)
{
    // The rmdir serves directory links and junctions that the file removal refuses; it takes away
    // the link alone.
    return QFile::remove(AEntree.filePath()) || QDir().rmdir(AEntree.filePath());
}

// Copies a file to a name that must not exist yet, with the source's mode: a file standing there
// (or arriving meanwhile) is never overwritten, and a copy cut short leaves nothing.
bool CopierFichier(const QString& ASource, const QString& ACible)
{
    return bool(CopierFichierEntier(ASource, ACible, 0777, false));
}

bool CopierArbre(const QString& ASource, const QString& ACible, bool AAvecVides, const TProgressionCopie& AProgression,
                 const QString& ACibleRacine)
{
    bool reussi = true;
    // The destination folder is made at the first file met, so a folder without files is not
    // created for nothing. With only a/b/f.txt to copy, nothing is made at the level of a; mkpath
    // then creates a and b together.
    bool cibleFaite = false;
    for (const QFileInfo& entree : Entrees(ASource, QString())) {
        const QString cible = Joindre(ACible, entree.fileName());
        if (EstFichier(entree)) {
            if (!cibleFaite && !TDirectory::CreateDirectory(ACible)) {
                reussi = false;
                continue;
            }
            cibleFaite = true;
            // A file already at the destination is kept, and so is a link standing there.
            const QFileInfo existant(cible);
            // exists() follows links and is false for one whose target is gone, so isSymbolicLink
            // is needed to notice it. A kept file does not count as a failure.
            if (!existant.exists() && !existant.isSymbolicLink() && !CopierFichier(entree.filePath(), cible))
                reussi = false;
            // Reported for kept files and failed copies too, but not when the destination folder
            // could not be made.
            if (AProgression)
                AProgression(1);
        } else if (EstDossierParcouru(entree)) {
            // A destination inside the source is not copied into itself again.
            if (QFileInfo(entree.filePath()).canonicalFilePath() == ACibleRacine)
                continue;
            // With AAvecVides the folder is made even when nothing is copied into it.
            if (AAvecVides && !TDirectory::CreateDirectory(cible))
                reussi = false;
            if (!CopierArbre(entree.filePath(), cible, AAvecVides, AProgression, ACibleRacine))
                reussi = false;
        }
    }
    return reussi;
}

// The result is optional because DesktopLocation is itself zero and could not be told from "no
// match". The Generic locations are those shared by applications, without the program's own name
// in the path.
std::optional<QStandardPaths::StandardLocation> EmplacementStandard(int ACSIDL)
{
    switch (ACSIDL) {
    case 0x0000: // desktop
    case 0x0010: // desktop directory
        return QStandardPaths::DesktopLocation;
    case 0x0002: // programs
        return QStandardPaths::ApplicationsLocation;
    case 0x0005: // personal documents
        return QStandardPaths::DocumentsLocation;
    case 0x000D: // music
        return QStandardPaths::MusicLocation;
    case 0x000E: // videos
        return QStandardPaths::MoviesLocation;
    case 0x0014: // fonts
        return QStandardPaths::FontsLocation;
    case 0x001A: // roaming application data
        return QStandardPaths::GenericConfigLocation;
    case 0x001C: // local application data
        return QStandardPaths::GenericDataLocation;
    case 0x0020: // internet cache
        return QStandardPaths::GenericCacheLocation;
    case 0x0027: // pictures
        return QStandardPaths::PicturesLocation;
    case 0x0028: // profile
        return QStandardPaths::HomeLocation;
    default:
        return std::nullopt;
    }
}

} // namespace

bool TDirectory::CreateDirectory(const QString& APath)
{
    // mkpath also succeeds on a folder already there, so CopierArbre can call this again for the
    // same folder.
    return !APath.isEmpty() && QDir().mkpath(APath) && QFileInfo::exists(APath);
}

bool TDirectory::CopyDirectory(const QString& APath, const QString& APathDest, bool AAvecRecopieDesRepertoireVide,
                               const TProgressionCopie& AProgression)
{
    // The canonical path is empty while the destination does not exist, hence the absolute path as
    // replacement. Copying /s, holding 1.txt and folder b, into /s/b/copie creates that folder
    // with the first file; the later listing of /s/b then shows copie, which equals this root and
    // is skipped.
    const QString racine = QFileInfo(APathDest).canonicalFilePath();
    return CopierArbre(APath, APathDest, AAvecRecopieDesRepertoireVide, AProgression,
                       racine.isEmpty() ? QDir::cleanPath(QFileInfo(APathDest).absoluteFilePath()) : racine);
}

bool TDirectory::DeleteContent(const QString& APath, const QString& AFiltre)
{
    // Links must be tested before isDir, which follows them: Delete would otherwise empty the
    // folder pointed to. Unlike the copy and the counts, this also takes folders beginning with a
    // dot. An empty or missing folder gives true.
    for (const QFileInfo& entree : Entrees(APath, AFiltre)) {
        bool reussi = false;
        if (EstLien(entree))
            reussi = SupprimerLien(entree);
        else if (entree.isDir())
            reussi = Delete(entree.filePath(), true);
        else
            reussi = QFile::remove(entree.filePath());
        if (!reussi)
            return false;
    }
    return true;
}

bool TDirectory::Delete(const QString& APath, bool ARecursive)
{
    // The content goes first because rmdir refuses a folder that is not empty; for the same reason
    // a filled folder stays when ARecursive is false.
    const bool contenu = !ARecursive || DeleteContent(APath, QStringLiteral("*.*"));
    if (APath.isEmpty() || !QDir().rmdir(APath))
        return false;
    return contenu;
}

bool TDirectory::Exists(const QString& APath)
{
    return !APath.isEmpty() && QFileInfo::exists(APath);
}

QStringList TDirectory::GetDirectories(const QString& APath)
{
    QStringList noms;
    for (const QFileInfo& entree : Entrees(APath, QString()))
        if (EstDossierParcouru(entree))
            noms.append(entree.fileName());
    return noms;
}

QStringList TDirectory::GetFiles(const QString& APath, const QString& AMasque, bool AQueLesFichiers)
{
    QStringList noms;
    for (const QFileInfo& entree : Entrees(APath, AMasque))
        if (EstFichier(entree) || (!AQueLesFichiers && EstDossierParcouru(entree)))
            noms.append(entree.fileName());
    return noms;
}

int TDirectory::FilesCount(const QString& APath)
{
    int nombre = 0;
    for (const QFileInfo& entree : Entrees(APath, QString()))
        if (EstFichier(entree))
            ++nombre;
    return nombre;
}

int TDirectory::AllFilesCount(const QString& APath, const QString& AFiltre)
{
    // The filter holds for the first level only, folders included. With "*.txt", a folder holding
    // a.txt, b.pdf, a sub-folder c.txt with d.pdf in it and a sub-folder e gives 2: a.txt and
    // d.pdf, e not being entered.
    int nombre = 0;
    for (const QFileInfo& entree : Entrees(APath, AFiltre)) {
        if (EstFichier(entree))
            ++nombre;
        else if (EstDossierParcouru(entree))
            nombre += AllFilesCount(entree.filePath(), QStringLiteral("*.*"));
    }
    return nombre;
}

QString TDirectory::SpecialFolder(int ACSIDL_Folder, uint32_t)
{
    const std::optional<QStandardPaths::StandardLocation> emplacement = EmplacementStandard(ACSIDL_Folder);
    // writableLocation does not create the folder, so the path returned may not exist yet.
    return emplacement ? QStandardPaths::writableLocation(*emplacement) : QString();
}

bool TDirectory::SetReadOnly(const QString& APath, bool AReadOnly, const QString& AFiltre)
{
    constexpr QFileDevice::Permissions ecriture =
        QFileDevice::WriteOwner | QFileDevice::WriteUser | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    for (const QFileInfo& entree : Entrees(APath, AFiltre)) {
        // Folders beginning with a dot are entered here too. A folder's own permissions are left
        // alone; only its files change.
        if (!EstLien(entree) && entree.isDir()) {
            if (!SetReadOnly(entree.filePath(), AReadOnly, QStringLiteral("*.*")))
                return false;
        } else if (EstFichier(entree)) {
            const QFileDevice::Permissions actuelles = QFile::permissions(entree.filePath());
            // Clearing read-only gives writing back to the owner and user, not to group or others:
            // rw-rw-r-- becomes r--r--r--, then rw-r--r--.
            const QFileDevice::Permissions voulues =
                AReadOnly ? (actuelles & ~ecriture) : (actuelles | QFileDevice::WriteOwner | QFileDevice::WriteUser);
            if (!QFile::setPermissions(entree.filePath(), voulues))
                return false;
        }
    }
    return true;
}

} // namespace orv
