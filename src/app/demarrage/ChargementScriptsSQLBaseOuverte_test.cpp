// The SQL scripts of the bases the program opens, the reference base and the base of school
// size, loaded into real databases as a user would load them: the generic script by the sqlite3
// shell, which stops at the first statement it refuses, and the MySQL script by the mariadb
// client into a MariaDB server in its default strict mode, started on the loopback in the test's
// folder. Every table then holds the rows the script inserts into it, and the widest resource
// name reads back whole.

#include "app/demarrage/ProgrammeSurBaseEssai.h"

#include "business/testing/BaseEcoleEssai.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "domain/ressources/Ressource.h"
#include "exchange/scriptsql/ExportSQL.h"
#include "exchange/testing/ServeurMariaDBEssai.h"

#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orv;

namespace {

using F = TypeFormatSpecifiqueSQL;

struct TScriptsBase
{
    QByteArray Generique;
    QByteArray MySQL;
    // The widest name of the base's resources.
    QString NomLePlusLong;
};

QByteArray Script(TNetBase& ANet, F AFormat)
{
    QByteArray script;
    TExportSQL e(ANet, QString(), AFormat, QStringLiteral("ORVANEL essai"));
    const TStatut s = e.Ecrire([&script](QByteArrayView AOctets) {
        script += AOctets;
        return TStatut::Succes();
    });
    EXPECT_TRUE(s) << s.Message().toStdString();
    return script;
}

// The rows each table of a script receives, counted from its INSERT statements.
QMap<QString, int> InsertionsParTable(const QByteArray& AScript)
{
    static const QRegularExpression insertion(QStringLiteral("^INSERT INTO (\\w+) "),
                                              QRegularExpression::MultilineOption);
    QMap<QString, int> lignes;
    const QString texte = QString::fromUtf8(AScript);
    for (auto it = insertion.globalMatch(texte); it.hasNext();)
        ++lignes[it.next().captured(1)];
    return lignes;
}

// One SELECT giving "table<TAB>rows" for every table.
QString RequeteComptes(const QMap<QString, int>& ATables, const QString& ASeparateur)
{
    QStringList comptes;
    for (auto it = ATables.cbegin(); it != ATables.cend(); ++it)
        comptes << QStringLiteral("SELECT '%1'%2COUNT(*) FROM %1").arg(it.key(), ASeparateur);
    return comptes.join(QStringLiteral(" UNION ALL "));
}

QMap<QString, int> ComptesLus(const QByteArray& ASortie)
{
    QMap<QString, int> lus;
    for (const QString& ligne : QString::fromUtf8(ASortie).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList champs = ligne.split(QLatin1Char('\t'));
        if (champs.size() == 2)
            lus[champs[0]] = champs[1].toInt();
    }
    return lus;
}

class ChargementScriptsSQLBaseOuverte : public ::testing::Test
{
protected:
    // The two scripts of the base ASource (the reference base when empty) as the program opened it.
    TScriptsBase Scripts(const QString& ASource)
    {
        test::TProgrammeSurBaseEssai programme(mrOk);
        EXPECT_TRUE(programme.Preparer(ASource));
        TScriptsBase scripts;
        (void)programme.Executer(programme.Base, [&scripts](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
            scripts.Generique = Script(ANet, F::FSSQL_Aucun);
            scripts.MySQL = Script(ANet, F::FSSQL_MySQL);
            TypeRessource r;
            for (const uint32_t n : ABase.XiRessource()->NumerosArticles())
                if (ABase.XiRessource()->TryGet(n, r) && r.Nom.size() > scripts.NomLePlusLong.size())
                    scripts.NomLePlusLong = r.Nom;
        });
        EXPECT_TRUE(programme.BaseOuverte);
        return scripts;
    }

    void ChargerDansSqlite(const TScriptsBase& AScripts)
    {
        const QString script = FDossier.filePath(QStringLiteral("base.sql"));
        QFile f(script);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The shell reads no byte-order mark.
        f.write(AScripts.Generique.mid(3));
        f.close();
        const QString fichier = FDossier.filePath(QStringLiteral("base.sqlite"));
        QProcess shell;
        shell.setStandardInputFile(script);
        shell.start(QStringLiteral("sqlite3"), {QStringLiteral("-bail"), fichier});
        ASSERT_TRUE(shell.waitForStarted(10000)) << "sqlite3 (scripts/setup): " << shell.errorString().toStdString();
        ASSERT_TRUE(shell.waitForFinished(120000));
        ASSERT_EQ(shell.exitCode(), 0) << shell.readAllStandardError().toStdString();
        EXPECT_TRUE(shell.readAllStandardError().isEmpty());

        const QMap<QString, int> attendues = InsertionsParTable(AScripts.Generique);
        ASSERT_GT(attendues.size(), 20);
        QProcess lecture;
        lecture.start(QStringLiteral("sqlite3"), {QStringLiteral("-separator"), QStringLiteral("\t"), fichier,
                                                  RequeteComptes(attendues, QStringLiteral(", "))});
        ASSERT_TRUE(lecture.waitForFinished(60000));
        EXPECT_EQ(ComptesLus(lecture.readAllStandardOutput()), attendues);

        QProcess nom;
        nom.start(QStringLiteral("sqlite3"),
                  {fichier, QStringLiteral("SELECT NOM FROM ORV_RESSOURCE ORDER BY LENGTH(NOM) DESC, NOM LIMIT 1")});
        ASSERT_TRUE(nom.waitForFinished(10000));
        EXPECT_EQ(QString::fromUtf8(nom.readAllStandardOutput()).trimmed().size(), AScripts.NomLePlusLong.size());
    }

    void ChargerDansMariaDB(const TScriptsBase& AScripts)
    {
        test::TServeurMariaDBEssai serveur;
        QString erreur;
        ASSERT_TRUE(serveur.Demarrer(FDossier.filePath(QStringLiteral("mariadb")), &erreur)) << erreur.toStdString();
        QByteArray sortie;
        ASSERT_TRUE(serveur.Executer({QStringLiteral("-e"), QStringLiteral("CREATE DATABASE essai")}, {}, &sortie, &erreur))
            << erreur.toStdString();
        // The client stops at the first statement the server refuses (strict mode: a value longer
        // than its column is refused, not cut).
        ASSERT_TRUE(serveur.Executer({QStringLiteral("essai")}, AScripts.MySQL, &sortie, &erreur)) << erreur.toStdString();

        const QMap<QString, int> attendues = InsertionsParTable(AScripts.MySQL);
        ASSERT_GT(attendues.size(), 20);
        ASSERT_TRUE(serveur.Executer({QStringLiteral("--batch"), QStringLiteral("--skip-column-names"), QStringLiteral("essai"),
                                      QStringLiteral("-e"), RequeteComptes(attendues, QStringLiteral(", "))},
                                     {}, &sortie, &erreur))
            << erreur.toStdString();
        EXPECT_EQ(ComptesLus(sortie), attendues);
        ASSERT_TRUE(serveur.Executer({QStringLiteral("--batch"), QStringLiteral("--skip-column-names"), QStringLiteral("essai"),
                                      QStringLiteral("-e"),
                                      QStringLiteral("SELECT MAX(CHAR_LENGTH(NOM)) FROM ORV_RESSOURCE")},
                                     {}, &sortie, &erreur))
            << erreur.toStdString();
        EXPECT_EQ(QString::fromUtf8(sortie).trimmed().toInt(), AScripts.NomLePlusLong.size());
    }

    QTemporaryDir FDossier;
};

} // namespace

TEST_F(ChargementScriptsSQLBaseOuverte, LesScriptsDeLaBaseDeReferenceSeChargent)
{
    ASSERT_TRUE(FDossier.isValid());
    const TScriptsBase scripts = Scripts(QString());
    ChargerDansSqlite(scripts);
    ChargerDansMariaDB(scripts);
}

TEST_F(ChargementScriptsSQLBaseOuverte, LesScriptsDeLaBaseDeTailleEcoleSeChargent)
{
    ASSERT_TRUE(FDossier.isValid());
    const QString ecole = test::CheminBaseEcole();
    ASSERT_FALSE(ecole.isEmpty()) << "ORV_BASE_ECOLE";
    const TScriptsBase scripts = Scripts(ecole);
    ChargerDansSqlite(scripts);
    ChargerDansMariaDB(scripts);
}
