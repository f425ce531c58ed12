/*
 * Opens an existing regular file, takes its sharing lock, then serves it as a stream over one
 * handle. Opening, locking, writing, truncating, flushing and closing go through the file system
 * object, so a substitute can make them fail, while reads, seeks and size queries call the system
 * directly on the same handle. No position or size is cached: the kernel's file offset is the only
 * position, moved by reads, writes and seeks alike. A constructor that returns normally leaves the
 * handle open and locked until the destructor.
 */
#include "data/fichier/internal/FluxFichierPartage.h"

#include "data/fichier/Messages.h"
#include "platform/rtl/Exception.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orv {

namespace {

EFOpenError ErreurOuverture(const QString& ANom, int AErrno)
{
    switch (AErrno) {
    // Three causes share the refusal message; only the default case shows the errno number, as its
    // message names no cause.
    case EACCES:
    case EPERM:
    case EROFS:
        return EFOpenError(fichier::MsgAccesRefuse().arg(ANom));
    case ENOENT:
        return EFOpenError(fichier::MsgFichierIntrouvable().arg(ANom));
    case EISDIR:
    case ENXIO:
    case ENODEV:
        return EFOpenError(fichier::MsgPasUnFichier().arg(ANom));
    default:
        return EFOpenError(fichier::MsgOuvertureImpossible().arg(ANom).arg(AErrno));
    }
}

} // namespace

TFluxFichierPartage::TFluxFichierPartage(const QString& ANomFichier, TypeAccesPartage AAcces, TypeRefusPartage ARefus,
                                         TSystemeFichiers* AFichiers)
    : FNomFichier(ANomFichier), FFichiers(TSystemeFichiers::OuReel(AFichiers))
{
    // Without waiting: a pipe or a device standing under the name is refused, not waited for.
    const int flags = (AAcces == TypeAccesPartage::LectureEcriture ? O_RDWR : O_RDONLY) | O_CLOEXEC | O_NONBLOCK;
    FHandle = FFichiers->Ouvrir(ANomFichier, flags, 0);
    if (FHandle < 0)
        throw ErreurOuverture(ANomFichier, errno);
    struct stat infos = {};
    if (::fstat(FHandle, &infos) != 0 || !S_ISREG(infos.st_mode)) {
        const int erreur = S_ISDIR(infos.st_mode) || !S_ISREG(infos.st_mode) ? EISDIR : errno;
        // The destructor does not run when a constructor throws, so each failure past the opening
        // closes the handle itself.
        FFichiers->Fermer(FHandle);
        FHandle = -1;
        throw ErreurOuverture(ANomFichier, erreur);
    }
    ::fcntl(FHandle, F_SETFL, ::fcntl(FHandle, F_GETFL) & ~O_NONBLOCK);
    int erreur = 0;
    const TypeResultatVerrou r = FFichiers->Verrouiller(FHandle, AAcces, ARefus, &erreur);
    if (r != TypeResultatVerrou::Pose) {
        // Said with what the other opener holds.
        const TypeOuvertureAutrui autrui =
            r == TypeResultatVerrou::Conflit ? TVerrouPartage::DecrireAutrui(FHandle) : TypeOuvertureAutrui();
        FFichiers->Fermer(FHandle);
        FHandle = -1;
        if (r == TypeResultatVerrou::Conflit) {
            // The first flag that holds picks the message: an opener that both writes and refuses
            // writing is reported as writing.
            if (autrui.RefusLecture)
                throw EFOpenError(fichier::MsgFichierUtiliseExclusif().arg(ANomFichier));
            if (autrui.Ecriture)
                throw EFOpenError(fichier::MsgFichierUtiliseEcriture().arg(ANomFichier));
            if (autrui.RefusEcriture)
                throw EFOpenError(fichier::MsgFichierUtiliseLecture().arg(ANomFichier));
            throw EFOpenError(fichier::MsgFichierUtilise().arg(ANomFichier));
        }
        // Uses the error saved by the lock call, since closing the handle may have changed errno.
        throw ErreurOuverture(ANomFichier, erreur);
    }
}

TFluxFichierPartage::~TFluxFichierPartage()
{
    if (FHandle >= 0)
        FFichiers->Fermer(FHandle);
}

int64_t TFluxFichierPartage::Read(void* ABuffer, int64_t ACount)
{
    int64_t lus = 0;
    auto* octets = static_cast<char*>(ABuffer);
    while (lus < ACount) {
        const ssize_t r = ::read(FHandle, octets + lus, size_t(ACount - lus));
        if (r < 0 && errno == EINTR)
            continue;
        // End of file and a read error both stop the loop, and the caller gets the bytes read so
        // far, fewer than asked.
        if (r <= 0)
            break;
        lus += r;
    }
    return lus;
}

int64_t TFluxFichierPartage::Write(const void* ABuffer, int64_t ACount)
{
    int64_t ecrits = 0;
    const auto* octets = static_cast<const char*>(ABuffer);
    while (ecrits < ACount) {
        const int64_t r = FFichiers->Ecrire(FHandle, octets + ecrits, ACount - ecrits);
        // Earlier progress is still returned: of 10 bytes, if 6 are taken and then none, the
        // result is 6 with errno at ENOSPC.
        if (r <= 0) {
            // A write that takes nothing without an error is a full disk; callers read errno.
            if (r == 0)
                errno = ENOSPC;
            break;
        }
        ecrits += r;
    }
    return ecrits;
}

int64_t TFluxFichierPartage::Seek(int64_t AOffset, TSeekOrigin AOrigin)
{
    int64_t cible = AOffset;
    if (AOrigin == TSeekOrigin::soCurrent)
        cible += GetPosition();
    else if (AOrigin == TSeekOrigin::soEnd)
        cible += GetSize();
    // A target before the start is refused without moving; one past the end is accepted and does
    // not by itself lengthen the file.
    if (cible < 0)
        return -1;
    const off_t r = ::lseek(FHandle, off_t(cible), SEEK_SET);
    return r < 0 ? -1 : int64_t(r);
}

int64_t TFluxFichierPartage::GetSize() const
{
    struct stat infos = {};
    if (::fstat(FHandle, &infos) != 0)
        return 0;
    return int64_t(infos.st_size);
}

void TFluxFichierPartage::SetSize(int64_t ANouvelleTaille)
{
    if (ANouvelleTaille < 0)
        ANouvelleTaille = 0;
    const int64_t position = GetPosition();
    if (!FFichiers->Tronquer(FHandle, ANouvelleTaille))
        throw EWriteError(fichier::MsgEcritureImpossible().arg(FNomFichier));
    // Truncating leaves the offset where it was. From position 100, a cut to 40 brings it back to
    // 40, so the next write leaves no gap; growing the file keeps the position.
    if (position > ANouvelleTaille)
        ::lseek(FHandle, off_t(ANouvelleTaille), SEEK_SET);
}

int64_t TFluxFichierPartage::GetPosition() const
{
    const off_t r = ::lseek(FHandle, 0, SEEK_CUR);
    return r < 0 ? 0 : int64_t(r);
}

bool TFluxFichierPartage::Vider()
{
    return FFichiers->Vider(FHandle);
}

// The meta-classes of the classes of FluxFichierPartage.h, made here once.
ORV_META_CLASSE_DEFINIE(TFluxFichierPartage, TStream)

} // namespace orv
