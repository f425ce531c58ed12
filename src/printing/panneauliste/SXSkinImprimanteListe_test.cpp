// The list print panel bound to a report with real printer, e-mail and PDF targets over a
// recording printer: the data choices with their counts, the target switching and its fall
// back, the print button's caption, the buttons' guard and print errors, the printable width
// handed to the columns panel, and a user who may not print at all.

#include "printing/panneauliste/SXSkinImprimanteListe.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "controls/saisie/SXbsSkinMaskEdit.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/MessagesEssai.h"
#include "controls/testing/ScenarioSaisieEssai.h"
#include "controls/testing/PolicesFigeesEssai.h"
#include "platform/rtl/Possede.h"
#include "printing/cibles/CibleRapportImprimante.h"
#include "printing/cibles/CibleRapportMailImprimante.h"
#include "printing/cibles/CibleRapportPDF.h"
#include "printing/dessin/ExceptionsImpression.h"
#include "printing/listes/DecompteImp.h"
#include "printing/moteur/CibleRapport.h"
#include "printing/moteur/Rapport.h"
#include "printing/listesimprimables/OptionsImprimableListe.h"
#include "printing/moteur/Imprimable.h"
#include "printing/options/OptionsCible.h"
#include "printing/options/OptionsRapport.h"
#include "printing/plateforme/ConvertisseurUnitesImp.h"
#include "printing/panneauliste/SXSkinListeParametrable.h"
#include "printing/testing/CiblesEssai.h"
#include "printing/testing/ImprimableListe.h"
#include "printing/testing/ImprimanteEssai.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QTest>

namespace orv {

namespace {

using TC = TypeCibleRapport;
using TD = TypeChoixDonneesImp;

// Exercises the print panel as a dialog would, with a real report behind it and test doubles for
// the printer and the dialogues. SetUp builds the panel inside a host widget; a test then
// registers targets, binds the report and, where it sends mouse or keyboard input, shows the host
// first. Values are driven in through setters or simulated input and read back from both the
// controls and the shared Rapport options. Tests that attach a local columns panel detach it
// before it goes out of scope, because the panel outlives the test body.
struct PanneauListeLie : ::testing::Test
{
    void SetUp() override
    {
        // A fatal failure here leaves SetUp at once and the test body is not run, so no test goes
        // on with a null Panneau.
        ASSERT_TRUE(test::ChargerFichiersPolicesEssai());
        // A4 at 600 pixels an inch: 2100 × 2970 tenths of a millimetre.
        Imprimante.AvecImprimante(600, QSize(4961, 7016), TRect{100, 100, 4861, 6916});
        Rapport.Options().AvecDate = false;
        Rapport.Options().Orientation = TPrinterOrientation::poPortrait;
        // release hands the panel over to its Qt parent: Hote deletes it, and Panneau is only a
        // borrowed pointer.
        Panneau = FairePossede<TSXSkinImprimanteListe>(&Hote).release();
        Panneau->PolicesImprimante = [] { return QStringList{QStringLiteral("Arial")}; };
        Panneau->setGeometry(0, 0, 640, 600);
        Panneau->FinChargement();
    }
    void TroisCibles(bool AImprimanteVisible = true)
    {
        // Emptying first lets a test call this several times, as the caption test does for each of
        // its cases, without piling up targets.
        Panneau->ViderCibles();
        Panneau->AjouterCible(FairePossede<TCibleRapportImprimante>(Rapport, Imprimante), TC::impCibleImprimante,
                              AImprimanteVisible);
        Panneau->AjouterCible(FairePossede<TCibleRapportPDF>(Rapport, Imprimante, Dialogues), TC::impCiblePDF, true);
        Panneau->AjouterCible(FairePossede<TCibleRapportMailImprimante>(Rapport, Imprimante), TC::impCibleMail, true);
        // The report is bound last, once the targets it can be given are registered.
        Panneau->SetRapport(&Rapport);
    }
    void Montrer()
    {
        Hote.resize(640, 600);
        Hote.show();
        // Lets the pending show and layout events run, so that the controls have their final
        // geometry before a test clicks on them.
        QApplication::processEvents();
    }
    QStringList Captions() const
    {
        return {Panneau->ChkBoxSelection->Caption(), Panneau->ChkBoxExtraction->Caption(), Panneau->ChkBoxTout->Caption()};
    }

    // Members are destroyed in reverse order, so Hote and the panel inside it go first, while the
    // report, dialogues and printer they refer to still exist.
    test::TImprimanteEssai Imprimante;
    test::TDialoguesCibleEssai Dialogues;
    TRapport Rapport;
    QWidget Hote;
    TSXSkinImprimanteListe* Panneau = nullptr;
};

} // namespace

// The choice must not stay on a radio that has just been disabled: when the selection count drops
// to 0, the panel moves to the extraction by itself.
TEST_F(PanneauListeLie, UneSelectionVideePasseALExtraction)
{
    TroisCibles();
    Panneau->SetChoixDonnees(TD::impSelection);
    ASSERT_TRUE(Panneau->ChkBoxSelection->Checked());
    // The extraction gets its count before the selection loses its own, so there is an enabled
    // choice to fall back on.
    Panneau->SetNombreMaxExtraction(5, false);
    // The second argument asks for the caption to be refreshed, which is why "(0)" is expected
    // below.
    Panneau->SetNombreMaxSelection(0, true);
    EXPECT_TRUE(Panneau->ChkBoxExtraction->Checked());
    EXPECT_EQ(Panneau->ChoixDonnees(), TD::impExtraction);
    EXPECT_FALSE(Panneau->ChkBoxSelection->isEnabled());
    EXPECT_EQ(Panneau->ChkBoxSelection->Caption(), QStringLiteral("Sélection (0)"));
}

// A count does two things: above 0 it enables its radio and at 0 it disables it, and on request it
// is appended to the caption.
TEST_F(PanneauListeLie, LesComptesSAjoutentAuxLibelles)
{
    Panneau->SetNombreMaxSelection(12, true);
    Panneau->SetNombreMaxExtraction(0, true);
    Panneau->SetNombreMaxTout(40, true);
    EXPECT_EQ(Captions(), (QStringList{"Sélection (12)", "Extraction (0)", "Tout (40)"}));
    EXPECT_TRUE(Panneau->ChkBoxSelection->isEnabled());
    EXPECT_FALSE(Panneau->ChkBoxExtraction->isEnabled());
    EXPECT_TRUE(Panneau->ChkBoxTout->isEnabled());
    // The suffix is added to the caption as it stands.
    Panneau->SetNombreMaxSelection(3, true);
    EXPECT_EQ(Panneau->ChkBoxSelection->Caption(), QStringLiteral("Sélection (12) (3)"));
    // Without AActualiserTitre the caption stays.
    Panneau->SetNombreMaxTout(41, false);
    EXPECT_EQ(Panneau->ChkBoxTout->Caption(), QStringLiteral("Tout (40)"));
}

TEST_F(PanneauListeLie, LeChoixDonneesEviteLesChoixDesactives)
{
    struct TCas
    {
        uint32_t Selection, Extraction;
        // Demande is the choice asked for, Obtenu the one the panel must end up with once disabled
        // choices are passed over.
        TD Demande, Obtenu;
    };
    // The fallback goes from selection to extraction to everything. With counts 0 and 4, asking
    // for the selection gives the extraction; with 3 and 0, asking for the extraction gives Tout,
    // not the enabled selection.
    const TCas cas[] = {
        {0, 0, TD::impSelection, TD::impTout},
        {0, 4, TD::impSelection, TD::impExtraction},
        {3, 0, TD::impExtraction, TD::impTout},
        {3, 4, TD::impSelection, TD::impSelection},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.Selection << ' ' << c.Extraction << ' ' << int(c.Demande));
        // Tout keeps a count above 0 in every case, so the end of the fallback chain is enabled.
        // The counts come before the request because they decide which radios it may land on.
        Panneau->SetNombreMaxTout(10, false);
        Panneau->SetNombreMaxSelection(c.Selection, false);
        Panneau->SetNombreMaxExtraction(c.Extraction, false);
        Panneau->SetChoixDonnees(c.Demande);
        EXPECT_EQ(Panneau->ChoixDonnees(), c.Obtenu);
    }
    // With all three counts at 0 every radio is disabled and Tout stays checked.
    Panneau->SetNombreMaxSelection(0, false);
    Panneau->SetNombreMaxExtraction(0, false);
    Panneau->SetNombreMaxTout(0, false);
    EXPECT_TRUE(Panneau->ChkBoxTout->Checked());
    EXPECT_TRUE(Panneau->RessourceTout());
}

TEST_F(PanneauListeLie, ToutActiveDeplaceLeChoixCourant)
{
    Panneau->SetNombreMaxSelection(2, false);
    Panneau->SetNombreMaxExtraction(3, false);
    Panneau->SetNombreMaxTout(5, false);
    Panneau->SetChoixDonnees(TD::impTout);
    // The call moves the choice away from Tout even though it passes true. With 2 selected and 3
    // extracted, both are possible and the extraction wins.
    Panneau->SetToutEnabled(true);
    EXPECT_EQ(Panneau->ChoixDonnees(), TD::impExtraction);
    Panneau->SetChoixDonnees(TD::impTout);
    Panneau->SetNombreMaxExtraction(0, false);
    // Tout is asked for again after the count change, so that the next call starts from the same
    // choice as the first one.
    Panneau->SetChoixDonnees(TD::impTout);
    Panneau->SetToutEnabled(true);
    // With the extraction at 0, the selection and its count of 2 are the next candidate.
    EXPECT_EQ(Panneau->ChoixDonnees(), TD::impSelection);
}

TEST_F(PanneauListeLie, UneCibleAbsenteRevientALImprimante)
{
    Panneau->ViderCibles();
    Panneau->AjouterCible(FairePossede<TCibleRapportImprimante>(Rapport, Imprimante), TC::impCibleImprimante, true);
    Panneau->SetRapport(&Rapport);
    // No e-mail target was registered, so the request cannot be met and the panel must pick the
    // printer target instead.
    Panneau->SetCibleImpression(TC::impCibleMail);
    EXPECT_EQ(Panneau->CibleImpression(), TC::impCibleImprimante);
    // Compares addresses: the report must be pointed at the very target the panel holds, not
    // merely at one of the same type.
    EXPECT_EQ(Rapport.CibleRapport(), Panneau->GetCibleImprimante());
    EXPECT_EQ(Rapport.GetTypeCibleRapport(), TC::impCibleImprimante);
    // The host is not shown in this test, so isVisible would be false for every panel. isHidden
    // tells whether the panel itself was hidden, which works without showing anything.
    EXPECT_FALSE(Panneau->PanelImprimante->isHidden());
    EXPECT_TRUE(Panneau->PanelEmail->isHidden());
    EXPECT_EQ(Panneau->BoutonPrint->Caption(), QStringLiteral("Imprimer"));
}

TEST_F(PanneauListeLie, LeBoutonDImpressionSuitLaCible)
{
    struct TCas
    {
        bool ImprimanteVisible;
        TC Cible;
        const char* Caption;
        // Whether the e-mail page, the tab at index 4, must be visible for this target.
        bool OngletEmail;
    };
    // The e-mail caption depends on the printer target too: "Imprimer / Mailer" when that target
    // is visible, "Mailer" alone when it is registered but not visible.
    const TCas cas[] = {
        {true, TC::impCibleImprimante, "Imprimer", false},
        {true, TC::impCibleMail, "Imprimer / Mailer", true},
        {false, TC::impCibleMail, "Mailer", true},
        {true, TC::impCiblePDF, "Générer", false},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Caption);
        // Visibility is given when a target is added, so the targets are rebuilt for each case.
        TroisCibles(c.ImprimanteVisible);
        Panneau->SetCibleImpression(c.Cible);
        EXPECT_EQ(Panneau->BoutonPrint->Caption(), QString::fromUtf8(c.Caption));
        EXPECT_EQ(Panneau->PageControlePpy->isTabVisible(4), c.OngletEmail);
        EXPECT_EQ(Rapport.CibleRapport(), Panneau->ListeCibles().GetCible(c.Cible));
    }
    // The e-mail target prints with the printer target's options.
    EXPECT_EQ(&Panneau->GetCibleMail()->OptionsImprimante(), &Panneau->GetCibleImprimante()->OptionsImprimante());
}

TEST_F(PanneauListeLie, UnClicSurUneCibleBasculeEtPrevientLeDialogue)
{
    TroisCibles();
    Panneau->Actualiser();
    Montrer();
    int changements = 0;
    Panneau->ChangeCibleOnClick = [&](TSXSkinImprimanteListeDesign*) { ++changements; };
    // A real click is used because the callback belongs to the click path; one click must switch
    // the target and call the dialog exactly once.
    test::CliquerCase(*Panneau->RBSortiePDF);
    EXPECT_TRUE(Panneau->RBSortiePDF->Checked());
    EXPECT_EQ(Panneau->CibleImpression(), TC::impCiblePDF);
    EXPECT_EQ(changements, 1);
    EXPECT_FALSE(Panneau->PanelPDF->isHidden());
    EXPECT_TRUE(Panneau->PanelImprimante->isHidden());
}

// Without a target the panel has nothing to print to: it clears the report's target, disables both
// buttons and shows a message in place of the choices.
TEST_F(PanneauListeLie, SansAucuneCibleRienNePeutSImprimer)
{
    Panneau->ViderCibles();
    Panneau->SetRapport(&Rapport);
    int clics = 0;
    Panneau->OnClickButton = [&](TSXSkinImprimanteListeDesign*, uint32_t) { ++clics; };
    // Called after the handler is installed, so that a click counted below could only come from
    // the button's own code.
    Panneau->Actualiser();
    EXPECT_EQ(Panneau->CibleImpression(), TC::impCibleAucune);
    EXPECT_EQ(Rapport.CibleRapport(), nullptr);
    EXPECT_FALSE(Panneau->BoutonPreview->isEnabled());
    EXPECT_FALSE(Panneau->BoutonPrint->isEnabled());
    // Only direct children are searched, so a label nested deeper in the panel cannot be taken for
    // the message.
    const QLabel* message = Panneau->PanelSortieImpression->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    // A fatal assertion, because the lines after it dereference the pointer.
    ASSERT_NE(message, nullptr);
    EXPECT_FALSE(message->isHidden());
    EXPECT_TRUE(message->text().contains(QStringLiteral("ni d'imprimer")));
    // No click reaches the disabled button: its handler is run in code to show it does nothing.
    Panneau->BoutonPreview->OnClick();
    EXPECT_EQ(clics, 0);
}

TEST_F(PanneauListeLie, UnSecondApercuPendantLePremierEstIgnore)
{
    TroisCibles();
    Montrer();
    std::vector<uint32_t> boutons;
    // The handler receives the button's number, 1 for the preview and 2 for printing, as the
    // expected list shows.
    Panneau->OnClickButton = [&](TSXSkinImprimanteListeDesign*, uint32_t ABouton) {
        boutons.push_back(ABouton);
        // Clicks again during the first call only. Should the guard let the second click through,
        // the handler would run a second time and stop there instead of recursing without end.
        if (boutons.size() == 1)
            test::CliquerBouton(*Panneau->BoutonPreview); // the user clicks again while the preview is being made
    };
    test::CliquerBouton(*Panneau->BoutonPreview);
    test::CliquerBouton(*Panneau->BoutonPrint);
    // An unguarded second preview would give 1, 1, 2 here. The 2 shows that a button works again
    // once the first handler has returned.
    EXPECT_EQ(boutons, (std::vector<uint32_t>{1, 2})) << "the guard opens again after the handler";
}

// An error of the impossible-printing kind is turned into a message and goes no further, whereas
// other exceptions leave the button's handler. In both cases the handler below throws from where a
// dialog would print.
TEST_F(PanneauListeLie, UneErreurDImpressionEstSignaleeEtLeDialogueReste)
{
    TroisCibles();
    Montrer();
    test::TEnregistreurMessages messages;
    int appels = 0;
    Panneau->OnClickButton = [&](TSXSkinImprimanteListeDesign*, uint32_t) {
        ++appels;
        throw EExceptionImpressionImpossibleEspace(QStringLiteral("Reduisez la police ou les marges"));
    };
    EXPECT_NO_THROW(test::CliquerBouton(*Panneau->BoutonPrint));
    // Fatal, because the next line reads the first message.
    ASSERT_EQ(messages.Messages.size(), 1);
    EXPECT_EQ(messages.Messages[0].Titre, QStringLiteral("Impression impossible !"));
    // The guard opened again despite the exception.
    EXPECT_NO_THROW(test::CliquerBouton(*Panneau->BoutonPreview));
    // One call from the print button and one from the preview: had the guard stayed closed after
    // the first exception, the count would be 1.
    EXPECT_EQ(appels, 2);
    // Any other failure goes on to the caller. An exception may not cross Qt's event delivery, so
    // the button's handler is called in code to catch it.
    Panneau->OnClickButton = [](TSXSkinImprimanteListeDesign*, uint32_t) { throw std::runtime_error("autre"); };
    EXPECT_THROW(Panneau->BoutonPrint->OnClick(), std::runtime_error);
}

// The columns panel is told the paper width less the left and right margins, and is told again
// when the page turns.
TEST_F(PanneauListeLie, LaLargeurImprimableVaAuPanneauDesColonnes)
{
    TSXSkinListeParametrable colonnes(&Hote);
    colonnes.resize(500, 200);
    Panneau->SetListeParametrable(&colonnes);
    TroisCibles();
    // Page margins are in centimetres while the columns panel works in millimetres. Two margins of
    // 1.5 take off 30 mm: 210 - 30 = 180 in portrait and 297 - 30 = 267 in landscape.
    Rapport.Options().MargesPage.SetGauche(1.5);
    Rapport.Options().MargesPage.SetDroite(1.5);
    // Choosing the target comes after the margins, so that the width handed over takes them into
    // account.
    Panneau->SetCibleImpression(TC::impCibleImprimante);
    EXPECT_NEAR(colonnes.LargeurPageMM(), 180, 0.01);
    Panneau->SetSelectionPortrait(false);
    EXPECT_EQ(Rapport.Options().Orientation, TPrinterOrientation::poLandscape);
    EXPECT_NEAR(colonnes.LargeurPageMM(), 267, 0.01);
    EXPECT_TRUE(Panneau->Paysage->Checked());
    EXPECT_TRUE(Panneau->ImagePortrait->isHidden());
    // The columns panel is local and dies at the end of this body, before the fixture's panel,
    // which must not keep a pointer to it.
    Panneau->SetListeParametrable(nullptr);
}

TEST_F(PanneauListeLie, LAccesAuFormatDImpressionMontreSonBouton)
{
    Panneau->SetAccesFormatImpression(true);
    // BoutonsVisible is a set of bits, tested here one button at a time; changing the format
    // button must leave the print and preview bits set.
    EXPECT_TRUE(Panneau->BoutonsVisible() & Bouton(TypeBouton::BoutonFormatImpression));
    EXPECT_TRUE(Panneau->BoutonsVisible() & Bouton(TypeBouton::BoutonImprimer));
    Panneau->SetAccesFormatImpression(false);
    EXPECT_FALSE(Panneau->BoutonsVisible() & Bouton(TypeBouton::BoutonFormatImpression));
    EXPECT_TRUE(Panneau->BoutonsVisible() & Bouton(TypeBouton::BoutonApercu));
}

namespace {

// A printable carrying the list options, so that the panel's font and title reach them.
class TImprimableOptionsListe : public test::TImprimableListe
{
public:
    explicit TImprimableOptionsListe(TRapport& ARapport) : test::TImprimableListe(ARapport)
    {
        // Installed in the constructor, so the options exist as soon as CreerImprimable returns
        // and the tests can cast them to the list type.
        SetOptions(FairePossede<TOptionsImprimableListe>());
    }
};

} // namespace

// A margin typed by the user is held between two bounds: what the opposite margin leaves of the
// limit, and what the printer cannot print.
TEST_F(PanneauListeLie, LesMargesSontBorneesParLePapierEtLaCible)
{
    TroisCibles();
    Panneau->SetCibleImpression(TC::impCibleImprimante);
    Montrer();
    ASSERT_EQ(Rapport.TaillePapier(), QSize(2100, 2970));
    EXPECT_NEAR(double(Panneau->LimiteMarges()), 14, 1e-9);
    // The bottom margin takes 3 of the limit of 14, which leaves 11 for the top: the 12.5 typed
    // below comes back as 11.
    Rapport.Options().MargesPage.SetBas(3);
    test::TScenarioSaisie scenario;
    // The typing is queued before the click that opens the editor, and Fini confirms afterwards
    // that it really took place. The text goes through QLocale so that the decimal separator is
    // the one the edit expects.
    scenario.QuandEditeur([] { test::Taper(QLocale().toString(12.5, 'f', 1)); });
    QTest::mouseClick(Panneau->EHaut, Qt::LeftButton);
    EXPECT_TRUE(scenario.Fini());
    EXPECT_NEAR(double(Rapport.Options().MargesPage.Haut()), 11, 1e-9);
    EXPECT_EQ(Panneau->EHaut->Texte().trimmed(), QLocale().toString(11.0, 'f', 2));
    // Below what the printer cannot print: raised to it.
    TMarges& nonImprimable = Panneau->GetCibleImprimante()->OptionsImprimante().MargesNonImprimable;
    // The unit is set before the value, so that 0.6 is taken as centimetres. Typing 0.2 must then
    // give 0.6.
    nonImprimable.Unite = TypeUniteImp::impCentimetre;
    nonImprimable.SetHaut(0.6L);
    scenario.QuandEditeur([] { test::Taper(QLocale().toString(0.2, 'f', 1)); });
    QTest::mouseClick(Panneau->EHaut, Qt::LeftButton);
    EXPECT_TRUE(scenario.Fini());
    EXPECT_NEAR(double(Rapport.Options().MargesPage.Haut()), 0.6, 1e-9);
}

TEST_F(PanneauListeLie, SaisirLaMargeDroitePuisTabulerVaADateEtHeure)
{
    TSXSkinListeParametrable colonnes(&Hote);
    colonnes.resize(500, 200);
    Panneau->SetListeParametrable(&colonnes);
    TroisCibles();
    Panneau->Actualiser();
    Montrer();
    int sorties = 0;
    Panneau->MargeDroiteOnExit = [&](TSXSkinImprimanteListeDesign*) { ++sorties; };
    test::TScenarioSaisie scenario;
    scenario.QuandEditeur([] {
        // With false the editor stays open after the typing, so the Tab key can be sent to it and
        // leave the field as a user would.
        test::Taper(QLocale().toString(2.5, 'f', 1), false);
        QTest::keyClick(test::EditeurEnPlace(), Qt::Key_Tab);
    });
    QTest::mouseClick(Panneau->EDroite, Qt::LeftButton);
    EXPECT_NEAR(double(Rapport.Options().MargesPage.Droite()), 2.5, 1e-9);
    // Tabbing out must report the exit once, not once for the editor and again for the edit under
    // it.
    EXPECT_EQ(sorties, 1);
    EXPECT_TRUE(Panneau->ImpressionDateEtHeure->hasFocus());
    // 210 mm of paper less the 25 mm just typed, less the left margin whatever its default is.
    EXPECT_NEAR(colonnes.LargeurPageMM(), 210 - 25 - double(Rapport.Options().MargesPage.GaucheEnMillimetres()), 0.01);
    Panneau->SetListeParametrable(nullptr);
}

// A mail must carry something: the PDF, the MHTML or the picture in its body. Unchecking the last
// one checks another.
TEST_F(PanneauListeLie, UnMailGardeToujoursUnePiece)
{
    TroisCibles();
    TOptionsCibleEmail& o = Panneau->GetCibleMail()->OptionsEmail();
    // The options are prepared before the target is chosen, because the panel fills its check
    // boxes from them at that point.
    o.Documents = impTypePDF;
    o.ApercuDansEditeur = false;
    Panneau->SetCibleImpression(TC::impCibleMail);
    Montrer();
    ASSERT_TRUE(Panneau->EmailCBAvecPDF->Checked());
    ASSERT_FALSE(Panneau->EmailCBAvecMhtml->Checked());
    // The PDF was the only content, so taking it off must bring the picture back rather than
    // refuse the click.
    test::CocherCase(*Panneau->EmailCBAvecPDF, false);
    EXPECT_TRUE(Panneau->EmailCBApercu->Checked()) << "the picture in the body is checked again";
    EXPECT_TRUE(o.ApercuDansEditeur);
    // The picture stands in for an attachment and adds none: both document bits stay clear.
    EXPECT_EQ(o.Documents & (impTypePDF | impTypeMHTML), 0);
    // Without the PDF, "Imprimable" stays disabled, protected or not.
    test::CocherCase(*Panneau->EmailCBProtegerPDF, true);
    EXPECT_FALSE(Panneau->EmailCBPDFImprimable->isEnabled());
    test::CocherCase(*Panneau->EmailCBProtegerPDF, false);
    EXPECT_FALSE(Panneau->EmailCBPDFImprimable->isEnabled());
    // Unchecking the picture with nothing else brings the PDF back.
    test::CliquerCase(*Panneau->EmailCBApercu);
    EXPECT_FALSE(Panneau->EmailCBApercu->Checked());
    EXPECT_TRUE(Panneau->EmailCBAvecPDF->Checked());
    EXPECT_TRUE(o.Documents & impTypePDF);
}

// With a custom document the page orientation follows its proportions: wider than high gives
// landscape. The size starts at 600 by 800, hence portrait.
TEST_F(PanneauListeLie, UnDocumentPersonnaliseLargeTourneLaPage)
{
    TroisCibles();
    TOptionsCibleEmail& o = Panneau->GetCibleMail()->OptionsEmail();
    o.RenduImage.FormatDocument = TypeFormatDocument::impPersonnalise;
    o.RenduImage.UniteDocumentPersonnalise = TypeUniteImageImp::imgPixel;
    o.RenduImage.SetTailleDocumentPersonnaliseX(600);
    o.RenduImage.SetTailleDocumentPersonnaliseY(800);
    Panneau->SetCibleImpression(TC::impCibleMail);
    Montrer();
    ASSERT_TRUE(Panneau->SelectionPortrait());
    EXPECT_FALSE(Panneau->Orientation->isEnabled()) << "a custom document sets the orientation itself";
    test::TScenarioSaisie scenario;
    // 600 by 700 is still higher than wide, so the page must not turn yet.
    scenario.QuandEditeur([] { test::Taper(QStringLiteral("700")); });
    QTest::mouseClick(Panneau->EmailTaille.EditH, Qt::LeftButton);
    EXPECT_TRUE(scenario.Fini());
    EXPECT_EQ(o.RenduImage.TailleDocumentPersonnaliseY(), 700);
    EXPECT_TRUE(Panneau->SelectionPortrait()) << "the height alone turns nothing";
    // 1000 by 700 is wider than high: the panel and the report must both go to landscape.
    scenario.QuandEditeur([] { test::Taper(QStringLiteral("1000")); });
    QTest::mouseClick(Panneau->EmailTaille.EditL, Qt::LeftButton);
    EXPECT_TRUE(scenario.Fini());
    EXPECT_EQ(o.RenduImage.TailleDocumentPersonnaliseX(), 1000);
    EXPECT_FALSE(Panneau->SelectionPortrait());
    EXPECT_EQ(Rapport.Options().Orientation, TPrinterOrientation::poLandscape);
}

TEST_F(PanneauListeLie, UneTaillePersonnaliseeEstBornee)
{
    TroisCibles();
    TOptionsCibleEmail& o = Panneau->GetCibleMail()->OptionsEmail();
    o.RenduImage.FormatDocument = TypeFormatDocument::impPersonnalise;
    o.RenduImage.UniteDocumentPersonnalise = TypeUniteImageImp::imgPixel;
    Panneau->SetCibleImpression(TC::impCibleMail);
    Montrer();
    // Filled by the scenario while the mouse click below is being handled, hence the capture by
    // reference.
    QString texte12000;
    test::TScenarioSaisie scenario;
    scenario.QuandEditeur([&] {
        // The editor holds no fifth digit: 12 000 cannot be entered.
        test::Taper(QStringLiteral("12000"), false);
        // Read between the two entries, since the second one replaces the text; the check itself
        // waits until the editor has closed.
        texte12000 = static_cast<QLineEdit*>(test::EditeurEnPlace())->text();
        test::Taper(QStringLiteral("9999"));
    });
    QTest::mouseClick(Panneau->EmailTaille.EditL, Qt::LeftButton);
    EXPECT_TRUE(scenario.Fini());
    EXPECT_EQ(texte12000, QStringLiteral("1200"));
    // 9999 fits in four digits but exceeds the largest size, so both the option and the displayed
    // text come back to the maximum.
    EXPECT_EQ(o.RenduImage.TailleDocumentPersonnaliseX(), o.RenduImage.TailleMaxDocPerso);
    EXPECT_EQ(Panneau->EmailTaille.EditL->text(), QString::number(o.RenduImage.TailleMaxDocPerso));
    // In millimetres the bounds are converted.
    test::ChoisirDansLaListe(*Panneau->EmailTaille.ComboL, 0);
    EXPECT_EQ(Panneau->EmailTaille.ComboH->currentIndex(), 0);
    scenario.QuandEditeur([] { test::Taper(QStringLiteral("1")); });
    QTest::mouseClick(Panneau->EmailTaille.EditL, Qt::LeftButton);
    EXPECT_TRUE(scenario.Fini());
    // The entry 1 is below the minimum, which is kept in pixels; the edit must show that minimum
    // converted to millimetres along the horizontal axis.
    EXPECT_EQ(Panneau->EmailTaille.EditL->text(),
              QString::number(TOptionsCibleImage::ConvertirTaille(o.RenduImage.TailleMinDocPerso,
                                                                  TypeUniteConversion::PixelEnMillimetre,
                                                                  TypeAxeImp::impAbscisse)));
}

// Follows the page layout both ways: Actualiser loads the options into the controls, then each
// control changed by the user writes its option back.
TEST_F(PanneauListeLie, LaMiseEnPageSeLitDesOptionsEtLesEcrit)
{
    auto& imprimable = Rapport.CreerImprimable<TImprimableOptionsListe>();
    auto& options = static_cast<TOptionsImprimableListe&>(*imprimable.Options());
    // The fixture's printer offers Arial alone, so this name cannot be found in its list.
    options.Police.Nom = QStringLiteral("Police disparue");
    options.Titre = QStringLiteral("Liste des élèves");
    options.AvecTitre = false;
    Rapport.Options().Pied = {QStringLiteral("Lycée d'essai")};
    TroisCibles();
    Panneau->Actualiser();
    Montrer();
    EXPECT_EQ(Panneau->EFont->currentText(), QStringLiteral("Arial"));
    EXPECT_EQ(options.Police.Nom, QStringLiteral("Arial")) << "a font the printer lacks gives way to the first";
    EXPECT_EQ(Panneau->ETitre->text(), QStringLiteral("Liste des élèves"));
    // The edit is disabled because AvecTitre is false, yet it still shows the stored title.
    EXPECT_FALSE(Panneau->ETitre->isEnabled());
    EXPECT_EQ(Panneau->EPied->text(), QStringLiteral("Lycée d'essai"));
    test::CocherCase(*Panneau->ChkTitre, true);
    EXPECT_TRUE(options.AvecTitre);
    test::TaperDansLaZone(*Panneau->ETitre, QStringLiteral("Autre titre"));
    EXPECT_EQ(options.Titre, QStringLiteral("Autre titre"));
    // The opposite of the current option is asked for, so the box really changes whatever the
    // default is.
    test::CocherCase(*Panneau->ImpressionNumeroPage, !Rapport.Options().AvecPage);
    EXPECT_EQ(Rapport.Options().AvecPage, Panneau->ImpressionNumeroPage->Checked());
    test::ChoisirDansLaListe(*Panneau->ETailleFont, 3);
    // The size list starts at TailleFontMin in steps of one, so entry 3 stands for that minimum
    // plus 3.
    EXPECT_EQ(double(options.Police.TailleSouhaitee), 3 + Panneau->TailleFontMin());
}

// The setters a dialog calls must reach the options as well as the controls, so most are checked
// on both sides.
TEST_F(PanneauListeLie, LesReglagesDuDialogueEcriventLesOptions)
{
    auto& imprimable = Rapport.CreerImprimable<TImprimableOptionsListe>();
    auto& options = static_cast<TOptionsImprimableListe&>(*imprimable.Options());
    TroisCibles();
    Panneau->Actualiser();
    Panneau->SetMargesEnabled(false);
    EXPECT_FALSE(Panneau->MargesEnabled());
    // The right margin edit is read on its own because MargesEnabled would be false with any one
    // edit disabled.
    EXPECT_FALSE(Panneau->EDroite->isEnabled());
    Panneau->SetMargesEnabled(true);
    EXPECT_TRUE(Panneau->MargesEnabled());
    Panneau->SetNombreCopie(4);
    EXPECT_EQ(Panneau->GetCibleImprimante()->OptionsImprimante().NbCopies, 4);
    // Checks the text and not the index: 4 copies sit at index 3 of the list.
    EXPECT_EQ(Panneau->ELabelCopies->currentText(), QStringLiteral("4"));
    Panneau->SetImprimerNoirEtBlanc(true);
    EXPECT_TRUE(Panneau->GetCibleImprimante()->OptionsImprimante().NoirEtBlanc);
    EXPECT_TRUE(Panneau->ImpressionNoirEtBlanc->Checked());
    Panneau->SetA_TitrePage(QStringLiteral("Absences du mois"));
    // The setter touches only the edit, so the title arriving here shows that the edit's handler
    // ran and found the list options.
    EXPECT_EQ(options.Titre, QStringLiteral("Absences du mois"));
    Panneau->SetEnteteAffichage(false);
    EXPECT_FALSE(options.AvecTitre);
    EXPECT_FALSE(Panneau->ETitre->isEnabled());
    Panneau->SetA_PiedPage(QStringLiteral("Ligne 1"));
    // A footer without a line feed becomes a list of one entry.
    EXPECT_EQ(Rapport.Options().Pied, QStringList{QStringLiteral("Ligne 1")});
    Panneau->SetPiedAffichage(true);
    EXPECT_TRUE(Rapport.Options().AvecPied);
    EXPECT_TRUE(Panneau->EPied->isEnabled());
    Panneau->SetUnPDFParRessource(true);
    EXPECT_TRUE(Panneau->GetCiblePDF()->OptionsPDF().UnDocumentParRessource);
}

} // namespace orv
