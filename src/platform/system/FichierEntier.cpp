#include "platform/system/FichierEntier.h"

#include "platform/rtl/Guid.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orv {

namespace {

// Bytes gathered before a write: small pieces (the headers of an archive) cost one call each
// otherwise.
constexpr qsizetype KTailleTampon = 64 * 1024;

QString MsgDisquePleinFichier()
{
    return QStringLiteral("Disque plein : le fichier %1 n'a pas pu être écrit. Libérez de la place et recommencez.");
}

QString MsgFichierNonEcrit() { return QStringLiteral("Le fichier %1 n'a pas pu être écrit : %2."); }
QString MsgFichierNonLu() { return QStringLiteral("Le fichier %1 n'a pas pu être lu : %2."); }

// A file read that is missing is the file itself, not its folder.
TStatut EchecLecture(const QString& AFichier, int AErrno)
{
    return TStatut::Echec(
        MsgFichierNonLu().arg(AFichier, AErrno == ENOENT ? QStringLiteral("fichier introuvable") : RaisonSysteme(AErrno)));
}

bool EstDisquePlein(int AErrno)
{
    return AErrno == ENOSPC || AErrno == EDQUOT;
}

// write(2) of the whole buffer, retried on EINTR and after a short write; false with errno set.
bool EcrireTout(int AFd, const char* AOctets, qsizetype ATaille)
{
    while (ATaille > 0) {
        const ssize_t n = ::write(AFd, AOctets, size_t(ATaille));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        AOctets += n;
        ATaille -= n;
    }
    return true;
}

// Renames the temporary to the target; without ARemplacer only while the name is free, by the
// system's no-replace rename, or a link and an unlink where the file system has none.
bool PoserSousLeNom(const QByteArray& ATemporaire, const QByteArray& ACible, bool ARemplacer)
{
    if (ARemplacer)
        return ::rename(ATemporaire.constData(), ACible.constData()) == 0;
    if (::renameat2(AT_FDCWD, ATemporaire.constData(), AT_FDCWD, ACible.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return false;
    if (::link(ATemporaire.constData(), ACible.constData()) != 0)
        return false;
    (void)::unlink(ATemporaire.constData());
    return true;
}

// The mode of the regular file at AChemin, or -1 when there is none.
int ModeExistant(const QByteArray& AChemin)
{
    struct stat etat = {};
    if (::stat(AChemin.constData(), &etat) != 0 || !S_ISREG(etat.st_mode))
        return -1;
    return int(etat.st_mode & 07777);
}

} // namespace

QString RaisonSysteme(int AErrno)
{
    switch (AErrno) {
    case ENOSPC:
    case EDQUOT: return QStringLiteral("Disque plein");
    case EACCES:
    case EPERM: return QStringLiteral("accès refusé");
    case EROFS: return QStringLiteral("disque en lecture seule");
    case ENOENT: return QStringLiteral("dossier introuvable");
    case ENOTDIR: return QStringLiteral("un élément du chemin n'est pas un dossier");
    case EISDIR: return QStringLiteral("un dossier porte ce nom");
    case ENAMETOOLONG: return QStringLiteral("nom trop long");
    case EEXIST: return QStringLiteral("un fichier porte déjà ce nom");
    case EIO: return QStringLiteral("erreur d'entrée-sortie du disque");
    default:
        return QStringLiteral("%1 (erreur système %2)").arg(QString::fromLocal8Bit(std::strerror(AErrno))).arg(AErrno);
    }
}

QString TFichierEntier::NomTemporaire(const QString& ACible)
{
    const QFileInfo info(ACible);
    const QString suffixe = QLatin1Char('.') + TGUID::Nouveau().ToString() + QStringLiteral(".tmp");
    QString nom = info.fileName();
    // A name near the limit is cut, never at the middle of a character.
    const qsizetype place = OctetsMaxNom - 1 - QFile::encodeName(suffixe).size();
    while (!nom.isEmpty() && QFile::encodeName(nom).size() > place)
        nom.chop(nom.size() >= 2 && nom.at(nom.size() - 1).isLowSurrogate() ? 2 : 1);
    return info.absolutePath() + QStringLiteral("/.") + nom + suffixe;
}

TFichierEntier::TFichierEntier(const QString& ACible, unsigned AModeMaximal, bool ARemplacer)
    : FCible(QFileInfo(ACible).absoluteFilePath()), FModeMaximal(AModeMaximal & 0777), FRemplacer(ARemplacer)
{
    // A link is followed: the file it names is the one replaced, the link stays.
    const QFileInfo info(FCible);
    if (info.isSymLink()) {
        const QString final = info.canonicalFilePath();
        if (!final.isEmpty())
            FCible = final;
    }
}

TFichierEntier::~TFichierEntier()
{
    if (!FValide)
        Abandonner();
}

TStatut TFichierEntier::Echouer(int AErrno)
{
    Abandonner();
    FEchec = TStatut::Echec(EstDisquePlein(AErrno) ? MsgDisquePleinFichier().arg(FCible)
                                                   : MsgFichierNonEcrit().arg(FCible, RaisonSysteme(AErrno)));
    return FEchec;
}

TStatut TFichierEntier::Ouvrir()
{
    if (!FEchec)
        return FEchec;
    if (FDescripteur >= 0)
        return TStatut::Succes();
    if (FValide)
        return Echouer(EBADF);
    const QByteArray cible = QFile::encodeName(FCible);
    const int existant = ModeExistant(cible);
    FTemporaire = NomTemporaire(FCible);
    const QByteArray temporaire = QFile::encodeName(FTemporaire);
    int fd = -1;
    do
        fd = ::open(temporaire.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, FModeMaximal);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        const int erreur = errno;
        FTemporaire.clear();
        return Echouer(erreur);
    }
    FDescripteur = fd;
    // A file replaced keeps its mode (the umask does not apply to it), never wider than asked.
    if (existant >= 0 && ::fchmod(fd, mode_t(unsigned(existant) & FModeMaximal)) != 0)
        return Echouer(errno);
    FTampon.reserve(KTailleTampon);
    return TStatut::Succes();
}

bool TFichierEntier::Vider()
{
    if (FTampon.isEmpty())
        return true;
    const bool ecrit = EcrireTout(FDescripteur, FTampon.constData(), FTampon.size());
    FTampon.clear();
    return ecrit;
}

TStatut TFichierEntier::Ecrire(QByteArrayView AOctets)
{
    if (TStatut s = Ouvrir(); !s)
        return s;
    FTaille += AOctets.size();
    if (FTampon.size() + AOctets.size() <= KTailleTampon) {
        FTampon.append(AOctets);
        return TStatut::Succes();
    }
    if (!Vider())
        return Echouer(errno);
    if (AOctets.size() >= KTailleTampon) {
        if (!EcrireTout(FDescripteur, AOctets.data(), AOctets.size()))
            return Echouer(errno);
        return TStatut::Succes();
    }
    FTampon.append(AOctets);
    return TStatut::Succes();
}

TStatut TFichierEntier::Valider()
{
    if (TStatut s = Ouvrir(); !s)
        return s;
    // The last bytes, the flush and the closing are checked as every write is: on a full disk
    // the end of a file is what the system refuses.
    if (!Vider())
        return Echouer(errno);
    if (::fsync(FDescripteur) != 0)
        return Echouer(errno);
    const int fd = FDescripteur;
    FDescripteur = -1;
    if (::close(fd) != 0 && errno != EINTR)
        return Echouer(errno);
    if (!PoserSousLeNom(QFile::encodeName(FTemporaire), QFile::encodeName(FCible), FRemplacer))
        return Echouer(errno);
    // The content reached the disk before the rename: whatever stops the machine, the name holds
    // the earlier file or the new one, whole. The folder is not flushed as well: that second
    // flush would double the cost of every small file for no byte more kept.
    FTemporaire.clear();
    FValide = true;
    return TStatut::Succes();
}

void TFichierEntier::Abandonner()
{
    if (FDescripteur >= 0) {
        ::close(FDescripteur);
        FDescripteur = -1;
    }
    if (!FTemporaire.isEmpty()) {
        (void)::unlink(QFile::encodeName(FTemporaire).constData());
        FTemporaire.clear();
    }
    FTampon.clear();
}

TStatut EnregistrerFichierEntier(const QString& ACible, QByteArrayView AOctets, unsigned AModeMaximal, bool ARemplacer)
{
    TFichierEntier f(ACible, AModeMaximal, ARemplacer);
    if (TStatut s = f.Ecrire(AOctets); !s)
        return s;
    return f.Valider();
}

TStatut CopierFichierEntier(const QString& ASource, const QString& ACible, unsigned AModeMaximal, bool ARemplacer)
{
    const QByteArray source = QFile::encodeName(ASource);
    int fd = -1;
    // Not blocking while it is opened, so that a pipe at the source's name cannot hold the program.
    do
        fd = ::open(source.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return EchecLecture(ASource, errno);
    struct stat etat = {};
    const bool decrit = ::fstat(fd, &etat) == 0;
    if (!decrit || !S_ISREG(etat.st_mode)) {
        const int erreur = !decrit ? errno : (S_ISDIR(etat.st_mode) ? EISDIR : EINVAL);
        ::close(fd);
        return EchecLecture(ASource, erreur);
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    TFichierEntier cible(ACible, unsigned(etat.st_mode) & AModeMaximal & 0777, ARemplacer);
    QByteArray tampon(KTailleTampon, Qt::Uninitialized);
    TStatut s = cible.Ouvrir();
    while (s) {
        const ssize_t lus = ::read(fd, tampon.data(), size_t(tampon.size()));
        if (lus < 0 && errno == EINTR)
            continue;
        if (lus < 0) {
            s = EchecLecture(ASource, errno);
            break;
        }
        if (lus == 0)
            break;
        s = cible.Ecrire(QByteArrayView(tampon.constData(), lus));
    }
    ::close(fd);
    if (!s)
        return s;
    return cible.Valider();
}

} // namespace orv
