// The text import on a base the program opened, on its course list: "Import ASCII" asks the
// file, opens the import dialog on the courses with its grid of the first lines, and the import of a file of three
// courses (one naming a subject the base does not have, one without subject) creates two
// courses, tells the report and writes the ".log" and ".err" beside the file; the clipboard's
// import of the same text gives the same courses.

#include "app/demarrage/ProgrammeSurBaseEssai.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "display/menus/EcrMenus.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "display/principal/EcranPrincipalRiredivod.h"
#include "domain/cours/Cours.h"
#include "exchange/dialogues/import/FicheNewImport.h"
#include "exchange/dialogues/import/FrameImportSelectionChamps.h"
#include "exchange/ov/vues/ViewImportBaseOV.h"
#include "exchange/vues/ViewImportExportTable.h"
#include "platform/system/MagasinReglages.h"
#include "timetable/base/BaseXiOV.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// The session's settings in the test's folder: the format remembered goes nowhere else.
class ImportTexteBaseOuverte : public ::testing::Test
{
protected:
    void SetUp() override { TMagasinReglages::DefinirRacines(FReglages.filePath("machine"), FReglages.filePath("user")); }
    void TearDown() override { TMagasinReglages::DefinirRacines(QString(), QString()); }

    // The position of the course kind's field whose path ends with that name.
    static int32_t Champ(const TFicheNewImport& AFiche, const char* ANom)
    {
        const TViewImportExportTable& table = *AFiche.ViewBase().ViewTable();
        for (int32_t i = 0; i < table.GetNombreChamps(); ++i)
            if (table.GetNomChampParPosition(i).endsWith(u'~' + QString::fromLatin1(ANom)))
                return i;
        return -1;
    }
    // The subject and the room paired, then the import (the dialog closes after it).
    static void Importer(TFicheNewImport& AFiche, QString& AKind, int& ALignes)
    {
        AKind = AFiche.ViewBase().GetNomRefTableCourante();
        TFrameImportSelectionChamps& frame = AFiche.FrameChoixChamps();
        frame.Associer(0, Champ(AFiche, "MAT_NOM"));
        frame.Associer(1, Champ(AFiche, "SAL_NOM"));
        ALignes = frame.NombreLignesDonnees();
        AFiche.Importer();
    }

    // The course list shown, so that the dialog opens on the kind of that display.
    static void AfficherListeCours(TApplicationRiredivod& AApplication)
    {
        TEcranPrincipalRiredivod* principal = AApplication.EcranPrincipal();
        const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
        ASSERT_TRUE(principal && moteur);
        principal->resize(1280, 1024);
        principal->show();
        (void)moteur->PermuterSurAdresse(QStringLiteral("PLANNINGS.COURS.LISTE"), true);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    static constexpr const char* KTexte = "Matiere;Salle\r\nMaths;101\r\nGeologie des sols;102\r\n;103\r\n";

private:
    QTemporaryDir FReglages;
};

// The same import as a user makes it: the separator and "Importer" clicked with the mouse at
// their centres in the dialog the program shows.
TEST_F(ImportTexteBaseOuverte, LesClicsDeLUtilisateurImportentLeFichier)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    const QString chemin = programme.Dossier.filePath(QStringLiteral("cours.txt"));
    {
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(KTexte);
    }
    bool boutonAtteint = false;
    size_t avant = 0, apres = 0;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        avant = ABase.XiCours()->NumerosArticles().size();
        auto* app = dynamic_cast<TApplicationRiredivod*>(DonnerApplicationSarvex());
        ASSERT_NE(app, nullptr);
        AfficherListeCours(*app);
        test::TPiloteBoites pilote;
        pilote.DefinirDelaiEchap(20000);
        pilote.PuisChoisirFichier(chemin);
        pilote.Puis([&](QWidget& ABoite) {
            auto* fiche = dynamic_cast<TFicheNewImport*>(&ABoite);
            if (!fiche)
                return;
            QTest::mouseClick(fiche->SelPointVirgule, Qt::LeftButton, {}, fiche->SelPointVirgule->rect().center());
            QCoreApplication::processEvents();
            TFrameImportSelectionChamps& frame = fiche->FrameChoixChamps();
            frame.Associer(0, Champ(*fiche, "MAT_NOM"));
            frame.Associer(1, Champ(*fiche, "SAL_NOM"));
            QCoreApplication::processEvents();
            const QPoint centre = fiche->BtnImporter->rect().center();
            boutonAtteint = fiche->BtnImporter->isVisible() && fiche->BtnImporter->isEnabled() &&
                            fiche->childAt(fiche->BtnImporter->mapTo(fiche, centre)) == fiche->BtnImporter;
            QTest::mouseClick(fiche->BtnImporter, Qt::LeftButton, {}, centre);
        });
        app->FicheMenus()->Executer(TypeCommandeMenu::CmdImportASCIIClick, app->FicheMenus()->Item(u"CmdImportASCII"));
        apres = ABase.XiCours()->NumerosArticles().size();
    });
    const std::string messages = programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(code, 0) << messages;
    EXPECT_TRUE(boutonAtteint) << "Importer is hidden, disabled or covered where the user clicks it";
    EXPECT_EQ(apres, avant + 2) << messages;
    EXPECT_TRUE(programme.Messages.join(u'\n').contains(QStringLiteral("2 cours ont été ajoutés"))) << messages;
}

TEST_F(ImportTexteBaseOuverte, ImportASCIICreeLesCoursEtEcritLesTracesASonCote)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    const QString chemin = programme.Dossier.filePath(QStringLiteral("cours.txt"));
    {
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(KTexte);
    }
    QString kind;
    int lignes = 0, vues = 0;
    size_t avant = 0, apres = 0;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        avant = ABase.XiCours()->NumerosArticles().size();
        auto* app = dynamic_cast<TApplicationRiredivod*>(DonnerApplicationSarvex());
        ASSERT_NE(app, nullptr);
        AfficherListeCours(*app);
        test::TPiloteBoites pilote;
        pilote.DefinirDelaiEchap(20000);
        pilote.PuisChoisirFichier(chemin);
        pilote.Puis([&](QWidget& ABoite) {
            auto* fiche = dynamic_cast<TFicheNewImport*>(&ABoite);
            if (!fiche)
                return;
            fiche->SelPointVirgule->SetChecked(true);
            Importer(*fiche, kind, lignes);
        });
        app->FicheMenus()->Executer(TypeCommandeMenu::CmdImportASCIIClick, app->FicheMenus()->Item(u"CmdImportASCII"));
        vues = pilote.NombreBoitesVues();
        apres = ABase.XiCours()->NumerosArticles().size();
    });
    const std::string messages = programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(code, 0) << messages;
    EXPECT_EQ(vues, 2) << messages;
    EXPECT_EQ(kind, QStringLiteral("Cours"));
    EXPECT_EQ(lignes, 3);
    QFile log(programme.Dossier.filePath(QStringLiteral("cours.log")));
    const QByteArray journal = log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
    EXPECT_EQ(apres, avant + 2) << messages << journal.toStdString();
    const QString rapport = programme.Messages.join(u'\n');
    EXPECT_TRUE(rapport.contains(QStringLiteral("2 cours ont été ajoutés"))) << messages;
    EXPECT_TRUE(rapport.contains(QStringLiteral("Une ligne a été ignorée"))) << messages;
    // The refused line is in the log with its number, and in the error file to be imported again.
    EXPECT_TRUE(journal.contains("3 : ;103")) << journal.toStdString();
    QFile erreurs(programme.Dossier.filePath(QStringLiteral("cours.err")));
    ASSERT_TRUE(erreurs.open(QIODevice::ReadOnly));
    EXPECT_TRUE(erreurs.readAll().contains(";103"));
}

TEST_F(ImportTexteBaseOuverte, LePressePapierDonneLesMemesCours)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    QString texte = QString::fromLatin1(KTexte);
    texte.replace(u';', u'\t');
    QApplication::clipboard()->setText(texte);
    QString kind;
    int lignes = 0, vues = 0;
    size_t avant = 0, apres = 0;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        avant = ABase.XiCours()->NumerosArticles().size();
        auto* app = dynamic_cast<TApplicationRiredivod*>(DonnerApplicationSarvex());
        ASSERT_NE(app, nullptr);
        AfficherListeCours(*app);
        test::TPiloteBoites pilote;
        pilote.DefinirDelaiEchap(20000);
        pilote.Puis([&](QWidget& ABoite) {
            if (auto* fiche = dynamic_cast<TFicheNewImport*>(&ABoite))
                Importer(*fiche, kind, lignes);
        });
        app->FicheMenus()->Executer(TypeCommandeMenu::CmdImportASCIIClick, app->FicheMenus()->Item(u"CmdImporterPressePapier"));
        vues = pilote.NombreBoitesVues();
        apres = ABase.XiCours()->NumerosArticles().size();
    });
    const std::string messages = programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(code, 0) << messages;
    EXPECT_EQ(vues, 1) << messages;
    EXPECT_EQ(kind, QStringLiteral("Cours"));
    EXPECT_EQ(lignes, 3);
    EXPECT_EQ(apres, avant + 2) << messages;
    const QString rapport = programme.Messages.join(u'\n');
    EXPECT_TRUE(rapport.contains(QStringLiteral("2 cours ont été ajoutés"))) << messages;
    EXPECT_TRUE(rapport.contains(QStringLiteral("Une ligne a été ignorée"))) << messages;
}

} // namespace
