// The seeds file: its lines read (the ones passed over as one table) and written (last failed
// only, ordinal order, CR LF, Windows-1252), and its life across two runs of a program: child
// processes of this test executable that load it, run a test drawing its data (a number, a word,
// a random article of a table) and end, the file written as the application goes.

#include "selftest/cadre/FichierGrainesTests.h"

#include "data/testing/OutilsXiEssai.h"
#include "data/xi/XiType.h"
#include "platform/rtl/Random.h"
#include "selftest/cadre/RandomMot.h"
#include "selftest/cadre/TestResult.h"
#include "selftest/cadre/TestSuite.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace orv {
namespace {

using test::Personne;
using test::TypePersonneEssai;

TEST(FichierGrainesTests, LesLignesIllisiblesSontIgnorees)
{
    struct TCas
    {
        const char* Ligne;
        bool Lue;
        int32_t Graine;
    };
    const TCas cas[] = {
        {"A.T.Tester,12", true, 12},
        {"A.T.Negatif,-2147483648", true, INT32_MIN},
        {"A.T.Plus,+7", true, 7},
        {"A.T.SansVirgule 12", false, 0},
        {"A.T.DeuxVirgules,1,2", false, 0},
        {"A.T.NonNumerique,douze", false, 0},
        {"A.T.Hexadecimal,$1F", false, 0},
        {"A.T.Espace, 12", false, 0},
        {"A.T.TropGrand,2147483648", false, 0},
        {"A.T.Vide,", false, 0},
        {"A.T.Tester,99", true, 12}, // a repeated name: the first line holds
    };
    QByteArray octets;
    for (const TCas& c : cas)
        octets += QByteArray(c.Ligne) + "\r\n";
    TStatistiquesTests lues;
    LireGrainesTests(octets, lues);
    for (const TCas& c : cas) {
        const QString nom = QString::fromLatin1(c.Ligne).section(QLatin1Char(','), 0, 0).section(QLatin1Char(' '), 0, 0);
        const auto it = lues.find(nom);
        EXPECT_EQ(it != lues.end(), c.Lue) << c.Ligne;
        if (it != lues.end() && c.Lue) {
            EXPECT_EQ(it->second.FRandSeed, c.Graine) << c.Ligne;
            EXPECT_TRUE(it->second.FLastFailed) << c.Ligne;
        }
    }
    EXPECT_EQ(lues.size(), 3u);
}

TEST(FichierGrainesTests, LaMarqueDOrdreChoisitLEncodageSinonWindows1252)
{
    struct TCas
    {
        const char* Nom;
        QByteArray Octets;
    };
    const TCas cas[] = {
        {"Windows-1252", QByteArray("Unit\xe9.T\xe9st,5\r\n")},
        {"UTF-8 marqué", QByteArray("\xef\xbb\xbfUnit\xc3\xa9.T\xc3\xa9st,5\n")},
        {"UTF-16LE marqué", QByteArray("\xff\xfeU\0n\0i\0t\0\xe9\0.\0T\0\xe9\0s\0t\0,\0005\0\r\0", 28)},
    };
    for (const TCas& c : cas) {
        TStatistiquesTests lues;
        LireGrainesTests(c.Octets, lues);
        ASSERT_EQ(lues.size(), 1u) << c.Nom;
        EXPECT_EQ(lues.begin()->first, QStringLiteral("Unité.Tést")) << c.Nom;
        EXPECT_EQ(lues.begin()->second.FRandSeed, 5) << c.Nom;
    }
}

TEST(FichierGrainesTests, SeulsLesDerniersEchecsSontEcritsDansLOrdreOrdinal)
{
    TStatistiquesTests s;
    s[QStringLiteral("b.T.Test")] = {3, true};
    s[QStringLiteral("B.T.Test")] = {-4, true};
    s[QStringLiteral("a.T.Rejoue")] = {5, false};
    s[QStringLiteral("Z.T.Été")] = {6, true};
    EXPECT_EQ(EcrireGrainesTests(s), QByteArray("B.T.Test,-4\r\nZ.T.\xc9t\xe9,6\r\nb.T.Test,3\r\n"));
    TStatistiquesTests relues;
    LireGrainesTests(EcrireGrainesTests(s), relues);
    EXPECT_EQ(relues.size(), 3u);
    EXPECT_EQ(relues.at(QStringLiteral("Z.T.Été")).FRandSeed, 6);
}

// ---------------------------------------------------------------------------------------------
// Two runs of a program.

// The test the child runs: draws a number, a word and an article, writes them down, and fails
// when asked to.
class TTestTirage : public TTestCaseSarvex
{
    ORV_TESTS_PUBLIES(TTestTirage, TesterTirage)
    void TesterTirage()
    {
        TXiT<TypePersonneEssai> table;
        for (int i = 1; i <= 50; ++i)
            table.CreerArticle(Personne(QStringLiteral("p%1").arg(i), i));
        const QString tirage = QStringLiteral("%1 %2 %3").arg(Random(1000000u)).arg(TRandomMot::GetMot(20)).arg(table.NumeroDArticleAleatoire());
        Ecrire(tirage.toUtf8() + '\n');
        Check(qEnvironmentVariable("ORV_GRAINES_MODE") != QLatin1String("echec"), QStringLiteral("données refusées"));
    }

    static void Ecrire(const QByteArray& ALigne)
    {
        QFile sortie(qEnvironmentVariable("ORV_GRAINES_SORTIE"));
        if (sortie.open(QIODevice::Append))
            sortie.write(ALigne);
    }
};

// Run by the parent only (disabled otherwise): the floor's initialisation over the file named
// by the parent, then, unless told to build none, the test from the seed given.
TEST(GrainesEnfant, DISABLED_Executer)
{
    const QString fichier = qEnvironmentVariable("ORV_GRAINES_FICHIER");
    ASSERT_FALSE(fichier.isEmpty());
    ChargerGrainesTests(fichier);
    if (qEnvironmentVariable("ORV_GRAINES_MODE") == QLatin1String("aucun"))
        return;
    Possede<TTestSuite> suite = TTestSuite::DeClasse<TTestTirage>();
    SetRandSeed(qEnvironmentVariableIntValue("ORV_GRAINES_DEPART"));
    TTestResult resultat;
    resultat.Run(*suite);
    for (const Possede<TTestFailure>& f : resultat.Failures())
        TTestTirage::Ecrire(f->ThrownExceptionMessage().toUtf8() + '\n');
}

class GrainesDeuxExecutions : public ::testing::Test
{
protected:
    QString Fichier() const { return FDossier.filePath(QStringLiteral("UnitTestRandSeeds.txt")); }

    // One run of the program; answers the lines its test wrote.
    QStringList Executer(const char* AMode, int32_t ADepart)
    {
        const QString sortie = FDossier.filePath(QStringLiteral("sortie%1.txt").arg(++FExecutions));
        QProcess enfant;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ORV_GRAINES_FICHIER"), Fichier());
        env.insert(QStringLiteral("ORV_GRAINES_MODE"), QString::fromLatin1(AMode));
        env.insert(QStringLiteral("ORV_GRAINES_DEPART"), QString::number(ADepart));
        env.insert(QStringLiteral("ORV_GRAINES_SORTIE"), sortie);
        enfant.setProcessEnvironment(env);
        enfant.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        enfant.start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--gtest_filter=GrainesEnfant.DISABLED_Executer"),
                      QStringLiteral("--gtest_also_run_disabled_tests")});
        EXPECT_TRUE(enfant.waitForFinished(120000));
        EXPECT_EQ(enfant.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(enfant.exitCode(), 0) << enfant.readAllStandardOutput().toStdString();
        QFile f(sortie);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    QByteArray Contenu() const
    {
        QFile f(Fichier());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(absent)");
    }

    static inline const QByteArray Nom = "FichierGrainesTests_test.TTestTirage.TesterTirage";

private:
    QTemporaryDir FDossier;
    int FExecutions = 0;
};

TEST_F(GrainesDeuxExecutions, UnEchecEstRejoueALExecutionSuivante)
{
    const QStringList premiere = Executer("echec", 1111);
    ASSERT_EQ(premiere.size(), 2);
    EXPECT_TRUE(premiere[1].startsWith(QStringLiteral("RandSeedSetup: 1111 "))) << premiere[1].toStdString();
    EXPECT_EQ(Contenu(), Nom + ",1111\r\n");

    // Started from another seed, the test replays the failed one and draws the same data; it
    // passes, and its line goes.
    const QStringList seconde = Executer("succes", 2222);
    ASSERT_EQ(seconde.size(), 1);
    EXPECT_EQ(seconde[0], premiere[0]);
    EXPECT_EQ(Contenu(), QByteArray());

    const QStringList troisieme = Executer("echec", 3333);
    ASSERT_EQ(troisieme.size(), 2);
    EXPECT_NE(troisieme[0], premiere[0]);
    EXPECT_EQ(Contenu(), Nom + ",3333\r\n");
    // A replay that fails again writes the same seed.
    const QStringList quatrieme = Executer("echec", 4444);
    ASSERT_EQ(quatrieme.size(), 2);
    EXPECT_EQ(quatrieme[0], troisieme[0]);
    EXPECT_TRUE(quatrieme[1].startsWith(QStringLiteral("RandSeedSetup: 3333 ")));
    EXPECT_EQ(Contenu(), Nom + ",3333\r\n");
}

TEST_F(GrainesDeuxExecutions, UneExecutionSansCasDeTestLaisseLeFichierIntact)
{
    const QByteArray avant("quelconque\r\nA.T.Test,1,2\nB.T.Test,-5\r\n\xff");
    {
        QFile f(Fichier());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(avant);
    }
    EXPECT_TRUE(Executer("aucun", 1).isEmpty());
    EXPECT_EQ(Contenu(), avant);
    // A run that builds one writes back the records it read and did not replay.
    EXPECT_EQ(Executer("succes", 1).size(), 1);
    EXPECT_EQ(Contenu(), QByteArray("B.T.Test,-5\r\n"));
}

} // namespace
} // namespace orv
