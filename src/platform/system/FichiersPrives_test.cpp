/*
 * Runs the private-file helpers on a real temporary folder and checks the outcome from outside
 * them: modes through lstat, contents read back, refusal messages compared word for word. The
 * fixture saves three environment variables before a test and restores them after it, because the
 * tests redirect the runtime, data and temporary locations through them. The cases go from
 * creating folders, to opening a path where something else stands, to choosing the runtime folder
 * and its fallback.
 */
#include "platform/system/FichiersPrives.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <optional>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace orv;

namespace {

// lstat describes a link itself, not its target. The mask drops the file type and keeps the
// permission bits with setuid, setgid and sticky: 0100600 gives 0600. A failed call gives -1,
// which equals no mode.
int ModeDe(const QString& AChemin)
{
    struct stat etat;
    return ::lstat(QFile::encodeName(AChemin).constData(), &etat) == 0 ? int(etat.st_mode & 07777) : -1;
}

// A file that cannot be opened also gives an empty array, so only a comparison with a non-empty
// text proves something.
QByteArray ContenuDe(const QString& AChemin)
{
    QFile f(AChemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Puts a variable back as it was, unset when it was.
void RemettreVariable(const char* ANom, const std::optional<QByteArray>& AValeur)
{
    if (AValeur)
        qputenv(ANom, *AValeur);
    else
        qunsetenv(ANom);
}

// An unset variable gives nullopt and an empty one an empty array, so that RemettreVariable can
// unset the first and set the second.
std::optional<QByteArray> Variable(const char* ANom)
{
    return qEnvironmentVariableIsSet(ANom) ? std::optional<QByteArray>(qgetenv(ANom)) : std::nullopt;
}

class FichiersPrives : public ::testing::Test
{
protected:
    // A new fixture object serves each test, so each starts with an empty folder, removed with its
    // contents when the object goes.
    QTemporaryDir FDir;
    std::optional<QByteArray> FExecution;
    std::optional<QByteArray> FDonnees;
    std::optional<QByteArray> FTemp;

    // The locations read from the environment are put back after each test.
    void SetUp() override
    {
        FExecution = Variable("XDG_RUNTIME_DIR");
        FDonnees = Variable("XDG_DATA_HOME");
        FTemp = Variable("TMPDIR");
        // The data folder is moved under FDir, so the private folder made by the fallback never
        // lands in the real user's data.
        qputenv("XDG_DATA_HOME", QFile::encodeName(FDir.filePath("donnees")));
    }
    void TearDown() override
    {
        RemettreVariable("XDG_RUNTIME_DIR", FExecution);
        RemettreVariable("XDG_DATA_HOME", FDonnees);
        RemettreVariable("TMPDIR", FTemp);
    }
};

} // namespace

TEST_F(FichiersPrives, LesDossiersCreesSontFermesAuxAutres)
{
    ASSERT_TRUE(QDir().mkpath(FDir.filePath("ouvert")));
    // Qt holds one hexadecimal digit per class (owner, current user, group, others), so 0x7755 is
    // mode 0755. Setting it outright makes the later check independent of the umask.
    ASSERT_TRUE(QFile::setPermissions(FDir.filePath("ouvert"), QFileDevice::Permissions(0x7755)));
    // Two levels are missing here, so the intermediate folder has to be closed as well as the last
    // one.
    ASSERT_TRUE(CreerDossierPrive(FDir.filePath("ouvert/a/b")));
    EXPECT_EQ(ModeDe(FDir.filePath("ouvert/a")), 0700);
    EXPECT_EQ(ModeDe(FDir.filePath("ouvert/a/b")), 0700);
    EXPECT_EQ(ModeDe(FDir.filePath("ouvert")), 0755) << "an existing folder keeps its mode";
    EXPECT_TRUE(EstDossierPrive(FDir.filePath("ouvert/a/b")));
    EXPECT_FALSE(EstDossierPrive(FDir.filePath("ouvert")));
    ASSERT_TRUE(QFile::link(FDir.filePath("ouvert/a/b"), FDir.filePath("lien")));
    EXPECT_FALSE(EstDossierPrive(FDir.filePath("lien"))) << "a link to a private folder is not one";
}

TEST_F(FichiersPrives, UnFichierCreeEstFermeEtUnLienNEstPasSuivi)
{
    const QString chemin = FDir.filePath("journal.log");
    {
        const TStatutOu<Possede<QFile>> f = OuvrirFichierPrive(chemin, QIODevice::ReadWrite);
        ASSERT_TRUE(f) << f.Message().toStdString();
        f.Valeur()->write("a");
    }
    EXPECT_EQ(ModeDe(chemin), 0600);

    // A link planted where the file is opened leaves its target untouched.
    const QString cible = FDir.filePath("cible");
    {
        QFile c(cible);
        ASSERT_TRUE(c.open(QIODevice::WriteOnly));
        c.write("intact");
    }
    const QString piege = FDir.filePath("piege.log");
    ASSERT_TRUE(QFile::link(cible, piege));
    // Append mode, were the link followed, would add to the target or leave it open for it; the
    // text read back below shows that it did not change.
    const TStatutOu<Possede<QFile>> statut = OuvrirFichierPrive(piege, QIODevice::ReadWrite | QIODevice::Append);
    EXPECT_FALSE(statut);
    EXPECT_FALSE(statut.Message().isEmpty());
    EXPECT_EQ(ContenuDe(cible), "intact");

    // Nor is a pipe or a folder opened (a pipe would block the program).
    const QString tube = FDir.filePath("tube");
    // Mode 0600 gives the user every right needed on the pipe, so its refusal comes from its kind
    // and not from its permissions.
    ASSERT_EQ(::mkfifo(QFile::encodeName(tube).constData(), 0600), 0);
    // Each refusal names the path and says why.
    struct Cas
    {
        QString Chemin;
        QIODevice::OpenMode Mode;
        QString Raison;
    };
    // Wrong kinds of file carry a fixed French phrase, while a link and a missing file carry the
    // text of the system error. That text is built by strerror here too, since it can vary with
    // the locale.
    const Cas cas[] = {
        {tube, QIODevice::ReadWrite, QStringLiteral("ce n'est pas un fichier ordinaire")},
        {FDir.path(), QIODevice::ReadOnly, QStringLiteral("ce n'est pas un fichier ordinaire")},
        {piege, QIODevice::ReadWrite | QIODevice::Append, QString::fromLocal8Bit(std::strerror(ELOOP))},
        {FDir.filePath("absent.log"), QIODevice::ReadOnly, QString::fromLocal8Bit(std::strerror(ENOENT))},
    };
    for (const Cas& c : cas) {
        const TStatutOu<Possede<QFile>> f = OuvrirFichierPrive(c.Chemin, c.Mode);
        ASSERT_FALSE(f) << c.Chemin.toStdString();
        EXPECT_EQ(f.Message(), c.Chemin + QStringLiteral(" : ") + c.Raison);
    }
}

TEST_F(FichiersPrives, LeDossierDExecutionEstCeluiDeLUtilisateur)
{
    const QString prive = FDir.filePath("run");
    ASSERT_TRUE(CreerDossierPrive(prive));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(prive));
    EXPECT_EQ(DossierExecutionUtilisateur(), prive);

    // A runtime folder that is a link is not the user's own, nor is the default one under the
    // temporary folder when something else stands there: a private folder of the user's data
    // takes their place.
    ASSERT_TRUE(QFile::link(prive, FDir.filePath("run-lien")));
    // The link leads to the very folder accepted above, so being a link is the only difference.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(FDir.filePath("run-lien")));
    const QString temp = FDir.filePath("temp");
    ASSERT_TRUE(QDir().mkpath(temp));
    qputenv("TMPDIR", QFile::encodeName(temp));
    const passwd* utilisateur = ::getpwuid(::geteuid());
    ASSERT_TRUE(utilisateur);
    // A plain file takes the name runtime-<login> under the temporary folder, where Qt would put
    // its default runtime folder, so no folder can be made there.
    QFile planque(temp + "/runtime-" + QString::fromLocal8Bit(utilisateur->pw_name));
    ASSERT_TRUE(planque.open(QIODevice::WriteOnly));
    planque.close();
    const QString repli = DossierExecutionUtilisateur();
    // With both runtime places ruled out, the path must lie under the XDG_DATA_HOME set by the
    // fixture. The next check also proves that the call created the folder, not just named it.
    EXPECT_EQ(repli, FDir.filePath("donnees/Sarvex/Execution"));
    EXPECT_TRUE(EstDossierPrive(repli));
}
