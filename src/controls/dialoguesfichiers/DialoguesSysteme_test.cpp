// The file and folder dialogs driven offscreen as the user would, over a temporary tree: the
// folder chooser's action button by what the list selects, the check boxes and the height of
// their container, the zip dialog's proposed name and group caption, the plain dialogs' pointer
// and show callback.

#include "controls/anciens/OzMPanel.h"
#include "controls/dialoguesfichiers/ChoixRepertoireDialog.h"
#include "controls/dialoguesfichiers/CustomCheckBoxOpenDialog.h"
#include "controls/dialoguesfichiers/CustomizeDialogs.h"
#include "controls/dialoguesfichiers/ParametreZipSaveDialog.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "controls/testing/ClicsEssai.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace orv {
namespace {

// Each test gets its own temporary tree with one sub-folder and two empty files. Execute blocks in
// a modal loop, so a test first queues with FPilote.Puis what is to be done to each box, then
// calls Execute and checks what the steps recorded.
class DialoguesSysteme : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FRacine.isValid());
        // The folder chooser can change the current directory of the whole process; TearDown puts
        // this one back, so that no test leaves the next one inside a deleted tree.
        FCourant = QDir::currentPath();
        ASSERT_TRUE(QDir(FRacine.path()).mkpath(QStringLiteral("sous")));
        // A file the chooser's filter lets through, so that the list can select a file.
        QFile fichier(Chemin(QStringLiteral("visible.zzz123456789")));
        // Opening for writing is enough to create the file; it stays empty and is closed when the
        // object goes out of scope.
        ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
        QFile base(Chemin(QStringLiteral("Ecole.abc")));
        ASSERT_TRUE(base.open(QIODevice::WriteOnly));
    }
    void TearDown() override { QDir::setCurrent(FCourant); }

    QString Chemin(const QString& ANom) const { return FRacine.path() + QLatin1Char('/') + ANom; }

    // Selects the row of that name in the dialog's list once the folder is read (none: clears).
    static void Selectionner(QFileDialog& ADialogue, const QString& ANom)
    {
        // The object name Qt gives the list in its own, non-native file dialog.
        auto* liste = ADialogue.findChild<QListView*>(QStringLiteral("listView"));
        ASSERT_NE(liste, nullptr);
        QAbstractItemModel* modele = liste->model();
        // Gives the row whose display name matches, or -1 while the folder has not been read: the
        // dialog's model fills in the background.
        const auto ligneDe = [&]() -> int {
            for (int i = 0; i < modele->rowCount(liste->rootIndex()); ++i)
                if (modele->index(i, 0, liste->rootIndex()).data().toString() == ANom)
                    return i;
            return -1;
        };
        if (ANom.isEmpty()) {
            liste->selectionModel()->clearSelection();
            return;
        }
        // Polls for up to 5 seconds with the event loop running, which the model needs to deliver
        // its rows.
        ASSERT_TRUE(QTest::qWaitFor([&] { return ligneDe() >= 0; }, 5000)) << ANom.toStdString();
        // The row is looked up again rather than kept from the wait, since rows can move while the
        // model fills. Selecting through the selection model emits its signal at once, so the
        // caller can read the button's state on the next line.
        liste->selectionModel()->select(modele->index(ligneDe(), 0, liste->rootIndex()),
                                        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }

    // Types the name in the dialog's name field, as the user would (selectFile leaves a focused
    // field alone).
    static void Nommer(QFileDialog& ADialogue, const QString& ANom)
    {
        auto* nom = ADialogue.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(nom, nullptr);
        test::TaperDansLaZone(*nom, ANom);
    }

    QTemporaryDir FRacine;
    QString FCourant;
    test::TPiloteBoites FPilote;
};

TEST_F(DialoguesSysteme, ChoixRepertoireSelonLaSelection)
{
    TChoixRepertoireDialog choix;
    choix.SetInitialDir(FRacine.path());
    choix.SetLabelToButtonAction(QStringLiteral("Valider"));
    choix.SetFileName(QStringLiteral("autre.txt"));
    EXPECT_EQ(choix.FileName(), QStringLiteral("NE PAS TOUCHER"));
    EXPECT_EQ(choix.Filter(), QStringLiteral("NE PAS TOUCHER"));
    // Each flag starts at the opposite of what is expected below, so a step that never ran makes
    // the test fail.
    bool surFichier = true, surDossier = false, sansSelection = false;
    FPilote.Puis([&](QWidget& ABoite) {
        auto& dialogue = static_cast<QFileDialog&>(ABoite);
        ASSERT_NE(choix.ButtonAction(), nullptr);
        EXPECT_EQ(choix.ButtonAction()->text(), QStringLiteral("Valider"));
        auto* nom = dialogue.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(nom, nullptr);
        EXPECT_FALSE(nom->isVisible());
        // Read before anything is selected: the button then stands for the folder shown.
        sansSelection = choix.ButtonAction()->isEnabled();
        Selectionner(dialogue, QStringLiteral("visible.zzz123456789"));
        surFichier = choix.ButtonAction()->isEnabled();
        Selectionner(dialogue, QStringLiteral("sous"));
        surDossier = choix.ButtonAction()->isEnabled();
        // The sub-folder is still selected, so the click chooses it and not the folder shown.
        choix.ButtonAction()->click();
    });
    ASSERT_TRUE(choix.Execute());
    EXPECT_TRUE(sansSelection);
    EXPECT_FALSE(surFichier);
    EXPECT_TRUE(surDossier);
    EXPECT_EQ(choix.FullPath(), Chemin(QStringLiteral("sous")));
    // The current directory is reported with symbolic links resolved, and a temporary folder may
    // lie behind one, hence the canonical path on the expected side.
    EXPECT_EQ(QDir::currentPath(), QDir(Chemin(QStringLiteral("sous"))).canonicalPath());
}

TEST_F(DialoguesSysteme, ChoixRepertoireDuDossierAffiche)
{
    TChoixRepertoireDialog choix;
    choix.SetInitialDir(FRacine.path());
    choix.SetActualiseCurrentDir(false);
    FPilote.Puis([&](QWidget& ABoite) {
        // An empty name clears the selection, which leaves the folder shown as the choice.
        Selectionner(static_cast<QFileDialog&>(ABoite), QString());
        ASSERT_TRUE(choix.ButtonAction()->isEnabled());
        choix.ButtonAction()->click();
    });
    ASSERT_TRUE(choix.Execute());
    // The closing separator tells the folder shown from a selected sub-folder, whose path has none
    // in the test above.
    EXPECT_EQ(choix.FullPath(), FRacine.path() + QLatin1Char('/'));
    // With ActualiseCurrentDir off, the choice leaves the process where it was.
    EXPECT_EQ(QDir::currentPath(), FCourant);
    // Cancel chooses nothing.
    FPilote.Puis([](QWidget& ABoite) { static_cast<QDialog&>(ABoite).reject(); });
    EXPECT_FALSE(choix.Execute());
}

TEST_F(DialoguesSysteme, CasesEtHauteurDuConteneur)
{
    struct Cas
    {
        uint32_t Demande;
        uint32_t Gardes;
        int Hauteur;
    };
    // Twelve is cut to 10, and 10 x 20 + 30 = 230; no box leaves the margin of 30; three give 3 x
    // 20 + 30 = 90.
    for (const Cas& c : {Cas{12, 10, 230}, Cas{0, 0, 30}, Cas{3, 3, 90}}) {
        TCustomCheckBoxOpenDialog dialogue;
        dialogue.SetInitialDir(FRacine.path());
        dialogue.SetNombreDeParametre(c.Demande);
        EXPECT_EQ(dialogue.NombreDeParametre(), c.Gardes);
        // No run can produce -1, so it shows that the step did not run.
        int hauteur = -1, visibles = -1;
        bool hautPlace = true;
        FPilote.Puis([&](QWidget& ABoite) {
            // Measured during the run, the only time the container lies in the window.
            hauteur = dialogue.ConteneurMilieu()->height();
            visibles = 0;
            for (int i = 1; i <= 10; ++i)
                visibles += dialogue.CheckBox(i)->isVisible() ? 1 : 0;
            // Recorded as true only if the top container was placed in this window.
            hautPlace = dialogue.ConteneurHaut()->parentWidget() == &ABoite;
            static_cast<QDialog&>(ABoite).reject();
        });
        EXPECT_FALSE(dialogue.Execute());
        EXPECT_EQ(hauteur, c.Hauteur) << c.Demande;
        EXPECT_EQ(visibles, int(c.Gardes)) << c.Demande;
        // The top container is not used by the check-box dialogs.
        EXPECT_FALSE(hautPlace);
        // The containers are the object's again once the window is gone.
        EXPECT_EQ(dialogue.ConteneurMilieu()->parentWidget(), nullptr);
    }
}

TEST_F(DialoguesSysteme, NomDeZipPropose)
{
    // The last extension moves into brackets with its case kept. In the third pair the dot belongs
    // to a folder name, so the file has no extension and just gains .zip.
    const std::pair<const char*, const char*> cas[] = {{"/b/Ecole.abc", "/b/Ecole(abc).zip"},
                                                       {"/b/LYCEE.ORV", "/b/LYCEE(ORV).zip"},
                                                       {"/b/a.b/Sans", "/b/a.b/Sans.zip"}};
    for (const auto& [base, zip] : cas)
        EXPECT_EQ(TParametreZipSaveDialog::NomZipPropose(QString::fromUtf8(base)), QString::fromUtf8(zip));
}

TEST_F(DialoguesSysteme, ZipChoisitLaBaseEtProposeLeNom)
{
    TParametreZipSaveDialog zip;
    zip.SetInitialDir(FRacine.path());
    zip.SetFilter(QStringLiteral("Archives (*.zip)|*.zip"));
    // The dialog puts its own title over this one by the time it shows, as the check on titre
    // proves.
    zip.GroupBoxParametre()->setTitle(QStringLiteral("Titre de l'appelant"));
    EXPECT_EQ(zip.Parametre(1)->text(), QStringLiteral("Avec les photos"));
    EXPECT_EQ(zip.Parametre(3)->text(), QStringLiteral("Avec les courriers archivés"));
    QString titre, nomPropose;
    int visibles = 0;
    // Three steps in the order the boxes appear: the save dialog, the browse dialog opened by its
    // button, then the save dialog again with the proposed name.
    FPilote.Puis([&](QWidget&) {
        titre = zip.GroupBoxParametre()->title();
        for (int i = 1; i <= 10; ++i)
            visibles += zip.Parametre(i)->isVisible() ? 1 : 0;
        // The browse dialog opens from the next turn of the loop, where the pilot finds it.
        QTimer::singleShot(0, zip.Bouton(), [&zip] { zip.Bouton()->click(); });
    });
    FPilote.Puis([&](QWidget& ABoite) {
        auto& parcourir = static_cast<QFileDialog&>(ABoite);
        // A full path is typed, so the result does not depend on the folder the browse dialog
        // opens in.
        Nommer(parcourir, Chemin(QStringLiteral("Ecole.abc")));
        static_cast<QDialog&>(parcourir).accept();
    });
    FPilote.Puis([&](QWidget& ABoite) {
        if (auto* nom = ABoite.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            nomPropose = nom->text();
        static_cast<QDialog&>(ABoite).reject();
    });
    EXPECT_FALSE(zip.Execute());
    EXPECT_EQ(FPilote.NombreBoitesVues(), 3);
    EXPECT_EQ(titre, QStringLiteral("Options de compactage"));
    // The default number of parameters is 4, and this test does not change it.
    EXPECT_EQ(visibles, 4);
    // The field shows the chosen path after a space, while BaseACompacter gives it without one.
    EXPECT_EQ(zip.EditBaseACompacter()->Caption(), QLatin1Char(' ') + Chemin(QStringLiteral("Ecole.abc")));
    EXPECT_EQ(zip.BaseACompacter(), Chemin(QStringLiteral("Ecole.abc")));
    EXPECT_EQ(nomPropose, QStringLiteral("Ecole(abc).zip"));
}

TEST_F(DialoguesSysteme, ZipBaseTapeeDansLeChamp)
{
    TParametreZipSaveDialog zip;
    zip.SetInitialDir(FRacine.path());
    zip.SetPanelMilieuVisible(false);
    QString texte;
    FPilote.Puis([&](QWidget& ABoite) {
        // The editor opens over the field, its text selected: typing replaces it.
        QTimer::singleShot(0, [] {
            // The editor is reached through another base type, so a dynamic_cast is needed to get
            // at its widget side; it gives null if no editor is open.
            auto* editeur = dynamic_cast<QWidget*>(ControleDynamiqueSaisie());
            ASSERT_NE(editeur, nullptr);
            QTest::keyClicks(editeur, QStringLiteral("/bases/lycee.orv"));
            QTest::keyClick(editeur, Qt::Key_Return);
        });
        // The timer is armed before the double click because the typing has to happen before the
        // caption is read on the next line.
        QTest::mouseDClick(zip.EditBaseACompacter(), Qt::LeftButton);
        texte = zip.EditBaseACompacter()->Caption();
        EXPECT_EQ(zip.ConteneurMilieu()->parentWidget(), nullptr) << "the options are not shown";
        static_cast<QDialog&>(ABoite).reject();
    });
    EXPECT_FALSE(zip.Execute());
    // A typed path is shown as entered, without the leading space seen after browsing.
    EXPECT_EQ(texte, QStringLiteral("/bases/lycee.orv"));
}

TEST_F(DialoguesSysteme, DialoguesAvecPointeurEtRappel)
{
    int objet = 7;
    // Counts the callback's runs: one Execute must give exactly one.
    int montres = 0;
    TCustomizeSaveDialog dialogue(nullptr, &objet, [&](TOpenDialog& ADialogue) {
        ++montres;
        // The window must already exist when the callback runs, since callers use it to reach the
        // dialog's controls.
        EXPECT_NE(ADialogue.Dialogue(), nullptr);
    });
    EXPECT_EQ(dialogue.PointeurObject(), &objet);
    dialogue.SetInitialDir(FRacine.path());
    FPilote.Puis([](QWidget& ABoite) {
        auto& fenetre = static_cast<QFileDialog&>(ABoite);
        EXPECT_EQ(fenetre.acceptMode(), QFileDialog::AcceptSave);
        // The file does not exist, so accepting raises no question about overwriting.
        Nommer(fenetre, QStringLiteral("nouveau.txt"));
        static_cast<QDialog&>(fenetre).accept();
    });
    ASSERT_TRUE(dialogue.Execute());
    EXPECT_EQ(montres, 1);
    // The bare name typed comes back as a full path in the initial folder.
    EXPECT_EQ(dialogue.FileName(), Chemin(QStringLiteral("nouveau.txt")));
    TCustomizeOpenDialog ouvrir(nullptr, nullptr);
    // Without a callback the handler stays empty, and a null pointer is accepted.
    EXPECT_FALSE(ouvrir.OnShow);
}

} // namespace
} // namespace orv
