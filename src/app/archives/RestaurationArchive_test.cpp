// A restore is whole or not at all: hostile archives (sizes declared beyond the limits, a stream
// that inflates beyond what it declares, a ratio of a bomb, too many entries, more than the disk
// holds) are refused with a message that names the limit, a full disk midway (a small tmpfs
// where the machine lets the test mount one, a failing file system everywhere), a failed move
// into place and a cancel all leave the target folder exactly as it was, hidden folders
// included; a restore that goes through replaces the base and merges its annex folder.

#include "app/archives/RestaurationArchive.h"

#include "app/archives/ArchivesForgeesEssai.h"
#include "core/objet/ObjetInterfacable.h"
#include "platform/testing/PetitDisqueEssai.h"
#include "data/testing/SystemeFichiersEssai.h"
#include "runtime/application/Progression.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <thread>

using namespace orv;
using namespace orv::test;

namespace {

constexpr int64_t KMio = 1024 * 1024;

QByteArray OctetsAleatoiresRestauration(int64_t ATaille, uint32_t AGraine = 7)
{
    QByteArray r(qsizetype(ATaille), Qt::Uninitialized);
    uint32_t x = AGraine * 2654435761u + 1;
    for (qsizetype i = 0; i < r.size(); ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        r[i] = char(x & 0xFF);
    }
    return r;
}

// A waiting box whose cancel button is clicked at the AAppel-th look.
class TPatienceInterrompue : public TObjetInterfacable, public virtual IProgression
{
public:
    ORV_INTERFACES(TObjetInterfacable, IProgression)
    explicit TPatienceInterrompue(int AAppel) : FAppel(AAppel) {}
    bool Interruption() override { return ++Regards >= FAppel; }
    void SetChangeTitre(const QString&) override {}
    void SetTexteInfo(const QString&) override {}
    void SetValeur(uint32_t) override {}
    void SetValeurMin(uint32_t) override {}
    void SetValeurMax(uint32_t) override {}
    void Progresser(uint32_t AVariation) override { Pas += AVariation; }
    void SetOptions(TSXPatienceOptions) override {}
    TSXPatienceOptions GetOptions() override { return 0; }
    void Afficher() override {}
    void Masquer() override {}
    int Regards = 0;
    uint32_t Pas = 0;

private:
    int FAppel;
};

class RestaurationArchive : public ::testing::Test
{
protected:
    QString Chemin(const QString& ARelatif) const { return FDir.filePath(ARelatif); }
    QString Archive(const QString& ANom, const QByteArray& AOctets) const
    {
        const QString chemin = Chemin(ANom);
        QFile f(chemin);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(AOctets);
        return chemin;
    }
    static void Ecrire(const QString& AChemin, const QByteArray& AOctets)
    {
        QDir().mkpath(QFileInfo(AChemin).absolutePath());
        QFile f(AChemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(AOctets);
    }
    // Every entry under the folder, hidden ones included, with its bytes ("<dossier>" for a folder).
    static QMap<QString, QByteArray> Etat(const QString& ADossier)
    {
        QMap<QString, QByteArray> etat;
        QDirIterator it(ADossier, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString chemin = it.next();
            QFile f(chemin);
            etat[QDir(ADossier).relativeFilePath(chemin)] =
                QFileInfo(chemin).isDir() ? QByteArray("<dossier>")
                                          : (f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<illisible>"));
        }
        return etat;
    }
    // The target folder "cible": a base Ecole.orv restored before, with an attached document.
    QString PreparerCible()
    {
        Ecrire(Chemin(QStringLiteral("cible/Ecole.orv")), "ANCIENNE");
        Ecrire(Chemin(QStringLiteral("cible/Ecole/Documents joints/a.txt")), "ancien document");
        Ecrire(Chemin(QStringLiteral("cible/Ecole/Lettres types/l.rtf")), "lettre");
        return Chemin(QStringLiteral("cible/Ecole.orv"));
    }

    QTemporaryDir FDir;
};

} // namespace

TEST_F(RestaurationArchive, UneArchiveSaineRemplaceLaBaseEtCompleteSesDossiers)
{
    const QByteArray gros = OctetsAleatoiresRestauration(3 * KMio);
    const QString archive = Archive(QStringLiteral("lycee.zip"),
                                    ForgerZip({{"Lycee.orv", "NOUVELLE"},
                                               {"Lycee/Documents joints/a.txt", "document"},
                                               {"Lycee/Documents joints/gros.bin", Deflater(gros), 8, 0, -1, CrcDe(gros)},
                                               {"Lycee/vide/", ""}},
                                              gros));
    const QString base = PreparerCible();
    auto patience = CreerPartage<TPatienceInterrompue>(1000000);
    TContexteRestauration contexte;
    contexte.Progression = patience.get();
    TRestaurationArchive restauration(contexte);
    const TStatut s = restauration.Restaurer(archive, base);
    ASSERT_TRUE(s) << s.Message().toStdString();
    EXPECT_FALSE(restauration.Interrompue());

    QMap<QString, QByteArray> attendu{{QStringLiteral("Ecole.orv"), "NOUVELLE"},
                                      {QStringLiteral("Ecole"), "<dossier>"},
                                      {QStringLiteral("Ecole/Documents joints"), "<dossier>"},
                                      {QStringLiteral("Ecole/Documents joints/a.txt"), "document"},
                                      {QStringLiteral("Ecole/Documents joints/gros.bin"), gros},
                                      {QStringLiteral("Ecole/Lettres types"), "<dossier>"},
                                      {QStringLiteral("Ecole/Lettres types/l.rtf"), "lettre"},
                                      {QStringLiteral("Ecole/vide"), "<dossier>"}};
    // The folder holds what it held and what was restored, no hidden folder left.
    EXPECT_EQ(Etat(Chemin(QStringLiteral("cible"))), attendu);
    // One step for the names and one per entry.
    EXPECT_EQ(patience->Pas, 5u);
}

TEST_F(RestaurationArchive, LesArchivesHostilesSontRefuseesSansRienToucher)
{
    const QByteArray bombe = DeflateDeZeros(int64_t(1) << 30);
    const QByteArray zeros = DeflateDeZeros(8 * KMio);
    const QByteArray cent = OctetsAleatoiresRestauration(100 * 1024);
    const QByteArray deux = OctetsAleatoiresRestauration(2 * KMio);
    // Below the ratio's threshold one by one (1 MiB each), 150 times that together out of some
    // 150 KB: refused by the ratio of the whole archive.
    const QByteArray mio = DeflateDeZeros(KMio);
    std::vector<TEntreeForgee> petitesBombes{{"Lycee.orv", "BASE"}};
    for (int i = 0; i < 150; ++i)
        petitesBombes.push_back({"Lycee/z" + QByteArray::number(i), mio, 8, 0, KMio, 0});
    std::vector<TEntreeForgee> nombreuses{{"Lycee.orv", "BASE"}};
    for (int i = 0; i < 5; ++i)
        nombreuses.push_back({"Lycee/f" + QByteArray::number(i), "x"});
    struct TCas
    {
        const char* Nom;
        QByteArray Zip;
        std::function<void(TLimitesRestauration&)> Limites;
        int64_t Libre;
        std::vector<const char*> Attendus;
    };
    const std::vector<TCas> cas{
        // The landed program wrote this one whole: 1 GiB of zeros out of 1 MB.
        {"une entrée annonce 1 Go",
         ForgerZip({{"Lycee.orv", "BASE"}, {"Lycee/gros.bin", bombe, 8, 0, int64_t(1) << 30, 0}}),
         {}, -1, {"Lycee/gros.bin", "annonce 1 Go", "limite de 512 Mo par fichier", "refusée"}},
        {"une entrée annonce 1 Ko et se décompresse en 1 Go",
         ForgerZip({{"Lycee.orv", "BASE"}, {"Lycee/petit.bin", bombe, 8, 0, 1024, 0}}),
         {}, -1, {"Lycee/petit.bin", "abîmées", "1 Ko", "Rien n'a été récupéré"}},
        {"rapport d'une bombe",
         ForgerZip({{"Lycee.orv", "BASE"}, {"zeros.bin", zeros, 8, 0, 8 * KMio, 0}}),
         {}, -1, {"zeros.bin", "limite de 200 fois"}},
        {"rapport de l'archive entière", ForgerZip(petitesBombes), {}, -1,
         {"ses fichiers se décompressent", "fois plus gros", "limite de 200 fois"}},
        {"trop de fichiers", ForgerZip(nombreuses),
         [](TLimitesRestauration& L) { L.MaxEntrees = 5; }, -1, {"6 fichiers", "limite de 5 fichiers"}},
        {"trop en tout",
         ForgerZip({{"Lycee.orv", cent}, {"Lycee/a", cent}, {"Lycee/b", cent}}),
         [](TLimitesRestauration& L) { L.MaxTailleTotale = 200 * 1024; }, -1, {"300 Ko en tout", "limite de 200 Ko"}},
        {"plus que la place libre", ForgerZip({{"Lycee.orv", "BASE"}, {"Lycee/deux.bin", deux}}),
         [](TLimitesRestauration& L) { L.MargeEspaceLibre = 0; }, KMio, {"Disque plein", "2 Mo nécessaires", "1 Mo libres"}},
        {"une entrée abîmée après une saine",
         ForgerZip({{"Lycee.orv", "BASE"}, {"Lycee/crc.txt", "bonjour", 0, 0, -1, 1234}}),
         {}, -1, {"Lycee/crc.txt", "CRC", "Rien n'a été récupéré"}},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const QString archive = Archive(QStringLiteral("hostile.zip"), c.Zip);
        // Into the folder of a base restored before, and into folders that do not exist yet.
        for (const QString& base : {PreparerCible(), Chemin(QStringLiteral("nouveau/sous/Ecole.orv"))}) {
            const QMap<QString, QByteArray> avant = Etat(Chemin(QStringLiteral("cible")));
            TContexteRestauration contexte;
            if (c.Limites)
                c.Limites(contexte.Limites);
            if (c.Libre >= 0)
                contexte.EspaceLibre = [&c](const QString&) { return c.Libre; };
            TRestaurationArchive restauration(contexte);
            const TStatut s = restauration.Restaurer(archive, base);
            ASSERT_FALSE(s);
            EXPECT_FALSE(restauration.Interrompue());
            for (const char* attendu : c.Attendus)
                EXPECT_TRUE(s.Message().contains(QString::fromUtf8(attendu))) << s.Message().toStdString();
            EXPECT_EQ(Etat(Chemin(QStringLiteral("cible"))), avant);
            EXPECT_FALSE(QFileInfo::exists(Chemin(QStringLiteral("nouveau"))));
        }
    }
}

TEST_F(RestaurationArchive, UnDisquePleinEnCoursDeRouteNeLaisseRien)
{
    // Three entries of 200 KB written by chunks of 64 KB: the sixth write, in the second entry,
    // finds the disk full.
    const QByteArray a = OctetsAleatoiresRestauration(200 * 1024, 1);
    const QString archive = Archive(QStringLiteral("lycee.zip"),
                                    ForgerZip({{"Lycee.orv", a}, {"Lycee/Documents joints/b", a}, {"Lycee/c", a}}));
    const QString base = PreparerCible();
    const QMap<QString, QByteArray> avant = Etat(Chemin(QStringLiteral("cible")));
    TSystemeFichiersEssai fichiers;
    fichiers.EcritureCourte(6, 0);
    TContexteRestauration contexte;
    contexte.Fichiers = &fichiers;
    const TStatut s = TRestaurationArchive(contexte).Restaurer(archive, base);
    ASSERT_FALSE(s);
    EXPECT_TRUE(s.Message().startsWith(QStringLiteral("Disque plein : le dossier ") + Chemin(QStringLiteral("cible"))))
        << s.Message().toStdString();
    EXPECT_TRUE(s.Message().contains(QStringLiteral("Ecole/Documents joints/b"))) << s.Message().toStdString();
    EXPECT_FALSE(s.Message().contains(QStringLiteral("illisible")));
    EXPECT_EQ(Etat(Chemin(QStringLiteral("cible"))), avant);

    // A move into place that fails once the former base went aside (the annex files moved in
    // by the first two renames, the base aside by the third) puts everything back.
    fichiers.Ressusciter();
    fichiers.EchouerAppel(TypeAppelFichier::Renommage, 4);
    const TStatut place = TRestaurationArchive(contexte).Restaurer(archive, base);
    ASSERT_FALSE(place);
    EXPECT_TRUE(place.Message().contains(QStringLiteral("Rien n'a été récupéré"))) << place.Message().toStdString();
    EXPECT_EQ(Etat(Chemin(QStringLiteral("cible"))), avant);
}

TEST_F(RestaurationArchive, UnVraiDisquePleinNeLaisseRien)
{
    // A tmpfs of 1 MiB where the machine lets the test mount one; the free space is answered
    // large, as when another program fills the disk during the restore.
    const QString dossier = Chemin(QStringLiteral("petitdisque"));
    TPetitDisqueEssai disque(dossier, KMio);
    if (!disque.Monte())
        GTEST_SKIP() << "no tmpfs can be mounted here (the failing file system above stands in for it)";
    Ecrire(dossier + QStringLiteral("/Ecole.orv"), "ANCIENNE");
    const QMap<QString, QByteArray> avant = Etat(dossier);
    const QByteArray a = OctetsAleatoiresRestauration(700 * 1024, 3);
    const QString archive = Archive(QStringLiteral("lycee.zip"), ForgerZip({{"Lycee.orv", a}, {"Lycee/b", a}}));
    TContexteRestauration contexte;
    contexte.EspaceLibre = [](const QString&) { return int64_t(1) << 40; };
    const TStatut s = TRestaurationArchive(contexte).Restaurer(archive, dossier + QStringLiteral("/Ecole.orv"));
    ASSERT_FALSE(s);
    EXPECT_TRUE(s.Message().startsWith(QStringLiteral("Disque plein : le dossier ") + dossier)) << s.Message().toStdString();
    EXPECT_EQ(Etat(dossier), avant);

    // The disk's own answer refuses the same archive before writing.
    const TStatut refus = TRestaurationArchive(TContexteRestauration()).Restaurer(archive, dossier + QStringLiteral("/Ecole.orv"));
    ASSERT_FALSE(refus);
    EXPECT_TRUE(refus.Message().contains(QStringLiteral("nécessaires"))) << refus.Message().toStdString();
    EXPECT_EQ(Etat(dossier), avant);
}

// A restore stopped at any move into place (the program killed: that call and every later one
// never happen) leaves a whole base at its name, the former one or the restored one, never none:
// the base exchanges its place with the restored file in one step.
TEST_F(RestaurationArchive, UneRestaurationTueeEntreLesDeplacementsLaisseLaBase)
{
    const QString archive = Archive(QStringLiteral("lycee.zip"), ForgerZip({{"Lycee.orv", "RESTAUREE"},
                                                                            {"Lycee/Documents joints/a.txt", "nouveau"},
                                                                            {"Lycee/c", "c"}}));
    bool finie = false;
    for (int appel = 1; !finie && appel < 50; ++appel) {
        SCOPED_TRACE(appel);
        QDir(Chemin(QStringLiteral("cible"))).removeRecursively();
        const QString base = PreparerCible();
        TSystemeFichiersEssai fichiers;
        fichiers.MourirAuAppel(TypeAppelFichier::Renommage, appel);
        TContexteRestauration contexte;
        contexte.Fichiers = &fichiers;
        finie = bool(TRestaurationArchive(contexte).Restaurer(archive, base));
        const QByteArray apres = Etat(Chemin(QStringLiteral("cible"))).value(QStringLiteral("Ecole.orv"));
        EXPECT_TRUE(apres == "ANCIENNE" || apres == "RESTAUREE") << apres.toStdString();
    }
    EXPECT_TRUE(finie) << "the restore goes through once nothing stops it";
}

// The same with a real process, killed while it waits after the base's move: the base is at its
// name, whole, when the process is gone.
TEST_F(RestaurationArchive, UnProcessusTueApresLeDeplacementDeLaBaseLaLaisse)
{
    const QString archive = Archive(QStringLiteral("lycee.zip"), ForgerZip({{"Lycee.orv", "RESTAUREE"}, {"Lycee/c", "c"}}));
    const QString base = PreparerCible();
    QProcess processus;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ORV_TEST_RESTAURATION_ARCHIVE"), archive);
    env.insert(QStringLiteral("ORV_TEST_RESTAURATION_BASE"), base);
    processus.setProcessEnvironment(env);
    processus.setProgram(QCoreApplication::applicationFilePath());
    processus.setArguments({QStringLiteral("--gtest_filter=RestaurationAuxiliaire.DISABLED_RestaurerLentement"),
                            QStringLiteral("--gtest_also_run_disabled_tests")});
    processus.start();
    QByteArray sortie;
    QElapsedTimer chrono;
    chrono.start();
    while (!sortie.contains("BASE DEPLACEE") && chrono.elapsed() < 60000) {
        if (!processus.waitForReadyRead(1000) && processus.state() == QProcess::NotRunning)
            break;
        sortie += processus.readAllStandardOutput();
    }
    ASSERT_TRUE(sortie.contains("BASE DEPLACEE")) << sortie.toStdString();
    processus.kill();
    ASSERT_TRUE(processus.waitForFinished(60000));
    QFile f(base);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "no base at its name after the kill";
    EXPECT_EQ(f.readAll(), QByteArray("RESTAUREE"));
}

// The helper of the test above, run in its own process: the restore waits for ever after any
// move that names the base.
TEST(RestaurationAuxiliaire, DISABLED_RestaurerLentement)
{
    class TFichiersLents : public TSystemeFichiers
    {
    public:
        bool Renommer(const QString& ASource, const QString& ACible, bool AEcraser) override
        {
            return Attendre(TSystemeFichiers::Renommer(ASource, ACible, AEcraser), ASource, ACible);
        }
        bool Echanger(const QString& APremier, const QString& ASecond) override
        {
            return Attendre(TSystemeFichiers::Echanger(APremier, ASecond), APremier, ASecond);
        }

    private:
        static bool Attendre(bool AFait, const QString& A, const QString& B)
        {
            const QString base = qEnvironmentVariable("ORV_TEST_RESTAURATION_BASE");
            if (AFait && (A == base || B == base)) {
                std::fputs("BASE DEPLACEE\n", stdout);
                std::fflush(stdout);
                std::this_thread::sleep_for(std::chrono::minutes(2));
            }
            return AFait;
        }
    } fichiers;
    TContexteRestauration contexte;
    contexte.Fichiers = &fichiers;
    // The process is ended while the restoration waits: it never answers.
    (void)TRestaurationArchive(contexte).Restaurer(qEnvironmentVariable("ORV_TEST_RESTAURATION_ARCHIVE"),
                                                   qEnvironmentVariable("ORV_TEST_RESTAURATION_BASE"));
}

TEST_F(RestaurationArchive, UneAnnulationNeLaisseRien)
{
    const QByteArray a = OctetsAleatoiresRestauration(KMio, 5);
    const QString archive = Archive(QStringLiteral("lycee.zip"),
                                    ForgerZip({{"Lycee.orv", "BASE"}, {"Lycee/a", a}, {"Lycee/b", "b"}}));
    // Between two entries (the first look comes after the checks, the second after the base),
    // and inside an entry, every 64 KiB written.
    for (const int regard : {2, 4}) {
        SCOPED_TRACE(regard);
        for (const QString& base : {PreparerCible(), Chemin(QStringLiteral("nouveau/Ecole.orv"))}) {
            const QMap<QString, QByteArray> avant = Etat(Chemin(QStringLiteral("cible")));
            auto patience = CreerPartage<TPatienceInterrompue>(regard);
            TContexteRestauration contexte;
            contexte.Progression = patience.get();
            contexte.Limites.OctetsEntreInterrogations = 64 * 1024;
            TRestaurationArchive restauration(contexte);
            EXPECT_FALSE(restauration.Restaurer(archive, base));
            EXPECT_TRUE(restauration.Interrompue());
            EXPECT_EQ(patience->Regards, regard);
            EXPECT_EQ(Etat(Chemin(QStringLiteral("cible"))), avant);
            EXPECT_FALSE(QFileInfo::exists(Chemin(QStringLiteral("nouveau"))));
        }
    }
}
