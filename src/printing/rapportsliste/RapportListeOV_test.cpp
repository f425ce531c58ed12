// The list reports over the real list print panel, a recording printer and the test file
// dialogs: the targets the user's rights allow, the saved settings coming back, the custom
// document size following the orientation, the launch (print dialog, job name, margins put back
// whatever happens, preview), and the rows a page of the older-style lists.

#include "printing/rapportsliste/RapportListeOV.h"

#include "controls/cases/SXSkinRadioButton.h"
#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/MessagesEssai.h"
#include "controls/testing/PolicesFigeesEssai.h"
#include "core/proprietes/Proprietes.h"
#include "platform/rtl/Possede.h"
#include "platform/testing/TexteDuPdf.h"
#include "printing/cibles/CibleRapportImprimante.h"
#include "printing/cibles/CibleRapportMailImprimante.h"
#include "printing/cibles/CibleRapportPDF.h"
#include "printing/dessin/ExceptionsImpression.h"
#include "printing/dessin/ListeDocuments.h"
#include "printing/listes/DecompteImp.h"
#include "printing/listesimprimables/OptionsImprimableListe.h"
#include "printing/moteur/CibleRapport.h"
#include "printing/options/OptionsCible.h"
#include "printing/options/OptionsImpressionCommun.h"
#include "printing/options/OptionsRapport.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/rapportsliste/CibleAutorisee.h"
#include "printing/rapportsliste/RapportOldListeOV.h"
#include "printing/testing/CiblesEssai.h"
#include "printing/testing/ImprimablesTableauEssai.h"
#include "printing/testing/ImprimanteEssai.h"
#include "printing/plateforme/ImprimanteCourante.h"
#include "printing/testing/PolicesEssai.h"
#include "printing/testing/ServeurCupsEssai.h"
#include "runtime/patience/PatienceSkinnee.h"
#include "users/base/DroitsFonctionnels.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QDirIterator>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>

#include <stdexcept>

namespace orv {

namespace {

using TC = TypeCibleRapport;
using TD = TypeChoixDonneesImp;

// Sets just the four switches the target choice depends on and leaves the other rights at their
// defaults. The iCal right is off unless asked for, so Droits(true, true, true) still describes a
// user who may not export to iCal.
TypeDroitsFonctionnels Droits(bool AImprimer, bool APDF, bool AMail, bool AICal = false)
{
    TypeDroitsFonctionnels d;
    d.ActivationImpressions = AImprimer;
    d.ActivationGenerationPDF = APDF;
    d.ActivationEnvoiMails = AMail;
    d.ActivationExportOzmEnICal = AICal;
    return d;
}

// The services given to the report are references to members of this fixture, so the printer, the
// file dialogs, the common options and the rights must all outlive FRapport. TearDown drops the
// report first, and the panel goes later with its parent Hote.
struct RapportListe : ::testing::Test
{
    void SetUp() override
    {
        ASSERT_TRUE(test::ChargerPolicesImpressionEssai());
        // The inner rectangle keeps 100 units clear of each edge of the sheet: 4961 - 100 = 4861
        // across and 7016 - 100 = 6916 down.
        Imprimante.AvecImprimante(600, QSize(4961, 7016), TRect{100, 100, 4861, 6916});
        Dialogues.DossierChoisi = Dossier.path();
        Dialogues.NomChoisi = QStringLiteral("liste");
    }
    // A report of one printed table over the panel, with the rights given.
    TRapportListeOV& Creer(const TypeDroitsFonctionnels& ADroits, bool AAvecMail = true)
    {
        // Copied into the fixture because the services hold a reference to the rights, while
        // callers pass a temporary such as Droits(true, true, true) that is gone at the end of
        // their statement.
        FDroits = ADroits;
        // A second call builds the new report and then drops the one before it, so a reference
        // returned by an earlier Creer must not be used afterwards.
        FRapport = FairePossede<TRapportListeOV>(TIdentiteRapportOV{QStringLiteral("Lycée d'essai"), QStringLiteral("base.orv")},
                                                 TServicesRapportListe{Imprimante, Dialogues, Communes, FDroits});
        auto& imprimable = FRapport->CreerImprimable<test::TImprimableTableau>();
        imprimable.Tableaux.push_back({QStringLiteral("Eleves"), {QStringLiteral("Nom"), QStringLiteral("Classe")},
                                       {{QStringLiteral("Alice"), QStringLiteral("6A")}, {QStringLiteral("Bruno"), QStringLiteral("5B")}}});
        imprimable.OptionsListe().Titre = QStringLiteral("Liste des élèves");
        // Stands in for the preview window: it counts the call and returns ReponseApercu, read at
        // the time of the call, so a test can change the answer between two launches.
        FRapport->AfficherApercu = [this](TRapport&, std::function<bool()>) {
            ++Apercus;
            return ReponseApercu;
        };
        // Hote, the parent, owns the panel once it is released. A further Creer adds another panel
        // under Hote and Panneau then means the newest one; the earlier panels stay until Hote is
        // destroyed.
        Panneau = FairePossede<TSXSkinImprimanteListe>(&Hote).release();
        // A fixed font list keeps the panel's content independent of the fonts and printers of the
        // machine running the test.
        Panneau->PolicesImprimante = [] { return QStringList{QStringLiteral("Arial")}; };
        Panneau->setGeometry(0, 0, 640, 600);
        Panneau->FinChargement();
        // The mail target is handed over whatever the rights say. InitInterface decides whether it
        // is installed, which is why a user without the mail right ends up with a null
        // GetCibleMail().
        FRapport->InitInterface(*Panneau, AAvecMail ? FairePossede<TCibleRapportMailImprimante>(*FRapport, Imprimante) : nullptr);
        return *FRapport;
    }
    void TearDown() override
    {
        // Done here, before the members are unwound, so the report goes while its panel and its
        // services still exist.
        FRapport.reset();
    }

    test::TImprimanteEssai Imprimante;
    test::TDialoguesCibleEssai Dialogues;
    TOptionsImpressionCommunOV Communes;
    QTemporaryDir Dossier;
    QWidget Hote;
    TSXSkinImprimanteListe* Panneau = nullptr;
    int Apercus = 0;
    bool ReponseApercu = true;

private:
    // Declared before FRapport, hence destroyed after it, because the report's services refer to
    // it.
    TypeDroitsFonctionnels FDroits;
    Possede<TRapportListeOV> FRapport;
};

} // namespace

// Checks the fallback as a chain whose steps run in a fixed order. With no right at all, a request
// for the printer moves to mail and then to PDF, where the chain ends, so the answer is a target
// even for a user who may use none. The panel test below shows that such a user gets no current
// target.
TEST(CibleAutoriseeListe, LesCinqEtapesDansLOrdre)
{
    struct TCas
    {
        const char* Nom;
        TypeDroitsFonctionnels Droits;
        TC Demandee, Obtenue;
    };
    const TCas cas[] = {
        {"aucune cible devient l'imprimante", Droits(true, true, true), TC::impCibleAucune, TC::impCibleImprimante},
        {"imprimante sans droit, avec PDF", Droits(false, true, true), TC::impCibleImprimante, TC::impCiblePDF},
        {"imprimante sans droit ni PDF", Droits(false, false, true), TC::impCibleImprimante, TC::impCibleMail},
        {"PDF sans droit", Droits(true, false, true), TC::impCiblePDF, TC::impCibleImprimante},
        {"PDF sans droit ni impression", Droits(false, false, true), TC::impCiblePDF, TC::impCibleMail},
        {"mail sans droit", Droits(true, true, false), TC::impCibleMail, TC::impCibleImprimante},
        {"mail sans droit ni impression", Droits(false, true, false), TC::impCibleMail, TC::impCiblePDF},
        {"iCal sans droit", Droits(true, true, true, false), TC::impCibleICAL, TC::impCibleImprimante},
        {"aucun droit: imprimante, mail, puis PDF", Droits(false, false, false), TC::impCibleImprimante, TC::impCiblePDF},
        {"0 d'abord l'imprimante", Droits(false, false, true), TC::impCibleAucune, TC::impCibleMail},
    };
    for (const TCas& c : cas) {
        // Adds the case's name to a failure message, since all the cases share the same
        // expectation line.
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(CibleAutorisee(c.Demandee, c.Droits), c.Obtenue);
    }
}

// Rights act at two moments: when the panel is bound, they decide which targets exist; when
// settings are read, they turn the saved target into one the user may use. With mail alone the
// printer target is installed but its radio button is hidden, so existence and visibility are
// checked apart.
TEST_F(RapportListe, LesDroitsDonnentLesCibles)
{
    // Imprimante tells whether the printer target exists and ImprimanteVisible whether its radio
    // button is offered. Sauvee is the number put in the saved settings, and Courante the target
    // the panel must show after reading it.
    struct TCas
    {
        const char* Nom;
        TypeDroitsFonctionnels Droits;
        bool Imprimante, ImprimanteVisible, PDF, Mail;
        int32_t Sauvee;
        TC Courante;
    };
    const TCas cas[] = {
        {"mail seul", Droits(false, false, true), true, false, false, true, 1, TC::impCibleMail},
        {"impression seule", Droits(true, false, false), true, true, false, false, 2, TC::impCibleImprimante},
        {"PDF seul", Droits(false, true, false), false, false, true, false, 1, TC::impCiblePDF},
        {"aucun droit", Droits(false, false, false), false, false, false, false, 1, TC::impCibleAucune},
        {"tout, 0 sauve", Droits(true, true, true), true, true, true, true, 0, TC::impCibleImprimante},
        {"tout, PDF sauve", Droits(true, true, true), true, true, true, true, 3, TC::impCiblePDF},
        {"tout, iCal sauve", Droits(true, true, true), true, true, true, true, 4, TC::impCibleImprimante},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // Each case starts from a new report and a new panel, so no target or choice carries over
        // from the case before.
        TRapportListeOV& r = Creer(c.Droits);
        EXPECT_EQ(Panneau->GetCibleImprimante() != nullptr, c.Imprimante);
        // isHidden() is asked rather than isVisible() because Hote is not shown in this test: a
        // child of an unshown window is not visible even when nothing has hidden it.
        EXPECT_EQ(!Panneau->RBSortieImprimante->isHidden(), c.ImprimanteVisible);
        EXPECT_EQ(Panneau->GetCiblePDF() != nullptr, c.PDF);
        EXPECT_EQ(Panneau->GetCibleMail() != nullptr, c.Mail);
        // With no printer target there is nothing to select and no printer name to compare, so
        // those cases skip this check.
        if (c.Imprimante) {
            Panneau->SetCibleImpression(TC::impCibleImprimante);
            EXPECT_EQ(Panneau->LabelImp2->text(), Imprimante.ImprimanteParDefaut()->Nom) << "the current printer is named";
        }
        TProprietes reglages;
        // A complete tree is written first and one key is then replaced, because a reading stops
        // at the first missing key. A tree holding the target alone would test the failure path
        // instead.
        r.EcrireOptions(reglages);
        reglages.Affecter(QStringLiteral("OptionsInterface.CibleImpression"), TypeValeurProp::DepuisInteger(c.Sauvee));
        r.LireOptions(reglages);
        EXPECT_EQ(Panneau->CibleImpression(), c.Courante);
        // The print button follows the target: with none current, as in the case without rights,
        // it must be disabled.
        EXPECT_EQ(Panneau->BoutonPrint->isEnabled(), c.Courante != TC::impCibleAucune);
    }
}

// Saves from one report and reads into a fresh one, so a value that comes back can only have
// travelled through the settings tree. The values reach four places: the panel's data choice, its
// target, the target's own options and the printable's options.
TEST_F(RapportListe, LesReglagesReviennent)
{
    TRapportListeOV& r = Creer(Droits(true, true, true));
    Panneau->SetNombreMaxSelection(4, false);
    Panneau->SetNombreMaxExtraction(6, false);
    Panneau->SetNombreMaxTout(9, false);
    Panneau->SetChoixDonnees(TD::impExtraction);
    Panneau->SetCibleImpression(TC::impCiblePDF);
    Panneau->GetCiblePDF()->OptionsPDF().OuvertureDossier = true;
    r.GetOptionsImprimable().Titre = QStringLiteral("Titre sauvé");
    TProprietes reglages;
    ASSERT_TRUE(r.EcrireOptions(reglages));
    // The fallback of -1 differs from the expected numbers, so a missing key fails here instead of
    // passing for a saved value. Extraction is stored as 1 and the PDF target as 3.
    EXPECT_EQ(reglages.Get(QStringLiteral("OptionsInterface.ChoixDonnees"), int32_t(-1)), 1);
    EXPECT_EQ(reglages.Get(QStringLiteral("OptionsInterface.CibleImpression"), int32_t(-1)), 3);
    EXPECT_TRUE(reglages.ProprieteExiste(QStringLiteral("OptionsCibles")));

    // This call destroys the first report, so r must not be used from here on. The settings tree
    // belongs to the test and stays usable.
    TRapportListeOV& autre = Creer(Droits(true, true, true));
    // The counts are set again on the new panel before the reading, as they were on the first one
    // before the choice was made.
    Panneau->SetNombreMaxSelection(4, false);
    Panneau->SetNombreMaxExtraction(6, false);
    Panneau->SetNombreMaxTout(9, false);
    EXPECT_TRUE(autre.LireOptions(reglages));
    EXPECT_EQ(Panneau->ChoixDonnees(), TD::impExtraction);
    EXPECT_EQ(Panneau->CibleImpression(), TC::impCiblePDF);
    EXPECT_TRUE(Panneau->GetCiblePDF()->OptionsPDF().OuvertureDossier);
    EXPECT_EQ(autre.GetOptionsImprimable().Titre, QStringLiteral("Titre sauvé"));
    // Reading must also move the report's own target, not just the panel's selection, since the
    // report prints to the target it holds.
    EXPECT_EQ(autre.CibleRapport(), Panneau->GetCiblePDF());

    // An older tree missing a key: the reading stops, says so, and the panel is refreshed.
    TProprietes incomplet;
    // The tree holds the data choice and no target, so the reading returns false part way through.
    incomplet.Affecter(QStringLiteral("OptionsInterface.ChoixDonnees"), TypeValeurProp::DepuisInteger(2));
    EXPECT_FALSE(autre.LireOptions(incomplet));
    // The PDF target was current before the failed reading. The refresh made at the end leaves the
    // panel on the printer, a target this user may use.
    EXPECT_EQ(Panneau->CibleImpression(), TC::impCibleImprimante);
}

// Builds the older tree by hand, key by key, and checks where each value lands in today's options.
TEST_F(RapportListe, LAncienneDispositionSeLitEncore)
{
    TRapportListeOV& r = Creer(Droits(true, true, true));
    TProprietes ancien;
    TProprietes moderne;
    r.EcrireOptions(moderne);
    // Every key of the older layout sits under this one prefix, trailing dot included, so the
    // names below are simply appended to it.
    const QString racine = QStringLiteral("OptionsTSXSkinImprimante.");
    // This layout stores the data choice as separate flags rather than one number. With both
    // Selection and Extraction false the reading must settle on everything, impTout.
    ancien.Affecter(racine + "Ressource.Selection", TypeValeurProp::DepuisBoolean(false));
    ancien.Affecter(racine + "Ressource.Extraction", TypeValeurProp::DepuisBoolean(false));
    // The target number has the same meaning as in the current layout: 3 is read back as the PDF
    // target below.
    ancien.Affecter(racine + "CibleImpression", TypeValeurProp::DepuisInteger(3));
    ancien.Ajouter(racine + "OptionsReport", TypeValeurProp::DepuisProprietes(FairePossede<TProprietes>()));
    ancien.Affecter(racine + "OptionsReport.AvecPied", TypeValeurProp::DepuisBoolean(true));
    // The header switch becomes AvecTitre and the header text becomes Titre. The text must be kept
    // even though the switch is off, so both are checked after the reading.
    ancien.Affecter(racine + "OptionsReport.AvecEntete", TypeValeurProp::DepuisBoolean(false));
    ancien.Affecter(racine + "OptionsReport.TexteEntete", TypeValeurProp::DepuisChaine(QStringLiteral("Ancien titre")));
    // The older footer is a single string while Options().Pied is a list, so it must come back as
    // a list of one line.
    ancien.Affecter(racine + "OptionsReport.TextePied", TypeValeurProp::DepuisChaine(QStringLiteral("Pied ancien")));
    ancien.Affecter(racine + "OptionsReport.Police.TailleSouhaitee", TypeValeurProp::DepuisInteger(11));
    ancien.Affecter(racine + "OptionsReport.Police.TailleMin", TypeValeurProp::DepuisInteger(6));
    ancien.Affecter(racine + "OptionsReport.Police.Nom", TypeValeurProp::DepuisChaine(QStringLiteral("Arial")));
    // The three target nodes are present but empty. The reading must still succeed, which shows
    // that their presence is enough and that their inner values may be missing.
    for (const char* cle : {"OptionsReport.CibleImprimante", "OptionsReport.CiblePDF", "OptionsReport.CibleEmail"})
        ancien.Ajouter(racine + QLatin1String(cle), TypeValeurProp::DepuisProprietes(FairePossede<TProprietes>()));
    Panneau->SetNombreMaxTout(3, false);
    EXPECT_TRUE(r.LireOptions(ancien));
    EXPECT_EQ(Panneau->ChoixDonnees(), TD::impTout);
    EXPECT_EQ(Panneau->CibleImpression(), TC::impCiblePDF);
    EXPECT_FALSE(r.GetOptionsImprimable().AvecTitre);
    EXPECT_EQ(r.GetOptionsImprimable().Titre, QStringLiteral("Ancien titre"));
    EXPECT_EQ(r.Options().Pied, QStringList{QStringLiteral("Pied ancien")});
    EXPECT_TRUE(r.Options().AvecPied);
    EXPECT_EQ(double(r.GetOptionsImprimable().Police.TailleSouhaitee), 11);
}

TEST_F(RapportListe, LeDocumentPersonnaliseSuitLOrientation)
{
    TRapportListeOV& r = Creer(Droits(true, true, true));
    // The casts bring both option objects to their common base TOptionsCibleImage, because a
    // braced list in a range-for needs elements of one type.
    for (TOptionsCibleImage* o : {static_cast<TOptionsCibleImage*>(&Panneau->GetCiblePDF()->OptionsPDF()),
                                  static_cast<TOptionsCibleImage*>(&Panneau->GetCibleMail()->OptionsEmail())}) {
        // Starts wider than high, 2970 by 2100, in both the PDF and the mail options.
        o->RenduImage.SetTailleDocumentPersonnaliseX(2970);
        o->RenduImage.SetTailleDocumentPersonnaliseY(2100);
    }
    // Turning to portrait swaps the sides, 2970 by 2100 becoming 2100 by 2970, in each target that
    // renders to a custom size. Without this the page would be laid out upright on a sheet still
    // lying on its side.
    r.SetOrientationPortraitParDefaut(true);
    EXPECT_EQ(r.Options().Orientation, TPrinterOrientation::poPortrait);
    for (const TRenduImage* rendu : {&Panneau->GetCiblePDF()->OptionsPDF().RenduImage, &Panneau->GetCibleMail()->OptionsEmail().RenduImage})
        EXPECT_EQ(QSize(rendu->TailleDocumentPersonnaliseX(), rendu->TailleDocumentPersonnaliseY()), QSize(2100, 2970));
    // Going back to landscape must restore the first size exactly: the sides are exchanged, with
    // nothing scaled or rounded.
    r.SetOrientationPortraitParDefaut(false);
    EXPECT_EQ(r.Options().Orientation, TPrinterOrientation::poLandscape);
    const TRenduImage& pdf = Panneau->GetCiblePDF()->OptionsPDF().RenduImage;
    EXPECT_EQ(QSize(pdf.TailleDocumentPersonnaliseX(), pdf.TailleDocumentPersonnaliseY()), QSize(2970, 2100));
}

TEST_F(RapportListe, LImprimanteChoisieDevientLImprimanteCourante)
{
    Creer(Droits(true, true, true));
    // The callback is not set by the fixture, so this checks that something in the setup has bound
    // it. Calling an empty std::function would throw std::bad_function_call.
    ASSERT_TRUE(Panneau->ChoisirImprimanteCourante);
    const QString avant = Panneau->NomImprimanteCourante();

    Panneau->ChoisirImprimanteCourante(QStringLiteral("Imprimante du CDI"));

    // Confirms that the name really changed; without it the next check could pass on a printer
    // that already had this name.
    EXPECT_NE(avant, QStringLiteral("Imprimante du CDI"));
    EXPECT_EQ(Panneau->NomImprimanteCourante(), QStringLiteral("Imprimante du CDI"));
    // The choice must reach the printer's own settings as well as the panel's label, or the job
    // would go to the former printer.
    ASSERT_TRUE(Imprimante.Reglages());
    EXPECT_EQ(Imprimante.Reglages()->NomImprimante, QStringLiteral("Imprimante du CDI"));
}

TEST_F(RapportListe, UnDialogueAnnuleNImprimeRien)
{
    TRapportListeOV& r = Creer(Droits(true, true, true));
    r.Options().MargesPage.SetHaut(2.5);
    int questions = 0;
    // The callback keeps a reference to a local counter and stays stored in the report, so no
    // print may be launched after the test body has ended.
    r.SetDialogueImpression([&] {
        ++questions;
        return false;
    });
    EXPECT_FALSE(r.LancementImpression(false));
    EXPECT_EQ(questions, 1);
    EXPECT_TRUE(Imprimante.Travaux.empty());
    EXPECT_NEAR(double(r.Options().MargesPage.Haut()), 2.5, 1e-9);
    // The job name is filled during the launch, from the list's title when it is empty. Finding it
    // still empty shows that the question comes before that preparation.
    EXPECT_TRUE(r.Options().NomDuJob.isEmpty()) << "nothing was prepared";
}

// The dialog's whole road from the panel's print button: the waiting box shown, the print dialog
// cancelled, nothing printed; the dialog stays open with no waiting box left, and its button
// answers again.
TEST_F(RapportListe, UnDialogueAnnuleDepuisLePanneauLaisseLeDialogueOuvert)
{
    TRapportListeOV& r = Creer(Droits(true, true, true));
    Panneau->SetCibleImpression(TC::impCibleImprimante);
    r.Options().MargesPage.SetHaut(2.5);
    Hote.resize(640, 600);
    Hote.show();
    QApplication::processEvents();
    // Taken once Hote is shown and its events are processed, so a window that is visible later and
    // absent from this list was opened by the print. The pointers are compared and not followed,
    // so a window deleted since does no harm.
    const QWidgetList avant = QApplication::topLevelWidgets();
    // QPointer turns null when its widget is deleted. The check after the click can then accept a
    // waiting box that was destroyed as well as one that was hidden.
    QList<QPointer<QWidget>> boitesPendantLeDialogue;
    int questions = 0;
    r.SetDialogueImpression([&] {
        ++questions;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && !avant.contains(w))
                boitesPendantLeDialogue.append(w);
        return false;
    });
    int fermetures = 0;
    // Plays the part of the dialog that owns the panel: button 1 asks for the preview, any other
    // prints.
    Panneau->OnClickButton = [&](TSXSkinImprimanteListeDesign*, uint32_t ABouton) {
        r.LancerProgression(OptionsExecutionPatience(false, false));
        const bool lance = r.LancementImpression(ABouton == 1);
        // The waiting box is taken down before the result is looked at, so it goes away on a
        // cancelled print too and is gone before the dialog closes.
        r.ArreterProgression();
        if (lance) {
            ++fermetures;
            Hote.close();
        }
    };

    // The click runs the whole handler before it returns, so the checks below can follow without
    // waiting.
    test::CliquerBouton(*Panneau->BoutonPrint);

    EXPECT_EQ(questions, 1);
    EXPECT_FALSE(boitesPendantLeDialogue.isEmpty()) << "the waiting box shows while the print dialog asks";
    EXPECT_TRUE(Imprimante.Travaux.empty());
    // Travaux alone would not reveal a job that was begun and left unfinished; this count must be
    // back to zero as well.
    EXPECT_EQ(Imprimante.TravauxOuverts, 0);
    EXPECT_EQ(fermetures, 0);
    EXPECT_TRUE(Hote.isVisible()) << "the dialog stays open";
    EXPECT_FALSE(r.Progression());
    for (const QPointer<QWidget>& boite : boitesPendantLeDialogue)
        EXPECT_TRUE(boite.isNull() || !boite->isVisible()) << "no waiting box left shown";
    EXPECT_NEAR(double(r.Options().MargesPage.Haut()), 2.5, 1e-9);
    EXPECT_EQ(r.NumeroDernierePage(), 0);

    // A second click must reach the question again, which shows that the cancelled print left
    // neither the button disabled nor the report believing it is still printing.
    test::CliquerBouton(*Panneau->BoutonPrint);
    EXPECT_EQ(questions, 2) << "the print button answers again";
    Hote.hide();
}

TEST_F(RapportListe, LImpressionNommeLeTravailEtRemetLesMarges)
{
    TRapportListeOV& r = Creer(Droits(true, true, true));
    Panneau->SetCibleImpression(TC::impCibleImprimante);
    // 3 cm differs from the default margin of 1 cm, so the check after the print can tell the
    // report's own margin from the one put in its place.
    r.Options().MargesPage.SetGauche(3);
    r.AppliquerMargesPageDefaut = true;
    EXPECT_TRUE(r.LancementImpression(false));
    ASSERT_EQ(Imprimante.Travaux.size(), 1u);
    EXPECT_EQ(Imprimante.Travaux[0].Titre, QStringLiteral("Liste des élèves"));
    // The name taken from the title is stored in the options, so a later launch of the same report
    // finds a name already set and keeps it.
    EXPECT_EQ(r.Options().NomDuJob, QStringLiteral("Liste des élèves"));
    EXPECT_NEAR(double(r.Options().MargesPage.Gauche()), 3, 1e-9) << "the default margins were for that print only";
    // A job name already set stays.
    r.Options().NomDuJob = QStringLiteral("Mon travail");
    EXPECT_TRUE(r.LancementImpression(false));
    EXPECT_EQ(r.Options().NomDuJob, QStringLiteral("Mon travail"));
}

TEST_F(RapportListe, UneErreurRemetLesMargesEtLibereLesPages)
{
    TRapportListeOV& r = Creer(Droits(true, true, true));
    Panneau->SetCibleImpression(TC::impCibleImprimante);
    r.Options().MargesPage.SetGauche(3);
    r.AppliquerMargesPageDefaut = true;
    // Columns too wide for any page.
    auto& imprimable = dynamic_cast<test::TImprimableTableau&>(r.GetImprimableListe());
    // Two fixed columns, each 5000 wide, cannot be brought onto a page by splitting the table, so
    // the launch fails after the default margins have been put in place.
    imprimable.Tableaux[0].LargeurColonne = 5000;
    imprimable.Tableaux[0].ColonnesFixesGauche = 2;
    // The exception leaves LancementImpression, so a caller must be ready for it. By then the
    // report has restored its margins and dropped its pages, as the next two checks require.
    EXPECT_THROW(r.LancementImpression(false), EExceptionImpressionAnnoncee);
    EXPECT_NEAR(double(r.Options().MargesPage.Gauche()), 3, 1e-9);
    EXPECT_EQ(r.NumeroDernierePage(), 0);
}

TEST_F(RapportListe, LApercuPasseParLaFenetreDApercu)
{
    TRapportListeOV& r = Creer(Droits(true, true, true));
    Panneau->SetCibleImpression(TC::impCibleImprimante);
    // Changes the target's options behind the panel's back, as a preview would. The launch must
    // then refresh the panel: the copies box starts at one, so three copies are index 2.
    Panneau->GetCibleImprimante()->OptionsImprimante().NbCopies = 3;
    ReponseApercu = true;
    EXPECT_TRUE(r.LancementImpression(true));
    EXPECT_EQ(Apercus, 1);
    EXPECT_EQ(Panneau->ELabelCopies->currentIndex(), 2) << "the copies chosen in the preview come back";
    ReponseApercu = false;
    // The launch returns the preview's own answer, so closing the preview without printing counts
    // as nothing launched.
    EXPECT_FALSE(r.LancementImpression(true));
}

// The preview is the one the services hand in, opened over their window; without one, the report
// has none.
TEST_F(RapportListe, LApercuEstCeluiDesServices)
{
    // The services take the preview as a plain function pointer, and a lambda converts to one only
    // if it captures nothing. These two are therefore static rather than ordinary locals.
    static QWidget* proprietaireVu = nullptr;
    static int apercus = 0;
    // Statics keep their values between runs in the same process, so they are reset for a repeated
    // test.
    proprietaireVu = nullptr;
    apercus = 0;
    // Named rather than passed as a temporary, because both reports below refer to it through
    // their services.
    const TypeDroitsFonctionnels droits = Droits(true, true, true);
    TServicesRapportListe services{Imprimante, Dialogues, Communes, droits, &Hote,
                                   [](TRapport&, QWidget* AProprietaire, std::function<bool()>) {
                                       proprietaireVu = AProprietaire;
                                       ++apercus;
                                       return true;
                                   }};
    TRapportListeOV avec(TIdentiteRapportOV{QStringLiteral("Lycée"), QStringLiteral("base.orv")}, services);
    ASSERT_TRUE(avec.AfficherApercu);
    EXPECT_TRUE(avec.AfficherApercu(avec, {}));
    EXPECT_EQ(apercus, 1);
    EXPECT_EQ(proprietaireVu, &Hote);
    // The first report received its services by value, so this change concerns just the report
    // built next.
    services.Apercu = nullptr;
    TRapportListeOV sans(TIdentiteRapportOV{QStringLiteral("Lycée"), QStringLiteral("base.orv")}, services);
    // A null function pointer must leave AfficherApercu empty, so that testing it tells whether a
    // preview exists. A wrapper around the null pointer would look set and then crash when called.
    EXPECT_FALSE(sans.AfficherApercu);
}

TEST_F(RapportListe, LaBoiteDAttenteEstLaProgressionDuRapport)
{
    TRapportListeOV& r = Creer(Droits(true, true, true));
    r.LancerProgression(OptionsExecutionPatience(false, false));
    ASSERT_TRUE(r.Progression());
    // Lets the box treat its pending events before its text is changed.
    QApplication::processEvents();
    r.Progression()->SetTexteInfo(QStringLiteral("Impression en cours"));
    EXPECT_FALSE(r.Progression()->Interruption());
    r.ArreterProgression();
    // The report must give up its progression here, otherwise the next launch would report to a
    // box that has ended.
    EXPECT_FALSE(r.Progression());
}

// The dialog's road: the print button raises the panel's event, the dialog launches the report,
// and the PDF written holds the rows.
TEST_F(RapportListe, ImprimerEcritUnPdfQuiContientLaListe)
{
    TRapportListeOV& r = Creer(Droits(true, true, true));
    Panneau->SetCibleImpression(TC::impCiblePDF);
    Panneau->GetCiblePDF()->OptionsPDF().Repertoire = Dossier.path();
    // The folder is set in the options, so the target is told not to ask for it.
    Panneau->GetCiblePDF()->OptionsPDF().ConfirmationRepertoire = false;
    bool lance = false;
    // No waiting box is started in this handler: a launch must also work while the report has no
    // progression.
    Panneau->OnClickButton = [&](TSXSkinImprimanteListeDesign*, uint32_t ABouton) { lance = r.LancementImpression(ABouton == 1); };
    Hote.resize(640, 600);
    Hote.show();
    test::CliquerBouton(*Panneau->BoutonPrint);
    ASSERT_TRUE(lance);
    QStringList pdfs;
    // Searches the subfolders too, so the test depends on neither the file's name nor the folder
    // layout chosen by the target.
    for (QDirIterator it(Dossier.path(), {QStringLiteral("*.pdf")}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        pdfs << it.next();
    ASSERT_EQ(pdfs.size(), 1) << pdfs.join(QLatin1Char(' ')).toStdString();
    const QString texte = test::TexteDuPdf(pdfs[0]);
    EXPECT_TRUE(texte.contains(QStringLiteral("Alice"))) << texte.toStdString();
    EXPECT_TRUE(texte.contains(QStringLiteral("Bruno")));
    EXPECT_TRUE(texte.contains(QStringLiteral("Classe")));
}

namespace {

// Reuses the printer, the dialogs and the host window of the base fixture but keeps its own
// report; the base's FRapport stays null because Creer is not called here.
struct RapportOldListe : RapportListe
{
    TRapportOldListeOV& CreerOld()
    {
        Rapport = FairePossede<TRapportOldListeOV>(TIdentiteRapportOV{QStringLiteral("Lycée"), QStringLiteral("base.orv")},
                                                   TServicesRapportListe{Imprimante, Dialogues, Communes, DroitsTout});
        auto& imprimable = Rapport->CreerImprimable<test::TImprimableOldTableau>();
        imprimable.Titres = {QStringLiteral("Nom"), QStringLiteral("Classe")};
        // 120 rows, enough for NumeroPage to have several pages to tell apart: at 40 rows a page
        // they would fill three.
        for (int i = 0; i < 120; ++i)
            imprimable.Lignes.push_back({QStringLiteral("Élève %1").arg(i + 1), QStringLiteral("6A")});
        Panneau = FairePossede<TSXSkinImprimanteListe>(&Hote).release();
        Panneau->PolicesImprimante = [] { return QStringList{QStringLiteral("Arial")}; };
        Panneau->FinChargement();
        // Uses the overload without a mail target. No preview is given either, since the services
        // leave Apercu null.
        Rapport->InitInterface(*Panneau);
        Panneau->SetCibleImpression(TC::impCibleImprimante);
        return *Rapport;
    }
    // Replaces the base TearDown without calling it, which loses nothing because the base report
    // was never built.
    void TearDown() override { Rapport.reset(); }
    // Declared before Rapport so that it is destroyed after it, the report's services holding a
    // reference to it.
    TypeDroitsFonctionnels DroitsTout = Droits(true, true, true);
    Possede<TRapportOldListeOV> Rapport;
};

} // namespace

TEST_F(RapportOldListe, LaPageDUneLigne)
{
    TRapportOldListeOV& r = CreerOld();
    // With 40 rows a page the page number is the row number divided by 40, rounded up. Rows count
    // from 1, so 40 is the last row of page 1 and 41 the first of page 2; row 0 means no row and
    // gives page 0.
    r.GetOptionsOldImprimable().SetNombreLigneBande(40);
    EXPECT_EQ(r.NumeroPage(0), 0);
    EXPECT_EQ(r.NumeroPage(1), 1);
    EXPECT_EQ(r.NumeroPage(40), 1);
    EXPECT_EQ(r.NumeroPage(41), 2);
}

TEST_F(RapportOldListe, LEtatMesureLesLignesParPageEtImprime)
{
    TRapportOldListeOV& r = CreerOld();
    // A count of zero is refused with an exception rather than a false result, so callers must
    // treat an empty list apart.
    EXPECT_THROW(r.CreerEtat(0), EExceptionImpressionAucuneDonnee);
    ASSERT_TRUE(r.CreerEtat(120));
    // Kept to compare with the second measure below, which must give the same figure for an
    // unchanged list.
    const int32_t parPage = r.GetOptionsOldImprimable().NombreLignesParPage;
    EXPECT_GT(parPage, 10);
    EXPECT_EQ(r.NumeroDernierePage(), 0) << "the measure leaves no page behind";
    // Measured again over the list: its columns are declared again afterwards, as a print finds them.
    r.RecupereInfosBande();
    // Measuring uses the printable's column declarations, and a second measure must not add to
    // them: the count stays at two, not four.
    EXPECT_EQ(r.GetImprimableOldListe().RecupereNombreColonnes(), 2u);
    EXPECT_EQ(r.GetOptionsOldImprimable().NombreLignesParPage, parPage);
    EXPECT_TRUE(r.LancementImpression(false, 120));
    ASSERT_EQ(Imprimante.Travaux.size(), 1u);
    // A lower bound, because the rows are what NumeroPage counts and the print may need further
    // sheets. At least the page holding row 120 must be there.
    EXPECT_GE(int32_t(Imprimante.Travaux[0].Feuilles.size()), r.NumeroPage(120));
}

namespace {

// An older-style table whose page heading fails while it is asked to.
class TImprimableOldEnteteEnEchec : public test::TImprimableOldTableau
{
public:
    using test::TImprimableOldTableau::TImprimableOldTableau;
    // On by default, and switched off by the test to let the same printable succeed afterwards.
    bool Echouer = true;
    // The heading is printed during the measure too, so throwing here interrupts it once the page
    // and the document have been started.
    void ImprimerEnTetePage(TBlocImpression& ABloc, QPoint& AOrigine, QSize& ATaille) override
    {
        if (Echouer)
            throw EExceptionImpressionAnnoncee(QStringLiteral("En-tête impossible"));
        test::TImprimableOldTableau::ImprimerEnTetePage(ABloc, AOrigine, ATaille);
    }
};

} // namespace

// Whatever the measure meets, the report comes out of it as it went in: no page, no document, no
// current printable, the printer's own settings back.
TEST_F(RapportOldListe, LaMesureOublieLImprimableCourantMemeEnEchec)
{
    // Builds the report itself instead of calling CreerOld, since it needs the printable whose
    // heading can fail.
    Rapport = FairePossede<TRapportOldListeOV>(TIdentiteRapportOV{QStringLiteral("Lycée"), QStringLiteral("base.orv")},
                                               TServicesRapportListe{Imprimante, Dialogues, Communes, DroitsTout});
    auto& imprimable = Rapport->CreerImprimable<TImprimableOldEnteteEnEchec>();
    imprimable.Titres = {QStringLiteral("Nom"), QStringLiteral("Classe")};
    for (int i = 0; i < 50; ++i)
        imprimable.Lignes.push_back({QStringLiteral("Élève %1").arg(i + 1), QStringLiteral("6A")});
    Panneau = FairePossede<TSXSkinImprimanteListe>(&Hote).release();
    Panneau->PolicesImprimante = [] { return QStringList{QStringLiteral("Arial")}; };
    Panneau->FinChargement();
    Rapport->InitInterface(*Panneau);
    Panneau->SetCibleImpression(TC::impCibleImprimante);
    Panneau->GetCibleImprimante()->OptionsImprimante().NbCopies = 3;
    ASSERT_TRUE(Imprimante.Reglages());
    const int32_t copiesDuSysteme = Imprimante.Reglages()->NbCopies;
    // If the printer already stood at three copies, the checks that its settings are put back
    // could not tell restored from overwritten.
    ASSERT_NE(copiesDuSysteme, 3);

    // The failing pass comes first on purpose: the second pass then measures with the same report
    // and shows that nothing left by the failure stands in its way.
    for (const bool echec : {true, false}) {
        SCOPED_TRACE(echec ? "heading failing" : "heading printed");
        imprimable.Echouer = echec;
        if (echec) {
            EXPECT_THROW(Rapport->RecupereInfosBande(), EExceptionImpressionAnnoncee);
        } else {
            EXPECT_NO_THROW(Rapport->RecupereInfosBande());
            EXPECT_GT(Rapport->GetOptionsOldImprimable().NombreLignesParPage, 10);
        }
        EXPECT_EQ(Rapport->ImprimableCourant(), nullptr);
        EXPECT_EQ(Rapport->NumeroDernierePage(), 0);
        // The target keeps its own list of documents, apart from the report's pages, so it is
        // checked separately for one left behind.
        EXPECT_EQ(Panneau->GetCibleImprimante()->ListeDocuments().Count(), 0);
        EXPECT_EQ(Imprimante.Reglages()->NbCopies, copiesDuSysteme) << "the printer's settings are put back";
    }
    // A print after the failed measure still finds its three copies.
    ASSERT_TRUE(Rapport->LancementImpression(false, 50));
    ASSERT_EQ(Imprimante.Travaux.size(), 1u);
    // The three copies belong to the target's options and travel with the job, while the printer's
    // own settings are as before once the print has ended.
    EXPECT_EQ(Imprimante.Travaux[0].Reglages.NbCopies, 3);
    EXPECT_EQ(Imprimante.Reglages()->NbCopies, copiesDuSysteme);
}

TEST_F(RapportOldListe, LeCanevasDeMesureDonneDesDixiemesDeMillimetre)
{
    TRapportOldListeOV& r = CreerOld();
    // Before PreparerCanvasTest the width is zero and no exception is raised, so a caller that
    // forgets to prepare sees texts without width rather than an error.
    EXPECT_EQ(r.LargeurTexteTest(QStringLiteral("Dupont")), 0) << "nothing to measure on before it is prepared";
    r.PreparerCanvasTest();
    ASSERT_NE(r.GetCanvasTest(), nullptr);
    ASSERT_NE(r.GetConvertisseurTest(), nullptr);
    // Widths are in tenths of a millimetre, so the bounds of 50 and 200 below mean 5 to 20 mm for
    // this word.
    const long double court = r.LargeurTexteTest(QStringLiteral("Dupont"));
    const long double long_ = r.LargeurTexteTest(QStringLiteral("Dupont-Lajoie de la Roche"));
    // An 8-point Arial word of six letters: about a centimetre.
    EXPECT_GT(double(court), 50);
    EXPECT_LT(double(court), 200);
    // The longer name has 25 characters against 6, a little over four times as many. Asking for
    // more than three times leaves room for its spaces and narrow letters.
    EXPECT_GT(long_, 3 * court);
    // The canvas stays until it is released here; GetCanvasTest() is null again afterwards, as it
    // was before the preparation.
    r.LibererCanvasTest();
    EXPECT_EQ(r.GetCanvasTest(), nullptr);
}

// On a real print server: the panel names the queue, its configuration button opens the system
// print dialog (accepted here), a print whose system print dialog is cancelled sends nothing, and
// the print button prints the list on the queue, read back. The system print dialog is only
// opened here, with the server up: the printing system keeps the first server it reaches.
// A machine where cupsd cannot start fails the test (scripts/setup installs cups and cups-pdf).
TEST(RapportListeCups, LeDialogueDImpressionDuSystemePuisUneImpressionSurLaFile)
{
    ASSERT_TRUE(test::ChargerPolicesImpressionEssai());
    // Declared before the report, the panel and the dialogs, so the server is still running when
    // they are destroyed.
    test::TServeurCupsEssai cups;
    ASSERT_TRUE(cups.Demarrer()) << cups.Erreur().toStdString();
    // Obtained after the server has started, because the printing system stays with the first
    // server it reaches.
    IImprimanteCourante& imprimante = ImprimanteCouranteSysteme();
    ASSERT_TRUE(imprimante.ImprimanteParDefaut().has_value()) << cups.Journal().toStdString();
    EXPECT_TRUE(imprimante.NomsImprimantes().contains(test::TServeurCupsEssai::NomFile()));

    test::TDialoguesCibleEssai dialogues;
    TOptionsImpressionCommunOV communes;
    // Printing is the one right given, so the panel has no PDF or mail target to fall back on and
    // the job has to go to the queue.
    const TypeDroitsFonctionnels droits = Droits(true, false, false);
    QWidget hote;
    TSXSkinImprimanteListe* panneau = FairePossede<TSXSkinImprimanteListe>(&hote).release();
    panneau->PolicesImprimante = [] { return QStringList{QStringLiteral("Arial")}; };
    panneau->setGeometry(0, 0, 640, 600);
    panneau->FinChargement();
    TRapportListeOV r(TIdentiteRapportOV{QStringLiteral("Lycée d'essai"), QStringLiteral("base.orv")},
                      TServicesRapportListe{imprimante, dialogues, communes, droits});
    auto& imprimable = r.CreerImprimable<test::TImprimableTableau>();
    imprimable.Tableaux.push_back({QStringLiteral("Eleves"), {QStringLiteral("Nom"), QStringLiteral("Classe")},
                                   {{QStringLiteral("Alice"), QStringLiteral("6A")}, {QStringLiteral("Bruno"), QStringLiteral("5B")}}});
    imprimable.OptionsListe().Titre = QStringLiteral("Liste_cups");
    r.InitInterface(*panneau);
    panneau->Actualiser();
    EXPECT_EQ(panneau->LabelImp2->text(), test::TServeurCupsEssai::NomFile());

    int configurations = 0;
    // This event comes in addition to the system dialog, so the handler just counts; the count
    // checked below must be exactly one.
    panneau->ConfigurationOnClickButton = [&](TSXSkinImprimanteListeDesign*) { ++configurations; };
    hote.resize(640, 600);
    hote.show();
    QApplication::processEvents();
    test::TPiloteBoites pilote;
    bool systeme = false;
    // The answer has to be queued before the click, because the dialog runs its own event loop and
    // the click does not return until it is closed. The cast also records whether the window
    // really was a print dialog.
    pilote.Puis([&](QWidget& ABoite) {
        auto* d = dynamic_cast<QPrintDialog*>(&ABoite);
        systeme = d != nullptr;
        if (d)
            d->accept();
    });
    test::CliquerBouton(*panneau->BoutonImprimante);
    EXPECT_TRUE(systeme) << "the system's print dialog";
    EXPECT_EQ(configurations, 1);

    // The dialog's road with the system's print dialog shown before the print and cancelled: no
    // job reaches the queue, the dialog stays open, the waiting box is gone.
    const QWidgetList avant = QApplication::topLevelWidgets();
    QList<QPointer<QWidget>> boitesPendantLeDialogue;
    // Looks for the waiting box before creating the print dialog, so the dialog itself cannot be
    // taken for it.
    r.SetDialogueImpression([&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && !avant.contains(w))
                boitesPendantLeDialogue.append(w);
        // The dialog works on this printer object, so it is declared first and outlives the
        // dialog.
        QPrinter imprimanteSysteme(QPrinter::HighResolution);
        QPrintDialog dialogue(&imprimanteSysteme, &hote);
        return dialogue.exec() == QDialog::Accepted;
    });
    bool annule = false;
    // Queued for the second dialog, this time to refuse it: exec() then returns something other
    // than Accepted, the callback returns false and the launch stops there.
    pilote.Puis([&](QWidget& ABoite) {
        auto* d = dynamic_cast<QPrintDialog*>(&ABoite);
        annule = d != nullptr;
        if (d)
            d->reject();
    });
    int fermetures = 0;
    panneau->OnClickButton = [&](TSXSkinImprimanteListeDesign*, uint32_t ABouton) {
        r.LancerProgression(OptionsExecutionPatience(false, false));
        const bool lance = r.LancementImpression(ABouton == 1);
        r.ArreterProgression();
        if (lance) {
            ++fermetures;
            hote.close();
        }
    };
    test::CliquerBouton(*panneau->BoutonPrint);
    EXPECT_TRUE(annule) << "the system's print dialog was shown and cancelled";
    EXPECT_FALSE(boitesPendantLeDialogue.isEmpty()) << "the waiting box shows while the print dialog asks";
    EXPECT_EQ(fermetures, 0);
    EXPECT_TRUE(hote.isVisible()) << "the dialog stays open";
    EXPECT_FALSE(r.Progression());
    for (const QPointer<QWidget>& boite : boitesPendantLeDialogue)
        EXPECT_TRUE(boite.isNull() || !boite->isVisible()) << "no waiting box left shown";
    EXPECT_EQ(r.NumeroDernierePage(), 0);
    // An empty function removes the question, so the next launch goes straight to the queue. Left
    // in place, the callback would open a dialog that no queued answer closes.
    r.SetDialogueImpression({});

    // Then a print without the dialog: the only file the queue writes is this one.
    panneau->OnClickButton = [&](TSXSkinImprimanteListeDesign*, uint32_t ABouton) { r.LancementImpression(ABouton == 1); };
    test::CliquerBouton(*panneau->BoutonPrint);
    hote.hide();
    // The queue writes its file in its own time after the job is sent, so the test waits for one
    // file instead of looking in the folder at once.
    const QStringList fichiers = cups.AttendreFichiers(1);
    ASSERT_EQ(fichiers.size(), 1) << cups.Journal().toStdString();
    EXPECT_TRUE(test::TexteDuPdf(fichiers[0]).contains(QStringLiteral("Alice")));
    // The report lets go of the panel's target before the locals are unwound.
    r.SetCibleRapport(nullptr, TC::impCibleAucune);
}

} // namespace orv
