#include "exchange/dialogues/export/FicheNewExport.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "exchange/dialogues/automatique/PanneauEchangeAutomatique.h"
#include "exchange/dialogues/testing/ExportCoursEssai.h"
#include "exchange/dialogues/testing/MondeExportAutoEssai.h"
#include "exchange/genres/salles/Module.h"
#include "exchange/ov/vues/ViewExportBaseOV.h"
#include "timetable/parametres/ParametresParametresTaches.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QTest>

namespace orv {
namespace {

using FreqAuto = TypeFrequenceImportExport;
constexpr auto KSlotCoursAuto = TypeExportAsciiAutomatique::teaCours;

class FicheNewExportAutomatique : public test::TExportCoursEssai
{
protected:
    QString Sorties() const { return QDir(Dossier.path()).filePath(QStringLiteral("sorties")) + u'/'; }
    void SetUp() override
    {
        test::TExportCoursEssai::SetUp();
        ASSERT_TRUE(QDir().mkpath(Sorties()));
    }
    // The courses' slot set, the automation on, at each save, into the test's folder.
    void Regler(const QString& ADossier, bool AActif, FreqAuto AFrequence = FreqAuto::FE_Enregistrement, const QString& ANom = {})
    {
        TParametresExportAutoASCII& p = Auto.Slots[size_t(KSlotCoursAuto)];
        p.Repertoire = ADossier;
        p.Actif = AActif;
        p.Frequence = AFrequence;
        p.NomFichier = ANom;
    }

    // The field clicked, its whole text selected and ATexte typed key by key, as the user types a
    // name (the field corrects it as it goes, so it need not read ATexte).
    static void Taper(TSXbsSkinEdit& AZone, const QString& ATexte)
    {
        if (test::CliquerPourRetaper(AZone, AZone))
            test::TaperLesTouches(AZone, ATexte);
    }
    // The field clicked, its whole text selected and ATexte pasted over it with Ctrl+V, so the
    // field sees the whole name at once (an empty one deletes the text).
    static void Coller(TSXbsSkinEdit& AZone, const QString& ATexte)
    {
        if (!test::CliquerPourRetaper(AZone, AZone))
            return;
        if (ATexte.isEmpty()) {
            QTest::keyClick(&AZone, Qt::Key_Delete);
            return;
        }
        QApplication::clipboard()->setText(ATexte);
        QTest::keyClick(&AZone, Qt::Key_V, Qt::ControlModifier);
        QApplication::processEvents();
    }

    test::TMondeExportAutoEssai Auto;
};

// The dialog opens on the courses' slot: its settings in the panel, "Valider" for the main
// button, the close-after box hidden, the format the default one of the slot's folder. A
// trigger the dialog does not offer shows none checked, the closing when the automation is off.
TEST_F(FicheNewExportAutomatique, OpensOnTheCoursesSlotWithItsSettings)
{
    struct TCas
    {
        bool Actif;
        FreqAuto Frequence;
        bool Fermeture, Save;
    };
    for (const TCas& c : {TCas{true, FreqAuto::FE_Enregistrement, false, true}, TCas{true, FreqAuto::FE_Fermeture, true, false},
                          TCas{true, FreqAuto::FE_HeureFixe, false, false}, TCas{false, FreqAuto::FE_IntervalleRegulier, true, false}}) {
        SCOPED_TRACE(int(c.Frequence) * 10 + int(c.Actif));
        Regler(Sorties(), c.Actif, c.Frequence);
        TFicheNewExport f(Monde, Auto);
        ASSERT_TRUE(f.ModeAutomatique());
        ASSERT_NE(f.PanelAuto, nullptr);
        EXPECT_EQ(f.ViewBase().GetNomRefTableCourante(), QStringLiteral("Cours"));
        EXPECT_EQ(f.SlotCourant(), KSlotCoursAuto);
        EXPECT_EQ(f.PanelAuto->CheckBoxActiver->Checked(), c.Actif);
        EXPECT_EQ(f.PanelAuto->RadioFermeture->Checked(), c.Fermeture);
        EXPECT_EQ(f.PanelAuto->RadioSave->Checked(), c.Save);
        EXPECT_EQ(f.PanelAuto->RadioSave->isEnabled(), c.Actif) << "the triggers only while the automation is on";
        EXPECT_FALSE(f.PanelAuto->RadioHeureFixe->isVisibleTo(&f));
        EXPECT_FALSE(f.PanelAuto->RadioIntervalleHeures->isVisibleTo(&f));
        EXPECT_EQ(f.PanelAuto->EditChemin->text(), Sorties());
        EXPECT_TRUE(f.PanelAuto->EditChemin->isReadOnly());
        EXPECT_EQ(f.PanelAuto->EditNomFichierExport->text(), QStringLiteral("EXPAUTO_CRS"));
        EXPECT_EQ(f.BtnExporter->Caption(), QStringLiteral("Valider"));
        EXPECT_FALSE(f.CheckBoxFermerExport->isVisibleTo(&f));
        EXPECT_EQ(f.NomFichierFormat(), QDir(Sorties()).filePath(QStringLiteral("DefautExportAuto.xml")));
        EXPECT_FALSE(f.ParametresModifies());
        f.FermerFenetre();
    }
}

// The file name as typed: blank gives "EXPAUTO_CRS" back at once, "/" and ":" go, blanks
// become "_"; each change marks the format modified.
TEST_F(FicheNewExportAutomatique, TheFileNameIsMadeValidAsItIsTyped)
{
    Regler(Sorties(), true);
    TFicheNewExport f(Monde, Auto);
    TSXbsSkinEdit& nom = *f.PanelAuto->EditNomFichierExport;
    struct TCas
    {
        const char* Tape;
        const char* Attendu;
    };
    f.show();
    for (const TCas& c : {TCas{"", "EXPAUTO_CRS"}, TCas{"   ", "EXPAUTO_CRS"}, TCas{"a/b:c", "abc"},
                          TCas{"mon export", "mon_export"}, TCas{"//:", "EXPAUTO_CRS"}}) {
        SCOPED_TRACE(c.Tape);
        Coller(nom, QString::fromLatin1(c.Tape));
        EXPECT_EQ(nom.text(), QString::fromLatin1(c.Attendu));
        EXPECT_EQ(f.Parametres().NomFichier, QString::fromLatin1(c.Attendu));
        EXPECT_TRUE(f.ParametresModifies());
        EXPECT_TRUE(f.PanelAuto->ButtonTester->isEnabled());
    }
    // Typed key by key at the end of a name: the two characters never show.
    test::TaperDansLaZone(nom, QStringLiteral("cours"));
    QTest::keyClick(&nom, Qt::Key_End);
    QTest::keyClicks(&nom, QStringLiteral("/2:6"));
    EXPECT_EQ(nom.text(), QStringLiteral("cours26"));
    f.FermerFenetre();
}

// "Valider" on a modified format: the format's save dialog, then the settings stored with the
// target's extension, the format left unnamed when it is the folder's default one; reopened,
// the dialog shows what was stored.
TEST_F(FicheNewExportAutomatique, ValidatingSavesTheFormatThenStoresTheSettings)
{
    struct TCas
    {
        TSXSkinRadioButton* TFicheNewExport::*Format;
        const char* Extension;
    };
    for (const TCas& c : {TCas{&TFicheNewExport::RBExportTexteAvecSeparateur, ".txt"},
                          TCas{&TFicheNewExport::RBExportTexteFixe, ".txt"}, TCas{&TFicheNewExport::RBExportDBase, ".dbf"},
                          TCas{&TFicheNewExport::RBExportXml, ".xml"}}) {
        SCOPED_TRACE(c.Extension);
        Regler(Sorties(), false, FreqAuto::FE_Fermeture);
        Auto.Enregistrements.clear();
        const QString format = QDir(Sorties()).filePath(QStringLiteral("DefautExportAuto.xml"));
        QFile::remove(format);
        {
            TFicheNewExport f(Monde, Auto);
            f.show();
            test::CocherCase(*(f.*c.Format), true);
            test::CocherCase(*f.PanelAuto->CheckBoxActiver, true);
            test::CocherCase(*f.PanelAuto->RadioSave, true);
            Taper(*f.PanelAuto->EditNomFichierExport, QStringLiteral("cours du lycée"));
            Monde.FichiersFormat = {format};
            test::CliquerBouton(*f.BtnExporter);
            ASSERT_FALSE(f.isVisible()) << "the dialog closes once the settings are stored";
        }
        EXPECT_TRUE(QFile::exists(format));
        ASSERT_EQ(Auto.Enregistrements.size(), 1);
        const auto& [slot, p] = Auto.Enregistrements.front();
        EXPECT_EQ(slot, KSlotCoursAuto);
        EXPECT_EQ(p.Repertoire, Sorties());
        EXPECT_EQ(p.NomFichier, QStringLiteral("cours_du_lycee"));
        EXPECT_EQ(p.Extension, QString::fromLatin1(c.Extension));
        EXPECT_TRUE(p.Actif);
        EXPECT_EQ(p.Frequence, FreqAuto::FE_Enregistrement);
        EXPECT_TRUE(p.NomFormat.isEmpty()) << p.NomFormat.toStdString();

        TFicheNewExport g(Monde, Auto);
        EXPECT_TRUE(g.PanelAuto->CheckBoxActiver->Checked());
        EXPECT_TRUE(g.PanelAuto->RadioSave->Checked());
        EXPECT_EQ(g.PanelAuto->EditNomFichierExport->text(), QStringLiteral("cours_du_lycee"));
        EXPECT_TRUE((g.*c.Format)->Checked()) << "the format read back";
        g.FermerFenetre();
    }
}

// Towards a folder that is not there: with the automation off the dialog closes after the
// format's save dialog, storing nothing and saying nothing; with it on, the folder is named in
// a message and the dialog stays open.
TEST_F(FicheNewExportAutomatique, AMissingFolderStoresNothing)
{
    const QString absent = QDir(Dossier.path()).filePath(QStringLiteral("absent")) + u'/';
    for (const bool actif : {false, true}) {
        SCOPED_TRACE(actif);
        Regler(absent, !actif);
        Monde.Messages.clear();
        Monde.FormatsProposes.clear();
        TFicheNewExport f(Monde, Auto);
        f.show();
        test::CocherCase(*f.PanelAuto->CheckBoxActiver, actif);
        ASSERT_TRUE(f.ParametresModifies());
        test::CliquerBouton(*f.BtnExporter);
        EXPECT_EQ(Monde.FormatsProposes.size(), 1) << "the format's save dialog first";
        EXPECT_TRUE(Auto.Enregistrements.isEmpty());
        if (actif) {
            ASSERT_EQ(Monde.Messages.size(), 1);
            EXPECT_TRUE(Monde.Messages.front().contains(QDir::toNativeSeparators(absent))) << Monde.Messages.front().toStdString();
            EXPECT_TRUE(f.isVisible());
        } else {
            EXPECT_TRUE(Monde.Messages.isEmpty()) << Monde.Messages.join(u'|').toStdString();
            EXPECT_FALSE(f.isVisible());
        }
        f.FermerFenetre();
    }
}

// "Exporter maintenant": on an unchanged format the slot runs at once, nothing asked nor stored;
// on a modified one the format and the settings first; towards a missing folder the folder is
// told even with the automation off, and nothing runs.
TEST_F(FicheNewExportAutomatique, ExportNowRunsTheSlot)
{
    Regler(Sorties(), false);
    {
        TFicheNewExport f(Monde, Auto);
        f.show();
        test::CliquerBouton(*f.PanelAuto->ButtonTester);
        EXPECT_EQ(Auto.Executions, QList<TypeExportAsciiAutomatique>{KSlotCoursAuto});
        EXPECT_TRUE(Monde.FormatsProposes.isEmpty());
        EXPECT_TRUE(Auto.Enregistrements.isEmpty());
        test::CocherCase(*f.RBExportXml, true);
        Monde.FichiersFormat = {QDir(Sorties()).filePath(QStringLiteral("DefautExportAuto.xml"))};
        test::CliquerBouton(*f.PanelAuto->ButtonTester);
        EXPECT_EQ(Monde.FormatsProposes.size(), 1);
        ASSERT_EQ(Auto.Enregistrements.size(), 1);
        EXPECT_EQ(Auto.Enregistrements.front().second.Extension, QStringLiteral(".xml"));
        EXPECT_EQ(Auto.Executions.size(), 2);
        f.FermerFenetre();
    }
    Auto.Executions.clear();
    Regler(QDir(Dossier.path()).filePath(QStringLiteral("absent/")), false);
    TFicheNewExport f(Monde, Auto);
    f.show();
    test::CliquerBouton(*f.PanelAuto->ButtonTester);
    EXPECT_TRUE(Auto.Executions.isEmpty());
    EXPECT_EQ(Monde.Messages.size(), 1) << Monde.Messages.join(u'|').toStdString();
    f.FermerFenetre();
}

// A refusal of the task-settings service is told with its reason and the dialog stays open with
// what was entered, the automation on or off.
TEST_F(FicheNewExportAutomatique, ARefusalOfTheServiceIsShownAndTheDialogStaysOpen)
{
    Auto.Refus = QStringLiteral("La base est en consultation.");
    for (const bool actif : {true, false}) {
        SCOPED_TRACE(actif);
        Regler(Sorties(), !actif, FreqAuto::FE_Fermeture);
        Monde.Messages.clear();
        TFicheNewExport f(Monde, Auto);
        f.show();
        test::CocherCase(*f.PanelAuto->CheckBoxActiver, actif);
        test::TaperDansLaZone(*f.PanelAuto->EditNomFichierExport, QStringLiteral("saisi"));
        test::CliquerBouton(*f.BtnExporter);
        EXPECT_TRUE(f.isVisible());
        ASSERT_EQ(Monde.Messages.size(), 1);
        EXPECT_EQ(Monde.Messages.front(), *Auto.Refus);
        EXPECT_EQ(f.PanelAuto->CheckBoxActiver->Checked(), actif);
        EXPECT_EQ(f.PanelAuto->EditNomFichierExport->text(), QStringLiteral("saisi"));
        EXPECT_EQ(Auto.Slots[size_t(KSlotCoursAuto)].Actif, !actif) << "nothing stored";
        f.FermerFenetre();
    }
}

// Another kind chosen on a modified format: asked whether to save it (Yes: the format and the
// courses' settings stored), then the rooms' slot shown with its folder and name, its format
// the default one of its folder, modified since that format is not there.
TEST_F(FicheNewExportAutomatique, ChangingTheKindAsksToSaveThenShowsItsSlot)
{
    EnregistrerTypesSalles();
    Regler(Sorties(), true);
    const QString salles = QDir(Dossier.path()).filePath(QStringLiteral("salles")) + u'/';
    TParametresExportAutoASCII& p = Auto.Slots[size_t(TypeExportAsciiAutomatique::teaSalle)];
    p.Repertoire = salles;
    p.NomFichier = QStringLiteral("SALLES");
    TFicheNewExport f(Monde, Auto);
    const int32_t position = f.ViewBase().GetPositionParNomRefTable(NomGenreExportAscii(int32_t(TypeExportAsciiAutomatique::teaSalle)));
    ASSERT_GE(position, 0);
    f.show();
    test::CocherCase(*f.RBExportXml, true);
    Monde.Reponses = {true};
    Monde.FichiersFormat = {QDir(Sorties()).filePath(QStringLiteral("DefautExportAuto.xml"))};
    test::ChoisirDansLaListe(*f.CBTypeDonnees, position);
    EXPECT_EQ(Monde.Questions, QStringList{QStringLiteral("Voulez-vous enregistrer ce format d'export automatique")});
    ASSERT_EQ(Auto.Enregistrements.size(), 1);
    EXPECT_EQ(Auto.Enregistrements.front().first, KSlotCoursAuto);
    EXPECT_EQ(f.SlotCourant(), TypeExportAsciiAutomatique::teaSalle);
    EXPECT_EQ(f.PanelAuto->EditChemin->text(), salles);
    EXPECT_EQ(f.PanelAuto->EditNomFichierExport->text(), QStringLiteral("SALLES"));
    EXPECT_FALSE(f.PanelAuto->CheckBoxActiver->Checked());
    EXPECT_EQ(f.NomFichierFormat(), QDir(salles).filePath(QStringLiteral("DefautExportAuto.xml")));
    EXPECT_TRUE(f.ParametresModifies());
    f.FermerFenetre();
}

// The folder chooser: the chosen folder shown with a final separator, the format modified.
TEST_F(FicheNewExportAutomatique, TheChosenFolderEndsWithASeparator)
{
    Regler(QString(), false);
    TFicheNewExport f(Monde, Auto);
    Auto.Dossiers = {QDir(Dossier.path()).filePath(QStringLiteral("sorties"))};
    f.show();
    test::CliquerBouton(*f.PanelAuto->ParcourirChemin);
    EXPECT_EQ(f.PanelAuto->EditChemin->text(), Sorties());
    EXPECT_TRUE(f.ParametresModifies());
    f.FermerFenetre();
}

// The dialog in its automatic mode over the small base, its panel above the buttons.
TEST_F(FicheNewExportAutomatique, LooksAsItsReferencePicture)
{
    Regler(QStringLiteral("/srv/exports/"), true, FreqAuto::FE_Enregistrement, QStringLiteral("cours"));
    TFicheNewExport f(Monde, Auto);
    TViewImportExportTable& table = *f.ViewBase().ViewTable();
    table.SetChoixTous(false);
    for (const char* champ : {"MAT_NOM", "PROF_NOM", "SAL_NOM", "JOUR", "HRDEBUT", "HRFIN", "DUREE"})
        table.SetExportChampParNom(QString::fromLatin1(champ));
    f.ConstruireApercu();
    f.show();
    QApplication::processEvents();
    EXPECT_TRUE(f.PanelAuto->isVisible());
    EXPECT_GE(f.BtnExporter->y(), f.PanelAuto->geometry().bottom());
    EXPECT_GE(f.PanelAuto->y(), f.GBOptions->geometry().bottom());
    EXPECT_TRUE(test::ComparerAvecReference(f.grab().toImage(), test::DossierReferencesEssai(),
                                            QStringLiteral("fiche_new_export_automatique")));
    f.FermerFenetre();
}

} // namespace
} // namespace orv
