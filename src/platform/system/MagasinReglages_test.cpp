/*
 * Drives the settings store against real INI files in a temporary folder: reads and writes under
 * both roots, removal of sub-keys, fallback from machine to user, malformed files, permissions and
 * batches. The base fixture points the store's static roots at a new folder before a test and back
 * to the defaults after it; a derived one also plants a damaged user file. Results are checked
 * through the store's own reads, the raw bytes on disk and the count of rewrites. That count runs
 * for the whole process, so tests compare it with a value taken beforehand.
 */
#include "platform/system/MagasinReglages.h"

#include "platform/testing/CaptureMessagesEssai.h"
#include "platform/system/FichiersPrives.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include <sys/stat.h>

using namespace orv;

namespace {

// Each doubled backslash is one in the string; CheminGroupe turns the path into
// "Software/Sarvex/Test/1.0/Session".
const QString KCle = QStringLiteral("Software\\Sarvex\\Test\\1.0\\Session");

// The roots are static state of the store, not of this object, so two of these tests cannot run at
// once in one process.
class MagasinReglages : public ::testing::Test
{
protected:
    // GoogleTest builds a new fixture object for each test, hence a new folder. It is removed by
    // the destructor, after TearDown has turned the store away from it.
    QTemporaryDir FDir;

    // Neither folder exists yet: the store creates them on the first write, so a test starts with
    // two empty roots.
    void SetUp() override { TMagasinReglages::DefinirRacines(FDir.filePath("machine"), FDir.filePath("user")); }
    void TearDown() override { TMagasinReglages::DefinirRacines(QString(), QString()); }

    // A machine root that nobody can write, not even an administrator: its folder would have
    // to be created under a plain file.
    void MachineProtegee()
    {
        // Opening for writing creates the plain file; "fichier/machine" then asks for a folder
        // beneath it. The user root stays where SetUp put it, so only machine writes fail.
        QFile f(FDir.filePath("fichier"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        TMagasinReglages::DefinirRacines(FDir.filePath("fichier/machine"), FDir.filePath("user"));
    }
};

} // namespace

TEST_F(MagasinReglages, LesDeuxRacinesSontDistinctes)
{
    QVariant v;
    // No file exists at this point: a read then answers false, like one for a missing value.
    EXPECT_FALSE(TMagasinReglages::Lire(TypeRacineReglages::Machine, KCle, "Base 1", v));
    ASSERT_TRUE(TMagasinReglages::Ecrire(TypeRacineReglages::Machine, KCle, "Base 1", "/a/M.orv"));
    ASSERT_TRUE(TMagasinReglages::Ecrire(TypeRacineReglages::Utilisateur, KCle, "Base 1", "/a/U.orv"));
    // Read only after both writes: if the roots shared one file, the user's text would come back
    // here.
    ASSERT_TRUE(TMagasinReglages::Lire(TypeRacineReglages::Machine, KCle, "Base 1", v));
    EXPECT_EQ(v.toString(), "/a/M.orv");
    ASSERT_TRUE(TMagasinReglages::Lire(TypeRacineReglages::Utilisateur, KCle, "Base 1", v));
    EXPECT_EQ(v.toString(), "/a/U.orv");
    // Both separators name the same key.
    ASSERT_TRUE(TMagasinReglages::Lire(TypeRacineReglages::Machine, "Software/Sarvex/Test/1.0/Session/", "Base 1", v));
    // The trailing slash of that path makes no difference either.
    EXPECT_EQ(v.toString(), "/a/M.orv");
}

TEST_F(MagasinReglages, DestructionDUneSousCle)
{
    // A gets no value of its own, only the sub-key B. It must still count as an existing key
    // below, and B must go with it.
    ASSERT_TRUE(TMagasinReglages::Ecrire(TypeRacineReglages::Utilisateur, "Software\\X\\A\\B", "v", 3));
    EXPECT_TRUE(TMagasinReglages::CleExiste(TypeRacineReglages::Utilisateur, "Software\\X\\A"));
    EXPECT_TRUE(TMagasinReglages::DetruireCle(TypeRacineReglages::Utilisateur, "Software\\X", "A"));
    EXPECT_FALSE(TMagasinReglages::CleExiste(TypeRacineReglages::Utilisateur, "Software\\X\\A"));
}

TEST_F(MagasinReglages, UneSousCleVideNeDetruitRien)
{
    // This value is the witness: it must still read 3 after each refused removal.
    ASSERT_TRUE(TMagasinReglages::Ecrire(TypeRacineReglages::Utilisateur, "Software\\X\\A", "v", 3));
    // An empty name (or one made only of separators) names no sub-key: neither the key itself
    // nor, from the root, the whole store may go.
    const struct { const char* Chemin; const char* SousCle; } cas[] = {
        {"Software\\X\\A", ""}, {"Software\\X\\A", "\\"}, {"", ""}, {"", "/"}};
    for (const auto& c : cas) {
        const TStatut statut = TMagasinReglages::DetruireCle(TypeRacineReglages::Utilisateur, c.Chemin, c.SousCle);
        EXPECT_FALSE(statut) << c.Chemin << " | " << c.SousCle;
        EXPECT_FALSE(statut.Message().isEmpty());
        QVariant v;
        ASSERT_TRUE(TMagasinReglages::Lire(TypeRacineReglages::Utilisateur, "Software\\X\\A", "v", v))
            << c.Chemin << " | " << c.SousCle;
        EXPECT_EQ(v.toInt(), 3);
    }
}

TEST_F(MagasinReglages, MachineNonInscriptibleRetombeSurLUtilisateur)
{
    MachineProtegee();
    EXPECT_FALSE(TMagasinReglages::PeutEcrire(TypeRacineReglages::Machine));
    // A write naming the machine root outright does not fall back; only EcrireMachineOuUtilisateur
    // does.
    const TStatut statut = TMagasinReglages::Ecrire(TypeRacineReglages::Machine, KCle, "Base 1", "x");
    EXPECT_FALSE(statut);
    EXPECT_FALSE(statut.Message().isEmpty());

    // Starts as the root that is not expected, so the check below passes only if the call really
    // sets it.
    TypeRacineReglages utilisee = TypeRacineReglages::Machine;
    ASSERT_TRUE(TMagasinReglages::EcrireMachineOuUtilisateur(KCle, "Base 1", "/b/cours.orv", &utilisee));
    EXPECT_EQ(utilisee, TypeRacineReglages::Utilisateur);
    QVariant v;
    // With the machine root closed, this read begins with the user root, where the fallback has
    // just written.
    ASSERT_TRUE(TMagasinReglages::LireMachineOuUtilisateur(KCle, "Base 1", v));
    EXPECT_EQ(v.toString(), "/b/cours.orv");
}

TEST_F(MagasinReglages, LectureDAbordLaOuLOnEcrit)
{
    // Both roots hold "n" and the machine root is writable, so it is read first and wins. "seul",
    // stored for the user only, shows the read going on to the other root.
    ASSERT_TRUE(TMagasinReglages::Ecrire(TypeRacineReglages::Machine, KCle, "n", "machine"));
    ASSERT_TRUE(TMagasinReglages::Ecrire(TypeRacineReglages::Utilisateur, KCle, "n", "user"));
    QVariant v;
    ASSERT_TRUE(TMagasinReglages::LireMachineOuUtilisateur(KCle, "n", v));
    EXPECT_EQ(v.toString(), "machine");
    ASSERT_TRUE(TMagasinReglages::Ecrire(TypeRacineReglages::Utilisateur, KCle, "seul", "user"));
    ASSERT_TRUE(TMagasinReglages::LireMachineOuUtilisateur(KCle, "seul", v));
    EXPECT_EQ(v.toString(), "user");
}

// --- Damaged files --------------------------------------------------------------------------

namespace {

// The third line has no equals sign. Good lines stand on both sides of it, so a reader that
// stopped there would find x but lose y.
const QByteArray KFichierMalForme = "[Software]\nx=1\nune ligne sans egal\ny=2\n";

// A file that cannot be opened gives an empty array, as an empty file does; a match with non-empty
// bytes therefore also proves the file exists.
QByteArray Contenu(const QString& AChemin)
{
    QFile f(AChemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class MagasinReglagesEndommage : public MagasinReglages
{
protected:
    QString FFichier;
    void SetUp() override
    {
        // The base comes first: Fichier answers from the roots it sets, and would otherwise name
        // the file in the default folder.
        MagasinReglages::SetUp();
        FFichier = TMagasinReglages::Fichier(TypeRacineReglages::Utilisateur);
        // The store creates the folder only when it writes, and nothing has been written through
        // it yet.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(FFichier).absolutePath()));
        QFile f(FFichier);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(KFichierMalForme);
    }
};

TEST_F(MagasinReglagesEndommage, UneLigneIllisibleNeCachePasLesAutresEtEstSignaleeUneFois)
{
    // Must be in place before the first read, since the report is made only once.
    test::TCaptureMessages capture;
    // x is read again at the end: three reads of the same damaged file must still give a single
    // report.
    for (const char* nom : {"x", "y", "x"}) {
        QVariant v;
        ASSERT_TRUE(TMagasinReglages::Lire(TypeRacineReglages::Utilisateur, "Software", nom, v)) << nom;
        EXPECT_EQ(v.toInt(), nom[0] == 'x' ? 1 : 2);
    }
    EXPECT_EQ(capture.Nombre(QStringLiteral("ligne 3 illisible")), 1) << capture.Messages().join('\n').toStdString();
    EXPECT_TRUE(TMagasinReglages::CleExiste(TypeRacineReglages::Utilisateur, "Software"));
}

TEST_F(MagasinReglagesEndommage, LaReecritureGardeUneCopieDuFichierIllisible)
{
    // Both kinds of rewrite: a value written, a key removed.
    // The file private (0600): its copy is too, whatever the umask.
    ASSERT_TRUE(QFile::setPermissions(FFichier, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    // Under 022 a file created with the usual mode 0666 ends up 0644, readable by others, so a
    // copy that did not take over the 0600 of its source would fail the check below.
    const mode_t umask = ::umask(022);
    ASSERT_TRUE(TMagasinReglages::Ecrire(TypeRacineReglages::Utilisateur, "Software", "z", 3));
    ::umask(umask);
    EXPECT_EQ(Contenu(FFichier + ".illisible"), KFichierMalForme);
    // Qt's ReadUser and WriteUser describe the user running the program and come in addition to
    // the owner's bits; with them masked out, 0600 reads as exactly ReadOwner and WriteOwner.
    EXPECT_EQ(QFileInfo(FFichier + ".illisible").permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QVariant v;
    for (const char* nom : {"x", "y", "z"})
        EXPECT_TRUE(TMagasinReglages::Lire(TypeRacineReglages::Utilisateur, "Software", nom, v)) << nom;

    // The rewritten file is clean: a later write keeps no second copy.
    ASSERT_TRUE(TMagasinReglages::Ecrire(TypeRacineReglages::Utilisateur, "Software", "t", 4));
    // The first copy has the bare suffix and numbering starts at 2, so this is the name a second
    // copy would take.
    EXPECT_FALSE(QFileInfo::exists(FFichier + ".illisible.2"));

    // A file damaged again keeps its own copy beside the first.
    QFile f(FFichier);
    // Appending keeps the rewritten content and adds a section A to remove, followed by a new line
    // without an equals sign.
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write("[Software\\A]\nv=1\nencore une\n");
    f.close();
    // Taken after the close, which flushes the buffered text, and before the removal, so that it
    // still contains section A.
    const QByteArray abime = Contenu(FFichier);
    ASSERT_TRUE(TMagasinReglages::DetruireCle(TypeRacineReglages::Utilisateur, "Software", "A"));
    EXPECT_EQ(Contenu(FFichier + ".illisible.2"), abime);
    EXPECT_FALSE(TMagasinReglages::CleExiste(TypeRacineReglages::Utilisateur, "Software\\A"));
}

TEST_F(MagasinReglagesEndommage, SansCopiePossibleLeFichierNEstPasReecrit)
{
    // Every name a copy could take is in use.
    for (int n = 1; n <= 99; ++n)
        ASSERT_TRUE(QDir().mkpath(FFichier + ".illisible" + (n == 1 ? QString() : QStringLiteral(".%1").arg(n))));
    // Folders now hold ".illisible" and ".illisible.2" to ".illisible.99". With no name left for a
    // copy, the write must give up rather than lose the unreadable line.
    const TStatut statut = TMagasinReglages::Ecrire(TypeRacineReglages::Utilisateur, "Software", "z", 3);
    EXPECT_FALSE(statut);
    EXPECT_TRUE(statut.Message().contains("mal formé")) << statut.Message().toStdString();
    EXPECT_EQ(Contenu(FFichier), KFichierMalForme);
}

TEST_F(MagasinReglages, LeFichierDeLUtilisateurEstFermeAuxAutres)
{
    ASSERT_TRUE(TMagasinReglages::Ecrire(TypeRacineReglages::Utilisateur, KCle, "Base 1", "/a/U.orv"));
    const QFileInfo fichier(TMagasinReglages::Fichier(TypeRacineReglages::Utilisateur));
    // Every bit for group and others; none of them may be set on a file the store itself created.
    const QFileDevice::Permissions autres = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                            | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    EXPECT_EQ(fichier.permissions() & autres, QFileDevice::Permissions());
    EXPECT_TRUE(EstDossierPrive(fichier.absolutePath()));
}

// --- Writes that change nothing, batches ----------------------------------------------------

namespace {

int64_t Ecritures(TypeRacineReglages ARacine)
{
    return TMagasinReglages::NombreEcritures(ARacine);
}

} // namespace

// A value written again as it stands (also 5 for the "5" the file gives back), or a sub-key
// deleted that is not there, leaves the file alone; a new value rewrites it.
TEST_F(MagasinReglages, UneEcritureQuiNeChangeRienLaisseLeFichier)
{
    // A constant known at compile time and passed by value, which is why the lambdas below can use
    // it without capturing it.
    const auto machine = TypeRacineReglages::Machine;
    // The 5 goes in as a number but an INI file gives back text, so the store has to treat 5 and
    // "5" as the same value.
    ASSERT_TRUE(TMagasinReglages::EcrireValeurs(machine, KCle, {{"Base 1", "/a/M.orv"}, {"NombreBasesMemorisees", 5}}));
    const QByteArray ecrit = Contenu(TMagasinReglages::Fichier(machine));
    // Taken after the preparatory write, so that its own rewrite is not counted.
    const int64_t avant = Ecritures(machine);
    struct TCas
    {
        const char* Quoi;
        std::function<TStatut()> Ecrire;
        int64_t Ecritures;
    };
    // The order matters, as the cases act in turn on one file: the four that change nothing come
    // first, while the bytes can still be compared with the starting ones. The last repeats a
    // known text under a new name, which is a change.
    const std::vector<TCas> cas = {
        {"même texte", [] { return TMagasinReglages::Ecrire(machine, KCle, "Base 1", "/a/M.orv"); }, 0},
        {"même nombre relu en texte", [] { return TMagasinReglages::Ecrire(machine, KCle, "NombreBasesMemorisees", "5"); }, 0},
        {"même nombre", [] { return TMagasinReglages::Ecrire(machine, KCle, "NombreBasesMemorisees", 5); }, 0},
        {"sous-clé absente", [] { return TMagasinReglages::DetruireCle(machine, KCle, "Absente"); }, 0},
        {"autre texte", [] { return TMagasinReglages::Ecrire(machine, KCle, "Base 1", "/b/M.orv"); }, 1},
        {"valeur nouvelle", [] { return TMagasinReglages::Ecrire(machine, KCle, "Base 2", "/a/M.orv"); }, 1},
    };
    // Running total: it stays at avant for four cases, then goes to avant + 1 and avant + 2.
    int64_t attendues = avant;
    for (const TCas& c : cas) {
        ASSERT_TRUE(c.Ecrire()) << c.Quoi;
        attendues += c.Ecritures;
        EXPECT_EQ(Ecritures(machine), attendues) << c.Quoi;
        if (attendues == avant) {
            EXPECT_EQ(Contenu(TMagasinReglages::Fichier(machine)), ecrit) << c.Quoi;
        }
    }
    QVariant v;
    ASSERT_TRUE(TMagasinReglages::Lire(machine, KCle, "Base 1", v));
    EXPECT_EQ(v.toString(), "/b/M.orv");
}

// Inside a batch (nested here) the writes of both roots are read back at once and reach no file;
// when the outer batch ends each changed file is rewritten once with all of them, and a batch
// of writes that change nothing rewrites nothing.
TEST_F(MagasinReglages, UnLotReecritChaqueFichierUneFois)
{
    const auto machine = TypeRacineReglages::Machine;
    const auto utilisateur = TypeRacineReglages::Utilisateur;
    // Two values on disk before the batch: "Ancienne" has to survive the rewrite, "Fenetres" is
    // there to be deleted within it.
    ASSERT_TRUE(TMagasinReglages::Ecrire(machine, KCle, "Ancienne", "1"));
    ASSERT_TRUE(TMagasinReglages::Ecrire(machine, KCle + "\\Fenetres", "Liste", "1"));
    const QByteArray disque = Contenu(TMagasinReglages::Fichier(machine));
    const int64_t machineAvant = Ecritures(machine), utilisateurAvant = Ecritures(utilisateur);
    {
        TMagasinReglages::TLot lot;
        for (int i = 1; i <= 20; ++i)
            ASSERT_TRUE(TMagasinReglages::Ecrire(machine, KCle, QStringLiteral("Base %1").arg(i), QStringLiteral("/b%1.orv").arg(i)));
        {
            // The end of this inner batch must not write anything; the checks on the files and the
            // count come after it for that reason.
            TMagasinReglages::TLot imbrique;
            ASSERT_TRUE(TMagasinReglages::Ecrire(utilisateur, KCle, "Langue", "fr"));
            ASSERT_TRUE(TMagasinReglages::DetruireCle(machine, KCle, "Fenetres"));
        }
        QVariant v;
        ASSERT_TRUE(TMagasinReglages::Lire(machine, KCle, "Base 20", v));
        EXPECT_EQ(v.toString(), "/b20.orv");
        ASSERT_TRUE(TMagasinReglages::Lire(utilisateur, KCle, "Langue", v));
        EXPECT_EQ(v.toString(), "fr");
        EXPECT_FALSE(TMagasinReglages::CleExiste(machine, KCle + "\\Fenetres"));
        // The batch's view also holds what was on disk before it began, not just its own writes.
        EXPECT_TRUE(TMagasinReglages::LireMachineOuUtilisateur(KCle, "Ancienne", v));
        EXPECT_EQ(Contenu(TMagasinReglages::Fichier(machine)), disque);
        EXPECT_FALSE(QFileInfo::exists(TMagasinReglages::Fichier(utilisateur)));
        EXPECT_EQ(Ecritures(machine), machineAvant);
    }
    // Twenty values and a removed sub-key make one rewrite of the machine file; the user's single
    // value makes one of its own.
    EXPECT_EQ(Ecritures(machine), machineAvant + 1);
    EXPECT_EQ(Ecritures(utilisateur), utilisateurAvant + 1);
    // What a later opening reads: a view of its own on each file.
    QSettings relu(TMagasinReglages::Fichier(machine), QSettings::IniFormat);
    // QSettings separates groups with "/", hence the converted path; the names below are then
    // relative to the Session group.
    relu.beginGroup(TMagasinReglages::CheminGroupe(KCle));
    EXPECT_EQ(relu.value("Base 1").toString(), "/b1.orv");
    EXPECT_EQ(relu.value("Base 20").toString(), "/b20.orv");
    EXPECT_EQ(relu.value("Ancienne").toString(), "1");
    EXPECT_FALSE(relu.childGroups().contains("Fenetres"));
    QVariant v;
    ASSERT_TRUE(TMagasinReglages::Lire(utilisateur, KCle, "Langue", v));
    EXPECT_EQ(v.toString(), "fr");
    // The user's file the batch created is closed to others as one written at once is.
    EXPECT_TRUE(EstDossierPrive(QFileInfo(TMagasinReglages::Fichier(utilisateur)).absolutePath()));
    {
        TMagasinReglages::TLot lot;
        // Base 1 already holds this text and Fenetres is already gone, so the count stays at the
        // one rewrite of the first batch.
        ASSERT_TRUE(TMagasinReglages::Ecrire(machine, KCle, "Base 1", "/b1.orv"));
        ASSERT_TRUE(TMagasinReglages::DetruireCle(machine, KCle, "Fenetres"));
    }
    EXPECT_EQ(Ecritures(machine), machineAvant + 1);
}

// In a batch as outside one, a malformed file is rewritten only once a copy of it is kept, and
// not at all when no copy can be made.
TEST_F(MagasinReglagesEndommage, UnLotGardeAussiLaCopieAvantDeReecrire)
{
    {
        TMagasinReglages::TLot lot;
        ASSERT_TRUE(TMagasinReglages::Ecrire(TypeRacineReglages::Utilisateur, "Software", "z", 3));
        ASSERT_TRUE(TMagasinReglages::Ecrire(TypeRacineReglages::Utilisateur, "Software", "w", 4));
        // Neither write has touched the disk yet, so the damaged bytes are still there for the
        // copy made at the end of the batch.
        EXPECT_EQ(Contenu(FFichier), KFichierMalForme);
    }
    EXPECT_EQ(Contenu(FFichier + ".illisible"), KFichierMalForme);
    QVariant v;
    ASSERT_TRUE(TMagasinReglages::Lire(TypeRacineReglages::Utilisateur, "Software", "z", v));
    EXPECT_EQ(v.toInt(), 3);
    // y stood after the bad line in the damaged file and must come through the rewrite.
    ASSERT_TRUE(TMagasinReglages::Lire(TypeRacineReglages::Utilisateur, "Software", "y", v));
    EXPECT_EQ(v.toInt(), 2);

    QFile f(FFichier);
    // Opening without Append truncates, so the file holds exactly the malformed bytes again.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(KFichierMalForme);
    f.close();
    // Starts at 2 because the copy from the first batch already occupies the bare ".illisible";
    // together they use up the 99 names.
    for (int n = 2; n <= 99; ++n)
        ASSERT_TRUE(QDir().mkpath(FFichier + ".illisible" + QStringLiteral(".%1").arg(n)));
    {
        TMagasinReglages::TLot lot;
        // The refusal comes from the write itself, while the batch is still open, so the caller
        // learns of it.
        EXPECT_FALSE(TMagasinReglages::Ecrire(TypeRacineReglages::Utilisateur, "Software", "z", 5));
    }
    EXPECT_EQ(Contenu(FFichier), KFichierMalForme);
}
