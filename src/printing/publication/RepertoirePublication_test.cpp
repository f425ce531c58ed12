/*
 * Runs the destination routines on real files in a temporary folder, with a dialog double that
 * records what the user would be told. Each test writes a small publication, calls the routine,
 * then checks both the disk and the recorded alerts. The alerts add up within a test, so their
 * count and index depend on the order of the calls.
 */
#include "printing/publication/RepertoirePublication.h"

#include "printing/publication/Module.h"

#include "core/fichiers/CheminsFichiers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace orv {

namespace {

// Stands in for the screens: alerts are kept in order and the destination dialog is only counted,
// so a test can tell a refusal that opens it from one that does not.
class TDialoguesEssai : public IDialoguesPublication
{
public:
    // Title and text are joined by " | ", which lets a test check the title with startsWith and
    // the text with contains.
    void Alerter(const QString& ATitre, const QString& ATexte) override { FAlertes.push_back(ATitre + " | " + ATexte); }
    void ModifierRepertoireDestination() override { ++FDialoguesDestination; }

    std::vector<QString> FAlertes;
    int FDialoguesDestination = 0;
};

void Ecrire(const QString& AChemin, const QByteArray& AContenu)
{
    // Creates the parent folders first, so a test can name a deep path directly, or write again
    // into a folder that was just renamed away.
    QDir().mkpath(QFileInfo(AChemin).absolutePath());
    QFile f(AChemin);
    // A fatal assertion leaves this helper alone: the calling test is marked as failed but goes
    // on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(AContenu);
}

class RepertoirePublication : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitialiserModule_printing_publication();
        ASSERT_TRUE(FDossier.isValid());
    }
    QString Chemin(const QString& ARelatif) const { return FDossier.filePath(ARelatif); }

    // A new fixture is built for each test, so each starts with an empty folder, removed with the
    // fixture, and an empty list of alerts.
    QTemporaryDir FDossier;
    TDialoguesEssai FDialogues;
};

} // namespace

TEST_F(RepertoirePublication, Version)
{
    const TRepertoirePublication rep(Chemin(QStringLiteral("site/index.htm")));
    // Filled beforehand to show that the version is cleared even when the root file does not
    // exist.
    QString version = QStringLiteral("x");
    EXPECT_FALSE(LireVersionPagesHTML(rep, version));
    EXPECT_TRUE(version.isEmpty());

    // A content attribute that belongs to another meta element must not be read as the version.
    Ecrire(rep.FichierRacine(), "<html><head><meta name=\"author\" content=\"a\" /></head></html>");
    EXPECT_TRUE(LireVersionPagesHTML(rep, version));
    EXPECT_TRUE(version.isEmpty());

    // Starts with the UTF-8 mark, so the reading passes through DecoderSelonMarque's first case
    // before the version is searched.
    Ecrire(rep.FichierRacine(), "\xEF\xBB\xBF<html><head><meta name=\"versionov\" content=\"8.2.0.14\" /></head></html>");
    EXPECT_TRUE(LireVersionPagesHTML(rep, version));
    EXPECT_EQ(version, QStringLiteral("8.2.0.14"));
}

TEST_F(RepertoirePublication, PagesSansVersion)
{
    const TRepertoirePublication rep(Chemin(QStringLiteral("site/index.htm")));
    Ecrire(rep.FichierRacine(), "<html></html>");

    // Without the request to rename, the user is told but the publication stays in place.
    TraiterPagesHTMLObsoletes(rep, false, FDialogues);
    ASSERT_EQ(FDialogues.FAlertes.size(), 1u);
    EXPECT_TRUE(QFile::exists(rep.FichierRacine()));

    // An "_ancien" folder already there: the rename is not tried and the failure is told.
    QDir().mkpath(Chemin(QStringLiteral("site_ancien")));
    TraiterPagesHTMLObsoletes(rep, true, FDialogues);
    ASSERT_EQ(FDialogues.FAlertes.size(), 2u);
    EXPECT_TRUE(FDialogues.FAlertes[1].contains(QStringLiteral("n'ont pas pu")));
    EXPECT_TRUE(QFile::exists(rep.FichierRacine()));

    // Clears the obstacle so that the same call can now succeed.
    QDir(Chemin(QStringLiteral("site_ancien"))).removeRecursively();
    TraiterPagesHTMLObsoletes(rep, true, FDialogues);
    ASSERT_EQ(FDialogues.FAlertes.size(), 3u);
    EXPECT_TRUE(FDialogues.FAlertes[2].contains(Chemin(QStringLiteral("site_ancien"))));
    // The root file is found under the new name, which shows that the folder moved with its
    // content.
    EXPECT_TRUE(QFile::exists(Chemin(QStringLiteral("site_ancien/index.htm"))));

    // With a version, nothing happens.
    Ecrire(rep.FichierRacine(), "<meta name=\"versionov\" content=\"8.0.0.1\" />");
    TraiterPagesHTMLObsoletes(rep, true, FDialogues);
    EXPECT_EQ(FDialogues.FAlertes.size(), 3u);
}

TEST_F(RepertoirePublication, Copies)
{
    const TRepertoirePublication ancien(Chemin(QStringLiteral("a/index.htm")));
    // The new root file has another name, to show that the copy follows it and does not keep
    // "index.htm".
    const TRepertoirePublication nouveau(Chemin(QStringLiteral("b/accueil.htm")));
    // Mixes what is copied with what is not: "_infos.xml" has an extension accepted inside a genre
    // folder but not beside the root file, and "autre" holds a picture but is no genre's folder.
    for (const char* f : {"a/index.htm", "a/_style.css", "a/_bandeau.js", "a/enseignants.htm", "a/_infos.xml",
                          "a/notes.txt", "a/enseignants/E0000000001S0000000000001.png",
                          "a/enseignants/E0000000001S0000000000001.xml", "a/enseignants/vieux.html",
                          "a/enseignants/script.js", "a/autre/E0000000001S0000000000001.png"})
        Ecrire(Chemin(QString::fromLatin1(f)), "x");
    CopierPublication(ancien, nouveau);
    for (const char* f : {"b/accueil.htm", "b/_style.css", "b/_bandeau.js", "b/enseignants.htm",
                          "b/enseignants/E0000000001S0000000000001.png", "b/enseignants/E0000000001S0000000000001.xml",
                          "b/enseignants/vieux.html"}) {
        SCOPED_TRACE(f);
        EXPECT_TRUE(QFile::exists(Chemin(QString::fromLatin1(f))));
    }
    // "script.js" is refused inside a genre folder although "_bandeau.js" is copied from the HTML
    // folder.
    for (const char* f : {"b/index.htm", "b/_infos.xml", "b/notes.txt", "b/enseignants/script.js", "b/autre"}) {
        SCOPED_TRACE(f);
        EXPECT_FALSE(QFile::exists(Chemin(QString::fromLatin1(f))));
    }
    EXPECT_TRUE(PublicationPresente(nouveau.RepertoireHTML()));
    // The genre folder was copied with its pages, yet it does not count as a publication, for it
    // holds no "_bandeau.js".
    EXPECT_FALSE(PublicationPresente(Chemin(QStringLiteral("b/enseignants"))));
}

TEST_F(RepertoirePublication, VerifierDestination)
{
    // Three levels are missing, so the check has to create the whole path and not just the last
    // folder.
    const TRepertoirePublication rep(Chemin(QStringLiteral("x/y/z/index.htm")));
    EXPECT_TRUE(VerifierRepertoireDestination(rep, false, FDialogues));
    EXPECT_TRUE(QDir(Chemin(QStringLiteral("x/y/z"))).exists());
    EXPECT_TRUE(FDialogues.FAlertes.empty());

    // A folder under a file cannot be created.
    Ecrire(Chemin(QStringLiteral("fichier")), "x");
    const TRepertoirePublication impossible(Chemin(QStringLiteral("fichier/site/index.htm")));
    EXPECT_FALSE(VerifierRepertoireDestination(impossible, true, FDialogues));
    ASSERT_EQ(FDialogues.FAlertes.size(), 1u);
    EXPECT_TRUE(FDialogues.FAlertes[0].startsWith(QStringLiteral("Gestion impossible | ")));
    // A supervision only warns; the same destination checked for a generation, below, also opens
    // the dialog.
    EXPECT_EQ(FDialogues.FDialoguesDestination, 0);
    EXPECT_FALSE(VerifierRepertoireDestination(impossible, false, FDialogues));
    EXPECT_TRUE(FDialogues.FAlertes[1].startsWith(QStringLiteral("Génération impossible | ")));
    EXPECT_EQ(FDialogues.FDialoguesDestination, 1);
}

// A root file the user did not confirm on this machine: the generation and the supervision are
// refused with the reason and the folder is not even created; a publication of an older version
// there is not renamed aside.
TEST_F(RepertoirePublication, UneRacineNonConfirmeeNEstNiCreeeNiRenommee)
{
    const TRepertoirePublication rep(Chemin(QStringLiteral("maison/site/index.htm")), false);
    // Supervision comes first, so alert 0 carries its title and alert 1 the generation's.
    for (const bool supervision : {true, false}) {
        EXPECT_FALSE(VerifierRepertoireDestination(rep, supervision, FDialogues));
    }
    // The topmost folder is checked, which shows that no part of the path was created.
    EXPECT_FALSE(QFileInfo::exists(Chemin(QStringLiteral("maison"))));
    ASSERT_EQ(FDialogues.FAlertes.size(), 2u);
    EXPECT_TRUE(FDialogues.FAlertes[0].startsWith(QStringLiteral("Gestion impossible | ")));
    EXPECT_TRUE(FDialogues.FAlertes[1].contains(QStringLiteral("n'a pas été confirmé sur ce poste")));
    EXPECT_TRUE(FDialogues.FAlertes[1].contains(QDir::toNativeSeparators(rep.FichierRacine())));
    // The generation opens the destination dialog, where the user may confirm it.
    EXPECT_EQ(FDialogues.FDialoguesDestination, 1);

    // Writes a page without a version, which would be renamed if the root were confirmed; the
    // refusal thus comes from the confirmation alone. No alert is added either.
    Ecrire(rep.FichierRacine(), "<html></html>");
    TraiterPagesHTMLObsoletes(rep, true, FDialogues);
    EXPECT_TRUE(QFile::exists(rep.FichierRacine()));
    EXPECT_FALSE(QFileInfo::exists(Chemin(QStringLiteral("maison/site_ancien"))));
    EXPECT_EQ(FDialogues.FAlertes.size(), 2u);
}

// A name of the user's choice stays; the default one stays under a program folder that can be
// written to (the build's folder here).
TEST_F(RepertoirePublication, RacineEffective)
{
    EXPECT_EQ(FichierRacineEffectif(QStringLiteral("/web/index.htm")), QStringLiteral("/web/index.htm"));
    const QString defaut = RepertoireApplication() + QStringLiteral("Dossier_HTML/Ecole/index.htm");
    // A precondition of the next check: under a program folder that cannot be written to, the
    // default name would move to the data folder.
    ASSERT_TRUE(QFileInfo(RepertoireApplication()).isWritable());
    EXPECT_EQ(FichierRacineEffectif(defaut), defaut);
}

} // namespace orv
