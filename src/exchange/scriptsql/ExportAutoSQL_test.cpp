// The automatic run on the small base of the script's tests: settings at their defaults write
// and journal nothing; a run set for the save writes at the save and not at the close; a folder
// that is gone journals a failure and writes nothing; a table that fails half-way journals a
// failure and leaves the earlier script whole; the waiting box shows while the script is written.

#include "exchange/scriptsql/ExportAutoSQL.h"

#include "exchange/testing/BaseScriptSQLEssai.h"
#include "runtime/application/Progression.h"
#include "runtime/testing/JournauxEssai.h"
#include "timetable/parametres/ParametresParametresTaches.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace orv;

namespace {

using M = TypeFrequenceImportExport;

// The waiting box as the run drives it: what it was shown with, and whether it is still up.
class TPatienceEssai : public TObjetInterfacable, public virtual IProgression
{
public:
    ORV_INTERFACES(TObjetInterfacable, IProgression)
    bool Interruption() override { return false; }
    void SetChangeTitre(const QString&) override {}
    void SetTexteInfo(const QString&) override {}
    void SetValeur(uint32_t) override {}
    void SetValeurMin(uint32_t) override {}
    void SetValeurMax(uint32_t) override {}
    void Progresser(uint32_t) override {}
    void SetOptions(TSXPatienceOptions) override {}
    TSXPatienceOptions GetOptions() override { return {}; }
    void Afficher() override { ++Affichages; Visible = true; }
    void Masquer() override { Visible = false; }

    int Affichages = 0;
    bool Visible = false;
};

class ExportAutoSQL : public ::testing::Test
{
protected:
    void SetUp() override
    {
        test::TNetMatiereScriptEssai::LibelleEnEchec.clear();
        ASSERT_TRUE(FDossier.isValid());
        FBase.Matiere(QStringLiteral("Mathématiques"), 3);
        FContexte.NetBase = FBase.Net.get();
        FContexte.Version = QStringLiteral("ORVANEL essai");
        FContexte.Journaux = FJournaux.get();
        // The user confirmed the test's folder with the script's name on this machine.
        FContexte.LieuConfirme = [this](const QString& ADossier, const QString& AFichier) {
            return QDir::cleanPath(ADossier) == QDir::cleanPath(FDossier.path()) && Confirmes.contains(AFichier);
        };
        FContexte.CreerPatience = [this](const QString& ALibelle) {
            Libelles << ALibelle;
            FPatience = CreerPartage<TPatienceEssai>();
            return IPtr<IProgression>(FPatience.get());
        };
    }

    // Active settings towards the test's folder.
    TParametresExportAutoSQL Actives(M AFrequence) const
    {
        TParametresExportAutoSQL p;
        p.Actif = true;
        p.Frequence = AFrequence;
        p.Repertoire = FDossier.path() + QLatin1Char('/');
        p.NomFichier = QStringLiteral("_OV_SQL.sql");
        p.Format = TypeFormatSpecifiqueSQL::FSSQL_MySQL;
        return p;
    }
    void TearDown() override { test::TNetMatiereScriptEssai::LibelleEnEchec.clear(); }

    QString Script() const { return FDossier.filePath(QStringLiteral("_OV_SQL.sql")); }
    QStringList Fichiers() const { return QDir(FDossier.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir FDossier;
    test::TBaseScriptSQLEssai FBase;
    IPtr<test::TJournauxEssai> FJournaux = CreerPartage<test::TJournauxEssai>();
    TContexteExportAutoSQL FContexte;
    IPtr<TPatienceEssai> FPatience;
    QStringList Libelles;
    QStringList Confirmes{QStringLiteral("_OV_SQL.sql")};
};

QByteArray Lire(const QString& AChemin)
{
    QFile f(AChemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST_F(ExportAutoSQL, LesReglagesParDefautNEcriventNiNeJournalisentRien)
{
    TParametresParametresTaches taches;
    taches.InitialiserExportAutoSQL();
    // Even towards an existing folder: the export is off.
    TParametresExportAutoSQL p = taches.ExportAutoSQL();
    p.Repertoire = FDossier.path();
    for (const M moment : {M::FE_Fermeture, M::FE_Enregistrement})
        EXPECT_TRUE(ExecuterExportAutoSQL(p, moment, FContexte));
    EXPECT_TRUE(Fichiers().isEmpty());
    EXPECT_TRUE(FJournaux->Traces.isEmpty());
    EXPECT_TRUE(Libelles.isEmpty());
}

TEST_F(ExportAutoSQL, ALEnregistrementEtPasALaFermeture)
{
    const TParametresExportAutoSQL p = Actives(M::FE_Enregistrement);
    EXPECT_TRUE(ExecuterExportAutoSQL(p, M::FE_Fermeture, FContexte));
    EXPECT_TRUE(Fichiers().isEmpty());
    EXPECT_TRUE(FJournaux->Traces.isEmpty());

    const TStatut s = ExecuterExportAutoSQL(p, M::FE_Enregistrement, FContexte);
    ASSERT_TRUE(s) << s.Message().toStdString();
    EXPECT_EQ(Fichiers(), QStringList{QStringLiteral("_OV_SQL.sql")});
    EXPECT_TRUE(Lire(Script()).contains("INSERT INTO ORV_MATIERE (IDENT, LIBELLE, VOLUME) VALUES (1, 'Mathématiques', 3);"));
    EXPECT_EQ(FJournaux->Traces, QStringList{QStringLiteral("Export automatique SQL : Opération réussie")});
    // The waiting box showed while the script was written, and is down.
    EXPECT_EQ(Libelles, QStringList{QStringLiteral("Export au format SQL en cours...")});
    ASSERT_TRUE(FPatience);
    EXPECT_EQ(FPatience->Affichages, 1);
    EXPECT_FALSE(FPatience->Visible);

    // The timed moments are not this export's, whatever the moment asked.
    for (const M frequence : {M::FE_HeureFixe, M::FE_IntervalleRegulier})
        EXPECT_TRUE(ExecuterExportAutoSQL(Actives(frequence), frequence, FContexte));
    EXPECT_EQ(FJournaux->Traces.size(), 1);
}

TEST_F(ExportAutoSQL, UnRepertoireDisparuJournaliseUnEchecEtNEcritRien)
{
    TParametresExportAutoSQL p = Actives(M::FE_Fermeture);
    p.Repertoire = FDossier.filePath(QStringLiteral("supprime/"));
    const TStatut s = ExecuterExportAutoSQL(p, M::FE_Fermeture, FContexte);
    EXPECT_FALSE(s);
    EXPECT_TRUE(Fichiers().isEmpty());
    ASSERT_EQ(FJournaux->Traces.size(), 1);
    EXPECT_TRUE(FJournaux->Traces[0].startsWith(QStringLiteral("Export automatique SQL : Échec de l'opération")))
        << FJournaux->Traces[0].toStdString();
    EXPECT_TRUE(FJournaux->Traces[0].contains(QStringLiteral("supprime"))) << FJournaux->Traces[0].toStdString();
    // Nothing was shown for a run that did not start.
    EXPECT_TRUE(Libelles.isEmpty());
}

// A file name naming another folder is no plain name of the settings' folder.
TEST_F(ExportAutoSQL, UnNomDeFichierHorsDuRepertoireEstRefuse)
{
    for (const char* nom : {"../_OV_SQL.sql", "sous/_OV_SQL.sql", "", ".bashrc", " _OV_SQL.sql"}) {
        TParametresExportAutoSQL p = Actives(M::FE_Fermeture);
        p.NomFichier = QString::fromLatin1(nom);
        EXPECT_FALSE(ExecuterExportAutoSQL(p, M::FE_Fermeture, FContexte)) << nom;
    }
    EXPECT_TRUE(Fichiers().isEmpty());
    EXPECT_EQ(FJournaux->Traces.size(), 5);
}

// A base received from elsewhere names a folder holding the user's ".bashrc" as its script's
// place: nothing is written there until the user confirms a place on this machine, and then
// only a script of the program is ever replaced.
TEST_F(ExportAutoSQL, UneBaseVenueDAilleursNEcritQuAUnLieuConfirme)
{
    const QByteArray profil = "alias ls='ls --color'\n";
    const auto ecrire = [&](const QString& ANom, const QByteArray& AOctets) {
        QFile f(FDossier.filePath(ANom));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(AOctets);
    };
    ecrire(QStringLiteral(".bashrc"), profil);
    ecrire(QStringLiteral("notes.sql"), "mes notes\n");
    const struct
    {
        const char* Nom;
        bool Confirme;
        const char* Raison;
    } cas[] = {
        {".bashrc", true, "n'est pas valide"},
        {"profil.sql", false, "n'a pas été confirmé sur ce poste"},
        {"notes.sql", true, "n'est pas un script SQL"},
    };
    for (const auto& c : cas) {
        TParametresExportAutoSQL p = Actives(M::FE_Enregistrement);
        p.NomFichier = QString::fromLatin1(c.Nom);
        Confirmes = c.Confirme ? QStringList{p.NomFichier} : QStringList{};
        FJournaux->Traces.clear();
        EXPECT_FALSE(ExecuterExportAutoSQL(p, M::FE_Enregistrement, FContexte)) << c.Nom;
        ASSERT_EQ(FJournaux->Traces.size(), 1) << c.Nom;
        EXPECT_TRUE(FJournaux->Traces[0].contains(QString::fromUtf8(c.Raison))) << FJournaux->Traces[0].toStdString();
    }
    EXPECT_EQ(Lire(FDossier.filePath(QStringLiteral(".bashrc"))), profil);
    EXPECT_EQ(Lire(FDossier.filePath(QStringLiteral("notes.sql"))), QByteArray("mes notes\n"));
    EXPECT_FALSE(QFileInfo::exists(FDossier.filePath(QStringLiteral("profil.sql"))));

    // Confirmed, a script of its own kind is written, and written again over itself.
    Confirmes = {QStringLiteral("_OV_SQL.sql")};
    for (int fois = 0; fois < 2; ++fois)
        EXPECT_TRUE(ExecuterExportAutoSQL(Actives(M::FE_Enregistrement), M::FE_Enregistrement, FContexte)) << fois;
    EXPECT_TRUE(Lire(Script()).startsWith("\xEF\xBB\xBF/* Version : ORVANEL essai"));
    // No confirmation handed in: nothing is confirmed.
    FContexte.LieuConfirme = nullptr;
    EXPECT_FALSE(ExecuterExportAutoSQL(Actives(M::FE_Enregistrement), M::FE_Enregistrement, FContexte));
}

TEST_F(ExportAutoSQL, UneTableQuiEchoueLaisseLAncienScriptEntier)
{
    const TParametresExportAutoSQL p = Actives(M::FE_Fermeture);
    ASSERT_TRUE(ExecuterExportAutoSQL(p, M::FE_Fermeture, FContexte));
    const QByteArray ancien = Lire(Script());
    ASSERT_FALSE(ancien.isEmpty());
    // Past the first batches, a subject that cannot be converted stops the script.
    for (int i = 0; i < 300; ++i)
        FBase.Matiere(QStringLiteral("Matière %1").arg(i), i);
    FBase.Matiere(QStringLiteral("Illisible"), 0);
    test::TNetMatiereScriptEssai::LibelleEnEchec = QStringLiteral("Illisible");
    for (int i = 0; i < 50; ++i)
        FBase.Matiere(QStringLiteral("Option %1").arg(i), i);
    FJournaux->Traces.clear();
    EXPECT_FALSE(ExecuterExportAutoSQL(p, M::FE_Fermeture, FContexte));
    EXPECT_EQ(Lire(Script()), ancien);
    // No temporary is left beside it.
    EXPECT_EQ(Fichiers(), QStringList{QStringLiteral("_OV_SQL.sql")});
    ASSERT_EQ(FJournaux->Traces.size(), 1);
    EXPECT_TRUE(FJournaux->Traces[0].startsWith(QStringLiteral("Export automatique SQL : Échec de l'opération")))
        << FJournaux->Traces[0].toStdString();
    ASSERT_TRUE(FPatience);
    EXPECT_FALSE(FPatience->Visible);
}

// Without journals the run still writes and answers.
TEST_F(ExportAutoSQL, SansJournauxLExportSeFaitToutDeMeme)
{
    FContexte.Journaux = nullptr;
    FContexte.CreerPatience = nullptr;
    EXPECT_TRUE(ExecuterExportAutoSQL(Actives(M::FE_Fermeture), M::FE_Fermeture, FContexte));
    EXPECT_EQ(Fichiers(), QStringList{QStringLiteral("_OV_SQL.sql")});
}
