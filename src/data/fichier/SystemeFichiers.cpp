/*
 * Carries out the file operations with direct system calls and reports failure through the return
 * value, the cause being left in errno by the calls. Opening, writing and flushing start again
 * when a signal interrupts them. EcrireTout and ViderDossier are built on these simpler
 * operations. A descriptor from Ouvrir belongs to the caller, who hands it back to Fermer.
 */
#include "data/fichier/SystemeFichiers.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace orv {

TSystemeFichiers* TSystemeFichiers::Reel()
{
    static TSystemeFichiers reel;
    return &reel;
}

int TSystemeFichiers::Ouvrir(const QString& ANom, int AFlags, unsigned AMode)
{
    const QByteArray chemin = QFile::encodeName(ANom);
    int fd;
    do {
        fd = ::open(chemin.constData(), AFlags, mode_t(AMode));
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// Takes the negative result of a failed Ouvrir without effect. The close is not repeated on EINTR:
// Linux has already released the number, which another thread may have reused.
void TSystemeFichiers::Fermer(int AHandle)
{
    if (AHandle >= 0)
        ::close(AHandle);
}

// May write fewer bytes than asked; EcrireTout is the one that insists.
int64_t TSystemeFichiers::Ecrire(int AHandle, const void* ABuffer, int64_t ACount)
{
    ssize_t r;
    do {
        r = ::write(AHandle, ABuffer, size_t(ACount));
    } while (r < 0 && errno == EINTR);
    return int64_t(r);
}

bool TSystemeFichiers::Vider(int AHandle)
{
    int r;
    do {
        r = ::fsync(AHandle);
    } while (r != 0 && errno == EINTR);
    return r == 0;
}

bool TSystemeFichiers::Tronquer(int AHandle, int64_t ATaille)
{
    return ::ftruncate(AHandle, off_t(ATaille)) == 0;
}

bool TSystemeFichiers::Renommer(const QString& ASource, const QString& ACible, bool AEcraser)
{
    const QByteArray source = QFile::encodeName(ASource);
    const QByteArray cible = QFile::encodeName(ACible);
    if (AEcraser)
        return ::rename(source.constData(), cible.constData()) == 0;
    // The kernel checks for the target and renames in one step, so no file created in between can
    // be overwritten.
    return ::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, cible.constData(), RENAME_NOREPLACE) == 0;
}

// Both names must exist; they swap in one step, so neither is missing at any moment.
bool TSystemeFichiers::Echanger(const QString& APremier, const QString& ASecond)
{
    return ::renameat2(AT_FDCWD, QFile::encodeName(APremier).constData(), AT_FDCWD,
                       QFile::encodeName(ASecond).constData(), RENAME_EXCHANGE) == 0;
}

bool TSystemeFichiers::Supprimer(const QString& ANom)
{
    const QByteArray chemin = QFile::encodeName(ANom);
    if (::unlink(chemin.constData()) == 0)
        return true;
    // Linux answers EISDIR when unlink meets a folder; rmdir then removes it only if it is empty.
    return errno == EISDIR ? ::rmdir(chemin.constData()) == 0 : false;
}

TypeResultatVerrou TSystemeFichiers::Verrouiller(int AHandle, TypeAccesPartage AAcces, TypeRefusPartage ARefus,
                                                 int* AErrno)
{
    return TVerrouPartage::Poser(AHandle, AAcces, ARefus, AErrno);
}

QStringList TSystemeFichiers::Lister(const QString& ADossier)
{
    // Hidden entries are needed to see temporaries whose names start with a dot.
    return QDir(ADossier).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                    QDir::Name);
}

bool TSystemeFichiers::ViderDossier(const QString& ADossier)
{
    // Flushing the folder itself makes creations and renames in it durable, which flushing a file
    // does not ensure.
    const int dossier = Ouvrir(ADossier, O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (dossier < 0)
        return false;
    const bool fait = Vider(dossier);
    Fermer(dossier);
    return fait;
}

bool TSystemeFichiers::EcrireTout(int AHandle, const void* ABuffer, int64_t ACount)
{
    const auto* octets = static_cast<const char*>(ABuffer);
    int64_t ecrits = 0;
    while (ecrits < ACount) {
        // If 3 of 6 bytes are taken, the next turn writes the last 3 from offset 3.
        const int64_t r = Ecrire(AHandle, octets + ecrits, ACount - ecrits);
        if (r <= 0) {
            // A write of 0 bytes sets no errno and would loop forever, so it is reported as a full
            // disk.
            if (r == 0)
                errno = ENOSPC;
            return false;
        }
        ecrits += r;
    }
    return true;
}

} // namespace orv
