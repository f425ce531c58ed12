// The file and folder dialogs driven as the user would, by a timer that answers the dialog once
// it is open: the default export folders under the documents folder (pointed into the run's own
// temporary folder), a prepared folder removed again when unused, the name and folder given
// back, failures told by a message and cancels kept silent.

#include "controls/composants/DialogueFichiers.h"
#include "controls/composants/DossierEssai.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/MessagesEssai.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTimer>

#include <algorithm>

#include <functional>

namespace orv {
namespace {

using D = TSXDialogueFichiers;

// The OK of the dialog, through QDialog where it is public (the file dialog's own checks run).
void Accepter(QFileDialog& ADialogue)
{
    static_cast<QDialog&>(ADialogue).accept();
}

// AChemin's folder opened and its name typed into the dialog's name field, as the user does.
// selectFile would not do: once the dialog is active and its name field has the focus,
// selectFile leaves the field as it is, and whether the window is active when the timer answers
// depends on how fast the build runs (Release is fast enough for it, the sanitized build was not).
void TaperNom(QFileDialog& ADialogue, const QString& AChemin)
{
    const QFileInfo choisi(AChemin);
    ADialogue.setDirectory(choisi.absolutePath());
    auto* nom = ADialogue.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(nom, nullptr) << "the file dialog has no name field";
    // Clicked into, the field has the focus the dialog's completion heeds.
    test::TaperDansLaZone(*nom, choisi.fileName());
}

class DialogueFichiers : public test::DossierEssai
{
protected:
    void SetUp() override
    {
        DossierEssai::SetUp();
        FMinuteur.setInterval(10);
        QObject::connect(&FMinuteur, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            auto* dialogue = qobject_cast<QFileDialog*>(modal);
            if (!dialogue) {
                // A box the dialog raised itself (a refused name): the test failed, close it.
                if (auto* autre = qobject_cast<QDialog*>(modal)) {
                    ADD_FAILURE() << "unexpected box: " << autre->windowTitle().toStdString();
                    autre->reject();
                }
                return;
            }
            FMinuteur.stop();
            FTitreVu = dialogue->windowTitle();
            FBoutonVu = dialogue->labelText(QFileDialog::Accept);
            FFiltresVus = dialogue->nameFilters();
            FDossierVu = dialogue->directory().absolutePath();
            FReponse(*dialogue);
            // The dialog's own boxes, if any, are caught until it closes.
            if (dialogue->isVisible())
                FMinuteur.start();
        });
    }

    // The next file dialog is answered by AReponse.
    void Repondre(std::function<void(QFileDialog&)> AReponse)
    {
        FReponse = std::move(AReponse);
        FMinuteur.start();
    }
    void Choisir(const QString& AChemin)
    {
        Repondre([AChemin](QFileDialog& ADialogue) {
            TaperNom(ADialogue, AChemin);
            Accepter(ADialogue);
        });
    }
    void ChoisirDossier(const QString& ADossier)
    {
        Repondre([ADossier](QFileDialog& ADialogue) {
            ADialogue.setDirectory(ADossier);
            Accepter(ADialogue);
        });
    }
    void Annuler()
    {
        Repondre([](QFileDialog& ADialogue) { ADialogue.reject(); });
    }
    QString Defaut(const QString& AType) const { return QDir(Documents()).filePath(AType); }

    QTimer FMinuteur;
    std::function<void(QFileDialog&)> FReponse;
    QString FTitreVu, FBoutonVu, FDossierVu;
    QStringList FFiltresVus;
    test::TEnregistreurMessages FMessages;
};

TEST_F(DialogueFichiers, DossierParDefautSelonLeType)
{
    EXPECT_EQ(D::RepertoireFichierLocalParDefaut(QStringLiteral("pdf")), Defaut(QStringLiteral("PDF")));
    EXPECT_EQ(D::RepertoireFichierLocalParDefaut(QStringLiteral("ical")), Defaut(QStringLiteral("ICAL")));
    // Only the letters a to z are raised.
    EXPECT_EQ(D::RepertoireFichierLocalParDefaut(QStringLiteral("pdf-é2")), Defaut(QStringLiteral("PDF-é2")));
    EXPECT_TRUE(Documents().startsWith(Chemin(QStringLiteral("maison"))));
}

TEST_F(DialogueFichiers, UnNomEnPdfRevientSansSonExtension)
{
    struct TCas
    {
        QString Tape;
        QString Attendu; // relative to the chosen folder
    };
    const QString dossier = Dossier(QStringLiteral("exports"));
    for (const TCas& cas : {TCas{"rapport.pdf", "rapport"}, TCas{"rapport.PDF", "rapport"},
                            TCas{"rapport", "rapport"}, // the default suffix is added, then removed
                            TCas{"rapport.txt", "rapport.txt"}, TCas{"pdf", "pdf"}}) {
        SCOPED_TRACE(cas.Tape.toStdString());
        QString repertoire = dossier;
        QString nom = QStringLiteral("Emploi du temps");
        Choisir(QDir(dossier).filePath(cas.Tape));
        ASSERT_TRUE(D::EnregistrerLeFichierSous(repertoire, nom, false, QStringLiteral("pdf"), QStringLiteral("pdf")));
        EXPECT_EQ(repertoire, dossier);
        EXPECT_FALSE(repertoire.endsWith(QLatin1Char('/')));
        EXPECT_EQ(nom, QDir(dossier).filePath(cas.Attendu));
    }
    EXPECT_EQ(FTitreVu, QStringLiteral("Enregistrer les fichiers *pdf sous :"));
    EXPECT_EQ(FFiltresVus, QStringList{QStringLiteral("Fichiers PDF (*pdf)")});
    EXPECT_TRUE(FMessages.Messages.isEmpty());
}

TEST_F(DialogueFichiers, LeNomProposeEstNettoye)
{
    const QString dossier = Dossier(QStringLiteral("exports"));
    QString repertoire = dossier;
    QString nom = QStringLiteral("Emploi: 3e A");
    QString propose;
    Repondre([&](QFileDialog& ADialogue) {
        propose = ADialogue.selectedFiles().value(0);
        ADialogue.reject();
    });
    EXPECT_FALSE(D::EnregistrerLeFichierSous(repertoire, nom, true, QStringLiteral("pdf"), QStringLiteral("pdf")));
    EXPECT_TRUE(propose.endsWith(QStringLiteral("/Emploi_3e_A.pdf"))) << propose.toStdString();
    EXPECT_EQ(FDossierVu, dossier);
    // A cancel leaves both names and says nothing.
    EXPECT_EQ(repertoire, dossier);
    EXPECT_EQ(nom, QStringLiteral("Emploi: 3e A"));
    EXPECT_TRUE(FMessages.Messages.isEmpty());
}

TEST_F(DialogueFichiers, DossierImpossibleRemplaceParCeluiDuTypeEtRetire)
{
    Fichier(QStringLiteral("bloque"));
    const QString impossible = Chemin(QStringLiteral("bloque/pdf")); // under a file
    const QString ailleurs = Dossier(QStringLiteral("ailleurs"));
    struct TCas
    {
        const char* Nom;
        std::function<void()> Reponse;
        bool Resultat;
        bool DefautReste;
    };
    const QString dansDefaut = QDir(Defaut(QStringLiteral("PDF"))).filePath(QStringLiteral("r.pdf"));
    for (const TCas& cas : {TCas{"annule", [&] { Annuler(); }, false, false},
                            TCas{"ailleurs", [&] { Choisir(QDir(ailleurs).filePath(QStringLiteral("r.pdf"))); }, true, false},
                            TCas{"dedans", [&] { Choisir(dansDefaut); }, true, true}}) {
        SCOPED_TRACE(cas.Nom);
        QString repertoire = impossible;
        QString nom = QStringLiteral("r");
        cas.Reponse();
        EXPECT_EQ(D::EnregistrerLeFichierSous(repertoire, nom, false, QStringLiteral("pdf"), QStringLiteral("pdf")),
                  cas.Resultat);
        EXPECT_EQ(FDossierVu, Defaut(QStringLiteral("PDF")));
        EXPECT_EQ(QFileInfo::exists(Defaut(QStringLiteral("PDF"))), cas.DefautReste);
        QDir().rmdir(Defaut(QStringLiteral("PDF")));
    }
    EXPECT_TRUE(FMessages.Messages.isEmpty());
}

TEST_F(DialogueFichiers, UnDossierDejaLaNEstPasRetire)
{
    const QString existant = Dossier(QStringLiteral("exports"));
    QString repertoire = existant;
    QString nom = QStringLiteral("r");
    Annuler();
    EXPECT_FALSE(D::EnregistrerLeFichierSous(repertoire, nom, false, QStringLiteral("pdf"), QStringLiteral("pdf")));
    EXPECT_TRUE(QFileInfo(existant).isDir());
    // A folder next to the prepared one whose name begins like it does not count as inside it.
    QString nouveau = Chemin(QStringLiteral("ical"));
    const QString voisin = Dossier(QStringLiteral("ical2"));
    ChoisirDossier(voisin);
    EXPECT_TRUE(D::EnregistrerLesFichiersDans(nouveau, QStringLiteral("ical"), false));
    EXPECT_EQ(nouveau, voisin);
    EXPECT_FALSE(QFileInfo::exists(Chemin(QStringLiteral("ical"))));
}

TEST_F(DialogueFichiers, UnEchecApresLeChoixEstDitEnNommantLeDossier)
{
    const QString ferme = Dossier(QStringLiteral("ferme"));
    if (!RendreIntouchable(ferme))
        GTEST_SKIP() << "no way to make a folder that takes no file here";
    QString repertoire = Dossier(QStringLiteral("exports"));
    QString nom = QStringLiteral("r");
    Choisir(QDir(ferme).filePath(QStringLiteral("r.pdf")));
    EXPECT_FALSE(D::EnregistrerLeFichierSous(repertoire, nom, false, QStringLiteral("pdf"), QStringLiteral("pdf")));
    ASSERT_EQ(FMessages.Messages.size(), 1);
    EXPECT_TRUE(FMessages.Messages[0].Message.contains(QDir::toNativeSeparators(ferme)));
    EXPECT_EQ(FMessages.Messages[0].Type, TOzMMsgDlgType::MDTAlerte);
    EXPECT_EQ(nom, QStringLiteral("r"));

    QString dossier = Chemin(QStringLiteral("exports"));
    ChoisirDossier(ferme);
    EXPECT_FALSE(D::EnregistrerLesFichiersDans(dossier, QStringLiteral("pdf"), false));
    ASSERT_EQ(FMessages.Messages.size(), 2);
    EXPECT_TRUE(FMessages.Messages[1].Message.contains(QDir::toNativeSeparators(ferme)));
}

TEST_F(DialogueFichiers, EnregistrerDansUnDossier)
{
    const QString choisi = Dossier(QStringLiteral("cible"));
    QString dossier = Chemin(QStringLiteral("prepare"));
    for (const bool actualiser : {false, true}) {
        SCOPED_TRACE(actualiser);
        const QString courant = QDir::currentPath();
        ChoisirDossier(choisi);
        ASSERT_TRUE(D::EnregistrerLesFichiersDans(dossier, QStringLiteral("pdf"), actualiser));
        EXPECT_EQ(dossier, choisi);
        EXPECT_EQ(FTitreVu, QStringLiteral("Enregistrer dans"));
        EXPECT_EQ(FBoutonVu, QStringLiteral("Valider"));
        EXPECT_EQ(QDir::currentPath(), actualiser ? choisi : courant);
    }
    EXPECT_FALSE(QFileInfo::exists(Chemin(QStringLiteral("prepare")))); // prepared, unused, removed
}

TEST_F(DialogueFichiers, OuvrirUnFichier)
{
    const QString fichier = Fichier(QStringLiteral("bases/ecole.ovb"));
    QString nom;
    Choisir(fichier);
    ASSERT_TRUE(D::ChoisirFichier(nom, QStringLiteral("Bases|*.ovb;*.ov2|Tous|*.*"), QStringLiteral("ovb"),
                                  Chemin(QStringLiteral("bases")), QStringLiteral("Ouvrir une base"),
                                  QStringLiteral("Ouvrir"), ofFileMustExist, nullptr));
    EXPECT_EQ(nom, fichier);
    EXPECT_EQ(FTitreVu, QStringLiteral("Ouvrir une base"));
    EXPECT_EQ(FBoutonVu, QStringLiteral("Ouvrir"));
    EXPECT_EQ(FFiltresVus, (QStringList{QStringLiteral("Bases (*.ovb *.ov2)"), QStringLiteral("Tous (*.*)")}));
    Annuler();
    QString inchange = QStringLiteral("x");
    EXPECT_FALSE(D::ChoisirFichier(inchange, QString(), QString(), QString(), QString(), QString(), 0, nullptr));
    EXPECT_EQ(inchange, QStringLiteral("x"));
}

TEST_F(DialogueFichiers, SauvegardeAvecTroisParametres)
{
    const QString dossier = Dossier(QStringLiteral("zip"));
    QString nom;
    bool p1 = true, p2 = false, p3 = true;
    Repondre([&](QFileDialog& ADialogue) {
        auto cases = ADialogue.findChildren<QCheckBox*>(QRegularExpression(QStringLiteral("^CBParametre")));
        ASSERT_EQ(cases.size(), 3);
        std::sort(cases.begin(), cases.end(), [](QCheckBox* a, QCheckBox* b) { return a->objectName() < b->objectName(); });
        EXPECT_EQ(cases[0]->text(), QStringLiteral("Élèves"));
        EXPECT_TRUE(cases[0]->isChecked());
        EXPECT_FALSE(cases[1]->isChecked());
        EXPECT_TRUE(cases[2]->isHidden()); // two boxes asked for
        test::CliquerCase(*cases[1]);
        EXPECT_TRUE(cases[1]->isChecked());
        TaperNom(ADialogue, QDir(dossier).filePath(QStringLiteral("sauvegarde")));
        Accepter(ADialogue);
    });
    ASSERT_TRUE(D::ChoisirFichierPourSauvegardeAvec3Parametres(
        nom, QStringLiteral("Archives|*.zip"), QStringLiteral("zip"), QStringLiteral("Contenu"), 2,
        QStringLiteral("Élèves"), p1, QStringLiteral("Cours"), p2, QStringLiteral("Salles"), p3, dossier,
        QStringLiteral("Sauvegarder"), ofOverwritePrompt, nullptr));
    EXPECT_EQ(nom, QDir(dossier).filePath(QStringLiteral("sauvegarde.zip")));
    EXPECT_TRUE(p1);
    EXPECT_TRUE(p2);
    EXPECT_TRUE(p3);
}

TEST_F(DialogueFichiers, SupprimerFichierExistant)
{
    const QString fichier = Fichier(QStringLiteral("a.txt"));
    EXPECT_TRUE(D::SupprimerFichierExistant(fichier));
    EXPECT_FALSE(D::SupprimerFichierExistant(fichier));
    const QString dehors = Fichier(QStringLiteral("dehors/d.txt"));
    const QString lien = Lien(Chemin(QStringLiteral("dehors")), QStringLiteral("lien"));
    EXPECT_TRUE(D::SupprimerFichierExistant(lien));
    EXPECT_TRUE(QFileInfo::exists(dehors));
    EXPECT_FALSE(D::SupprimerFichierExistant(Dossier(QStringLiteral("dossier"))));
}

} // namespace
} // namespace orv
