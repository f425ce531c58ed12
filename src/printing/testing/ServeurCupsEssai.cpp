/*
 * Runs a cupsd of its own on the loopback, with a queue that prints to PDF files, and points this
 * process's print system at it. Demarrer takes a lock shared by the machine's processes, writes
 * the configuration, starts the server, creates the queue and only then changes CUPS_SERVER.
 * Output is recognised by comparing the PDF folder with what was noted before the start, which is
 * why the lock is held until the destructor. Failing steps leave their message in FErreur.
 */
#include "printing/testing/ServeurCupsEssai.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <dlfcn.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

namespace orv::test {

namespace {

constexpr int KAttenteDemarrageMs = 15000;
const QString KPpdCupsPdf = QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd");

// A write returns -1 on failure, so an empty text counts as written. The file is closed on return,
// before cupsd reads it.
bool EcrireFichier(const QString& AChemin, const QString& ATexte)
{
    QFile f(AChemin);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(ATexte.toUtf8()) >= 0;
}

// A loopback port nobody listened on when first asked, the same for the whole process: the
// print system's client library keeps the server it first reached for the process's life.
int PortLibre()
{
    // Asked once and kept, including a result of 0, which Demarrer reports as no free port.
    // Servers made one after another in a process share this port, so one must stop before the
    // next starts.
    static const int port = TServeurBoucleEssai::PortLibre();
    return port;
}

// libcups keeps the server it first read from CUPS_SERVER for the rest of the process: a print
// dialog or printer list asked before this server started would keep asking the system's.
// Once the printing plugin has loaded libcups, its server is read again from the environment.
void RelireServeurCups()
{
    // RTLD_NOLOAD gives a handle only if the library is already loaded. If it is not, there is
    // nothing to correct: it will read the environment when first used. The handle still adds a
    // reference, which dlclose gives back.
    void* cups = ::dlopen("libcups.so.2", RTLD_NOW | RTLD_NOLOAD);
    if (!cups)
        return;
    using TDefinirServeur = void (*)(const char*);
    // A null name makes libcups return to its default, so CUPS_SERVER must be changed before this
    // function is called.
    if (auto definir = reinterpret_cast<TDefinirServeur>(::dlsym(cups, "cupsSetServer")))
        definir(nullptr);
    ::dlclose(cups);
}

} // namespace

// The folder under the machine's /tmp, not the test's own temporary folder: cupsd runs its
// filters as the "lp" user, who must reach the spool and the queue's PPD.
TServeurCupsEssai::TServeurCupsEssai()
{
    FServeur.CreerDossier(QStringLiteral("/tmp/orv-cups-XXXXXX"));
    // Kept apart from the value because qgetenv returns an empty array both for an unset variable
    // and for an empty one, and the destructor must restore the right one.
    FAvaitServeur = qEnvironmentVariableIsSet("CUPS_SERVER");
    FAncienServeur = qgetenv("CUPS_SERVER");
}

TServeurCupsEssai::~TServeurCupsEssai()
{
    // The server stops first, so that it prints nothing more while the folder is listed.
    // CUPS_SERVER is restored before libcups reads it again, and the lock is released last, by
    // closing its descriptor, so a waiting process does not start during the cleanup.
    FServeur.Arreter();
    for (const QString& f : NouveauxFichiers())
        QFile::remove(f);
    if (FAvaitServeur)
        qputenv("CUPS_SERVER", FAncienServeur);
    else
        qunsetenv("CUPS_SERVER");
    RelireServeurCups();
    if (FVerrou >= 0)
        ::close(FVerrou);
}

// Usable once Demarrer has chosen the port.
QString TServeurCupsEssai::Serveur() const
{
    return QStringLiteral("127.0.0.1:%1").arg(FPort);
}

// The home folder comes from the account database for the effective user, not from HOME, which a
// test may have redirected; QDir::homePath serves only when there is no such entry.
QString TServeurCupsEssai::DossierSortie()
{
    const passwd* utilisateur = getpwuid(geteuid());
    const QString maison = utilisateur && utilisateur->pw_dir ? QString::fromLocal8Bit(utilisateur->pw_dir) : QDir::homePath();
    return QDir(maison).filePath(QStringLiteral("PDF"));
}

// A file rewritten under the same name counts as new: one noted at 10:00 and modified at 10:05 is
// returned. The order is by name, not by printing.
QStringList TServeurCupsEssai::NouveauxFichiers() const
{
    QStringList r;
    const QDir dossier(DossierSortie());
    for (const QString& nom : dossier.entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name)) {
        const QString chemin = dossier.filePath(nom);
        const auto avant = FFichiersAvant.constFind(chemin);
        if (avant == FFichiersAvant.cend() || QFileInfo(chemin).lastModified() != avant.value())
            r << chemin;
    }
    return r;
}

// The tool is sought only in the two folders given, not in PATH, and is told the server with -h,
// so it works before CUPS_SERVER is set. ASortie also receives the output of a tool that failed,
// error messages included, but is left alone if the tool is not found.
bool TServeurCupsEssai::Outil(const QString& AProgramme, const QStringList& AArguments, QString* ASortie)
{
    const QString chemin = QStandardPaths::findExecutable(AProgramme, {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin")});
    if (chemin.isEmpty()) {
        FErreur = AProgramme + QStringLiteral(" introuvable (paquet cups)");
        return false;
    }
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(chemin, QStringList{QStringLiteral("-h"), Serveur()} + AArguments);
    const bool fini = p.waitForFinished(30000);
    const QString sortie = QString::fromLocal8Bit(p.readAll());
    if (ASortie)
        *ASortie = sortie;
    if (!fini || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        FErreur = AProgramme + u' ' + AArguments.join(u' ') + QStringLiteral(" : ") + sortie.trimmed();
        return false;
    }
    return true;
}

bool TServeurCupsEssai::Demarrer()
{
    if (FVerrou < 0) {
        // O_CLOEXEC keeps the descriptor out of the programs started later: an flock lasts as long
        // as any copy of it is open, so a child that survived would hold the lock. LOCK_EX waits
        // without a time limit for another process to finish.
        FVerrou = ::open("/tmp/orv-cups-pdf.lock", O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (FVerrou < 0 || ::flock(FVerrou, LOCK_EX) != 0) {
            FErreur = QStringLiteral("verrou du dossier de cups-pdf impossible (/tmp/orv-cups-pdf.lock)");
            return false;
        }
    }
    const QString cupsd = QStandardPaths::findExecutable(QStringLiteral("cupsd"), {QStringLiteral("/usr/sbin")});
    if (cupsd.isEmpty() || !QFileInfo::exists(QStringLiteral("/usr/lib/cups/backend/cups-pdf")) ||
        !QFileInfo::exists(KPpdCupsPdf)) {
        FErreur = QStringLiteral("cupsd ou cups-pdf absent (paquets cups et printer-driver-cups-pdf)");
        return false;
    }
    // The constructor made this folder and cannot report a failure, so it is checked here.
    if (FServeur.Dossier().isEmpty()) {
        FErreur = QStringLiteral("dossier temporaire impossible");
        return false;
    }
    FPort = PortLibre();
    if (FPort == 0) {
        FErreur = QStringLiteral("aucun port libre sur la boucle locale");
        return false;
    }
    const QDir d(FServeur.Dossier());
    const QFileDevice::Permissions ouvert = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                            QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                            QFileDevice::ExeOther;
    // Equivalent to 0755, set explicitly on each folder because what mkpath creates depends on the
    // process's umask.
    QFile::setPermissions(d.path(), ouvert);
    for (const char* sous : {"spool", "spool/tmp", "cache", "state", "log"}) {
        d.mkpath(QString::fromLatin1(sous));
        QFile::setPermissions(d.filePath(QString::fromLatin1(sous)), ouvert);
    }
    // MaxLogSize 0 turns log rotation off, so Journal finds everything in one error_log.
    const QString conf = QStringLiteral(
                             "Listen 127.0.0.1:%1\nMaxLogSize 0\nLogLevel info\nBrowsing No\nDefaultAuthType None\nWebInterface No\n"
                             "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                             "<Location /admin>\n  Order allow,deny\n  Allow all\n</Location>\n"
                             "<Policy default>\n  <Limit All>\n    Order allow,deny\n    Allow all\n  </Limit>\n</Policy>\n")
                             .arg(FPort);
    // A single arg call replaces every %1, which puts all the server's working folders under the
    // temporary one.
    const QString fichiers = QStringLiteral("ServerRoot %1\nRequestRoot %1/spool\nTempDir %1/spool/tmp\nCacheDir %1/cache\n"
                                            "StateDir %1/state\nErrorLog %1/log/error_log\nAccessLog %1/log/access_log\n"
                                            "PageLog %1/log/page_log\nServerBin /usr/lib/cups\nDataDir /usr/share/cups\n"
                                            "SystemGroup root\n")
                                 .arg(d.path());
    if (!EcrireFichier(d.filePath(QStringLiteral("cupsd.conf")), conf) ||
        !EcrireFichier(d.filePath(QStringLiteral("cups-files.conf")), fichiers)) {
        FErreur = QStringLiteral("configuration de cupsd impossible à écrire");
        return false;
    }
    // On the first call nothing is noted yet, so NouveauxFichiers returns every PDF present. It
    // has to run before the server can print.
    for (const QString& f : NouveauxFichiers())
        FFichiersAvant.insert(f, QFileInfo(f).lastModified());
    TLancementServeurEssai l;
    l.Nom = cupsd;
    l.Paquet = QStringLiteral("cups");
    // With -f cupsd stays in the foreground, so the process started here is the server itself and
    // can be stopped as such.
    l.Arguments = {QStringLiteral("-f"), QStringLiteral("-c"), d.filePath(QStringLiteral("cupsd.conf")), QStringLiteral("-s"),
                   d.filePath(QStringLiteral("cups-files.conf"))};
    // Ready once it answers its clients.
    l.Pret = [this] {
        QString sortie;
        // The text is checked as well as the exit code; "scheduler is not running" does not
        // contain "is running".
        return Outil(QStringLiteral("lpstat"), {QStringLiteral("-r")}, &sortie) && sortie.contains(QStringLiteral("is running"));
    };
    l.DelaiDemarrageMs = KAttenteDemarrageMs;
    l.Journaux = {d.filePath(QStringLiteral("log/error_log"))};
    l.DelaiArretMs = 10000;
    if (!FServeur.Demarrer(l, &FErreur))
        return false;
    // The queue must exist before the second command makes it the default. Placed after -p, -E
    // enables the queue and lets it accept jobs; placed before, it would ask for encryption.
    if (!Outil(QStringLiteral("lpadmin"), {QStringLiteral("-p"), NomFile(), QStringLiteral("-v"), QStringLiteral("cups-pdf:/"),
                                           QStringLiteral("-P"), KPpdCupsPdf, QStringLiteral("-E"),
                                           // Poppler's renderer keeps the texts readable (Ghostscript's
                                           // loses their character codes).
                                           QStringLiteral("-o"), QStringLiteral("pdftops-renderer-default=pdftocairo")}) ||
        !Outil(QStringLiteral("lpadmin"), {QStringLiteral("-d"), NomFile()}))
        return false;
    // Done only once the queue is ready, so a failed start leaves the variable as it was.
    qputenv("CUPS_SERVER", Serveur().toLocal8Bit());
    RelireServeurCups();
    // Outil does not clear the message when it succeeds, so one from a poll made before the server
    // answered could still be there.
    FErreur.clear();
    return true;
}

// Both conditions are needed: a file may appear while its job is still writing, and the queue may
// be empty before the job arrives. When time runs out it returns what is there, so the caller must
// check the count. The limit is only tested between polls, and one lpstat call may itself take up
// to 30 seconds.
QStringList TServeurCupsEssai::AttendreFichiers(int ANombre, int ADelaiMs)
{
    QDeadlineTimer limite(ADelaiMs);
    while (!limite.hasExpired()) {
        QString enCours;
        const bool lu = Outil(QStringLiteral("lpstat"), {QStringLiteral("-W"), QStringLiteral("not-completed"), QStringLiteral("-o")}, &enCours);
        if (lu && enCours.trimmed().isEmpty() && NouveauxFichiers().size() >= ANombre)
            return NouveauxFichiers();
        QThread::msleep(200);
    }
    return NouveauxFichiers();
}

// Empty when the log cannot be opened, for instance before the server has started.
QString TServeurCupsEssai::Journal() const
{
    QFile f(QDir(FServeur.Dossier()).filePath(QStringLiteral("log/error_log")));
    return f.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(f.readAll()) : QString();
}

} // namespace orv::test
