// The scripts of a base holding articles in every stored table, loaded into real databases: the
// generic script into SQLite (Qt's QSQLITE driver), the MySQL script into a MariaDB server the
// test starts on the loopback in a folder of its own, read back by the mariadb client. Every
// table and parameter block then holds as many rows as the base has articles, and a subject's
// label with "œ" and "€" and a room group's name longer than its column's usual 30 characters
// read back as they were, and so does a memo's CR LF. The generic script is also run by the sqlite3 shell, which stops at
// the first statement it refuses: a new database has no table to drop, and still no error.

#include "exchange/scriptsql/ExportSQL.h"

#include "domain/ressources/Ressource.h"
#include "exchange/testing/ServeurMariaDBEssai.h"
#include "storage/base/StructuresNet.h"
#include "storage/baseov/Module.h"
#include "storage/cours/NetCours.h"
#include "storage/testing/BaseOVCompleteEssai.h"
#include "storage/testing/BaseOVNetEssai.h"
#include "timetable/grille/MarquageModifications.h"
#include "timetable/testing/GlobalesEssai.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>

#include <map>

using namespace orv;

namespace {

using F = TypeFormatSpecifiqueSQL;

const QString KLibelle = QStringLiteral("Cœur de métier 5 €");
const QString KCode = QStringLiteral("CDM");
// A memo of two lines: a client reading the script line by line must keep its CR LF.
const QString KMemo = QStringLiteral("Ligne 1\r\nLigne 2");
const QString KCodeMemo = QStringLiteral("MEMO");
// A room group named after its rooms, as planners name them: 35 characters.
const QString KGroupeSalles = QStringLiteral("IV-108 | IV-107 | IV-104 | IV-208 B");

class ChargementScriptSQL : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The stored layouts of every table, which this library's own start-up does not know.
        InitialiserModule_storage_baseov();
        ViderInfosDeReplacement();
        // The courses carry no stamp of this run.
        AutoriserMarquageModifications(false);
        ASSERT_FALSE(FBase.Nouvelle());
        test::RemplirTablesRestantes(FBase, FBase.Remplir());
        (void)FBase.Services->Creer(KLibelle, KCode);
        (void)FBase.Services->Creer(KMemo, KCodeMemo);
        TypeRessource groupe;
        FBase.BaseXi->XiRessource()->InitialiserRessource(groupe, TypeGenreRessource::Salle);
        groupe.Nom = KGroupeSalles;
        groupe.NombreSalles = 4;
        FBase.BaseXi->XiRessource()->CreerCS(groupe);
    }
    void TearDown() override
    {
        ViderInfosDeReplacement();
        ReinitialiserMarquageModifications();
    }

    QByteArray Script(F AFormat)
    {
        QByteArray script;
        TExportSQL e(*FBase.Net, QString(), AFormat, QStringLiteral("ORVANEL essai"));
        const TStatut s = e.Ecrire([&script](QByteArrayView AOctets) {
            script += AOctets;
            return TStatut::Succes();
        });
        EXPECT_TRUE(s) << s.Message().toStdString();
        return script;
    }

    // The rows each table of the script should hold: the articles of each stored table that
    // describes itself, the rows of each parameter block that does.
    std::map<QString, qsizetype> LignesAttendues()
    {
        std::map<QString, qsizetype> lignes;
        TAssociationStringObject structures(true, false);
        DeclarerStructures(*FBase.Net, F::FSSQL_Aucun, structures);
        for (int32_t i = 0; i < FBase.Net->GetNbNetTables(); ++i) {
            TNetXi* t = FBase.Net->GetNetTable(i);
            if (!t->TableXi())
                continue;
            auto* s = dynamic_cast<TStructureTable*>(structures.GetValeur(t->TableXi()->ClassType().Nom()));
            if (s && !s->NomTable().isEmpty())
                lignes[s->NomTable()] = qsizetype(t->TableXi()->NumerosArticles().size());
        }
        for (int32_t i = 0; i < FBase.BaseXi->NombreParametresBase(); ++i) {
            IPtr<IGestionStructureParam> bloc =
                Supports<IGestionStructureParam>(static_cast<IInterface*>(FBase.BaseXi->ParametresBase(i)));
            TStructureTable s(F::FSSQL_Aucun);
            if (bloc && bloc->GetInfosStructure(structures, &s) && !s.NomTable().isEmpty())
                lignes[s.NomTable()] = bloc->NombreEnregistrements();
        }
        return lignes;
    }

    test::TGlobalesBaseOVEssai FGlobales;
    test::TBaseOVNetEssai FBase;
};

// The statements of a script, one by one, without its comments and separator lines.
QStringList Requetes(const QByteArray& AScript)
{
    QStringList requetes;
    for (const QString& morceau : QString::fromUtf8(AScript.mid(3)).split(QStringLiteral(";\r\n"))) {
        QStringList lignes;
        for (const QString& ligne : morceau.split(QStringLiteral("\r\n")))
            if (!ligne.trimmed().isEmpty() && !ligne.startsWith(QStringLiteral("/*")))
                lignes << ligne;
        if (!lignes.isEmpty())
            requetes << lignes.join(QStringLiteral("\r\n"));
    }
    return requetes;
}

} // namespace

TEST_F(ChargementScriptSQL, LeScriptGeneriqueSeChargeDansSQLite)
{
    const std::map<QString, qsizetype> attendues = LignesAttendues();
    ASSERT_GT(attendues.size(), 50u);
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QStringList requetes = Requetes(Script(F::FSSQL_Aucun));
    const QString connexion = QStringLiteral("ChargementScriptSQL");
    {
        QSqlDatabase base = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connexion);
        base.setDatabaseName(dossier.filePath(QStringLiteral("essai.sqlite")));
        ASSERT_TRUE(base.open()) << base.lastError().text().toStdString();
        int inserts = 0;
        for (const QString& requete : requetes) {
            QSqlQuery q(base);
            if (q.exec(requete)) {
                inserts += requete.startsWith(QStringLiteral("INSERT")) ? 1 : 0;
                continue;
            }
            ADD_FAILURE() << requete.toStdString() << "\n" << q.lastError().text().toStdString();
        }
        EXPECT_GT(inserts, 100);
        for (const auto& [table, nombre] : attendues) {
            QSqlQuery q(base);
            ASSERT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM ") + table) && q.next()) << table.toStdString();
            EXPECT_EQ(q.value(0).toLongLong(), nombre) << table.toStdString();
        }
        QSqlQuery q(base);
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT LIBELLE FROM ORV_MATIERE WHERE CODEMATIERE = '%1'").arg(KCode)) && q.next());
        EXPECT_EQ(q.value(0).toString(), KLibelle);
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT LIBELLE FROM ORV_MATIERE WHERE CODEMATIERE = '%1'").arg(KCodeMemo)) && q.next());
        EXPECT_EQ(q.value(0).toString(), KMemo);
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM ORV_RESSOURCE WHERE NOM = '%1'").arg(KGroupeSalles)) && q.next());
        EXPECT_EQ(q.value(0).toInt(), 1);
        base.close();
    }
    QSqlDatabase::removeDatabase(connexion);
}

TEST_F(ChargementScriptSQL, LeScriptMySQLSeChargeDansMariaDB)
{
    const std::map<QString, qsizetype> attendues = LignesAttendues();
    ASSERT_GT(attendues.size(), 50u);
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    test::TServeurMariaDBEssai serveur;
    QString erreur;
    QElapsedTimer demarrage;
    demarrage.start();
    ASSERT_TRUE(serveur.Demarrer(dossier.path(), &erreur)) << erreur.toStdString();
    RecordProperty("demarrage_mariadb_ms", int(demarrage.elapsed()));
    QByteArray sortie;
    ASSERT_TRUE(serveur.Executer({QStringLiteral("-e"), QStringLiteral("CREATE DATABASE essai")}, {}, &sortie, &erreur))
        << erreur.toStdString();
    // The client stops at the first statement the server refuses.
    ASSERT_TRUE(serveur.Executer({QStringLiteral("essai")}, Script(F::FSSQL_MySQL), &sortie, &erreur))
        << erreur.toStdString();

    QStringList comptes;
    for (const auto& [table, nombre] : attendues)
        comptes << QStringLiteral("SELECT '%1', COUNT(*) FROM %1").arg(table);
    ASSERT_TRUE(serveur.Executer({QStringLiteral("--batch"), QStringLiteral("--skip-column-names"), QStringLiteral("essai"),
                                  QStringLiteral("-e"), comptes.join(QStringLiteral(" UNION ALL "))},
                                 {}, &sortie, &erreur))
        << erreur.toStdString();
    std::map<QString, qsizetype> lues;
    for (const QString& ligne : QString::fromUtf8(sortie).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList champs = ligne.split(QLatin1Char('\t'));
        ASSERT_EQ(champs.size(), 2) << ligne.toStdString();
        lues[champs[0]] = champs[1].toLongLong();
    }
    EXPECT_EQ(lues, attendues);

    ASSERT_TRUE(serveur.Executer({QStringLiteral("--batch"), QStringLiteral("--skip-column-names"), QStringLiteral("essai"),
                                  QStringLiteral("-e"),
                                  QStringLiteral("SELECT LIBELLE FROM ORV_MATIERE WHERE CODEMATIERE = '%1'").arg(KCode)},
                                 {}, &sortie, &erreur))
        << erreur.toStdString();
    EXPECT_EQ(QString::fromUtf8(sortie).trimmed(), KLibelle);
    ASSERT_TRUE(serveur.Executer({QStringLiteral("--batch"), QStringLiteral("--skip-column-names"), QStringLiteral("essai"),
                                  QStringLiteral("-e"),
                                  QStringLiteral("SELECT NOM FROM ORV_RESSOURCE WHERE NOM LIKE 'IV-108%'")},
                                 {}, &sortie, &erreur))
        << erreur.toStdString();
    EXPECT_EQ(QString::fromUtf8(sortie).trimmed(), KGroupeSalles);
    ASSERT_TRUE(serveur.Executer({QStringLiteral("--batch"), QStringLiteral("--skip-column-names"), QStringLiteral("essai"),
                                  QStringLiteral("-e"),
                                  QStringLiteral("SELECT HEX(LIBELLE) FROM ORV_MATIERE WHERE CODEMATIERE = '%1'").arg(KCodeMemo)},
                                 {}, &sortie, &erreur))
        << erreur.toStdString();
    EXPECT_EQ(QString::fromUtf8(sortie).trimmed(), QString::fromLatin1(KMemo.toUtf8().toHex().toUpper()));
}

TEST_F(ChargementScriptSQL, LeShellSqlite3ExecuteLeScriptGeneriqueSansErreur)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString script = dossier.filePath(QStringLiteral("base.sql"));
    {
        QFile f(script);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The shell reads no byte-order mark.
        f.write(Script(F::FSSQL_Aucun).mid(3));
    }
    QProcess shell;
    shell.setStandardInputFile(script);
    shell.start(QStringLiteral("sqlite3"), {QStringLiteral("-bail"), dossier.filePath(QStringLiteral("essai.sqlite"))});
    ASSERT_TRUE(shell.waitForStarted(10000)) << "sqlite3 (scripts/setup) : " << shell.errorString().toStdString();
    ASSERT_TRUE(shell.waitForFinished(60000));
    EXPECT_EQ(shell.exitCode(), 0) << shell.readAllStandardError().toStdString();
    EXPECT_TRUE(shell.readAllStandardError().isEmpty());

    QProcess lecture;
    lecture.start(QStringLiteral("sqlite3"),
                  {dossier.filePath(QStringLiteral("essai.sqlite")),
                   QStringLiteral("SELECT NOM FROM ORV_RESSOURCE WHERE NOM LIKE 'IV-108%'")});
    ASSERT_TRUE(lecture.waitForFinished(10000));
    EXPECT_EQ(QString::fromUtf8(lecture.readAllStandardOutput()).trimmed(), KGroupeSalles);

    QProcess memo;
    memo.start(QStringLiteral("sqlite3"),
               {dossier.filePath(QStringLiteral("essai.sqlite")),
                QStringLiteral("SELECT hex(LIBELLE) FROM ORV_MATIERE WHERE CODEMATIERE = '%1'").arg(KCodeMemo)});
    ASSERT_TRUE(memo.waitForFinished(10000));
    EXPECT_EQ(QString::fromUtf8(memo.readAllStandardOutput()).trimmed(),
              QString::fromLatin1(KMemo.toUtf8().toHex().toUpper()));
}
