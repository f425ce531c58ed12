#include "exchange/dialogues/import/FicheNewImport.h"

#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "core/serialisation/Stream.h"
#include "exchange/dialogues/import/FrameImportSelectionChamps.h"
#include "exchange/dialogues/testing/ImportCoursEssai.h"
#include "exchange/moteur/CorrespondanceImport.h"
#include "exchange/ov/base/OptionsFormatImportOV.h"
#include "exchange/ov/vues/ViewImportBaseOV.h"
#include "exchange/ov/vues/ViewImportSimulationOV.h"
#include "exchange/texte/ViewSourceImportTxt.h"
#include "domain/matieres/Matiere.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QTest>

namespace orv {
namespace {

class FicheNewImport : public test::TImportCoursEssai
{
protected:
    void SetUp() override
    {
        test::TImportCoursEssai::SetUp();
        Source = Fichier(QStringLiteral("cours.txt"), QByteArrayLiteral("Matière;Salle\r\nMaths;101\r\nPhysique;102\r\n"));
    }
    // A dialog on the file, separated by ";".
    Possede<TFicheNewImport> SurFichier()
    {
        auto f = FairePossede<TFicheNewImport>(Monde, false);
        f->InitialiseSelonMode();
        Monde.Fichiers.push_back(Source);
        EXPECT_TRUE(f->ChoisirFichierSource());
        f->show();
        test::CocherCase(*f->SelPointVirgule, true);
        return f;
    }
    // The format of that dialog saved as the remembered one.
    void Enregistrer(TFicheNewImport& AFiche, const QString& ANom)
    {
        Monde.FichiersFormat.push_back(Dossier.filePath(ANom));
        test::CliquerBouton(*AFiche.BtnSaveFormat);
        ASSERT_EQ(Monde.Format, Dossier.filePath(ANom));
    }
    // A dialog on the file whose separator comes from the remembered format, its grid built as
    // the dialog opens, before it shows.
    Possede<TFicheNewImport> SurFormatRetenu()
    {
        auto f = FairePossede<TFicheNewImport>(Monde, false);
        f->InitialiseSelonMode();
        Monde.Fichiers.push_back(Source);
        EXPECT_TRUE(f->ChoisirFichierSource());
        EXPECT_TRUE(f->SelPointVirgule->Checked());
        f->RafraichirApercu(true);
        return f;
    }
    int32_t Champ(const TFicheNewImport& AFiche, const char* ANom) const
    {
        return PositionChamp(*AFiche.ViewBase().ViewTable(), QString::fromLatin1(ANom));
    }

    QString Source;
};

TEST_F(FicheNewImport, CancellingTheFileChooserShowsNothing)
{
    OuvrirFicheImport(Monde, false);
    EXPECT_EQ(Monde.Proposes.size(), 1);
    EXPECT_FALSE(Monde.Placement) << "the dialog was never shown nor closed";
    EXPECT_TRUE(Monde.Messages.isEmpty());
}

TEST_F(FicheNewImport, OpensOnTheDisplaysKindWithTheDefaultFormatOfTheBasesFolder)
{
    auto f = SurFichier();
    EXPECT_EQ(f->ViewBase().GetNomRefTableCourante(), QStringLiteral("Cours"));
    EXPECT_EQ(f->NomFichierFormat(), Dossier.filePath(QStringLiteral("DefautImport.xml")));
    EXPECT_EQ(f->LabelNomFormat->text(), QStringLiteral("DefautImport"));
    EXPECT_EQ(f->NomFichierSource(), Source);
    EXPECT_TRUE(f->CheckBoxFermerImport->Checked());
    EXPECT_TRUE(f->ParametresModifies()) << "a new source and a new separator";
    f->RafraichirApercu(true);
    EXPECT_EQ(f->FrameChoixChamps().NombreColonnes(), 2);
    EXPECT_GT(Monde.Preparations, 0) << "the kind is handed the user's work before its preview";
    // The first line is skipped by default.
    EXPECT_EQ(f->FrameChoixChamps().NombreLignesDonnees(), 2);
}

TEST_F(FicheNewImport, TheClipboardHidesTheSourceAndStartsOnTabWhateverTheFormat)
{
    {
        auto f = SurFichier();
        Enregistrer(*f, QStringLiteral("pointvirgule.xml"));
    }
    QApplication::clipboard()->setText(QStringLiteral("Maths\t101\r\nPhysique\t102\r\n"));
    TFicheNewImport f(Monde, true);
    f.InitialiseSelonMode();
    EXPECT_EQ(f.NomFichierFormat(), Dossier.filePath(QStringLiteral("pointvirgule.xml")));
    EXPECT_FALSE(f.PanelChoixSource->isVisibleTo(&f));
    EXPECT_TRUE(f.SelTab->Checked());
    EXPECT_FALSE(f.SelPointVirgule->Checked());
    f.RafraichirApercu(true);
    EXPECT_EQ(f.FrameChoixChamps().NombreColonnes(), 2);
}

TEST_F(FicheNewImport, UncheckingTheSkippedLinesImportsFromTheFirstAndCheckingRestoresTheCount)
{
    auto f = SurFichier();
    f->RafraichirApercu(true);
    ASSERT_TRUE(f->CBChampsPremiereLigne->Checked());
    EXPECT_EQ(f->ComboLignesIgnorees->currentText(), QStringLiteral("1"));
    test::CocherCase(*f->CBChampsPremiereLigne, false);
    EXPECT_FALSE(f->ComboLignesIgnorees->isEnabled());
    EXPECT_EQ(f->FrameChoixChamps().NombreLignesDonnees(), 3);
    EXPECT_EQ(f->FrameChoixChamps().TexteCellule(0, 1), QStringLiteral("Matière"));
    test::CocherCase(*f->CBChampsPremiereLigne, true);
    EXPECT_TRUE(f->ComboLignesIgnorees->isEnabled());
    EXPECT_EQ(f->ComboLignesIgnorees->currentText(), QStringLiteral("1"));
    EXPECT_EQ(f->FrameChoixChamps().NombreLignesDonnees(), 2);
    // Two lines skipped from the combo.
    test::ChoisirDansLaListe(*f->ComboLignesIgnorees, 1);
    EXPECT_EQ(f->ViewSimul().ViewSourceTxt()->NbLignesAIgnorer(), 2);
    EXPECT_EQ(f->FrameChoixChamps().NombreLignesDonnees(), 1);
}

// A stored count outside 1 to 5 is shown as it is used, and the combo still changes it.
TEST_F(FicheNewImport, ALoadedSkipCountIsTheOneShownAndUsed)
{
    for (const int32_t compte : {0, 7, 3}) {
        SCOPED_TRACE(compte);
        {
            auto f = SurFichier();
            f->ViewSimul().ViewSourceTxt()->SetNePasImporterXPremieresLignes(compte);
            Enregistrer(*f, QStringLiteral("lignes.xml"));
        }
        TFicheNewImport f(Monde, false);
        f.InitialiseSelonMode();
        f.show();
        EXPECT_EQ(f.ViewSimul().ViewSourceTxt()->NbLignesAIgnorer(), compte);
        EXPECT_EQ(f.ComboLignesIgnorees->currentText(), QString::number(compte));
        EXPECT_EQ(f.ComboLignesIgnorees->count(), compte >= 1 && compte <= 5 ? 5 : 6);
        test::ChoisirDansLaListe(*f.ComboLignesIgnorees, f.ComboLignesIgnorees->findText(QStringLiteral("4")));
        EXPECT_EQ(f.ViewSimul().ViewSourceTxt()->NbLignesAIgnorer(), 4);
    }
}

TEST_F(FicheNewImport, AFormatThatReplacesEverythingChecksItsRadio)
{
    ASSERT_NE(TypeImportOVEnregistre(QStringLiteral("Cours")), nullptr);
    EnregistrerTypeImportOV(QStringLiteral("LiensTDOpt"), *TypeImportOVEnregistre(QStringLiteral("Cours")));
    {
        auto f = SurFichier();
        f->ViewSimul().OptionsFormatOV().SetModeCreationImport(TypeModeCreationImport::mciRemplacementTotal);
        Enregistrer(*f, QStringLiteral("remplacement.xml"));
    }
    TFicheNewImport f(Monde, false);
    f.InitialiseSelonMode();
    EXPECT_TRUE(f.RBRemplacerTotalementDonnees->Checked());
    EXPECT_FALSE(f.RBAjouterDonnees->Checked());
    // The import mode shows only for the links kind, which the user picks first; the course
    // class stands in for it.
    f.show();
    test::ChoisirDansLaListe(*f.CBChoixDonnees, f.ViewBase().GetPositionParNomRefTable(QStringLiteral("LiensTDOpt")));
    ASSERT_EQ(f.ViewBase().GetNomRefTableCourante(), QStringLiteral("LiensTDOpt"));
    test::CocherCase(*f.RBRemplacerPartiellementDonnees, true);
    EXPECT_EQ(f.ViewSimul().OptionsFormatOV().ModeCreationImport(), TypeModeCreationImport::mciRemplacementPartiel);
}

TEST_F(FicheNewImport, ChoosingTheKindKeepsTheFormatFileAndReloadsItsPairing)
{
    // A second kind to pick: the course class stands in for the links.
    ASSERT_NE(TypeImportOVEnregistre(QStringLiteral("Cours")), nullptr);
    EnregistrerTypeImportOV(QStringLiteral("LiensTDOpt"), *TypeImportOVEnregistre(QStringLiteral("Cours")));
    auto f = SurFichier();
    f->RafraichirApercu(true);
    f->FrameChoixChamps().Associer(0, Champ(*f, "MAT_NOM"));
    Enregistrer(*f, QStringLiteral("paire.xml"));
    f->FrameChoixChamps().Associer(1, Champ(*f, "SAL_NOM"));
    EXPECT_TRUE(f->FrameChoixChamps().ColonneAssociee(1));
    // Another kind picked, then the courses again: the pairing the format holds for them, not
    // the one in the grid.
    test::ChoisirDansLaListe(*f->CBChoixDonnees, f->ViewBase().GetPositionParNomRefTable(QStringLiteral("LiensTDOpt")));
    test::ChoisirDansLaListe(*f->CBChoixDonnees, f->ViewBase().GetPositionParNomRefTable(QStringLiteral("Cours")));
    ASSERT_EQ(f->ViewBase().GetNomRefTableCourante(), QStringLiteral("Cours"));
    EXPECT_EQ(f->NomFichierFormat(), Dossier.filePath(QStringLiteral("paire.xml")));
    EXPECT_TRUE(f->FrameChoixChamps().ColonneAssociee(0));
    EXPECT_FALSE(f->FrameChoixChamps().ColonneAssociee(1));
}

TEST_F(FicheNewImport, AFileThatCannotBeOpenedKeepsThePreviousStream)
{
    auto f = SurFichier();
    TStream* avant = f->Stream();
    ASSERT_NE(avant, nullptr);
    Monde.Fichiers.push_back(Dossier.filePath(QStringLiteral("absent.txt")));
    test::CliquerBouton(*f->BtnChangerSource);
    EXPECT_TRUE(Monde.Fichiers.empty()) << "the chooser answered the missing file";
    EXPECT_EQ(f->Stream(), avant);
    EXPECT_EQ(f->NomFichierSource(), Source);
    EXPECT_EQ(Monde.Messages.size(), 1);
    f->RafraichirApercu(true);
    EXPECT_EQ(f->FrameChoixChamps().NombreLignesDonnees(), 2);
}

TEST_F(FicheNewImport, AnImportThatRaisesRefreshesTheDisplayAndHidesTheProgress)
{
    auto f = SurFichier();
    f->RafraichirApercu(true);
    f->FrameChoixChamps().Associer(0, Champ(*f, "MAT_NOM"));
    f->FrameChoixChamps().Associer(1, Champ(*f, "SAL_NOM"));
    // The log files cannot be written: their folder is a file.
    test::CocherCase(*f->CheckBoxFermerImport, false);
    f->ViewSimul().SetAvecFichiersLog(true);
    Monde.Progressions.clear();
    Monde.Messages.clear();
    QFile::remove(Dossier.filePath(QStringLiteral("cours.log")));
    ASSERT_TRUE(QDir().mkpath(Dossier.filePath(QStringLiteral("cours.log"))));
    test::CliquerBouton(*f->BtnImporter);
    EXPECT_EQ(Monde.Rafraichissements, 1);
    ASSERT_GE(Monde.Progressions.size(), 2);
    EXPECT_EQ(Monde.Progressions.at(1), QStringLiteral("fin"));
    EXPECT_FALSE(Monde.Messages.isEmpty());
}

// The options group box is as high as the tallest option panel the kind shows, and the window,
// dragged smaller, keeps its top rows whole and the grid at least 160 pixels high.
TEST_F(FicheNewImport, TheOptionsFitTheirPanelsAndTheWindowKeepsItsLeastSize)
{
    auto f = SurFichier();
    f->show();
    QApplication::processEvents();
    int bas = 0;
    for (const QWidget* w : f->GroupBoxOptionsImport->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->isVisibleTo(f->GroupBoxOptionsImport))
            bas = std::max(bas, w->geometry().bottom() + 1);
    EXPECT_GE(f->GroupBoxOptionsImport->height(), bas);
    EXPECT_LE(f->GroupBoxOptionsImport->height(), bas + 40);
    f->resize(300, 300);
    QApplication::processEvents();
    const QRect client = f->Client()->rect();
    for (QWidget* w : std::initializer_list<QWidget*>{f->BtnLoadFormat, f->SelEspace, f->GroupBoxOptionsImport, f->BtnFermer})
        EXPECT_TRUE(client.contains(w->geometry())) << w->objectName().toStdString();
    EXPECT_GE(f->FrameChoixChamps().height(), 160);
}

// The mapping grid after a preview with a kept, a corrected, an ignored and a refused cell.
TEST_F(FicheNewImport, LooksAsItsReferencePicture)
{
    Source = Fichier(QStringLiteral("apercu.txt"),
                     QByteArrayLiteral("Matière;Salle;Durée;Semaines\r\n"
                                       "Maths;101;1h00;[1..3]\r\n"
                                       "Physique avec un nom bien trop long pour le champ;102;2h00;[1..3]\r\n"
                                       "Chimie;103;abc;[1..3]\r\n"
                                       ";104;1h00;[1..3]\r\n"));
    // The separator the format remembered, so that the picture is of the grid the dialog builds
    // as it opens, before it shows.
    {
        auto g = SurFichier();
        Enregistrer(*g, QStringLiteral("apercu.xml"));
    }
    auto f = SurFormatRetenu();
    TFrameImportSelectionChamps& frame = f->FrameChoixChamps();
    frame.Associer(0, Champ(*f, "MAT_NOM"));
    frame.Associer(1, Champ(*f, "SAL_NOM"));
    frame.Associer(2, Champ(*f, "DUREE"));
    f->resize(900, 720);
    f->show();
    QApplication::processEvents();
    using S = TypeSolutionErreurImportation;
    EXPECT_EQ(frame.SolutionCellule(0, 1), S::SEI_OK);
    EXPECT_EQ(frame.SolutionCellule(0, 2), S::SEI_Modification);
    EXPECT_TRUE(frame.HintCellule(0, 2).startsWith(QStringLiteral("Ce champ sera modifié !\n"))) << frame.HintCellule(0, 2).toStdString();
    EXPECT_EQ(frame.SolutionCellule(2, 3), S::SEI_ValeurDefaut);
    EXPECT_TRUE(frame.HintCellule(2, 3).startsWith(QStringLiteral("Ce champ ne sera pas importé !\n")));
    EXPECT_EQ(frame.SolutionCellule(1, 4), S::SEI_PasDeSolution);
    EXPECT_TRUE(frame.HintCellule(1, 4).startsWith(QStringLiteral("Cette ligne ne sera pas importée !\n")));
    EXPECT_EQ(frame.TexteCellule(0, 4), QStringLiteral("<vide>"));
    EXPECT_FALSE(frame.ColonneAssociee(3));
    // The unpaired column selected: every outcome shows in its colour.
    frame.SelectionnerColonne(3);
    // A fixed size, whatever the window's placement and the screen.
    frame.setGeometry(0, 0, 760, 271);
    QApplication::processEvents();
    EXPECT_TRUE(test::ComparerAvecReference(frame.grab().toImage(), test::DossierReferencesEssai(),
                                            QStringLiteral("frame_import_selection_champs")));
    f->FermerFenetre();
}

// A column's width is its longest value + 15, at most the grid's width − 100: the grid built
// before the dialog shows (its separator from the remembered format) sizes its columns on the
// grid as shown, as the grid built by a click on the separator with the dialog on show does.
TEST_F(FicheNewImport, TheColumnsGetTheSameWidthsWhetherTheGridIsBuiltBeforeOrAfterShowing)
{
    const QByteArray longue(120, 'M');
    Source = Fichier(QStringLiteral("larges.txt"), "Matière;Salle\r\n" + longue + ";101\r\nPhysique;102\r\n");
    std::vector<int32_t> apresAffichage;
    {
        auto g = SurFichier();
        QApplication::processEvents();
        const TFrameImportSelectionChamps& frame = g->FrameChoixChamps();
        ASSERT_EQ(frame.NombreColonnes(), 2);
        apresAffichage = {frame.LargeurColonne(0), frame.LargeurColonne(1)};
        // The long value is cut at the shown grid's width − 100, well over the short column.
        EXPECT_EQ(apresAffichage[0], frame.AffListe->width() - 100);
        EXPECT_LT(apresAffichage[1], apresAffichage[0] / 2);
        Enregistrer(*g, QStringLiteral("larges.xml"));
        g->FermerFenetre();
    }
    auto f = SurFormatRetenu();
    f->show();
    QApplication::processEvents();
    const TFrameImportSelectionChamps& frame = f->FrameChoixChamps();
    ASSERT_EQ(frame.NombreColonnes(), 2);
    EXPECT_EQ(frame.LargeurColonne(0), apresAffichage[0]);
    EXPECT_EQ(frame.LargeurColonne(1), apresAffichage[1]);
    // Once shown, the widths are remembered: a larger window leaves them.
    f->resize(f->width() + 200, f->height());
    QApplication::processEvents();
    EXPECT_EQ(frame.LargeurColonne(0), apresAffichage[0]);
    f->FermerFenetre();
}

// The user's path to an import: the file chosen, the columns paired, then a real mouse click on
// "Importer" at its centre, in the dialog shown at its own size, runs the import: the file's two
// subjects and two rooms are made (the test base has no course service, so its courses are refused).
TEST_F(FicheNewImport, AClickOnImporterImportsTheFile)
{
    auto f = SurFichier();
    test::CocherCase(*f->CheckBoxFermerImport, false);
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    f->RafraichirApercu(true);
    f->FrameChoixChamps().Associer(0, Champ(*f, "MAT_NOM"));
    f->FrameChoixChamps().Associer(1, Champ(*f, "SAL_NOM"));
    QApplication::processEvents();
    const size_t avant = B.Base->XiMatiere()->NumerosArticles().size();
    Monde.Progressions.clear();
    ASSERT_TRUE(f->BtnImporter->isVisible());
    ASSERT_TRUE(f->BtnImporter->isEnabled());
    const QPoint centre = f->BtnImporter->rect().center();
    // Nothing covers the button where the user clicks it.
    EXPECT_EQ(f->childAt(f->BtnImporter->mapTo(f.get(), centre)), f->BtnImporter);
    QTest::mouseClick(f->BtnImporter, Qt::LeftButton, {}, centre);
    QApplication::processEvents();
    EXPECT_FALSE(Monde.Progressions.isEmpty()) << "the click did not reach the import";
    EXPECT_EQ(B.Base->XiMatiere()->NumerosArticles().size(), avant + 2) << Monde.Messages.join(u'\n').toStdString();
}

// The report shown after a click on "Importer" tells what the file's reading lost: the line
// beyond the preview with more values than the columns, and that the file, not UTF-8, was read
// as Windows-1252.
TEST_F(FicheNewImport, TheReportNamesTheLongerLineAndTheWindows1252Reading)
{
    QByteArray octets = "Mati\xE8re;Salle\r\n";
    for (int i = 0; i < 11; ++i)
        octets += "M" + QByteArray::number(i) + ";" + QByteArray::number(200 + i) + "\r\n";
    octets += "Fran\xE7\x61is;101;102;103\r\n";
    Source = Fichier(QStringLiteral("cours1252.txt"), octets);
    auto f = SurFichier();
    test::CocherCase(*f->CheckBoxFermerImport, false);
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    f->RafraichirApercu(true);
    f->FrameChoixChamps().Associer(0, Champ(*f, "MAT_NOM"));
    f->FrameChoixChamps().Associer(1, Champ(*f, "SAL_NOM"));
    QApplication::processEvents();
    Monde.Messages.clear();
    QTest::mouseClick(f->BtnImporter, Qt::LeftButton, {}, f->BtnImporter->rect().center());
    QApplication::processEvents();
    const QString rapport = Monde.Messages.join(u'\n');
    EXPECT_TRUE(rapport.contains(QStringLiteral("Ligne 13 : 4 valeurs pour 2 colonnes"))) << rapport.toStdString();
    EXPECT_TRUE(rapport.contains(QStringLiteral("lu en Windows-1252"))) << rapport.toStdString();
}

} // namespace
} // namespace orv
