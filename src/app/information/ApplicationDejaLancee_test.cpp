// Two processes: the test executable runs itself again with the helper test below as its only
// test, telling it through the environment which slot to try; the helper prints its answer.
#include "app/information/ApplicationDejaLancee.h"

#include "runtime/application/InstanceUnique.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdio>

namespace orv {
namespace {

const char* const KVarNom = "ORV_ESSAI_INSTANCE_NOM";
const char* const KVarTitre = "ORV_ESSAI_INSTANCE_TITRE";
const char* const KVarDossier = "ORV_ESSAI_INSTANCE_DOSSIER";

// Runs only as the second process.
TEST(ApplicationDejaLanceeAide, RepondDansUnSecondProcessus)
{
    if (!qEnvironmentVariableIsSet(KVarDossier))
        GTEST_SKIP() << "helper of the two-process tests";
    DefinirRepertoireInstances(qEnvironmentVariable(KVarDossier));
    if (qEnvironmentVariableIsSet(KVarTitre))
        QGuiApplication::setApplicationDisplayName(qEnvironmentVariable(KVarTitre));
    const bool lancee = ApplicationDejaLancee(qEnvironmentVariable(KVarNom), QString());
    std::printf("RESULTAT=%s\n", lancee ? "LANCEE" : "LIBRE");
    std::fflush(stdout);
    LibererInstancesUniques();
}

class ApplicationDejaLanceeDeuxProcessus : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDossier.isValid());
        FTitre = QGuiApplication::applicationDisplayName();
        DefinirRepertoireInstances(FDossier.path());
    }
    void TearDown() override
    {
        LibererInstancesUniques();
        DefinirRepertoireInstances(QString());
        QGuiApplication::setApplicationDisplayName(FTitre);
    }

    // The helper's answer ("LANCEE" or "LIBRE"); the events of this process are served while it
    // runs, so that this process's slot can answer it.
    QString DemanderAuSecondProcessus(const QString& ANom, const QString& ATitre)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(KVarDossier), FDossier.path());
        env.insert(QString::fromLatin1(KVarNom), ANom);
        if (!ATitre.isEmpty())
            env.insert(QString::fromLatin1(KVarTitre), ATitre);
        p.setProcessEnvironment(env);
        p.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=ApplicationDejaLanceeAide.*")});
        if (!p.waitForStarted(10000))
            return QStringLiteral("NON LANCE");
        QElapsedTimer t;
        t.start();
        while (p.state() != QProcess::NotRunning && t.elapsed() < 60000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            p.waitForFinished(20);
        }
        QCoreApplication::processEvents();
        const QString sortie = QString::fromLocal8Bit(p.readAllStandardOutput());
        const qsizetype i = sortie.indexOf(QStringLiteral("RESULTAT="));
        return i < 0 ? QStringLiteral("SANS REPONSE") : sortie.mid(i + 9).section(QLatin1Char('\n'), 0, 0).trimmed();
    }

    QTemporaryDir FDossier;
    QString FTitre;
};

TEST_F(ApplicationDejaLanceeDeuxProcessus, LeSecondVoitLePremierQuiRevientDevant)
{
    const QString nom = QStringLiteral("EssaiInstance%1").arg(QCoreApplication::applicationPid());
    // Nobody holds the slot: this process takes it.
    EXPECT_FALSE(ApplicationDejaLancee(nom, QString()));
    QWidget fenetre;
    fenetre.showMinimized();
    QCoreApplication::processEvents();
    ASSERT_TRUE(fenetre.isMinimized());

    EXPECT_EQ(DemanderAuSecondProcessus(nom, QString()), QStringLiteral("LANCEE"));
    // Asked through the slot, this instance restored its window.
    QElapsedTimer t;
    t.start();
    while (fenetre.isMinimized() && t.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_FALSE(fenetre.isMinimized());

    // Another name is another slot.
    EXPECT_EQ(DemanderAuSecondProcessus(nom + QStringLiteral("b"), QString()), QStringLiteral("LIBRE"));
}

TEST_F(ApplicationDejaLanceeDeuxProcessus, ApresLaFinDuPremierLeSuivantEstLibre)
{
    const QString nom = QStringLiteral("EssaiFin%1").arg(QCoreApplication::applicationPid());
    // A second process takes the slot and ends: the slot is free again for this one.
    EXPECT_EQ(DemanderAuSecondProcessus(nom, QString()), QStringLiteral("LIBRE"));
    EXPECT_FALSE(ApplicationDejaLancee(nom, QString()));
    EXPECT_EQ(DemanderAuSecondProcessus(nom, QString()), QStringLiteral("LANCEE"));
}

TEST_F(ApplicationDejaLanceeDeuxProcessus, SansNomLeTitreDonneLeSlot)
{
    const QString titre = QStringLiteral("C:\\Programmes\\EssaiTitre%1").arg(QCoreApplication::applicationPid());
    QGuiApplication::setApplicationDisplayName(titre);
    EXPECT_EQ(NomSlotInstance(QString()),
              QStringLiteral("Global\\EssaiTitre%1").arg(QCoreApplication::applicationPid()));
    EXPECT_FALSE(ApplicationDejaLancee(QString(), QString()));
    // Same title in the other process: excluded; another title: free.
    EXPECT_EQ(DemanderAuSecondProcessus(QString(), titre), QStringLiteral("LANCEE"));
    EXPECT_EQ(DemanderAuSecondProcessus(QString(), titre + QStringLiteral("x")), QStringLiteral("LIBRE"));
}

TEST_F(ApplicationDejaLanceeDeuxProcessus, SlotImpossibleCompteCommeAucuneInstance)
{
    // A folder that cannot be made (under a plain file).
    QFile f(FDossier.filePath(QStringLiteral("fichier")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    DefinirRepertoireInstances(FDossier.filePath(QStringLiteral("fichier/sous")));
    EXPECT_FALSE(ApplicationDejaLancee(QStringLiteral("EssaiImpossible"), QString()));
    EXPECT_FALSE(ApplicationDejaLancee(QStringLiteral("EssaiImpossible"), QString()));
}

TEST(NomSlotInstance, CoupeA126Caracteres)
{
    EXPECT_EQ(NomSlotInstance(QString(200, QLatin1Char('a'))).size(), 126);
    EXPECT_EQ(NomSlotInstance(QStringLiteral("Orvanel")), QStringLiteral("Global\\Orvanel"));
}

} // namespace
} // namespace orv
