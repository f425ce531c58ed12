#include "data/fichier/FichierReseau.h"

#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/Stream.h"
#include "data/testing/SystemeFichiersEssai.h"
#include "platform/rtl/Possede.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

using namespace orv;
using namespace orv::test;

namespace {

const char* const KVarFichierTenu = "ORV_TEST_FICHIER_TENU";
const char* const KVarModeTenu = "ORV_TEST_MODE_TENU";
const char* const KVarDureeTenue = "ORV_TEST_DUREE_TENUE_MS";

// A second, real process of this program (this test executable run again on the hidden helper
// test below) that holds a file open under a mode until its input is closed, or for a time.
class TProcessusTenantFichier
{
public:
    TProcessusTenantFichier(const QString& ANom, TypeModeOuvertureFichier AMode, int ADureeMs = -1)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(KVarFichierTenu, ANom);
        env.insert(KVarModeTenu, QString::number(int(AMode)));
        if (ADureeMs >= 0)
            env.insert(KVarDureeTenue, QString::number(ADureeMs));
        FProcessus.setProcessEnvironment(env);
        FProcessus.setProgram(QCoreApplication::applicationFilePath());
        FProcessus.setArguments({QStringLiteral("--gtest_filter=ProcessusAuxiliaireFichier.DISABLED_TenirFichier"),
                                 QStringLiteral("--gtest_also_run_disabled_tests")});
        FProcessus.setProcessChannelMode(QProcess::SeparateChannels);
        FProcessus.start();
    }
    ~TProcessusTenantFichier() { Terminer(); }

    // True once the helper holds the file.
    bool AttendrePret()
    {
        QElapsedTimer chrono;
        chrono.start();
        while (!FSortie.contains("PRET") && chrono.elapsed() < 60000) {
            if (!FProcessus.waitForReadyRead(1000) && FProcessus.state() == QProcess::NotRunning)
                break;
            FSortie += FProcessus.readAllStandardOutput();
        }
        return FSortie.contains("PRET");
    }
    void Terminer()
    {
        if (FProcessus.state() == QProcess::NotRunning)
            return;
        FProcessus.closeWriteChannel();
        if (!FProcessus.waitForFinished(60000))
            FProcessus.kill();
    }
    bool AttendreFin() { return FProcessus.waitForFinished(60000); }

private:
    QProcess FProcessus;
    QByteArray FSortie;
};

class FichierReseau : public ::testing::Test
{
protected:
    QTemporaryDir FDir;
    TypeAttenteOuverture FAttenteInitiale;

    void SetUp() override { FAttenteInitiale = TFichierReseau::AttenteOuverture(); }
    void TearDown() override { TFichierReseau::DefinirAttenteOuverture(FAttenteInitiale); }

    QString Chemin(const QString& ANom) const { return FDir.filePath(ANom); }

    void Ecrire(const QString& ANom, const QByteArray& AContenu) const
    {
        QFile f(Chemin(ANom));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(AContenu);
    }
    QByteArray Lire(const QString& ANom) const
    {
        QFile f(Chemin(ANom));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
    }
    QStringList Contenu() const { return QDir(FDir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot); }

    static void EcrireTexte(TFichierReseau& AFichier, const QByteArray& ATexte)
    {
        ASSERT_EQ(AFichier.Formatter()->WriteBuffer(ATexte.constData(), int32_t(ATexte.size())), ATexte.size());
    }
};

} // namespace

// Run only as the second process of the tests above, never on its own.
TEST(ProcessusAuxiliaireFichier, DISABLED_TenirFichier)
{
    const QString nom = qEnvironmentVariable(KVarFichierTenu);
    if (nom.isEmpty())
        GTEST_SKIP() << "aide des tests de fichiers partagés";
    const auto mode = TypeModeOuvertureFichier(qEnvironmentVariableIntValue(KVarModeTenu));
    TFichierReseau fichier(nom, mode, nullptr, false, false, false);
    std::printf("PRET\n");
    std::fflush(stdout);
    bool ok = false;
    const int duree = qEnvironmentVariableIntValue(KVarDureeTenue, &ok);
    if (ok) {
        QElapsedTimer chrono;
        chrono.start();
        while (chrono.elapsed() < duree)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    } else {
        while (std::getchar() != EOF) {
        }
    }
}

TEST_F(FichierReseau, ModesDeFlux)
{
    const struct
    {
        TypeModeOuvertureFichier Mode;
        uint16_t Valeur;
    } cas[] = {
        {TypeModeOuvertureFichier::GOF_LectureSeule, 64},
        {TypeModeOuvertureFichier::GOF_LectureEcriture, 34},
        {TypeModeOuvertureFichier::GOF_LectureEcritureExclusive, 18},
        {TypeModeOuvertureFichier::GOF_Aucun, 32},
        {TypeModeOuvertureFichier::GOF_LectureSeuleExclusive, 32},
    };
    for (const auto& c : cas)
        EXPECT_EQ(ModeFluxDe(c.Mode), c.Valeur) << int(c.Mode);
}

TEST_F(FichierReseau, FichierManquantCreeOuRefuse)
{
    const QString nom = Chemin("manquant.orv");
    try {
        TFichierReseau f(nom, TypeModeOuvertureFichier::GOF_LectureEcriture, nullptr, false, false, false);
        FAIL() << "un fichier manquant sans création doit être refusé";
    } catch (const EFCreateError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Impossible de créer le fichier %1").arg(QFileInfo(nom).absoluteFilePath()));
    }
    EXPECT_FALSE(QFile::exists(nom));

    TFichierReseau f(nom, TypeModeOuvertureFichier::GOF_LectureEcriture, nullptr, true, false, false);
    EXPECT_EQ(f.Formatter()->GetStream()->GetSize(), 0);
    EXPECT_EQ(QFileInfo(nom).size(), 0);
    EXPECT_EQ(f.NomFichier(), QFileInfo(nom).absoluteFilePath());
    EXPECT_FALSE(f.RemplacementEnCours());
}

TEST_F(FichierReseau, LeFichierRepondParSonFormatter)
{
    Ecrire("a.orv", "abc");
    TFichierReseau f(Chemin("a.orv"), TypeModeOuvertureFichier::GOF_LectureSeule, nullptr, false, false, false);
    IPtr<IFormatter> formatter = Supports<IFormatter>(static_cast<IInterface*>(&f));
    ASSERT_TRUE(formatter);
    EXPECT_EQ(formatter.get(), static_cast<IFormatter*>(f.Formatter()));
    EXPECT_TRUE(Supports<IBinaryFormatter>(static_cast<IInterface*>(&f)));
    uint8_t octet = 0;
    formatter->ReadByte(octet);
    EXPECT_EQ(octet, 'a');
    EXPECT_TRUE(f.IsValidHandleFichier());

    // Over a memory stream: a formatter, but no file handle.
    auto flux = FairePossede<TMemoryStream>();
    TFichierReseau memoire(flux.release(), true, nullptr); // the file's formatter owns the stream
    EXPECT_TRUE(Supports<IFormatter>(static_cast<IInterface*>(&memoire)));
    EXPECT_FALSE(memoire.IsValidHandleFichier());
}

TEST_F(FichierReseau, CopieDuFluxSource)
{
    Ecrire("source.orv", "0123456789");
    TFichierReseau source(Chemin("source.orv"), TypeModeOuvertureFichier::GOF_LectureSeule, nullptr, false, false, false);
    source.Formatter()->GetStream()->Seek(0, TSeekOrigin::soEnd); // copied from its start anyway
    {
        TFichierReseau copie(&source, Chemin("copie.orv"), TypeModeOuvertureFichier::GOF_LectureEcriture, true, false,
                             false);
        EXPECT_EQ(copie.ClasseFormatter(), source.ClasseFormatter());
    }
    EXPECT_EQ(Lire("copie.orv"), QByteArray("0123456789"));

    Ecrire("vide.orv", "");
    TFichierReseau vide(Chemin("vide.orv"), TypeModeOuvertureFichier::GOF_LectureSeule, nullptr, false, false, false);
    {
        TFichierReseau copie(&vide, Chemin("copie2.orv"), TypeModeOuvertureFichier::GOF_LectureEcriture, true, false,
                             false);
    }
    EXPECT_EQ(Lire("copie2.orv"), QByteArray());

    // A copy into an existing file that is kept: exactly the source's bytes, no old tail left.
    Ecrire("gardee.orv", "un ancien contenu bien plus long");
    {
        TFichierReseau copie(&source, Chemin("gardee.orv"), TypeModeOuvertureFichier::GOF_LectureEcriture, false, false,
                             false);
    }
    EXPECT_EQ(Lire("gardee.orv"), QByteArray("0123456789"));

    // A copy over an existing file replaces it whole, nothing of the old content left.
    Ecrire("ancienne.orv", "ancien contenu bien plus long");
    {
        TFichierReseau copie(&source, Chemin("ancienne.orv"), TypeModeOuvertureFichier::GOF_LectureEcriture, true, true,
                             false);
        EXPECT_FALSE(copie.RemplacementEnCours());
    }
    EXPECT_EQ(Lire("ancienne.orv"), QByteArray("0123456789"));
    EXPECT_EQ(Contenu().size(), 6) << Contenu().join(QLatin1Char(' ')).toStdString();
}

TEST_F(FichierReseau, RemplacementTermine)
{
    Ecrire("base.orv", "ancien");
    {
        TFichierReseau f(Chemin("base.orv"), TypeModeOuvertureFichier::GOF_LectureEcriture, nullptr, false, true, false);
        EXPECT_TRUE(f.RemplacementEnCours());
        EXPECT_EQ(f.Formatter()->GetStream()->GetSize(), 0);
        // The former file waits aside under a GUID name with the same extension.
        const QStringList fichiers = Contenu();
        ASSERT_EQ(fichiers.size(), 2);
        const QString aside = fichiers.at(0) == "base.orv" ? fichiers.at(1) : fichiers.at(0);
        EXPECT_TRUE(aside.startsWith(QLatin1Char('{')) && aside.endsWith(QStringLiteral("}.orv"))) << aside.toStdString();
        EcrireTexte(f, "nouveau");
        f.TerminerRemplacement();
        EXPECT_FALSE(f.RemplacementEnCours());
    }
    EXPECT_EQ(Lire("base.orv"), QByteArray("nouveau"));
    EXPECT_EQ(Contenu(), QStringList{"base.orv"});
}

// A replacement that fails before its new content is complete must not lose the file.
TEST_F(FichierReseau, RemplacementInacheveRemetLOriginal)
{
    Ecrire("base.orv", "ancien contenu");
    {
        TFichierReseau f(Chemin("base.orv"), TypeModeOuvertureFichier::GOF_LectureEcriture, nullptr, false, true, false);
        EcrireTexte(f, "nouveau conten"); // the writer fails here: the file is freed unfinished
    }
    EXPECT_EQ(Lire("base.orv"), QByteArray("ancien contenu"));
    EXPECT_EQ(Contenu(), QStringList{"base.orv"});

    // While replaced, the former file waiting aside is out of everyone's reach.
    TFichierReseau f(Chemin("base.orv"), TypeModeOuvertureFichier::GOF_LectureEcriture, nullptr, false, true, false);
    QStringList fichiers = Contenu();
    fichiers.removeAll(QStringLiteral("base.orv"));
    ASSERT_EQ(fichiers.size(), 1);
    EXPECT_THROW(TFichierReseau(Chemin(fichiers.at(0)), TypeModeOuvertureFichier::GOF_LectureSeule, nullptr, false,
                                false, false),
                 EFOpenError);
}

// Every step of a replacement through a file system that fails there: the file being replaced
// comes back whole under its name, and nothing is left beside it.
TEST_F(FichierReseau, RemplacementEchoueAChaqueEtapeGardeLOriginal)
{
    const struct
    {
        const char* Etape;
        TypeAppelFichier Appel;
        int Rang;
    } cas[] = {
        {"mise de côté", TypeAppelFichier::Renommage, 1},
        {"création du nouveau", TypeAppelFichier::Ouverture, 2},
        {"ouverture partagée", TypeAppelFichier::Verrouillage, 2},
        {"écriture", TypeAppelFichier::Ecriture, 1},
        {"vidage", TypeAppelFichier::Vidage, 1},
        {"suppression de l'original", TypeAppelFichier::Suppression, 1},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Etape);
        Ecrire("base.orv", "ancien contenu");
        TSystemeFichiersEssai fs;
        fs.EchouerAppel(c.Appel, c.Rang);
        try {
            TFichierReseau f(Chemin("base.orv"), TypeModeOuvertureFichier::GOF_LectureEcriture, nullptr, false, true,
                             false, &fs);
            if (f.Formatter()->GetStream()->Write("nouveau", 7) == 7)
                f.TerminerRemplacement();
        } catch (const Exception&) {
        }
        EXPECT_EQ(Lire("base.orv"), QByteArray("ancien contenu"));
        EXPECT_EQ(Contenu(), QStringList{"base.orv"});
        EXPECT_GE(fs.Appels(c.Appel), c.Rang); // the step was reached
    }
}

// A short write reaches the file as it is (the caller sees the count); a flush through the seam
// is the file's.
TEST_F(FichierReseau, EcritureCourteParLaCouture)
{
    TSystemeFichiersEssai fs;
    TFichierReseau f(Chemin("court.orv"), TypeModeOuvertureFichier::GOF_LectureEcriture, nullptr, true, false, false,
                     &fs);
    fs.EcritureCourte(1, 3);
    EXPECT_EQ(f.Formatter()->GetStream()->Write("abcdef", 6), 6); // the stream writes the rest itself
    fs.MourirApresOctets(2);
    EXPECT_EQ(f.Formatter()->GetStream()->Write("ghijk", 5), 2);
    EXPECT_TRUE(fs.Morte());
    EXPECT_FALSE(f.Vider());
    EXPECT_EQ(Lire("court.orv"), QByteArray("abcdefgh"));
}

// A file written completely under a temporary name takes the place of another, open and shared
// under its new name; a rename that cannot be done changes nothing.
TEST_F(FichierReseau, RenommageSurUnAutreFichier)
{
    Ecrire("base.orv", "ancien");
    {
        TFichierReseau f(Chemin("base.tmp"), TypeModeOuvertureFichier::GOF_LectureEcriture, nullptr, true, false, false);
        EcrireTexte(f, "nouveau");
        f.RenommerSur(Chemin("base.orv"));
        EXPECT_EQ(f.NomFichier(), QFileInfo(Chemin("base.orv")).absoluteFilePath());
        EXPECT_EQ(Contenu(), QStringList{"base.orv"});
        EXPECT_EQ(Lire("base.orv"), QByteArray("nouveau"));
        // Still held under its sharing: another writer is refused.
        EXPECT_THROW(TFichierReseau(Chemin("base.orv"), TypeModeOuvertureFichier::GOF_LectureEcriture, nullptr, false,
                                    false, false),
                     EFOpenError);
        EcrireTexte(f, "!");
    }
    EXPECT_EQ(Lire("base.orv"), QByteArray("nouveau!"));

    TFichierReseau f(Chemin("autre.orv"), TypeModeOuvertureFichier::GOF_LectureEcriture, nullptr, true, false, false);
    EXPECT_THROW(f.RenommerSur(Chemin("dossier-absent/base.orv")), EFCreateError);
    EXPECT_EQ(f.NomFichier(), QFileInfo(Chemin("autre.orv")).absoluteFilePath());
    TMemoryStream memoire;
    TFichierReseau enMemoire(&memoire, false, nullptr);
    EXPECT_THROW(enMemoire.RenommerSur(Chemin("base.orv")), EFCreateError);
    EXPECT_EQ(Lire("base.orv"), QByteArray("nouveau!"));
}

TEST_F(FichierReseau, FichierTenuParUnAutreProcessus)
{
    Ecrire("base.orv", "original");
    TProcessusTenantFichier autre(Chemin("base.orv"), TypeModeOuvertureFichier::GOF_LectureEcriture);
    ASSERT_TRUE(autre.AttendrePret());

    // Writing is refused by its sharing, reading is allowed.
    EXPECT_THROW(TFichierReseau(Chemin("base.orv"), TypeModeOuvertureFichier::GOF_LectureEcriture, nullptr, false,
                                false, false),
                 EFOpenError);
    EXPECT_THROW(TFichierReseau(Chemin("base.orv"), TypeModeOuvertureFichier::GOF_LectureSeuleExclusive, nullptr,
                                false, false, false),
                 EFOpenError);
    {
        TFichierReseau lecteur(Chemin("base.orv"), TypeModeOuvertureFichier::GOF_LectureSeule, nullptr, false, false,
                               false);
        EXPECT_EQ(lecteur.Formatter()->GetStream()->GetSize(), 8);
    }

    // Replacing it raises and leaves the former file under its name, content unchanged.
    try {
        TFichierReseau f(Chemin("base.orv"), TypeModeOuvertureFichier::GOF_LectureEcriture, nullptr, false, true, false);
        FAIL() << "le remplacement d'un fichier ouvert ailleurs doit échouer";
    } catch (const EFOpenError& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("ouvert en lecture et écriture par un autre processus"))) << e.Message().toStdString();
    }
    EXPECT_EQ(Lire("base.orv"), QByteArray("original"));
    EXPECT_EQ(Contenu(), QStringList{"base.orv"});

    autre.Terminer();
    TFichierReseau f(Chemin("base.orv"), TypeModeOuvertureFichier::GOF_LectureEcriture, nullptr, false, false, false);
    EXPECT_TRUE(f.IsValidHandleFichier());
}

TEST_F(FichierReseau, AttenteDeLOuverture)
{
    Ecrire("base.orv", "original");
    TFichierReseau::DefinirAttenteOuverture({20, 30000});
    {
        // The other process lets the file go after a while: a waiting opening then succeeds.
        TProcessusTenantFichier autre(Chemin("base.orv"), TypeModeOuvertureFichier::GOF_LectureEcritureExclusive, 300);
        ASSERT_TRUE(autre.AttendrePret());
        TFichierReseau f(Chemin("base.orv"), TypeModeOuvertureFichier::GOF_LectureEcriture, nullptr, false, false, true);
        EXPECT_TRUE(f.IsValidHandleFichier());
        autre.AttendreFin();
    }

    // Held for good: the waiting gives up once its bound is reached and fails like an opening
    // that did not wait (it never hangs).
    TFichierReseau::DefinirAttenteOuverture({20, 400});
    TProcessusTenantFichier autre(Chemin("base.orv"), TypeModeOuvertureFichier::GOF_LectureEcritureExclusive);
    ASSERT_TRUE(autre.AttendrePret());
    QElapsedTimer chrono;
    chrono.start();
    EXPECT_THROW(TFichierReseau(Chemin("base.orv"), TypeModeOuvertureFichier::GOF_LectureSeule, nullptr, false, true,
                                true),
                 EFOpenError);
    EXPECT_GE(chrono.elapsed(), 300);
    EXPECT_EQ(Lire("base.orv"), QByteArray("original"));
    EXPECT_EQ(Contenu(), QStringList{"base.orv"});
}
