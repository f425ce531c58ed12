#include "exchange/dialogues/import/FicheNewImport.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "exchange/dialogues/automatique/PanneauEchangeAutomatique.h"
#include "exchange/dialogues/testing/ImportCoursEssai.h"
#include "exchange/dialogues/testing/MondeImportAutoEssai.h"
#include "exchange/ov/vues/ViewImportBaseOV.h"
#include "timetable/parametres/ParametresParametresTaches.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>

namespace orv {
namespace {

using FreqImportAuto = TypeFrequenceImportExport;
// Only the course kind is registered: the dialog opens on its slot.
constexpr auto KSlotImportCours = TypeImportAsciiAutomatique::tiaCours;

class FicheNewImportAutomatique : public test::TImportCoursEssai
{
protected:
    void SetUp() override
    {
        test::TImportCoursEssai::SetUp();
        Source = Fichier(QStringLiteral("cours.txt"), QByteArrayLiteral("Matière;Salle\r\nMaths;101\r\n"));
    }
    void Regler(const QString& AFichier, bool AActif, FreqImportAuto AFrequence = FreqImportAuto::FE_Fermeture)
    {
        TParametresImportAutoASCII& p = Auto.Slots[size_t(KSlotImportCours)];
        p.Repertoire = AFichier;
        p.Actif = AActif;
        p.Frequence = AFrequence;
    }
    Possede<TFicheNewImport> Ouvrir()
    {
        auto f = FairePossede<TFicheNewImport>(Monde, Auto);
        f->InitialiseSelonMode();
        return f;
    }

    test::TMondeImportAutoEssai Auto;
    QString Source;
};

// The dialog opens on the slot: its file opened for the preview, "Valider" and "Annuler" for
// the buttons, the close-after box and the manual file chooser hidden, the format the default
// one beside the file. A file that is gone is told; no file leaves "Importer maintenant" off.
TEST_F(FicheNewImportAutomatique, OpensOnTheSlotWithItsFile)
{
    {
        Regler(Source, true);
        Possede<TFicheNewImport> f = Ouvrir();
        ASSERT_TRUE(f->ModeAutomatique());
        EXPECT_EQ(f->SlotCourant(), KSlotImportCours);
        EXPECT_NE(f->Stream(), nullptr);
        EXPECT_EQ(f->PanelAuto->EditChemin->text(), Source);
        EXPECT_TRUE(f->PanelAuto->CheckBoxActiver->Checked());
        EXPECT_TRUE(f->PanelAuto->RadioFermeture->Checked());
        EXPECT_TRUE(f->PanelAuto->ButtonTester->isEnabled());
        EXPECT_EQ(f->PanelAuto->EditNomFichierExport, nullptr) << "no file name for an import";
        EXPECT_EQ(f->BtnImporter->Caption(), QStringLiteral("Valider"));
        EXPECT_TRUE(f->BtnImporter->isEnabled());
        EXPECT_EQ(f->BtnFermer->Caption(), QStringLiteral("Annuler"));
        EXPECT_FALSE(f->CheckBoxFermerImport->isVisibleTo(f.get()));
        EXPECT_FALSE(f->PanelChoixSource->isVisibleTo(f.get()));
        EXPECT_EQ(f->NomFichierFormat(), Dossier.filePath(QStringLiteral("DefautImportAuto.xml")));
        EXPECT_TRUE(Monde.Messages.isEmpty()) << Monde.Messages.join(u'|').toStdString();
        f->FermerFenetre();
    }
    {
        Regler(Dossier.filePath(QStringLiteral("parti.txt")), true);
        Possede<TFicheNewImport> f = Ouvrir();
        EXPECT_EQ(f->Stream(), nullptr);
        EXPECT_EQ(Monde.Messages, QStringList{QStringLiteral("Le fichier spécifié n'a pas été trouvé")});
        EXPECT_EQ(Monde.TitresMessages, QStringList{QStringLiteral("Fichier introuvable")});
        f->FermerFenetre();
    }
    Monde.Messages.clear();
    Regler(QString(), false);
    Possede<TFicheNewImport> f = Ouvrir();
    EXPECT_FALSE(f->PanelAuto->ButtonTester->isEnabled());
    EXPECT_TRUE(Monde.Messages.isEmpty());
    f->FermerFenetre();
}

// The chooser starts in the file's folder (the base's while there is none); a name without the
// source's extension gets it, one with it in other letters keeps its own; the file is opened.
TEST_F(FicheNewImportAutomatique, TheChosenFileTakesTheSourcesExtension)
{
    Regler(QString(), false);
    Possede<TFicheNewImport> f = Ouvrir();
    f->show();
    struct TCas
    {
        const char* Choisi;
        const char* Attendu;
    };
    for (const TCas& c : {TCas{"cours", "cours.txt"}, TCas{"cours.txt", "cours.txt"}, TCas{"COURS.TXT", "COURS.TXT"}}) {
        SCOPED_TRACE(c.Choisi);
        Auto.Fichiers = {Dossier.filePath(QString::fromLatin1(c.Choisi))};
        test::CliquerBouton(*f->PanelAuto->ParcourirChemin);
        EXPECT_EQ(f->PanelAuto->EditChemin->text(), Dossier.filePath(QString::fromLatin1(c.Attendu)));
        EXPECT_EQ(f->Parametres().Repertoire, Dossier.filePath(QString::fromLatin1(c.Attendu)));
        EXPECT_TRUE(f->ParametresModifies());
    }
    ASSERT_EQ(Auto.DossiersProposes.size(), 3);
    EXPECT_EQ(Auto.DossiersProposes.front(), Monde.Dossier) << "the base's folder first";
    EXPECT_EQ(Auto.DossiersProposes.at(1), QDir(Dossier.path()).absolutePath());
    EXPECT_EQ(Auto.FichiersProposes.at(1), QStringLiteral("cours.txt"));
    f->FermerFenetre();
}

// "Valider": the format saved, then the settings stored; a format saved under another name is
// named in the settings (the runs read it), the folder's default one is not; reopened, the
// dialog shows what was stored.
TEST_F(FicheNewImportAutomatique, ValidatingSavesTheFormatThenStoresTheSettings)
{
    for (const char* format : {"DefautImportAuto.xml", "enseignants.xml"}) {
        SCOPED_TRACE(format);
        Regler(Source, false);
        Auto.Enregistrements.clear();
        {
            Possede<TFicheNewImport> f = Ouvrir();
            f->show();
            test::CocherCase(*f->PanelAuto->CheckBoxActiver, true);
            test::CocherCase(*f->PanelAuto->RadioSave, true);
            Monde.FichiersFormat = {Dossier.filePath(QString::fromLatin1(format))};
            test::CliquerBouton(*f->BtnImporter);
            ASSERT_FALSE(f->isVisible()) << "the dialog closes once the settings are stored";
        }
        ASSERT_EQ(Auto.Enregistrements.size(), 1);
        const auto& [slot, p] = Auto.Enregistrements.front();
        EXPECT_EQ(slot, KSlotImportCours);
        EXPECT_EQ(p.Repertoire, Source);
        EXPECT_TRUE(p.Actif);
        EXPECT_EQ(p.Frequence, FreqImportAuto::FE_Enregistrement);
        const bool defaut = QLatin1StringView(format) == QLatin1StringView("DefautImportAuto.xml");
        EXPECT_EQ(p.NomFormat, defaut ? QString() : Dossier.filePath(QString::fromLatin1(format)));

        Possede<TFicheNewImport> g = Ouvrir();
        EXPECT_TRUE(g->PanelAuto->CheckBoxActiver->Checked());
        EXPECT_TRUE(g->PanelAuto->RadioSave->Checked());
        EXPECT_EQ(g->NomFichierFormat(), Dossier.filePath(QString::fromLatin1(format)));
        g->FermerFenetre();
    }
}

// A file that is not there stores nothing: silently and closing with the automation off; told
// ("not found", or "none" for no file) and staying open with it on.
TEST_F(FicheNewImportAutomatique, AMissingFileStoresNothing)
{
    struct TCas
    {
        const char* Fichier;
        bool Actif;
        const char* Message;
    };
    for (const TCas& c : {TCas{"parti.txt", false, nullptr}, TCas{"parti.txt", true, "Le fichier spécifié n'a pas été trouvé"},
                          TCas{"", true, "Aucun fichier n'a été spécifié"}}) {
        SCOPED_TRACE(std::string(c.Fichier) + (c.Actif ? " actif" : ""));
        Regler(*c.Fichier ? Dossier.filePath(QString::fromLatin1(c.Fichier)) : QString(), !c.Actif);
        Possede<TFicheNewImport> f = Ouvrir();
        f->show();
        Monde.Messages.clear();
        Monde.FormatsProposes.clear();
        test::CocherCase(*f->PanelAuto->CheckBoxActiver, c.Actif);
        test::CliquerBouton(*f->BtnImporter);
        EXPECT_EQ(Monde.FormatsProposes.size(), 1);
        EXPECT_TRUE(Auto.Enregistrements.isEmpty());
        EXPECT_EQ(Monde.Messages, c.Message ? QStringList{QString::fromUtf8(c.Message)} : QStringList());
        EXPECT_EQ(f->isVisible(), c.Actif);
        f->FermerFenetre();
    }
}

// "Importer maintenant" on an unchanged format runs the slot at once, nothing asked nor stored,
// and lets the file go (the run renames it).
TEST_F(FicheNewImportAutomatique, ImportNowRunsTheSlot)
{
    Regler(Source, false);
    Possede<TFicheNewImport> f = Ouvrir();
    ASSERT_NE(f->Stream(), nullptr);
    f->show();
    test::CliquerBouton(*f->PanelAuto->ButtonTester);
    EXPECT_EQ(Auto.Executions, QList<TypeImportAsciiAutomatique>{KSlotImportCours});
    EXPECT_TRUE(Monde.FormatsProposes.isEmpty());
    EXPECT_TRUE(Auto.Enregistrements.isEmpty());
    EXPECT_EQ(f->Stream(), nullptr);
    f->FermerFenetre();
}

// A refusal of the task-settings service is told with its reason; the dialog stays open with
// what was entered.
TEST_F(FicheNewImportAutomatique, ARefusalOfTheServiceIsShownAndTheDialogStaysOpen)
{
    Auto.Refus = QStringLiteral("La base est en consultation.");
    Regler(Source, false);
    Possede<TFicheNewImport> f = Ouvrir();
    f->show();
    test::CocherCase(*f->PanelAuto->CheckBoxActiver, true);
    test::CliquerBouton(*f->BtnImporter);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(Monde.Messages, QStringList{*Auto.Refus});
    EXPECT_TRUE(f->PanelAuto->CheckBoxActiver->Checked());
    EXPECT_FALSE(Auto.Slots[size_t(KSlotImportCours)].Actif);
    f->FermerFenetre();
}

// The dialog in its automatic mode over its file, its panel above the buttons.
TEST_F(FicheNewImportAutomatique, LooksAsItsReferencePicture)
{
    Regler(Source, true, FreqImportAuto::FE_Enregistrement);
    Possede<TFicheNewImport> f = Ouvrir();
    f->show();
    f->RafraichirApercu(true);
    QApplication::processEvents();
    EXPECT_GE(f->BtnImporter->y(), f->PanelAuto->geometry().bottom());
    EXPECT_GE(f->PanelAuto->y(), f->GroupBoxOptionsImport->geometry().bottom());
    // The folder of the test changes from run to run: a fixed path is shown.
    f->PanelAuto->SetChemin(QStringLiteral("/srv/depot/enseignants.txt"));
    EXPECT_TRUE(test::ComparerAvecReference(f->grab().toImage(), test::DossierReferencesEssai(),
                                            QStringLiteral("fiche_new_import_automatique")));
    f->FermerFenetre();
}

} // namespace
} // namespace orv
