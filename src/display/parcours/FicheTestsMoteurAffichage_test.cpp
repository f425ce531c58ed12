// The display tests run over a small tree shown in the modal settings form: sizes and modes of
// a run, the walk by address, clicks, dialogs handled or left alone, message boxes traced,
// exceptions traced, the verifier and the folder after a run, and the watchdog thread.

#include "display/parcours/FicheTestsMoteurAffichage.h"
#include "display/parcours/ParcoursAffichages.h"
#include "display/parcours/ThreadCancel.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/listes/InfoColonne.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/EnfantEssai.h"
#include "data/verification/Verifiable.h"
#include "display/arbre/CadreProvisoire.h"
#include "display/arbre/InterfacesAffichage.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "display/arbre/SXArbreAffichage.h"
#include "display/composition/CompositionAffichageParametre.h"
#include "display/moteur/MoteurAffichageParametre.h"
#include "display/parametres/FenetreModaleAffichageParametre.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace orv {
namespace {

// What the screens of the test tree did.
struct TJournalEcrans
{
    int ClicsNormaux = 0;
    int ClicsDansIgnoree = 0;
    int ClicsDansDialogue = 0;
    int DialoguesFermes = 0;
    int ClicsPages = 0;
    QStringList ChoixCombo;
};
TJournalEcrans* GEcrans = nullptr;

QDialog* Dialogue(QWidget* AParent, const QString& ANom, int TJournalEcrans::*ACompteur)
{
    auto* dialogue = new QDialog(AParent);
    dialogue->setObjectName(ANom);
    auto* bouton = FairePossede<TSXbsSkinButton>(dialogue).release();
    bouton->OnClick = [ACompteur] { ++(GEcrans->*ACompteur); };
    return dialogue;
}

// A page with buttons: a plain one, one opening a listed dialog, one opening another dialog,
// one asking a question through the message box, one that raises.
class TPageBoutons : public QWidget, public IAffichage
{
public:
    explicit TPageBoutons(QWidget* AParent, bool AAvecDialogues) : QWidget(AParent)
    {
        auto* simple = FairePossede<TSXbsSkinButton>(this).release();
        simple->setGeometry(0, 0, 50, 20);
        simple->OnClick = [] { ++GEcrans->ClicsNormaux; };
        if (!AAvecDialogues)
            return;
        auto* ignoree = FairePossede<TSXbsSkinButton>(this).release();
        ignoree->setGeometry(0, 30, 50, 20);
        ignoree->OnClick = [this] {
            Possede<QDialog> d(Dialogue(this, "TFicheEditionDesListes", &TJournalEcrans::ClicsDansIgnoree));
            d->exec();
            ++GEcrans->DialoguesFermes;
        };
        auto* dialogue = FairePossede<TSXbsSkinButton>(this).release();
        dialogue->setGeometry(0, 60, 50, 20);
        dialogue->OnClick = [this] {
            Possede<QDialog> d(Dialogue(this, "TDialogueEssai", &TJournalEcrans::ClicsDansDialogue));
            d->exec();
            ++GEcrans->DialoguesFermes;
        };
        auto* question = FairePossede<TSXbsSkinButton>(this).release();
        question->setGeometry(0, 90, 50, 20);
        question->OnClick = [] {
            OzmMessage(true, QStringLiteral("Supprimer le cours ?"), QStringLiteral("Confirmation"),
                       TOzMMsgDlgType::MDTConfirmation, MDBYes | MDBNo);
        };
        auto* erreur = FairePossede<TSXbsSkinButton>(this).release();
        erreur->setGeometry(0, 120, 50, 20);
        erreur->OnClick = [] { throw Exception(QStringLiteral("écran en panne")); };
        // A popup menu runs its own loop until something closes it (above the raising button,
        // whose exception ends the clicks of the page).
        auto* menu = FairePossede<TSXbsSkinButton>(this).release();
        menu->setGeometry(0, 105, 50, 10);
        menu->OnClick = [this] {
            QMenu popup(this);
            popup.setObjectName(QStringLiteral("MenuEssai"));
            popup.addAction(QStringLiteral("Famille 1"));
            popup.exec(mapToGlobal(QPoint(0, 170)));
        };
    }
    QWidget* DonnerConteneurPeriode() override { return nullptr; }
    void AfficherDansParent(QWidget* AParent) override { setParent(AParent); show(); }
    void Retirer() override {}
    void CalculerTailleNecessaire(uint16_t, QPoint&) override {}
    void Redimensionner(uint16_t, QPoint, TRectangle ARect) override
    {
        setGeometry(ARect.Gauche, ARect.Haut, ARect.Largeur(), ARect.Hauteur());
    }
    void Actualiser() override {}
};

// A page control of two pages, each with a button, and a combo box of three items.
class TPageClasseur : public QWidget, public IAffichage
{
public:
    explicit TPageClasseur(QWidget* AParent) : QWidget(AParent)
    {
        auto* classeur = test::CreerEnfant<QTabWidget>(this);
        classeur->setGeometry(0, 0, 200, 100);
        for (const char* nom : {"Un", "Deux"}) {
            auto* page = test::CreerEnfant<QWidget>(classeur);
            auto* bouton = test::CreerEnfant<TSXbsSkinButton>(page);
            bouton->OnClick = [] { ++GEcrans->ClicsPages; };
            classeur->addTab(page, QString::fromLatin1(nom));
        }
        auto* combo = test::CreerEnfant<QComboBox>(this);
        combo->setGeometry(0, 110, 100, 20);
        combo->addItems({"a", "b", "c"});
        QObject::connect(combo, &QComboBox::activated, combo, [combo](int i) { GEcrans->ChoixCombo << combo->itemText(i); });
    }
    QWidget* DonnerConteneurPeriode() override { return nullptr; }
    void AfficherDansParent(QWidget* AParent) override { setParent(AParent); show(); }
    void Retirer() override {}
    void CalculerTailleNecessaire(uint16_t, QPoint&) override {}
    void Redimensionner(uint16_t, QPoint, TRectangle ARect) override
    {
        setGeometry(ARect.Gauche, ARect.Haut, ARect.Largeur(), ARect.Hauteur());
    }
    void Actualiser() override {}
};

// The engine a page changes the display of; set by the test that uses TPageQuiChange.
IMoteurAffichage* GMoteurChangement = nullptr;
int GClicsApresChangement = 0;

// A page whose first button opens a dialog whose own button shows another display, which frees
// this page and its zone while the tool is still clicking them; its second button, lower, then
// no longer exists.
class TPageQuiChange : public QWidget, public IAffichage
{
public:
    explicit TPageQuiChange(QWidget* AParent) : QWidget(AParent)
    {
        auto* ouvrir = test::CreerEnfant<TSXbsSkinButton>(this);
        ouvrir->setGeometry(0, 0, 50, 20);
        // A top-level dialog, as the program's: it outlives the page the display change frees.
        ouvrir->OnClick = [] {
            Possede<QDialog> d(FairePossede<QDialog>());
            d->setObjectName(QStringLiteral("TDialogueQuiChange"));
            auto* changer = test::CreerEnfant<TSXbsSkinButton>(d.get());
            changer->OnClick = [] { GMoteurChangement->PermuterSurAdresse(QStringLiteral("A.T1.AFF"), true); };
            d->exec();
        };
        auto* apres = test::CreerEnfant<TSXbsSkinButton>(this);
        apres->setGeometry(0, 30, 50, 20);
        apres->OnClick = [] { ++GClicsApresChangement; };
    }
    QWidget* DonnerConteneurPeriode() override { return nullptr; }
    void AfficherDansParent(QWidget* AParent) override { setParent(AParent); show(); }
    void Retirer() override {}
    void CalculerTailleNecessaire(uint16_t, QPoint&) override {}
    void Redimensionner(uint16_t, QPoint, TRectangle ARect) override
    {
        setGeometry(ARect.Gauche, ARect.Haut, ARect.Largeur(), ARect.Hauteur());
    }
    void Actualiser() override {}
};

// Two work groups: A with two one-display tabs, B with one tab of two displays (the second
// with the dialogs), a page control's tab and, when asked, a tab whose display changes the
// display from a dialog.
Possede<TSXGroupesDeTravail> ArbreEssai(bool AAvecChangement = false)
{
    auto racine = FairePossede<TSXGroupesDeTravail>();
    auto* a = CreerDans<TSXGroupeDeTravail>(*racine, "A");
    for (const char* id : {"T1", "T2"}) {
        auto* onglet = CreerDans<TSXOnglet>(a->Onglets(), id);
        auto* affichage = CreerDans<TSXAffichage>(onglet->Affichages(), "AFF");
        affichage->ClassAffichage = "TPageSimple";
    }
    auto* b = CreerDans<TSXGroupeDeTravail>(*racine, "B");
    auto* onglet = CreerDans<TSXOnglet>(b->Onglets(), "T3");
    CreerDans<TSXAffichage>(onglet->Affichages(), "X")->ClassAffichage = "TPageSimple";
    CreerDans<TSXAffichage>(onglet->Affichages(), "Y")->ClassAffichage = "TPageDialogues";
    auto* classeur = CreerDans<TSXOnglet>(b->Onglets(), "T4");
    CreerDans<TSXAffichage>(classeur->Affichages(), "Z")->ClassAffichage = "TPageClasseur";
    if (AAvecChangement)
        CreerDans<TSXAffichage>(CreerDans<TSXOnglet>(b->Onglets(), "T5")->Affichages(), "W")->ClassAffichage =
            "TPageQuiChange";
    a->Activer(false, false);
    return racine;
}

// A list of five rows: column A edits in place, column B has no editor.
struct TEditionsListe
{
    std::vector<std::pair<int32_t, int32_t>> Cellules;
    std::vector<TListOzMModeState> Modes;
    int Cadres = 0;
    int Selections = 0;
};
TEditionsListe* GEditions = nullptr;

class TPageListe : public QWidget, public IAffichage
{
public:
    explicit TPageListe(QWidget* AParent) : QWidget(AParent)
    {
        auto* liste = test::CreerEnfant<TSXSkinListe>(this);
        liste->Liste()->SetFixedCols(0);
        auto a = liste->Liste()->CreerColonne(QStringLiteral("A"), 60);
        a->ProcedureEdition = [](TOzMStringList* AListe, int32_t ACol, int32_t ARow, TypeToucheDeValidation&, bool& AContinuer) {
            // The row of the first data line.
            GEditions->Cellules.push_back({ACol, ARow - AListe->FixedRows()});
            GEditions->Modes.push_back(AListe->ModeState);
            GEditions->Cadres += AListe->viewport()->findChild<QWidget*>(QStringLiteral("CadreEditionTest")) != nullptr;
            AContinuer = false;
        };
        liste->AjouterColonne(std::move(a));
        liste->AjouterColonne(liste->Liste()->CreerColonne(QStringLiteral("B"), 60));
        liste->InitialiserNombreLignes(5, 0);
        liste->SurSelection = [](TSXSkinListe*) { ++GEditions->Selections; };
        liste->setGeometry(0, 0, 300, 200);
    }
    QWidget* DonnerConteneurPeriode() override { return nullptr; }
    void AfficherDansParent(QWidget* AParent) override { setParent(AParent); show(); }
    void Retirer() override {}
    void CalculerTailleNecessaire(uint16_t, QPoint&) override {}
    void Redimensionner(uint16_t, QPoint, TRectangle ARect) override
    {
        setGeometry(ARect.Gauche, ARect.Haut, ARect.Largeur(), ARect.Hauteur());
    }
    void Actualiser() override {}
};

class TVerificateurEssai : public TCustomVerifiable
{
public:
    TVerificateurEssai() : TCustomVerifiable({}) {}
};

class TestsMoteurAffichage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GEcrans = &FEcrans;
        ASSERT_TRUE(FDossier.isValid());
        TRegistreClassesCadres::Programme().Enregistrer("TPageSimple", [](QWidget* p) { return test::CreerEnfant<TPageBoutons>(p, false); });
        TRegistreClassesCadres::Programme().Enregistrer("TPageDialogues", [](QWidget* p) { return test::CreerEnfant<TPageBoutons>(p, true); });
        TRegistreClassesCadres::Programme().Enregistrer("TPageClasseur", [](QWidget* p) { return test::CreerEnfant<TPageClasseur>(p); });
        FHookSauve = HookOzmMessage();
        // Only the tool's own question may reach the test's box: it is answered yes.
        HookOzmMessage() = [this](bool, const QString& AMessage, const QString&, TOzMMsgDlgType, TOzMMsgDlgButtons,
                                  QWidget*, const TOzmFinMessage&, int32_t, bool, bool) {
            FQuestions << AMessage;
            return mrYes;
        };
        FMoteur = CreerPartage<TMoteurAffichageParametre>(ArbreEssai(), FairePossede<TCompositionAffichageParametre>());
        FForme.reset(CreerFicheModaleAffichageParametre<TFicheModaleAffichageParametre>(nullptr, TAccesTestsAffichage{}));
        FForme->SetMoteurAffichage(FMoteur.get());
        FForme->show();
        QApplication::processEvents();
        FVerificateur = CreerPartage<TVerificateurEssai>();

        TContexteTestsAffichage& contexte = FContexte;
        contexte.Dossier = FDossier.filePath("tests");
        contexte.NomBase = [] { return QStringLiteral("/bases/Lycée Essai.orv"); };
        contexte.Verificateur = [this]() -> IVerifiable* { return FVerificateur.get(); };
        contexte.FichePrincipale = FForme.get();
        // A print catalogue that prints every display but the dialogs' one.
        contexte.Imprimer = [](const QString& AAdresse, const QString& ACheminPdf) {
            if (AAdresse == "B.T3.Y")
                return false;
            QFile pdf(ACheminPdf);
            return pdf.open(QIODevice::WriteOnly) && pdf.write("%PDF-1.4\n") > 0;
        };
        contexte.Limites = {10, 10, 50, 20, 300};
        contexte.VersionBase = [] { return TypeVersion::FaireVersion(9, 0, 2, 8); };
        RefaireFiche();
    }
    // The tests window over FContexte, one size and no selection mode chosen.
    void RefaireFiche()
    {
        FFiche.reset();
        FFiche = FairePossede<TFicheTestsMoteurAffichage>(FContexte);
        FFiche->setAttribute(Qt::WA_DeleteOnClose, false);
        FFiche->SetMoteurAFfichage(FMoteur.get());
        for (QCheckBox* c : {FFiche->CheckBox1024, FFiche->CheckBox1280, FFiche->CheckBox1600, FFiche->CheckBoxPleinEcran,
                             FFiche->CheckBoxSansSel, FFiche->CheckBoxMonoSelection, FFiche->CheckBoxMultiSelection})
            c->setChecked(false); // the starting state, set before the window shows, not a tick
        // On show, for the tests' clicks on its boxes and fields.
        FFiche->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        FFiche.reset();
        FForme->hide();
        FForme.reset();
        HookOzmMessage() = FHookSauve;
        TRegistreClassesCadres::Programme().Retirer("TPageSimple");
        TRegistreClassesCadres::Programme().Retirer("TPageDialogues");
        TRegistreClassesCadres::Programme().Retirer("TPageClasseur");
        GEcrans = nullptr;
    }

    bool Executer()
    {
        if (!FFiche->ButtonDebutTestClick())
            return false;
        QElapsedTimer chrono;
        chrono.start();
        while (FFiche->EnCours() && chrono.elapsed() < 20000)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        return !FFiche->EnCours();
    }
    QStringList Lignes(const QString& ADebut) const { return FFiche->LignesTrace().filter(QRegularExpression("^" + ADebut)); }

    TJournalEcrans FEcrans;
    QTemporaryDir FDossier;
    TOzmMessage FHookSauve;
    QStringList FQuestions;
    IPtr<TMoteurAffichageParametre> FMoteur;
    Possede<TFicheModaleAffichageParametre> FForme;
    IPtr<TVerificateurEssai> FVerificateur;
    TContexteTestsAffichage FContexte;
    Possede<TFicheTestsMoteurAffichage> FFiche;
};

TEST(ParcoursAffichages, OrdreDesTaillesEtDesModes)
{
    EXPECT_EQ(OrdonnerResolutions(false, false, false, false), std::vector{EnumResolution::ER_1280});
    EXPECT_EQ(OrdonnerResolutions(true, true, false, true),
              (std::vector{EnumResolution::ER_1280, EnumResolution::ER_1024, EnumResolution::ER_PLEINECRAN}));
    EXPECT_EQ(OrdonnerEtapes(false, false, false), std::vector{EnumEtape::ET_NOSELECTION});
    EXPECT_EQ(OrdonnerEtapes(false, true, true), (std::vector{EnumEtape::ET_MONOSELECTION, EnumEtape::ET_MULTISELECTION}));
    EXPECT_EQ(PermuterAdresses({"a", "b", "c"}), QStringList({"a", "b", "a", "c", "a", "b", "c", "b", "c"}));
}

TEST(ParcoursAffichages, AdressesDeLArbre)
{
    auto racine = ArbreEssai();
    EXPECT_EQ(ListerAdressesAffichage(*racine), QStringList({"A.T1.AFF", "A.T2.AFF", "B.T3.X", "B.T3.Y", "B.T4.Z"}));
    EXPECT_EQ(ListerAdressesAffichage(*racine, "b"), QStringList({"B.T3.X", "B.T3.Y", "B.T4.Z"}));
    EXPECT_EQ(ListerAdressesAffichage(*racine, "B.T3.Y"), QStringList({"B.T3.Y"}));
    EXPECT_EQ(ListerAdressesAffichage(*racine, "A.T2"), QStringList({"A.T2.AFF"}));
    racine->Onglet("A", "T1")->Visible = false;
    EXPECT_EQ(ListerAdressesAffichage(*racine, "A"), QStringList({"A.T2.AFF"}));
}

TEST_F(TestsMoteurAffichage, SansChoixUneTailleEtSansSelection)
{
    ASSERT_TRUE(Executer());
    EXPECT_EQ(Lignes("1280$").size(), 1);
    EXPECT_EQ(Lignes("ET_").size(), 1);
    EXPECT_EQ(Lignes("ET_NOSELECTION").size(), 1);
    EXPECT_EQ(FForme->size(), QSize(1280, 1024));
    EXPECT_EQ(Lignes("AFFICHAGE ").size(), 5);
    EXPECT_TRUE(Lignes("Test de la base /bases/Lycée Essai.orv").size());
    // Back on at the end of the run; the window shown again.
    EXPECT_TRUE(FVerificateur->GetVerificationActive());
    EXPECT_TRUE(FFiche->isVisible());
    EXPECT_TRUE(QFile::exists(FFiche->CheminTrace()));
    EXPECT_TRUE(FFiche->CheminTrace().endsWith("SortieFichierLycée Essai.txt"));
}

// Each visit notes its frames; the review against the registry lists the screens to come once
// per display, and fails a registered screen that showed the placeholder (its maker could not
// build it) and an expected screen that no display showed built.
TEST_F(TestsMoteurAffichage, CadresProvisoiresSelonLeRegistre)
{
    TRegistreClassesCadres& registre = TRegistreClassesCadres::Programme();
    registre.Retirer("TPageClasseur");
    registre.Enregistrer("TPageSimple", [](QWidget* p) { return test::CreerEnfant<TCadreProvisoire>("TPageSimple", p); });
    // Every visit is checked: on a loaded machine the short watchdog could close the settings
    // form in the middle of the run.
    FContexte.Limites.DelaiSansIdleMs = 20000;
    RefaireFiche();
    ASSERT_TRUE(Executer());
    ASSERT_EQ(FFiche->Mesures().size(), 5u);
    const TFicheTestsMoteurAffichage::TMesure& dialogues = FFiche->Mesures()[3];
    EXPECT_EQ(dialogues.Adresse, "B.T3.Y");
    EXPECT_EQ(dialogues.Cadres, QStringList{"TPageDialogues"});
    EXPECT_TRUE(dialogues.CadresProvisoires.isEmpty());
    EXPECT_EQ(Lignes("CADRE PROVISOIRE ").size(), 4);

    const TFicheTestsMoteurAffichage::TBilanCadres bilan = FFiche->BilanCadres(registre, {"TPageDialogues", "TPageAbsente"});
    EXPECT_EQ(bilan.Provisoires, QStringList{"B.T4.Z : TPageClasseur"});
    const QString construit = QStringLiteral("!! ÉCRAN PROVISOIRE %1 : TPageSimple est enregistré mais n'a pas été construit");
    EXPECT_EQ(bilan.Echecs, (QStringList{construit.arg("A.T1.AFF"), construit.arg("A.T2.AFF"), construit.arg("B.T3.X"),
                                         "!! ÉCRAN ABSENT TPageAbsente : aucun affichage ne l'a montré construit"}));
    // Once the class is no more registered, the same visits are screens to come, not failures.
    registre.Retirer("TPageSimple");
    EXPECT_EQ(FFiche->BilanCadres(registre).Provisoires.size(), 4);
    EXPECT_TRUE(FFiche->BilanCadres(registre).Echecs.isEmpty());
}

TEST_F(TestsMoteurAffichage, ParcoursSelonAdresse)
{
    test::CocherCase(*FFiche->RadioBoucleAffichageAdresse, true);
    test::TaperDansLaZone(*FFiche->FEditAdresse, "B");
    ASSERT_TRUE(Executer());
    EXPECT_EQ(Lignes("AFFICHAGE "), QStringList({"AFFICHAGE B.T3.X", "AFFICHAGE B.T3.Y", "AFFICHAGE B.T4.Z"}));
    EXPECT_EQ(Lignes("Navigation à partir de l'adresse : B").size(), 1);

    // The placeholder is no address: nothing is walked, and the verifier is back on.
    test::TaperDansLaZone(*FFiche->FEditAdresse, TexteAdresseParDefaut());
    ASSERT_TRUE(Executer());
    EXPECT_EQ(Lignes("Pas de navigation possible").size(), 1);
    EXPECT_TRUE(Lignes("AFFICHAGE ").isEmpty());
    EXPECT_TRUE(FVerificateur->GetVerificationActive());
}

TEST_F(TestsMoteurAffichage, UneSecondeCourseSuitSesPropresChoix)
{
    test::CocherCase(*FFiche->CheckBox1024, true);
    test::CocherCase(*FFiche->CheckBoxMonoSelection, true);
    ASSERT_TRUE(Executer());
    EXPECT_EQ(Lignes("1024$").size(), 1);
    EXPECT_EQ(Lignes("ET_MONOSELECTION").size(), 1);
    test::CocherCase(*FFiche->CheckBox1024, false);
    test::CocherCase(*FFiche->CheckBoxMonoSelection, false);
    test::CocherCase(*FFiche->CheckBox1600, true);
    test::CocherCase(*FFiche->CheckBoxMultiSelection, true);
    ASSERT_TRUE(Executer());
    EXPECT_TRUE(Lignes("1024$").isEmpty());
    EXPECT_TRUE(Lignes("ET_MONOSELECTION").isEmpty());
    EXPECT_EQ(Lignes("1600$").size(), 1);
    EXPECT_EQ(Lignes("ET_MULTISELECTION").size(), 1);
    EXPECT_EQ(FForme->size(), QSize(1600, 1200));
}

TEST_F(TestsMoteurAffichage, CliquerDePartout)
{
    test::CocherCase(*FFiche->CheckClickPartout, true);
    // A refused confirmation starts nothing.
    HookOzmMessage() = [this](bool, const QString& AMessage, const QString&, TOzMMsgDlgType, TOzMMsgDlgButtons, QWidget*,
                              const TOzmFinMessage&, int32_t, bool, bool) {
        FQuestions << AMessage;
        return mrNo;
    };
    test::CliquerBouton(*FFiche->ButtonDebutTest);
    EXPECT_FALSE(FFiche->EnCours());
    EXPECT_TRUE(FFiche->ButtonDebutTest->isEnabled());
    ASSERT_EQ(FQuestions.size(), 1);
    EXPECT_TRUE(FQuestions.first().contains("Lycée Essai.orv"));
    EXPECT_EQ(FEcrans.ClicsNormaux, 0);

    HookOzmMessage() = [this](bool, const QString& AMessage, const QString&, TOzMMsgDlgType, TOzMMsgDlgButtons, QWidget*,
                              const TOzmFinMessage&, int32_t, bool, bool) {
        FQuestions << AMessage;
        return mrYes;
    };
    ASSERT_TRUE(Executer());
    EXPECT_EQ(FEcrans.ClicsNormaux, 4);
    // The listed dialog is closed unclicked, the other one clicked, both closed.
    EXPECT_EQ(FEcrans.ClicsDansIgnoree, 0);
    EXPECT_GE(FEcrans.ClicsDansDialogue, 1);
    EXPECT_EQ(FEcrans.DialoguesFermes, 2);
    // The screen's question went to the trace, not to the box.
    EXPECT_EQ(FQuestions.size(), 2);
    EXPECT_EQ(Lignes("MESSAGE Confirmation : Supprimer le cours \\?").size(), 1);
    // The raising button is traced; the popup menu is closed; the walk went on to its end.
    EXPECT_EQ(FFiche->LignesTrace().filter("écran en panne").size(), 1);
    EXPECT_EQ(Lignes("MENU MenuEssai").size(), 1);
    EXPECT_EQ(Lignes("--- Après Traitement étape").size(), 5);
    // Each page of the page control, then a random other item of the combo box.
    EXPECT_EQ(FEcrans.ClicsPages, 2);
    ASSERT_EQ(FEcrans.ChoixCombo.size(), 2);
    EXPECT_NE(FEcrans.ChoixCombo.at(0), "a");
    EXPECT_TRUE(FVerificateur->GetVerificationActive());
}

// A dialog opened by a click shows another display: the zone being clicked and its controls are
// freed; the tool stops clicking them (no use after the free, which the sanitizers would stop),
// tells it in the trace and goes on with the walk.
TEST_F(TestsMoteurAffichage, UnClicQuiChangeDAffichageArreteLesClicsDeLaZone)
{
    TRegistreClassesCadres::Programme().Enregistrer("TPageQuiChange",
                                                    [](QWidget* p) { return test::CreerEnfant<TPageQuiChange>(p); });
    FFiche.reset();
    FForme->hide();
    FForme.reset();
    FMoteur = CreerPartage<TMoteurAffichageParametre>(ArbreEssai(true), FairePossede<TCompositionAffichageParametre>());
    FForme.reset(CreerFicheModaleAffichageParametre<TFicheModaleAffichageParametre>(nullptr, TAccesTestsAffichage{}));
    FForme->SetMoteurAffichage(FMoteur.get());
    FForme->show();
    QApplication::processEvents();
    FContexte.FichePrincipale = FForme.get();
    RefaireFiche();
    GMoteurChangement = FMoteur.get();
    GClicsApresChangement = 0;
    test::CocherCase(*FFiche->RadioBoucleAffichageAdresse, true);
    test::TaperDansLaZone(*FFiche->FEditAdresse, QStringLiteral("B.T5.W"));
    test::CocherCase(*FFiche->CheckClickPartout, true);

    ASSERT_TRUE(Executer());
    EXPECT_EQ(GClicsApresChangement, 0);
    EXPECT_EQ(Lignes("--- Zone libérée par un clic").size(), 1);
    EXPECT_EQ(Lignes("--- Après Traitement étape").size(), 1);
    GMoteurChangement = nullptr;
    TRegistreClassesCadres::Programme().Retirer("TPageQuiChange");
}

TEST_F(TestsMoteurAffichage, SeulsSesFichiersSontEffaces)
{
    test::CocherCase(*FFiche->CheckBoxPhoto, true);
    test::CocherCase(*FFiche->CBLancerImpression, true);
    ASSERT_TRUE(Executer());
    const std::set<QString> premiers = FFiche->FichiersEcrits();
    // The trace, five screenshots and the four displays the catalogue could print.
    EXPECT_EQ(premiers.size(), 10u);
    EXPECT_EQ(std::count_if(premiers.begin(), premiers.end(), [](const QString& f) { return f.endsWith(".pdf"); }), 4);
    test::CocherCase(*FFiche->CBLancerImpression, false);
    const QString etranger = QDir(FDossier.filePath("tests")).filePath("notes.txt");
    {
        QFile f(etranger);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("à garder");
    }
    test::CocherCase(*FFiche->CheckBoxPhoto, false);
    ASSERT_TRUE(Executer());
    EXPECT_TRUE(QFile::exists(etranger));
    for (const QString& f : premiers) {
        if (!f.endsWith(".txt")) {
            EXPECT_FALSE(QFile::exists(f)) << f.toStdString();
        }
    }
    // A trace of its own run only.
    QFile trace(FFiche->CheminTrace());
    ASSERT_TRUE(trace.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(trace.readAll()).count("Test de la base"), 1);
}

TEST_F(TestsMoteurAffichage, DossierImpossibleArreteLaCourse)
{
    QFile bloque(FDossier.filePath("bloque"));
    ASSERT_TRUE(bloque.open(QIODevice::WriteOnly));
    bloque.close();
    TContexteTestsAffichage contexte;
    contexte.Dossier = FDossier.filePath("bloque/tests");
    contexte.Verificateur = [this]() -> IVerifiable* { return FVerificateur.get(); };
    TFicheTestsMoteurAffichage fiche(contexte);
    fiche.setAttribute(Qt::WA_DeleteOnClose, false);
    fiche.SetMoteurAFfichage(FMoteur.get());
    fiche.show();
    QApplication::processEvents();
    test::CliquerBouton(*fiche.ButtonDebutTest);
    EXPECT_TRUE(fiche.ButtonDebutTest->isEnabled()) << "nothing started";
    ASSERT_EQ(FQuestions.size(), 1);
    EXPECT_TRUE(FQuestions.first().startsWith("Impossible de créer le dossier"));
    EXPECT_FALSE(fiche.EnCours());
    EXPECT_TRUE(FVerificateur->GetVerificationActive());
}

TEST_F(TestsMoteurAffichage, VersionDeLaBasePriseALaCreation)
{
    EXPECT_EQ(FFiche->VersionLogiciel(), TypeVersion::FaireVersion(9, 0, 2, 8));
}

TEST_F(TestsMoteurAffichage, EditionsDeLaLigneSelectionnee)
{
    TEditionsListe editions;
    GEditions = &editions;
    TRegistreClassesCadres::Programme().Enregistrer("TPageSimple", [](QWidget* p) { return test::CreerEnfant<TPageListe>(p); });
    test::CocherCase(*FFiche->RadioBoucleAffichageAdresse, true);
    test::TaperDansLaZone(*FFiche->FEditAdresse, "A.T1");
    test::CocherCase(*FFiche->CheckBoxMonoSelection, true);
    // Unchecked: nothing is edited.
    ASSERT_TRUE(Executer());
    EXPECT_TRUE(editions.Cellules.empty());
    test::CocherCase(*FFiche->CBLancerEditionListe, true);
    ASSERT_TRUE(Executer());
    GEditions = nullptr;
    // The editable column alone, on the selected first row, in modification mode, framed.
    ASSERT_EQ(editions.Cellules.size(), 1u);
    EXPECT_EQ(editions.Cellules.front(), std::make_pair(0, 0));
    EXPECT_EQ(editions.Modes.front(), AvecModification);
    EXPECT_EQ(editions.Cadres, 1);
    EXPECT_GE(editions.Selections, 2);
}

TEST(ParcoursAffichages, SaisieEnCoursAnnuleeApresLAttente)
{
    TAttenteSaisie attente(1000);
    // (input in progress, instant in ms, cancel expected)
    const struct
    {
        bool EnCours;
        int64_t Instant;
        bool Annuler;
    } cas[] = {
        {true, 5000, false}, {true, 5999, false}, {true, 6000, true},   // a second after it was seen
        {true, 6100, false}, {true, 7100, true},                        // seen again: a new wait
        {false, 7200, false}, {true, 7300, false}, {true, 8299, false}, // ended meanwhile: from the start
        {true, 8300, true},
    };
    for (const auto& c : cas)
        EXPECT_EQ(attente.AAnnuler(c.EnCours, c.Instant), c.Annuler) << c.Instant;
}

TEST(ThreadCancel, ActiveLApplicationAvantDeFermer)
{
    struct TCompteur : QObject
    {
        int Activations = 0;
        bool eventFilter(QObject*, QEvent* AEvenement) override
        {
            Activations += AEvenement->type() == QEvent::ApplicationActivate;
            return false;
        }
    } compteur;
    qApp->installEventFilter(&compteur);
    TThreadCancel::FermerFenetreAuPremierPlan();
    QApplication::processEvents();
    qApp->removeEventFilter(&compteur);
    EXPECT_GE(compteur.Activations, 1);
}

TEST(ThreadCancel, FermeLeDialogueSansIdle)
{
    // The clock starts before the idle time the thread measures from: the delay it waits is
    // then never more than the time measured here.
    QElapsedTimer chrono;
    chrono.start();
    std::atomic<int64_t> dernierIdle{QDateTime::currentMSecsSinceEpoch()};
    QObject destinataire;
    TThreadCancel thread(dernierIdle, &destinataire, 20, 300);
    QDialog dialogue;
    thread.start();
    // Nobody writes an idle time while the dialog is open: the thread closes it past the delay.
    const int resultat = dialogue.exec();
    const qint64 duree = chrono.elapsed();
    thread.Arreter();
    EXPECT_EQ(resultat, QDialog::Rejected);
    EXPECT_GE(duree, 300);
    EXPECT_LT(duree, 5000);
}

} // namespace
} // namespace orv
