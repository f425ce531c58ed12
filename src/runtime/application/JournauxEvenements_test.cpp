/*
 * Runs the event journals against real files and a replaced system output, then checks what came
 * out. The HTML tests trace events through the journal, read the page back from disk and compare
 * its bytes or its event lines. A fixed clock makes the dates in the lines and the backup names
 * predictable, so they appear here as literals. The system tests collect in a list what the logger
 * would send out. Both fixtures clear the hook they may have replaced in TearDown, since it
 * outlives the test object.
 */
#include "runtime/application/JournauxEvenements.h"

#include "runtime/testing/ApplicationEssai.h"
#include "platform/system/FichiersPrives.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace orv {
namespace {

// A file that cannot be opened reads as empty, so a missing journal and an empty one look alike
// here. Tests that need the difference ask QFile::exists.
QByteArray Lire(const QString& AChemin)
{
    QFile f(AChemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The event lines of a journal file (those after the page header).
QList<QByteArray> LignesEvenements(const QString& AChemin)
{
    QList<QByteArray> lignes;
    // Splitting on '\n' leaves the '\r' of each CRLF at the end of the line, so callers match with
    // contains rather than with equality.
    for (const QByteArray& l : Lire(AChemin).split('\n'))
        if (l.startsWith("<SCRIPT>AjouterEvenement"))
            lignes << l;
    return lignes;
}

class JournalHTML : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs without its
        // folder.
        ASSERT_TRUE(FDossier.isValid());
        FJournal = IPtr<TJournalEvenementsHTML>(CreerPartage<TJournalEvenementsHTML>(FDossier.path()));
        // The category starts at a level that drops events of level 3 and lets through the level 1
        // events most tests use; LeNiveauDeLaCategorieFiltreLesEvenements depends on both.
        FJournal->AjouterCategorie("Base", "Base de données", "Base", false, 3, 2);
    }
    // AfficherOuvreUneCopieHTML installs an opener that captures a local variable by reference.
    // Clearing it here works even after a failed ASSERT and keeps later tests from calling into a
    // dead frame.
    void TearDown() override { DefinirOuvertureDocument({}); }
    QString Dossier() const { return FDossier.filePath("JournalEvenements"); }

    // Members are destroyed in reverse order, so the journal goes before the clock and the
    // temporary folder is removed last.
    QTemporaryDir FDossier;
    // The 42 milliseconds tell two formats apart: an event line writes them unpadded, 09:05:07:42,
    // while a backup name pads them to three digits, 09_05_07_042.
    test::THorlogeFixe FHorloge{EncodeDate(2026, 12, 14) + EncodeTime(9, 5, 7, 42)};
    IPtr<TJournalEvenementsHTML> FJournal;
};

TEST_F(JournalHTML, LePremierEvenementCreeLeDossierEtLaPage)
{
    // Neither building the journal nor adding a category may touch the disk; only an accepted
    // event does.
    EXPECT_FALSE(QDir(Dossier()).exists());
    EXPECT_EQ(FJournal->GetStream(), nullptr);
    FJournal->TracerEvenement("Base", "Informations", "Base ouverte", "cours.orv", 1);
    const QString nom = FJournal->GetNomFichier();
    EXPECT_EQ(nom, Dossier() + "/Journal.log");
    const QByteArray contenu = Lire(nom);
    // The three leading bytes are the UTF-8 byte order mark. It must come once, before the
    // doctype.
    EXPECT_TRUE(contenu.startsWith("\xEF\xBB\xBF<!DOCTYPE html>"));
    EXPECT_TRUE(contenu.contains("<BODY onload=\"Initialisation()\">"));
    EXPECT_TRUE(contenu.contains("<DIV id=\"DescriptionFiltres\"></DIV>"));
    EXPECT_NE(FJournal->GetStream(), nullptr);
    const QByteArray pid = QByteArray::number(QCoreApplication::applicationPid());
    // endsWith also proves that no closing tag follows the event: the page stays open at its end,
    // where the next event can be appended.
    EXPECT_TRUE(contenu.endsWith("<SCRIPT>AjouterEvenement (\"" + pid
                                 + "\", \"Base de données\", \"Informations\", \"Base ouverte\", \"cours.orv\", "
                                   "\"14/12/2026\", \"09:05:07:42\");</SCRIPT>\r\n"));
}

TEST_F(JournalHTML, LeJournalEstFermeAuxAutresEtNeSuitPasDeLien)
{
    FJournal->TracerEvenement("Base", "Informations", "Base ouverte", "cours.orv", 1);
    const QFileDevice::Permissions autres = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther
                                            | QFileDevice::WriteOther;
    // Masking keeps only the read and write bits of group and others; the owner's bits and the
    // execute bits are not judged.
    EXPECT_EQ(QFileInfo(FJournal->GetNomFichier()).permissions() & autres, QFileDevice::Permissions());
    EXPECT_TRUE(EstDossierPrive(Dossier()));

    // A link planted in the journal's place: the file it names is left as it was.
    QTemporaryDir autre;
    const QString victime = autre.filePath("fichier");
    {
        QFile f(victime);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("intact");
    }
    IPtr<TJournalEvenementsHTML> piege(CreerPartage<TJournalEvenementsHTML>(autre.path()));
    ASSERT_TRUE(QDir().mkpath(autre.filePath("JournalEvenements")));
    // GetNomFichier gives the path before the file exists, so the link can be placed there ahead
    // of the first event. Its folder has to be made by hand for the same reason.
    ASSERT_TRUE(QFile::link(victime, piege->GetNomFichier()));
    // This second journal knows nothing of the fixture's category. Without this call the event
    // would be dropped as unknown and the checks below would pass without the link ever being
    // tried.
    piege->AjouterCategorie("Base", "Base", "Base", false, 3, 2);
    piege->TracerEvenement("Base", "Informations", "Base ouverte", "cours.orv", 1);
    EXPECT_EQ(Lire(victime), "intact");
    // The journal must end up without a stream, just as it was before its first event.
    EXPECT_EQ(piege->GetStream(), nullptr);
}

TEST(JournalHTMLSansApplication, LeDossierParDefautNEstPasLeDossierTemporaire)
{
    // Without an application object the journal goes to the user's own data, never to the
    // folder every user shares.
    IPtr<TJournalEvenementsHTML> journal(CreerPartage<TJournalEvenementsHTML>());
    EXPECT_FALSE(journal->GetNomFichier().startsWith(QDir::tempPath() + "/JournalEvenements"))
        << journal->GetNomFichier().toStdString();
    EXPECT_TRUE(journal->GetNomFichier().startsWith(
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)))
        << journal->GetNomFichier().toStdString();
}

TEST_F(JournalHTML, LesTextesSontProtegesDansLaLigne)
{
    struct TCas
    {
        QString Texte;
        QString Attendu;
    };
    const TCas cas[] = {
        {"ligne 1\r\nligne 2", "ligne 1\\nligne 2"},
        {"ligne 1\nligne 2", "ligne 1\\nligne 2"},
        {"dit \"oui\"", "dit \\\"oui\\\""},
        {"l'élève", "l\\'élève"},
        {"c:\\temp", "c:\\\\temp"},
        {"</SCRIPT><b>", "\\u003C/SCRIPT\\u003E\\u003Cb\\u003E"},
        {"a & b", "a \\u0026 b"},
        {QString("bip") + QChar(7) + "\tfin", "bip\\u0007\\tfin"},
    };
    for (const TCas& c : cas)
        EXPECT_EQ(ProtegerTexte(c.Texte), c.Attendu) << c.Texte.toStdString();

    // Every argument is protected, so one event stays on one line whatever it carries.
    FJournal->AjouterCategorie("Ext", "Cat\"égorie\n<i>", "", false, 1, 1);
    FJournal->TracerEvenement("Ext", "Prio\nrité", "infos\n2", "détail\r\n\"x\"", 1);
    const QList<QByteArray> lignes = LignesEvenements(FJournal->GetNomFichier());
    // The check has to be fatal, because lignes[0] on an empty list is out of range.
    ASSERT_EQ(lignes.size(), 1);
    EXPECT_TRUE(lignes[0].contains(QString("\"Cat\\\"égorie\\n\\u003Ci\\u003E\", \"Prio\\nrité\", \"infos\\n2\", "
                                           "\"détail\\n\\\"x\\\"\"").toUtf8()));
}

TEST_F(JournalHTML, LeNiveauDeLaCategorieFiltreLesEvenements)
{
    FJournal->TracerEvenement("Base", "Informations", "niveau 3", "", 3);
    // Level 0 is lower than the levels accepted elsewhere, so what drops this event is its unknown
    // category.
    FJournal->TracerEvenement("Inconnue", "Informations", "catégorie inconnue", "", 0);
    // A filtered event must not even create the page.
    EXPECT_FALSE(QFile::exists(FJournal->GetNomFichier()));
    FJournal->ModifierNiveauActivation("Base", 3);
    FJournal->TracerEvenement("Base", "Informations", "niveau 3", "", 3);
    EXPECT_EQ(LignesEvenements(FJournal->GetNomFichier()).size(), 1);
}

TEST_F(JournalHTML, AuDelaDeLaTailleMaximaleLeJournalEstSauvegarde)
{
    // The header alone is smaller; two events pass the limit.
    FJournal->FTailleMax = static_cast<int32_t>(TJournalEvenementsHTML::EnteteHTML().toUtf8().size()) + 2000;
    // A missing file has size 0, so the loop starts. One event adds 1500 characters plus its fixed
    // part and stays under the margin of 2000; the second passes it. The bound of 3 ends the loop
    // if the file never grows.
    for (int i = 0; i < 3 && QFileInfo(FJournal->GetNomFichier()).size() <= FJournal->FTailleMax; ++i)
        FJournal->TracerEvenement("Base", "Informations", QString(1500, 'x'), "", 1);
    const qint64 avant = QFileInfo(FJournal->GetNomFichier()).size();
    ASSERT_GT(avant, FJournal->FTailleMax);

    // Passing the limit moved nothing by itself: the next event triggers the backup. It must land
    // in the new page, which is why the backup keeps exactly the size measured before.
    FJournal->TracerEvenement("Base", "Avertissement", "après", "", 1);
    const QString backup = Dossier() + "/Backup_14_12_26__09_05_07_042.log";
    ASSERT_TRUE(QFile::exists(backup));
    EXPECT_EQ(QFileInfo(backup).size(), avant);
    const QList<QByteArray> lignes = LignesEvenements(FJournal->GetNomFichier());
    // The new page opens with the journal's own notice, under a category the test never added,
    // followed by the event that caused the change.
    ASSERT_EQ(lignes.size(), 2);
    EXPECT_TRUE(lignes[0].contains("\"Interne\", \"Informations\", \"Taille maximale atteinte\", \"Sauvegarde dans le fichier : "
                                   + backup.toUtf8() + "\""));
    EXPECT_TRUE(lignes[1].contains("\"après\""));
    EXPECT_TRUE(Lire(FJournal->GetNomFichier()).startsWith("\xEF\xBB\xBF<!DOCTYPE html>"));
}

TEST_F(JournalHTML, UneSauvegardeImpossibleNeVidePasLeJournal)
{
    FJournal->FTailleMax = static_cast<int32_t>(TJournalEvenementsHTML::EnteteHTML().toUtf8().size()) + 100;
    FJournal->TracerEvenement("Base", "Informations", QString(200, 'x'), "", 1);
    // The backup's name is taken by a folder: the copy cannot be made.
    const QString backup = Dossier() + "/Backup_14_12_26__09_05_07_042.log";
    ASSERT_TRUE(QDir().mkpath(backup));

    FJournal->TracerEvenement("Base", "Avertissement", "après", "", 1);
    const QList<QByteArray> lignes = LignesEvenements(FJournal->GetNomFichier());
    // Two lines mean that no size notice was written and the old event is still there: when the
    // copy fails, the journal grows past its limit rather than lose events.
    ASSERT_EQ(lignes.size(), 2);
    EXPECT_TRUE(lignes[0].contains(QByteArray(200, 'x')));
    EXPECT_TRUE(lignes[1].contains("\"après\""));
}

TEST_F(JournalHTML, AOnzeSauvegardesLaPlusAncienneEstSupprimee)
{
    // No event has been traced yet, so the journal has not made its folder.
    QDir().mkpath(Dossier());
    const QDateTime base = QDateTime::currentDateTime().addDays(-30);
    for (int i = 0; i < 10; ++i) {
        QFile f(Dossier() + QStringLiteral("/Backup_%1.log").arg(i));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("ancien");
        f.setFileTime(base.addDays(i), QFileDevice::FileModificationTime);
    }
    FJournal->FTailleMax = 100;
    // The page passes 100 bytes as soon as it exists, so this event makes an eleventh backup;
    // removing one brings the count back to 10.
    FJournal->TracerEvenement("Base", "Informations", "premier", "", 1); // restart at once
    QStringList restants = QDir(Dossier()).entryList({"Backup*"}, QDir::Files, QDir::Name);
    EXPECT_EQ(restants.size(), 10);
    EXPECT_FALSE(restants.contains("Backup_0.log"));
    EXPECT_TRUE(restants.contains("Backup_14_12_26__09_05_07_042.log"));
}

TEST_F(JournalHTML, AfficherOuvreUneCopieHTML)
{
    QString ouvert;
    DefinirOuvertureDocument([&](const QString& c) { ouvert = c; });
    FJournal->TracerEvenement("Base", "Informations", "x", "", 1);
    // The opener must be called before Afficher returns, as ouvert is read straight after.
    FJournal->Afficher();
    ASSERT_FALSE(ouvert.isEmpty());
    EXPECT_TRUE(ouvert.endsWith("/Journal.html"));
    EXPECT_EQ(Lire(ouvert), Lire(FJournal->GetNomFichier()));
    QFile::remove(ouvert);
}

// One call of the logger's output. The fixture fills it by position with {t, id, m}, so the order
// of the fields matters.
struct TEntree
{
    TypeEvenementWindows Type;
    uint32_t Id;
    QString Message;
};

class JournalSysteme : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TEventLogger::DefinirSortie([this](TypeEvenementWindows t, uint32_t id, const QString&, const QString& m) {
            Entrees.append({t, id, m});
        });
    }
    // The output holds a pointer to this fixture, which gtest destroys after the test, so it must
    // be gone by then.
    void TearDown() override { TEventLogger::DefinirSortie({}); }
    QList<TEntree> Entrees;
};

TEST_F(JournalSysteme, LaPrioriteDonneLeTypeEtLaCategorieLeNumero)
{
    IPtr<TJournalEvenementsWindows> j(CreerPartage<TJournalEvenementsWindows>());
    j->AjouterCategorie("Nouvelle", "Nouvelle", "", false, 1, 1);
    // Adding a known code again must not use up or change a number: Nouvelle is still expected at
    // 9, next after Export at 8.
    j->AjouterCategorie("Nouvelle", "Encore", "", false, 1, 1);
    // A category with an empty label is logged under number 0.
    j->AjouterCategorie("SansNom", "", "", false, 1, 1);
    struct TCas
    {
        QString Categorie, Priorite;
        TypeEvenementWindows Type;
        uint32_t Id;
    };
    // Divers, Base and Export are known without being added. A priority the journal does not
    // recognise, such as Bizarre, is logged as an error rather than dropped.
    const TCas cas[] = {
        {"Divers", "Informations", TypeEvenementWindows::Information, 1},
        {"Export", "Avertissement", TypeEvenementWindows::Avertissement, 8},
        {"Nouvelle", "SuccesSecurite", TypeEvenementWindows::SuccesSecurite, 9},
        {"Base", "EchecSecurite", TypeEvenementWindows::EchecSecurite, 2},
        {"SansNom", "Anomalie", TypeEvenementWindows::Erreur, 0},
        {"Divers", "Bizarre", TypeEvenementWindows::Erreur, 1},
    };
    // Level 99 filters nothing here: all six events must come out, in order.
    for (const TCas& c : cas)
        j->TracerEvenement(c.Categorie, c.Priorite, "infos", "détail", 99);
    ASSERT_EQ(Entrees.size(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(Entrees[i].Type, cas[i].Type) << i;
        EXPECT_EQ(Entrees[i].Id, cas[i].Id) << i;
    }
    // Category, information and detail each end with CRLF. The priority is not in the text, since
    // it is carried by the type.
    EXPECT_EQ(Entrees[0].Message, QStringLiteral("Divers\r\ninfos\r\ndétail\r\n"));
}

TEST_F(JournalSysteme, LesJournauxRecoiventLesCategoriesMemeDesactives)
{
    QTemporaryDir dossier;
    IPtr<TJournaux> journaux(CreerPartage<TJournaux>());
    journaux->InitialiserDans(dossier.path());
    journaux->ModifierActivation(TypeGenreJournalEvenement::GJE_HTML, false);
    // The category is added while the HTML journal is off. The last event can reach the page only
    // if the category was recorded all the same, because an unknown one is dropped.
    journaux->AjouterCategorie("Export", "Export", "", false, 1, 1);
    journaux->TracerEvenement("Export", "Informations", "désactivé", "", 1);
    const QString nom = journaux->GetNomFichier(TypeGenreJournalEvenement::GJE_HTML);
    EXPECT_FALSE(QFile::exists(nom));
    // Switching one journal off leaves the other working.
    EXPECT_EQ(Entrees.size(), 1);
    EXPECT_TRUE(journaux->GetNomFichier(TypeGenreJournalEvenement::GJE_Windows).isEmpty());

    journaux->ModifierActivation(TypeGenreJournalEvenement::GJE_HTML, true);
    journaux->TracerEvenement("Export", "Informations", "activé", "", 1);
    EXPECT_EQ(LignesEvenements(nom).size(), 1);
    EXPECT_EQ(Entrees.size(), 2);
}

} // namespace
} // namespace orv
