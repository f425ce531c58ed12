// The plain file dialogs of the archive commands, driven offscreen: the save dialog with its
// three boxes under their group title, their states given, clicked and read back, the name typed
// kept, and the filters of the program turned into the dialog's.

#include "app/archives/DialoguesArchives.h"

#include "controls/testing/ClicsEssai.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace orv;

TEST(DialoguesArchives, LesFiltresDuProgramme)
{
    EXPECT_EQ(FiltresDialogueArchives(QStringLiteral("Bases Orvanel (*.orv)|*.orv")),
              QStringList{QStringLiteral("Bases Orvanel (*.orv)")});
    EXPECT_EQ(FiltresDialogueArchives(QStringLiteral("Bases|*.orv|Anciennes|*.smp")),
              (QStringList{QStringLiteral("Bases (*.orv)"), QStringLiteral("Anciennes (*.smp)")}));
}

TEST(DialoguesArchives, LesTroisCasesDeLaSauvegarde)
{
    QTemporaryDir dir;
    TDemandeFichier demande;
    demande.Titre = QStringLiteral("Choisissez le nom de l'archive");
    demande.Filtre = QStringLiteral("Archives (*.ZIP)|*.ZIP");
    demande.DossierInitial = dir.path();
    demande.NomPropose = dir.filePath(QStringLiteral("lycee(orv).zip"));
    demande.ExtensionParDefaut = QStringLiteral("zip");
    TCasesDialogue cases;
    cases.TitreGroupe = QStringLiteral("Fichiers annexes à archiver");
    cases.Libelles = {QStringLiteral("Documents joints"), QStringLiteral("Lettres types"), QString()};
    cases.Etats = {false, true, true};

    QString vuGroupe;
    QStringList vuesCases;
    QString vuNom;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->windowTitle(), demande.Titre);
        if (auto* g = d->findChild<QGroupBox*>())
            vuGroupe = g->title();
        for (QCheckBox* c : d->findChildren<QCheckBox*>()) {
            const bool avant = c->isChecked();
            vuesCases << c->text() + (avant ? QStringLiteral(":oui") : QStringLiteral(":non"));
            test::CliquerCase(*c);
            EXPECT_NE(c->isChecked(), avant) << c->text().toStdString();
        }
        // The name retyped over the one proposed: a click in the box, all of it selected, typed over.
        if (auto* nom = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
            vuNom = nom->text();
            QTest::mouseClick(nom, Qt::LeftButton, {}, nom->rect().center());
            QTest::keyClick(nom, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(nom, QStringLiteral("archive"));
            EXPECT_EQ(nom->text(), QStringLiteral("archive"));
        }
        auto* boutons = d->findChild<QDialogButtonBox*>();
        ASSERT_NE(boutons, nullptr);
        QPushButton* enregistrer = boutons->button(QDialogButtonBox::Save);
        ASSERT_NE(enregistrer, nullptr);
        test::CliquerBouton(*enregistrer);
    });
    QString choisi;
    TDialoguesArchivesQt dialogues;
    ASSERT_TRUE(dialogues.ChoisirFichierPourSauvegardeAvec3Parametres(demande, cases, choisi));
    EXPECT_EQ(vuGroupe, cases.TitreGroupe);
    // The box without a caption is not shown.
    EXPECT_EQ(vuesCases, (QStringList{QStringLiteral("Documents joints:non"), QStringLiteral("Lettres types:oui")}));
    EXPECT_EQ(vuNom, QStringLiteral("lycee(orv).zip"));
    EXPECT_EQ(cases.Etats[0], true);
    EXPECT_EQ(cases.Etats[1], false);
    EXPECT_EQ(cases.Etats[2], true); // no box: unchanged
    EXPECT_EQ(QFileInfo(choisi).fileName(), QStringLiteral("archive.zip"));

    // Cancelled: nothing chosen.
    QTimer::singleShot(0, [] {
        if (QWidget* d = QApplication::activeModalWidget())
            qobject_cast<QDialog*>(d)->reject();
    });
    QString annule;
    EXPECT_FALSE(dialogues.ChoisirFichier(demande, annule));
    EXPECT_TRUE(annule.isEmpty());
}
