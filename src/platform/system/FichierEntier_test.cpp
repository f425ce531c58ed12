// A whole-file write is whole or nothing: on a real small disk that fills at any point (the
// bytes still in the writer's buffer, a large write, the creation itself) it is refused with
// "Disque plein", the earlier file stays byte for byte and no temporary is left; other failures
// say the system's reason; a replaced file keeps its mode, a new one gets the mode asked.

#include "platform/system/FichierEntier.h"

#include "platform/testing/PetitDisqueEssai.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

#include <sys/stat.h>

using namespace orv;
using namespace orv::test;

namespace {

unsigned ModeFichierEntier(const QString& AChemin)
{
    struct stat etat = {};
    return ::stat(QFile::encodeName(AChemin).constData(), &etat) == 0 ? unsigned(etat.st_mode & 07777) : 0;
}

QByteArray ContenuFichierEntier(const QString& AChemin)
{
    QFile f(AChemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

void PoserFichierEntier(const QString& AChemin, const QByteArray& AOctets, unsigned AMode)
{
    QFile f(AChemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(AOctets), AOctets.size());
    f.close();
    ASSERT_EQ(::chmod(QFile::encodeName(AChemin).constData(), AMode), 0);
}

QByteArray MotifFichierEntier(qsizetype ATaille)
{
    QByteArray r(ATaille, Qt::Uninitialized);
    for (qsizetype i = 0; i < ATaille; ++i)
        r[i] = char('a' + i % 23);
    return r;
}

QStringList EntreesFichierEntier(const QString& ADossier)
{
    return QDir(ADossier).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// The process's umask for the scope of a test.
class TUmaskEssai
{
public:
    explicit TUmaskEssai(mode_t AMasque) : FAncien(::umask(AMasque)) {}
    ~TUmaskEssai() { ::umask(FAncien); }
    TUmaskEssai(const TUmaskEssai&) = delete;
    TUmaskEssai& operator=(const TUmaskEssai&) = delete;

private:
    mode_t FAncien;
};

class FichierEntier : public ::testing::Test
{
protected:
    QString Chemin(const QString& ANom) const { return FDir.filePath(ANom); }
    QTemporaryDir FDir;
};

} // namespace

TEST_F(FichierEntier, EcritRemplaceEtGardeLeMode)
{
    const TUmaskEssai umask(022);
    struct Cas
    {
        const char* Nom;
        int ModeAvant; // -1: no earlier file
        unsigned ModeMaximal;
        unsigned ModeApres;
    };
    const Cas cas[] = {
        {"nouveau, privé", -1, 0600, 0600},
        {"nouveau, document : le umask s'applique", -1, 0666, 0644},
        {"remplacé : son mode reste", 0640, 0666, 0640},
        {"remplacé plus large que permis : resserré", 0644, 0600, 0600},
    };
    int rang = 0;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const QString chemin = Chemin(QStringLiteral("cas%1").arg(++rang));
        if (c.ModeAvant >= 0)
            PoserFichierEntier(chemin, "avant", unsigned(c.ModeAvant));
        const QByteArray octets = MotifFichierEntier(200 * 1024);
        ASSERT_TRUE(EnregistrerFichierEntier(chemin, octets, c.ModeMaximal));
        EXPECT_EQ(ContenuFichierEntier(chemin), octets);
        EXPECT_EQ(ModeFichierEntier(chemin), c.ModeApres);
    }
    EXPECT_EQ(EntreesFichierEntier(FDir.path()).size(), 4);

    // Pieces of every size, an empty file, and a link followed to the file it names.
    TFichierEntier morceaux(Chemin(QStringLiteral("morceaux")));
    QByteArray attendu;
    for (const qsizetype taille : {qsizetype(1), qsizetype(70000), qsizetype(10), qsizetype(65536), qsizetype(0)}) {
        const QByteArray m = MotifFichierEntier(taille);
        ASSERT_TRUE(morceaux.Ecrire(m));
        attendu += m;
    }
    EXPECT_FALSE(QFileInfo::exists(Chemin(QStringLiteral("morceaux"))));
    ASSERT_TRUE(morceaux.Valider());
    EXPECT_EQ(ContenuFichierEntier(Chemin(QStringLiteral("morceaux"))), attendu);
    EXPECT_EQ(morceaux.Taille(), attendu.size());
    ASSERT_TRUE(EnregistrerFichierEntier(Chemin(QStringLiteral("vide")), QByteArrayView()));
    EXPECT_EQ(QFileInfo(Chemin(QStringLiteral("vide"))).size(), 0);
    ASSERT_TRUE(QFile::link(Chemin(QStringLiteral("vide")), Chemin(QStringLiteral("lien"))));
    ASSERT_TRUE(EnregistrerFichierEntier(Chemin(QStringLiteral("lien")), "par le lien"));
    EXPECT_TRUE(QFileInfo(Chemin(QStringLiteral("lien"))).isSymLink());
    EXPECT_EQ(ContenuFichierEntier(Chemin(QStringLiteral("vide"))), QByteArray("par le lien"));
}

TEST_F(FichierEntier, CopieEntiere)
{
    const TUmaskEssai umask(022);
    const QString source = Chemin(QStringLiteral("Registre.ini"));
    const QByteArray octets = MotifFichierEntier(150 * 1024);
    PoserFichierEntier(source, octets, 0640);
    // A copy takes the source's mode, never wider than asked.
    ASSERT_TRUE(CopierFichierEntier(source, Chemin(QStringLiteral("copie"))));
    EXPECT_EQ(ContenuFichierEntier(Chemin(QStringLiteral("copie"))), octets);
    EXPECT_EQ(ModeFichierEntier(Chemin(QStringLiteral("copie"))), 0640u);
    ASSERT_TRUE(CopierFichierEntier(source, Chemin(QStringLiteral("privee")), 0600));
    EXPECT_EQ(ModeFichierEntier(Chemin(QStringLiteral("privee"))), 0600u);
    // A name taken is kept without ARemplacer; a missing source or a folder refuses, saying so.
    PoserFichierEntier(Chemin(QStringLiteral("prise")), "prise", 0600);
    EXPECT_FALSE(CopierFichierEntier(source, Chemin(QStringLiteral("prise")), 0666, false));
    EXPECT_EQ(ContenuFichierEntier(Chemin(QStringLiteral("prise"))), QByteArray("prise"));
    const TStatut absente = CopierFichierEntier(Chemin(QStringLiteral("absente")), Chemin(QStringLiteral("prise")));
    ASSERT_FALSE(absente);
    EXPECT_EQ(absente.Message(), QStringLiteral("Le fichier %1 n'a pas pu être lu : fichier introuvable.")
                                     .arg(Chemin(QStringLiteral("absente"))));
    EXPECT_FALSE(CopierFichierEntier(FDir.path(), Chemin(QStringLiteral("prise"))));
    // A pipe at the source's name is refused at once, never waited on.
    ASSERT_EQ(::mkfifo(QFile::encodeName(Chemin(QStringLiteral("tube"))).constData(), 0600), 0);
    EXPECT_FALSE(CopierFichierEntier(Chemin(QStringLiteral("tube")), Chemin(QStringLiteral("prise"))));
    EXPECT_EQ(ContenuFichierEntier(Chemin(QStringLiteral("prise"))), QByteArray("prise"));
    EXPECT_EQ(EntreesFichierEntier(FDir.path()), (QStringList{"Registre.ini", "copie", "prise", "privee", "tube"}));
}

TEST_F(FichierEntier, RienNestEcritSansValidation)
{
    const QString chemin = Chemin(QStringLiteral("calendrier.ics"));
    PoserFichierEntier(chemin, "ancien", 0644);
    {
        TFichierEntier f(chemin);
        ASSERT_TRUE(f.Ecrire(MotifFichierEntier(300 * 1024)));
    }
    {
        TFichierEntier f(chemin);
        ASSERT_TRUE(f.Ecrire("x"));
        f.Abandonner();
        EXPECT_EQ(EntreesFichierEntier(FDir.path()), QStringList{"calendrier.ics"});
    }
    EXPECT_EQ(ContenuFichierEntier(chemin), QByteArray("ancien"));
    EXPECT_EQ(EntreesFichierEntier(FDir.path()), QStringList{"calendrier.ics"});
}

TEST_F(FichierEntier, LesRefusDisentLaRaisonDuSysteme)
{
    // A missing folder, and a folder that holds the target's name.
    const TStatut absent = EnregistrerFichierEntier(Chemin(QStringLiteral("absent/f.pdf")), "x");
    ASSERT_FALSE(absent);
    EXPECT_EQ(absent.Message(), QStringLiteral("Le fichier %1 n'a pas pu être écrit : dossier introuvable.")
                                    .arg(Chemin(QStringLiteral("absent/f.pdf"))));
    ASSERT_TRUE(QDir(FDir.path()).mkdir(QStringLiteral("f.pdf")));
    const TStatut dossier = EnregistrerFichierEntier(Chemin(QStringLiteral("f.pdf")), "x");
    ASSERT_FALSE(dossier);
    EXPECT_TRUE(dossier.Message().endsWith(QStringLiteral("un dossier porte ce nom."))) << dossier.Message().toStdString();
    EXPECT_EQ(EntreesFichierEntier(FDir.path()), QStringList{"f.pdf"});

    // Not replacing: a name taken refuses, a free one takes the file.
    PoserFichierEntier(Chemin(QStringLiteral("lycee_CMD.bak")), "sauvegarde", 0600);
    const TStatut pris = EnregistrerFichierEntier(Chemin(QStringLiteral("lycee_CMD.bak")), "autre", 0600, false);
    ASSERT_FALSE(pris);
    EXPECT_TRUE(pris.Message().endsWith(QStringLiteral("un fichier porte déjà ce nom."))) << pris.Message().toStdString();
    EXPECT_EQ(ContenuFichierEntier(Chemin(QStringLiteral("lycee_CMD.bak"))), QByteArray("sauvegarde"));
    ASSERT_TRUE(EnregistrerFichierEntier(Chemin(QStringLiteral("lycee_CMD1.bak")), "autre", 0600, false));
    EXPECT_EQ(ContenuFichierEntier(Chemin(QStringLiteral("lycee_CMD1.bak"))), QByteArray("autre"));
    EXPECT_EQ(EntreesFichierEntier(FDir.path()), (QStringList{"f.pdf", "lycee_CMD.bak", "lycee_CMD1.bak"}));

    // A name at the file system's limit: the temporary is cut to fit, the file takes its name.
    const QString long255 = QString(127, QChar(0xE9)) + QStringLiteral("x");
    ASSERT_EQ(QFile::encodeName(long255).size(), 255);
    ASSERT_TRUE(EnregistrerFichierEntier(Chemin(long255), "long"));
    EXPECT_EQ(ContenuFichierEntier(Chemin(long255)), QByteArray("long"));
    EXPECT_LE(QFile::encodeName(QFileInfo(TFichierEntier::NomTemporaire(Chemin(long255))).fileName()).size(), 255);
    const TStatut tropLong = EnregistrerFichierEntier(Chemin(long255 + QStringLiteral("y")), "x");
    ASSERT_FALSE(tropLong);
    EXPECT_TRUE(tropLong.Message().endsWith(QStringLiteral("nom trop long."))) << tropLong.Message().toStdString();
}

TEST_F(FichierEntier, UnDisquePleinRefuseEtGardeLeFichierPrecedent)
{
    const QString dossier = Chemin(QStringLiteral("petitdisque"));
    TPetitDisqueEssai disque(dossier, 1024 * 1024);
    if (!disque.Monte())
        GTEST_SKIP() << "no tmpfs can be mounted here";
    const QString cible = dossier + QStringLiteral("/archive.zip");
    const QByteArray precedent = MotifFichierEntier(5000);
    PoserFichierEntier(cible, precedent, 0640);

    struct Cas
    {
        const char* Nom;
        int64_t Libres;       // bytes the disk has left
        qsizetype Taille;     // bytes written
        qsizetype Morceau;    // in pieces of
    };
    const Cas cas[] = {
        // Every byte fits in the buffer: only its final write, at the validation, fails.
        {"le tampon seul", 8192, 40 * 1024, 1000},
        // The first buffers go to the disk; the last bytes kept in the buffer do not.
        {"la fin du tampon", 128 * 1024, 128 * 1024 + 10 * 1000, 1000},
        // One large write, beyond the buffer, finds the disk full midway.
        {"une grande écriture", 64 * 1024, 300 * 1024, 300 * 1024},
        // Nothing is left, not even for the temporary's first page.
        {"aucune place", 0, 10, 10},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        disque.Remplir(QStringLiteral("remplissage"), c.Libres);
        TFichierEntier f(cible);
        const QByteArray octets = MotifFichierEntier(c.Taille);
        TStatut s;
        for (qsizetype p = 0; s && p < octets.size(); p += c.Morceau)
            s = f.Ecrire(QByteArrayView(octets).sliced(p, std::min(c.Morceau, octets.size() - p)));
        if (s)
            s = f.Valider();
        ASSERT_FALSE(s);
        EXPECT_TRUE(s.Message().startsWith(QStringLiteral("Disque plein : le fichier ") + cible)) << s.Message().toStdString();
        // Every later call answers the same refusal.
        EXPECT_EQ(f.Valider().Message(), s.Message());
        EXPECT_EQ(ContenuFichierEntier(cible), precedent);
        EXPECT_EQ(ModeFichierEntier(cible), 0640u);
        EXPECT_EQ(EntreesFichierEntier(dossier), (QStringList{"archive.zip", "remplissage"}));
        ASSERT_TRUE(QFile::remove(dossier + QStringLiteral("/remplissage")));
    }
    // A copy that does not fit is refused the same way.
    const QString source = Chemin(QStringLiteral("source"));
    PoserFichierEntier(source, MotifFichierEntier(40 * 1024), 0644);
    disque.Remplir(QStringLiteral("remplissage"), 8192);
    const TStatut copie = CopierFichierEntier(source, cible);
    ASSERT_FALSE(copie);
    EXPECT_TRUE(copie.Message().startsWith(QStringLiteral("Disque plein : le fichier ") + cible)) << copie.Message().toStdString();
    EXPECT_EQ(ContenuFichierEntier(cible), precedent);
    EXPECT_EQ(EntreesFichierEntier(dossier), (QStringList{"archive.zip", "remplissage"}));
    ASSERT_TRUE(QFile::remove(dossier + QStringLiteral("/remplissage")));

    // With room again the same file goes through.
    const QByteArray octets = MotifFichierEntier(300 * 1024);
    ASSERT_TRUE(EnregistrerFichierEntier(cible, octets));
    EXPECT_EQ(ContenuFichierEntier(cible), octets);
}
