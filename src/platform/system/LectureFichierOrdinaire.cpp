/*
 * Reads a whole file through a single descriptor: open, check its kind and size, then loop until
 * the end of the file or one byte past the bound. The checks and the reading concern the same open
 * file, even if the path is replaced meanwhile. A failure returns a status with the path and a
 * French reason, and TDescripteur closes the descriptor on each way out.
 */
#include "platform/system/LectureFichierOrdinaire.h"

#include <QFile>

#include <algorithm>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orv {

namespace {

// Closes the descriptor however the reading ends.
struct TDescripteur
{
    // Negative when the opening failed; there is then nothing to close.
    int Fd;
    ~TDescripteur()
    {
        if (Fd >= 0)
            ::close(Fd);
    }
};

QString Raison(const QString& AChemin, int AErreur)
{
    switch (AErreur) {
    case ENOENT:
        return QStringLiteral("%1 : ce fichier n'existe pas").arg(AChemin);
    case EACCES:
    case EPERM:
        return QStringLiteral("%1 : lecture refusée").arg(AChemin);
    case EISDIR:
        return QStringLiteral("%1 : c'est un dossier, pas un fichier").arg(AChemin);
    default:
        return QStringLiteral("%1 : lecture impossible (%2)").arg(AChemin, QString::fromLocal8Bit(std::strerror(AErreur)));
    }
}

} // namespace

TStatutOu<QByteArray> LireFichierOrdinaire(const QString& AChemin, qint64 ATailleMax)
{
    const QByteArray local = QFile::encodeName(AChemin);
    // Without waiting: a FIFO would hold the opening until something writes into it.
    TDescripteur d{::open(local.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
    if (d.Fd < 0)
        return TStatut::Echec(Raison(AChemin, errno));
    struct stat etat;
    if (::fstat(d.Fd, &etat) != 0)
        return TStatut::Echec(Raison(AChemin, errno));
    // A folder opens for reading without error, so it is refused here and not by open.
    if (!S_ISREG(etat.st_mode))
        return TStatut::Echec(QStringLiteral("%1 : ce n'est pas un fichier ordinaire").arg(AChemin));
    // The bound itself is admitted: with 64, a file of 64 bytes passes and one of 65 is refused
    // before any reading.
    if (etat.st_size > ATailleMax)
        return TStatut::Echec(QStringLiteral("%1 : fichier de %2 octets, au-delà des %3 octets admis")
                                  .arg(AChemin)
                                  .arg(qint64(etat.st_size))
                                  .arg(ATailleMax));
    ::fcntl(d.Fd, F_SETFL, ::fcntl(d.Fd, F_GETFL) & ~O_NONBLOCK);
    // At most the bound and one byte: a file that grows while it is read is still refused.
    QByteArray octets;
    // The spare byte lets the end be seen without growing the buffer: a 10-byte file gets 11, and
    // the second read returns 0.
    octets.resize(qsizetype(std::min<qint64>(etat.st_size, ATailleMax) + 1));
    qsizetype lus = 0;
    while (lus < octets.size()) {
        const ssize_t n = ::read(d.Fd, octets.data() + lus, size_t(octets.size() - lus));
        // A signal interrupted the call before it read anything; the same read is tried again.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return TStatut::Echec(Raison(AChemin, errno));
        if (n == 0)
            break;
        lus += n;
        // A full buffer within the bound means that the file grew after fstat. With a bound of 64,
        // a buffer of 11 goes to 22, 44, then 65, where the loop ends.
        if (lus == octets.size() && lus <= ATailleMax)
            octets.resize(qsizetype(std::min<qint64>(ATailleMax + 1, qint64(octets.size()) * 2)));
    }
    if (lus > ATailleMax)
        return TStatut::Echec(QStringLiteral("%1 : fichier de plus de %2 octets").arg(AChemin).arg(ATailleMax));
    // Drops the part of the buffer that was never filled.
    octets.resize(lus);
    return octets;
}

} // namespace orv
