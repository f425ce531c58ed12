// The script of a whole base: the scripts of a small base built here compared with the committed
// ones in each dialect (testdata/script_*.sql; ORV_REFERENCES=ecrire writes them again for
// review), a base whose tables describe nothing, a table without articles, the batches of 101
// lines, the file replaced and kept to its owner.

#include "exchange/scriptsql/ExportSQL.h"

#include "exchange/testing/BaseScriptSQLEssai.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <vector>

using namespace orv;

namespace {

using F = TypeFormatSpecifiqueSQL;

const QString KVersion = QStringLiteral("ORVANEL Monoposte 2011 - 0.2.8");
const QByteArray KMarque = QByteArrayLiteral("\xEF\xBB\xBF");

QByteArray LireFichier(const QString& AChemin)
{
    QFile f(AChemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The lines of a script as it appends them: each physical line, save the lines of a CREATE
// TABLE's clauses (three spaces first), which belong to the line their statement began on.
QStringList Lignes(const QByteArray& AScript)
{
    QStringList lignes;
    const QStringList physiques = QString::fromUtf8(AScript.mid(KMarque.size())).split(QStringLiteral("\r\n"));
    for (const QString& l : physiques)
        if (!l.startsWith(QStringLiteral("   ")))
            lignes << l;
    if (!lignes.isEmpty() && lignes.last().isEmpty())
        lignes.removeLast();
    return lignes;
}

QByteArray Script(test::TBaseScriptSQLEssai& ABase, F AFormat)
{
    QByteArray script;
    TExportSQL e(*ABase.Net, QString(), AFormat, KVersion);
    const TStatut s = e.Ecrire([&script](QByteArrayView AOctets) {
        script += AOctets;
        return TStatut::Succes();
    });
    EXPECT_TRUE(s) << s.Message().toStdString();
    return script;
}

::testing::AssertionResult CommeLaReference(const QByteArray& AScript, const QString& ANom)
{
    const QString chemin = qEnvironmentVariable("ORV_TEST_DATA") + QStringLiteral("/testdata/") + ANom;
    if (qEnvironmentVariable("ORV_REFERENCES") == QLatin1String("ecrire")) {
        QFile f(chemin);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(AScript) != AScript.size())
            return ::testing::AssertionFailure() << "not written: " << chemin.toStdString();
        return ::testing::AssertionSuccess();
    }
    const QByteArray reference = LireFichier(chemin);
    if (reference == AScript)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << ANom.toStdString() << " differs; written:\n"
                                         << QString::fromUtf8(AScript).toStdString();
}

} // namespace

// Quotes, a backslash and characters outside Latin-1 in the subjects; the rooms table empty
// (its separator still written); the parameter block's two rows.
TEST(ExportSQL, ScriptsDeReferenceDansChaqueDialecte)
{
    const struct
    {
        F Format;
        const char* Fichier;
    } cas[] = {{F::FSSQL_Aucun, "script_generique.sql"},
               {F::FSSQL_MySQL, "script_mysql.sql"},
               {F::FSSQL_Oracle, "script_oracle.sql"}};
    for (const auto& c : cas) {
        test::TBaseScriptSQLEssai b;
        b.Matiere(QStringLiteral("Mathématiques"), 3);
        b.Matiere(QStringLiteral("Vie de l'été"), 2);
        b.Matiere(QStringLiteral("C:\\cours\\a\\b"), 1);
        b.Matiere(QStringLiteral("Cœur de métier 5 €"), 4);
        EXPECT_TRUE(CommeLaReference(Script(b, c.Format), QString::fromLatin1(c.Fichier))) << c.Fichier;
    }
}

TEST(ExportSQL, SansStructuresLEnTeteLesBandeauxEtLesSeparateursSeuls)
{
    const QString trait = QStringLiteral("/*------------------------------------------*/");
    const QString separateur = QStringLiteral(" ");
    for (const F format : {F::FSSQL_Aucun, F::FSSQL_MySQL, F::FSSQL_Oracle}) {
        test::TBaseScriptSQLEssai b(true);
        b.Matiere(QStringLiteral("Mathématiques"), 3);
        const QByteArray script = Script(b, format);
        EXPECT_TRUE(script.startsWith(KMarque));
        QStringList attendu{QStringLiteral("/* Version : ") + KVersion + QStringLiteral(" */"),
                            format == F::FSSQL_Aucun   ? QStringLiteral("/* Script  : Générique */")
                            : format == F::FSSQL_MySQL ? QStringLiteral("/* Script  : MySQL */")
                                                       : QStringLiteral("/* Script  : ORACLE */"),
                            separateur};
        if (format == F::FSSQL_Oracle)
            attendu << QStringLiteral("WHENEVER SQLERROR CONTINUE;") << separateur;
        attendu << trait << QStringLiteral("/*--- Structure des tables ORVANEL ---*/") << trait << separateur;
        // Five actions, each a separator after the tables and one after the blocks.
        for (int i = 0; i < 10; ++i)
            attendu << separateur;
        attendu << trait << QStringLiteral("/*---  Contenu des tables ORVANEL  ---*/") << trait << separateur;
        attendu << separateur;
        EXPECT_EQ(Lignes(script), attendu) << int(format);
    }
}

// The data part: the subjects' rows and their separator, the rooms' separator alone, the block's
// two rows, the final separator.
TEST(ExportSQL, UneTableSansArticlesGardeSonSeparateur)
{
    test::TBaseScriptSQLEssai b;
    b.Matiere(QStringLiteral("Mathématiques"), 3);
    const QStringList lignes = Lignes(Script(b, F::FSSQL_Aucun));
    const qsizetype contenu = lignes.indexOf(QStringLiteral("/*---  Contenu des tables ORVANEL  ---*/"));
    ASSERT_GE(contenu, 0);
    EXPECT_EQ(lignes.mid(contenu + 1),
              (QStringList{QStringLiteral("/*------------------------------------------*/"), QStringLiteral(" "),
                           QStringLiteral("INSERT INTO ORV_MATIERE (IDENT, LIBELLE, VOLUME) VALUES (1, 'Mathématiques', 3);"),
                           QStringLiteral(" "), QStringLiteral(" "),
                           QStringLiteral("INSERT INTO ORV_PARAM_ESSAI (DUREE, TITRE) VALUES (90, 'Réglages d''essai');"),
                           QStringLiteral("INSERT INTO ORV_PARAM_ESSAI (DUREE, TITRE) VALUES (180, 'Réglages d''essai bis');"),
                           QStringLiteral(" ")}));
}

// 250 lines reach the output in three writes: 101, 101, then the 48 left at the end.
TEST(ExportSQL, DeuxCentCinquanteLignesEnTroisEcritures)
{
    // The lines of the script of a base of no subject: each subject adds one.
    int64_t fixes = 0;
    {
        test::TBaseScriptSQLEssai vide;
        fixes = Lignes(Script(vide, F::FSSQL_MySQL)).size();
    }
    test::TBaseScriptSQLEssai b;
    for (int64_t i = 0; i < 250 - fixes; ++i)
        b.Matiere(QStringLiteral("Matière %1").arg(i), int32_t(i));
    std::vector<QByteArray> ecritures;
    TExportSQL e(*b.Net, QString(), F::FSSQL_MySQL, KVersion);
    ASSERT_TRUE(e.Ecrire([&ecritures](QByteArrayView AOctets) {
        ecritures.emplace_back(AOctets.toByteArray());
        return TStatut::Succes();
    }));
    ASSERT_EQ(ecritures.size(), 3u);
    EXPECT_TRUE(ecritures[0].startsWith(KMarque));
    EXPECT_FALSE(ecritures[1].startsWith(KMarque));
    QByteArray entier;
    std::vector<qsizetype> lignes;
    for (size_t i = 0; i < ecritures.size(); ++i) {
        entier += ecritures[i];
        lignes.push_back(Lignes(i == 0 ? ecritures[i] : KMarque + ecritures[i]).size());
    }
    EXPECT_EQ(lignes, (std::vector<qsizetype>{101, 101, 48}));
    EXPECT_EQ(Lignes(entier).size(), 250);
}

// An output that fails ends the script with its reason.
TEST(ExportSQL, UneEcritureRefuseeArreteLeScript)
{
    test::TBaseScriptSQLEssai b;
    for (int i = 0; i < 300; ++i)
        b.Matiere(QStringLiteral("Matière %1").arg(i), i);
    int ecritures = 0;
    TExportSQL e(*b.Net, QString(), F::FSSQL_Aucun, KVersion);
    const TStatut s = e.Ecrire([&ecritures](QByteArrayView) {
        return ++ecritures == 2 ? TStatut::Echec(QStringLiteral("Disque plein")) : TStatut::Succes();
    });
    EXPECT_FALSE(s);
    EXPECT_EQ(s.Message(), QStringLiteral("Disque plein"));
    EXPECT_EQ(ecritures, 2);
}

// The file of the same name is replaced by the new script, which its owner alone may read.
TEST(ExportSQL, LeFichierEstRemplaceEtGardeASonProprietaire)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString chemin = dossier.filePath(QStringLiteral("_OV_SQL.sql"));
    {
        QFile ancien(chemin);
        ASSERT_TRUE(ancien.open(QIODevice::WriteOnly));
        ancien.write("ancien script plus long que rien, qui ne doit pas rester au bout du nouveau");
        ancien.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                              QFileDevice::ReadOther);
    }
    test::TBaseScriptSQLEssai b;
    b.Matiere(QStringLiteral("Mathématiques"), 3);
    TExportSQL e(*b.Net, chemin, F::FSSQL_MySQL, KVersion);
    const TStatut s = e.Executer();
    ASSERT_TRUE(s) << s.Message().toStdString();
    EXPECT_EQ(LireFichier(chemin), Script(b, F::FSSQL_MySQL));
    EXPECT_EQ(QFileInfo(chemin).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup |
                                                 QFileDevice::WriteOther),
              QFileDevice::Permissions());
    // Nothing else is left in the folder.
    EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("_OV_SQL.sql")});

    const QString nouveau = dossier.filePath(QStringLiteral("nouveau.sql"));
    ASSERT_TRUE(TExportSQL(*b.Net, nouveau, F::FSSQL_Aucun, KVersion).Executer());
    EXPECT_EQ(QFileInfo(nouveau).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
}
