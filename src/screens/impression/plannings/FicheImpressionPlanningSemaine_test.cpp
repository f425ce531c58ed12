// The weekly planning print dialog on its real controls over the small printed-grids base: the
// targets the rights offer, what the iCalendar target hides, the weeks per grid, the footnotes,
// the run's options put back whatever happened, settings reloaded, and a teacher's planning
// written to PDF and read back.

#include "screens/impression/plannings/FicheImpressionPlanningSemaine.h"

#include "screens/impression/plannings/testing/FicheGrilleEssai.h"
#include "screens/impression/plannings/testing/MondeImpressionEmploiEssai.h"
#include "screens/impression/plannings/testing/TextesFrancaisEssai.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "controls/mobilier/SXSkinPanel.h"
#include "controls/mobilier/SXbsSkinPageControl.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "core/proprietes/Proprietes.h"
#include "printing/aides/RenduCoursOV.h"
#include "printing/cadres/FrameImpGrilleCible.h"
#include "printing/cadres/FrameImpGrilleDisposition.h"
#include "printing/communs/OptionsImprimableEmploi.h"
#include "printing/cibleemail/testing/DialogueEmailEnregistreur.h"
#include "printing/dessin/ExceptionsImpression.h"
#include "printing/grillesimprimees/ImprimableEmploi.h"
#include "printing/moteur/CibleRapport.h"
#include "printing/options/OptionsCible.h"
#include "printing/options/OptionsRapport.h"
#include "printing/cibles/CibleRapportPDF.h"
#include "printing/cibleemail/CibleMailImprimanteOVEmploi.h"
#include "printing/cibleemail/OptionsEmailOV.h"
#include "printing/rapport/RapportOV.h"
#include "printing/testing/CibleEnregistreuse.h"
#include "printing/testing/PolicesEssai.h"
#include "runtime/testing/TraductionsEssai.h"
#include "timetable/base/BaseXiOV.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orv;

namespace {

using TC = TypeCibleRapport;
using R = TypeGestionRenvoisImp;

// The settings key Ouvrir uses unless told otherwise. A test that closes the dialog and reopens it
// must pass the same key both times, or it would not find what the first dialog saved.
const QString CleEnseignants = QStringLiteral("ImpEnseignantPlanningParSemaine");

// A target whose output fails as a print error does.
class TCibleEnErreur : public test::TCibleEnregistreuse
{
public:
    using test::TCibleEnregistreuse::TCibleEnregistreuse;
    // Run just before the throw, while the print run is still in progress: a test uses it to read
    // options that are put back once the run ends.
    std::function<void()> AvantErreur;
    bool Lancer() override
    {
        // Calling an empty std::function throws std::bad_function_call, which would replace the
        // print error under test; hence the check.
        if (AvantErreur)
            AvantErreur();
        // Lancer returns no value here, neither true nor false: the error leaves through the
        // caller, and only what the caller does while unwinding can put the options back.
        throw EExceptionImpression(QStringLiteral("Imprimante hors ligne"));
    }
};

// Holds the world, the settings and the dialog for one test. Reglages outlives each Fermer, so a
// test can close the dialog and open another on what was saved. Fiche is declared last and so
// destroyed first, while the world and the settings it works on still exist; keep that order.
class FicheImpressionPlanningSemaineEssai : public ::testing::Test
{
protected:
    // The fonts come first because the tests lay out and draw real pages. A fatal failure in SetUp
    // makes GoogleTest skip the test's body.
    void SetUp() override { ASSERT_TRUE(test::ChargerPolicesImpressionEssai()); }

    // The dialog shown as the catalogue shows it (without its modal loop).
    TFicheImpressionPlanningSemaine& Ouvrir(const QString& AOnglet = QStringLiteral("PROFESSEURS"),
                                            const QString& ACle = CleEnseignants)
    {
        // Without user settings (null), components, session numbers and calendar weeks keep their
        // defaults. Each call puts a new dialog in Fiche, so a reference taken from an earlier
        // call must not be used afterwards.
        Fiche = FairePossede<TFicheImpressionPlanningSemaine>(Monde, *Monde.FBase.Base, nullptr);
        return test::MontrerFiche(*Fiche, {AOnglet, QStringLiteral("PLANNINGHEBDONG")}, Reglages, ACle);
    }
    // Closing is what writes the settings back to Reglages, so tests that check saving go through
    // here before they call Ouvrir again.
    void Fermer() { test::FermerFiche(Fiche); }
    // Asks the page control rather than the page: a page that is not the current one is hidden as
    // a widget even when its tab is offered.
    bool OngletVisible(QWidget* AOnglet) const
    {
        return Fiche->PageControl1->isTabVisible(Fiche->PageControl1->indexOf(AOnglet));
    }
    // The number of weeks a grid picked from its combo's list.
    void ChoisirSemainesParGrille(int32_t ANombre)
    {
        QComboBox& combo = *Fiche->ComboBoxNombreGrilleParPage;
        // The count is looked up as the item's data, not by its text or position; findData gives
        // -1 when it is absent. The ASSERT macros leave only this helper, so the calling test goes
        // on after a failure here.
        const int rang = combo.findData(ANombre);
        ASSERT_GE(rang, 0) << ANombre << " weeks a grid not offered";
        test::ChoisirDansLaListe(combo, rang);
        ASSERT_EQ(combo.currentData().toInt(), ANombre);
    }

    test::TMondeImpressionEmploiEssai Monde;
    TProprietes Reglages;
    Possede<TFicheImpressionPlanningSemaine> Fiche;
};

} // namespace

// Opens the dialog once for each genre with a different pair of rights. Printer and PDF are
// expected in each case, while e-mail and iCalendar must follow their own right.
TEST_F(FicheImpressionPlanningSemaineEssai, LesCiblesOffertesSuiventLesDroitsEtLeGenre)
{
    struct TCas
    {
        const char* Nom;
        TypeGenreListe Genre;
        QString Onglet;
        bool Email, ICal;
        // What the dialog should offer, kept apart from the rights given in Email and ICal even
        // though the values agree in these three rows.
        bool CibleEmail, CibleICAL;
        QString Titre;
    };
    const TCas cas[] = {
        {"enseignants avec l'e-mail et l'iCal", TypeGenreListe::GL_Professeur, QStringLiteral("PROFESSEURS"), true, true, true,
         true, QStringLiteral("Impression des plannings par semaine des enseignants")},
        {"promotions sans l'iCal", TypeGenreListe::GL_Classe, QStringLiteral("CLASSES"), true, false, true, false,
         QStringLiteral("Impression des plannings par semaine des promotions")},
        {"salles sans l'e-mail", TypeGenreListe::GL_Salle, QStringLiteral("SALLES"), false, true, false, true,
         QStringLiteral("Impression des plannings par semaine des salles")},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // Genre and rights are set before Ouvrir, since the dialog is built and prepared from
        // them.
        Monde.Genre = c.Genre;
        Monde.FDroits.ActivationEnvoiMails = c.Email;
        Monde.FDroits.ActivationExportOzmEnICal = c.ICal;
        // The first two cases close with the e-mail target chosen. Emptying the settings keeps
        // that choice from being read back by the next case, and the third does not offer e-mail.
        Reglages.Vider();
        TFicheImpressionPlanningSemaine& fiche = Ouvrir(c.Onglet);
        EXPECT_EQ(fiche.Caption(), c.Titre);
        TFrameImpGrilleCible& cible = *fiche.FrameCible();
        // isVisibleTo tells whether the button would show if the frame did, so the answer does not
        // depend on the page now in front.
        EXPECT_TRUE(cible.RBCibleImprimante->isVisibleTo(&cible));
        EXPECT_TRUE(cible.RBCiblePDF->isVisibleTo(&cible));
        EXPECT_EQ(cible.RBCibleEmail->isVisibleTo(&cible), c.CibleEmail);
        EXPECT_EQ(cible.RBCibleICAL->isVisibleTo(&cible), c.CibleICAL);
        // The e-mail header frame exists only with the e-mail target; otherwise the pointer is
        // null, and code using it has to check.
        EXPECT_EQ(fiche.FrameEnTeteEmail() != nullptr, c.CibleEmail);
        // The e-mail page only while the e-mail target is chosen.
        EXPECT_FALSE(OngletVisible(fiche.ParametresEmail));
        if (c.CibleEmail) {
            test::CocherCase(*cible.RBCibleEmail, true);
            EXPECT_EQ(fiche.FrameCible()->CibleCourante(), TC::impCibleMail);
            EXPECT_TRUE(OngletVisible(fiche.ParametresEmail));
            EXPECT_EQ(fiche.ButtonImprimer->Caption(), QStringLiteral("Imprimer / Mailer"));
        }
        Fermer();
    }
}

TEST_F(FicheImpressionPlanningSemaineEssai, LaCibleICalCacheLesPagesLAercuEtLeCroquis)
{
    TFicheImpressionPlanningSemaine& fiche = Ouvrir();
    ASSERT_TRUE(OngletVisible(fiche.Page));
    // Choosing iCalendar must hide the page, layout and presentation tabs but leave the contents
    // tab, since the choice of courses still matters to that output.
    test::CocherCase(*fiche.FrameCible()->RBCibleICAL, true);
    for (QWidget* onglet : {fiche.Page, fiche.Disposition, fiche.Presentation})
        EXPECT_FALSE(OngletVisible(onglet));
    EXPECT_TRUE(OngletVisible(fiche.Contenu));
    EXPECT_FALSE(fiche.ButtonApercu->isVisibleTo(&fiche));
    EXPECT_FALSE(fiche.PanelApercuDispo->isVisibleTo(&fiche));
    // isHidden reads the box's own state, whichever page is in front; isVisible would also be
    // false just because its page is not the current one.
    EXPECT_TRUE(fiche.GroupBoxIndisponibilites->isHidden());
    EXPECT_EQ(fiche.ButtonImprimer->Caption(), QStringLiteral("Générer"));
    // Back to the printer: what iCalendar hid must return, and the button's caption must change
    // with it.
    test::CocherCase(*fiche.FrameCible()->RBCibleImprimante, true);
    EXPECT_TRUE(OngletVisible(fiche.Disposition));
    EXPECT_FALSE(fiche.GroupBoxIndisponibilites->isHidden());
    EXPECT_TRUE(fiche.ButtonApercu->isVisibleTo(&fiche));
    EXPECT_EQ(fiche.ButtonImprimer->Caption(), QStringLiteral("Imprimer"));
}

TEST_F(FicheImpressionPlanningSemaineEssai, LesSemainesParGrilleVontDeUnAQuaranteNeuf)
{
    TFicheImpressionPlanningSemaine& fiche = Ouvrir();
    QComboBox& combo = *fiche.ComboBoxNombreGrilleParPage;
    ASSERT_EQ(combo.count(), 49);
    // The list starts at 1, so a count sits at the index one below it: index 48 holds 49.
    EXPECT_EQ(combo.itemText(48), QStringLiteral("49"));
    // Ten weeks by default, "S 1" to "S 10" on the sketch.
    EXPECT_EQ(combo.currentText(), QStringLiteral("10"));
    EXPECT_TRUE(fiche.CheckBoxMaximiserLigne->isEnabled());
    // With a single week in the grid the box that maximises the lines is disabled; the move to 49
    // below checks that it is enabled again.
    ChoisirSemainesParGrille(1);
    EXPECT_EQ(fiche.OptionsEmploi().NbTranchesParGrille, 1);
    EXPECT_FALSE(fiche.CheckBoxMaximiserLigne->isEnabled());
    ChoisirSemainesParGrille(49);
    EXPECT_EQ(fiche.OptionsEmploi().NbTranchesParGrille, 49);
    EXPECT_TRUE(fiche.CheckBoxMaximiserLigne->isEnabled());
    // A stored count beyond the list selects nothing.
    fiche.OptionsEmploi().NbTranchesParGrille = 60;
    Fermer();
    TFicheImpressionPlanningSemaine& rouverte = Ouvrir();
    EXPECT_EQ(rouverte.OptionsEmploi().NbTranchesParGrille, 60);
    EXPECT_EQ(rouverte.ComboBoxNombreGrilleParPage->currentIndex(), -1);
}

TEST_F(FicheImpressionPlanningSemaineEssai, LeFiltreDesCoursEnregistreRevientAvecSesCases)
{
    Monde.Genre = TypeGenreListe::GL_Classe;
    TFicheImpressionPlanningSemaine& fiche = Ouvrir(QStringLiteral("CLASSES"), QStringLiteral("ImpDiplomePlanningParSemaine"));
    ASSERT_FALSE(fiche.GroupBoxCoursAImprimer->isHidden());
    // The diploma's courses alone by default; the TD's added, the options' left out.
    EXPECT_FALSE(fiche.CheckBoxPourDiplomeCoursTD->Checked());
    test::CocherCase(*fiche.CheckBoxPourDiplomeCoursTD, true);
    test::CocherCase(*fiche.CheckBoxPourDiplomeCoursOptions, false);
    test::CocherCase(*fiche.CheckBoxPourTDCoursPartiesLies, false);
    // A copy, not a reference: it has to survive the dialog being closed and replaced to serve as
    // the expected value twice below.
    const TypeOptionsFiltreCours filtre = fiche.OptionsEmploi().FiltreCours;
    EXPECT_FALSE(ContientImp(filtre, impAvecOptionPourClasse));
    // Unticking the linked parts under the TDs leaves the class's own parts flag in the filter;
    // the two are separate choices.
    EXPECT_TRUE(ContientImp(filtre, impAvecPartiePourClasse));
    Fermer();
    // Read back before the targets, the frames and the boxes are laid out: kept as saved.
    TFicheImpressionPlanningSemaine& rouverte = Ouvrir(QStringLiteral("CLASSES"), QStringLiteral("ImpDiplomePlanningParSemaine"));
    EXPECT_EQ(rouverte.OptionsEmploi().FiltreCours, filtre);
    EXPECT_FALSE(rouverte.CheckBoxPourDiplomeCoursOptions->Checked());
    EXPECT_FALSE(rouverte.CheckBoxPourTDCoursPartiesLies->Checked());
    EXPECT_TRUE(rouverte.CheckBoxPourDiplomeCoursTD->Checked());
    // The same through the print settings management.
    test::CocherCase(*rouverte.CheckBoxPourDiplomeCoursOptions, true);
    const Possede<TProprietes> sauves = Reglages.CreerCopie();
    rouverte.RechargerReglages(*sauves);
    EXPECT_EQ(rouverte.OptionsEmploi().FiltreCours, filtre);
    EXPECT_FALSE(rouverte.CheckBoxPourDiplomeCoursOptions->Checked());
    Fermer();
}

TEST_F(FicheImpressionPlanningSemaineEssai, LesRenvoisSousChaqueGrilleRestentChoisis)
{
    TFicheImpressionPlanningSemaine& fiche = Ouvrir();
    // The choice must survive closing both in the options and on the button, and the cumulated
    // choice must stay available beside it.
    test::CocherCase(*fiche.RadioButtonRenvoisGrille, true);
    ASSERT_EQ(fiche.OptionsEmploi().GestionRenvois, R::impRenvoisSousBloc);
    Fermer();
    TFicheImpressionPlanningSemaine& rouverte = Ouvrir();
    EXPECT_EQ(rouverte.OptionsEmploi().GestionRenvois, R::impRenvoisSousBloc);
    EXPECT_TRUE(rouverte.RadioButtonRenvoisGrille->Checked());
    EXPECT_TRUE(rouverte.RadioButtonRenvoisGrille->isEnabled());
    EXPECT_TRUE(rouverte.RadioButtonRenvoisCumules->isEnabled());
    EXPECT_EQ(rouverte.LabelInfoNbLignesSousGrille->text(), QStringLiteral("(max. 3 lignes)"));
}

TEST_F(FicheImpressionPlanningSemaineEssai, UnPdfParRessourceImprimeLesRenvoisApresChaquePagePourLeLancementSeulement)
{
    TFicheImpressionPlanningSemaine& fiche = Ouvrir();
    const test::TRenvoisLancement renvois = test::RenvoisUnPdfParRessource(fiche);
    // The cumulated footnotes are the choice the run has to adapt. Had the dialog started on
    // another one, the readings during and after the run would prove nothing.
    ASSERT_EQ(renvois.Choisis, R::impRenvoisCumulesALaFin);
    EXPECT_EQ(renvois.PendantLancement, R::impRenvoisApresPage);
    EXPECT_EQ(renvois.Apres, R::impRenvoisCumulesALaFin);
    EXPECT_TRUE(fiche.isVisible());
}

// Follows a room's diploma style through a run that throws: bold before, italic while the target
// runs, bold again after, although the run never ended normally.
TEST_F(FicheImpressionPlanningSemaineEssai, LesDiplomesDUneSalleEnItaliquePendantUnLancementQuiEchoue)
{
    Monde.Genre = TypeGenreListe::GL_Salle;
    TFicheImpressionPlanningSemaine& fiche = Ouvrir(QStringLiteral("SALLES"), QStringLiteral("ImpSallePlanningParSemaine"));
    // A reference to the live options, so the check after the failure reads the restored style and
    // not an old copy.
    TRenduCoursOV& rendu = fiche.OptionsEmploi().RenduCoursOV();
    // Bold differs from both the run's italic and the empty style, so a style merely cleared after
    // the run would not pass for one put back.
    rendu.Diplome.Style = fsBold;
    TCibleEnErreur panne(*fiche.Rapport());
    TFontStyles style = 0;
    panne.AvantErreur = [&] { style = fiche.OptionsEmploi().RenduCoursOV().Diplome.Style; };
    fiche.Rapport()->SetCibleRapport(&panne, TC::impCibleImprimante);
    // Not a failure the print commands tell: it goes on to the caller.
    EXPECT_THROW(fiche.ApercuOuImprimer(false), EExceptionImpression);
    EXPECT_EQ(style, TFontStyles(fsItalic));
    EXPECT_EQ(rendu.Diplome.Style, TFontStyles(fsBold));
    EXPECT_TRUE(fiche.isVisible());
    EXPECT_FALSE(fiche.DeroulementOK());
    // The report holds the address of a local target. It is detached before that target is
    // destroyed, because the dialog lives on until the fixture ends.
    fiche.Rapport()->SetCibleRapport(nullptr, TC::impCibleImprimante);
}

TEST_F(FicheImpressionPlanningSemaineEssai, UnEnvoiDeMailsDemandeQuiMailerEtNImprimeRienSansAccord)
{
    struct TCas
    {
        const char* Nom;
        TypeGenreListe Genre;
        QString Onglet, Cle;
        bool Accord;
        // Rooms' paper copies carry no "A l'attention de".
        bool TexteImpressionOffert;
    };
    const TCas cas[] = {
        {"enseignants, accord", TypeGenreListe::GL_Professeur, QStringLiteral("PROFESSEURS"), CleEnseignants, true, true},
        {"enseignants, annulé", TypeGenreListe::GL_Professeur, QStringLiteral("PROFESSEURS"), CleEnseignants, false, true},
        {"salles, annulé", TypeGenreListe::GL_Salle, QStringLiteral("SALLES"), QStringLiteral("ImpSallePlanningParSemaine"),
         false, false},
    };
    Monde.FDroits.ActivationEnvoiMails = true;
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Monde.Genre = c.Genre;
        // Each case starts without saved settings; otherwise the second teachers' case would open
        // on what the first one wrote under the same key.
        Reglages.Vider();
        TFicheImpressionPlanningSemaine& fiche = Ouvrir(c.Onglet, c.Cle);
        test::CocherCase(*fiche.FrameCible()->RBCibleEmail, true);
        ASSERT_EQ(fiche.FrameCible()->CibleCourante(), TC::impCibleMail);
        // What the mail target would send is recorded instead.
        test::TCibleEnregistreuse enregistreuse(*fiche.Rapport());
        fiche.Rapport()->SetCibleRapport(&enregistreuse, TC::impCibleMail);
        TOptionsEmailOV& email = fiche.CibleMail()->OptionsEmailOV();
        // Kept to show that a refusal leaves the mail mode as it was.
        const TypeModeEmail mode = email.Mode;
        bool lance = false;
        // Called only once a run has started, so lance stays false when the user cancels the mail
        // dialog.
        fiche.PendantLancement = [&] { lance = true; };
        test::TDialogueEmailEnregistreur dialogue;
        // Plays the user. Agreement also changes the mode, which must then be found in the mail
        // target's own options; a refusal returns false and touches nothing.
        dialogue.Reponse = [&](TOptionsEmailOV& AOptions) {
            if (c.Accord)
                AOptions.Mode = TypeModeEmail::impImprimerDoubleMail;
            return c.Accord;
        };
        Monde.Dialogue = &dialogue;
        fiche.ApercuOuImprimer(false);
        // The world holds the address of a dialog local to this turn of the loop, so it is cleared
        // before the turn ends.
        Monde.Dialogue = nullptr;
        EXPECT_EQ(dialogue.Appels, 1) << "a mailing asks whom to mail first";
        EXPECT_EQ(dialogue.Demande.AvecOptionTexteImpression, c.TexteImpressionOffert);
        EXPECT_FALSE(dialogue.Demande.AvecSelectionProfesseurs);
        EXPECT_EQ(dialogue.Demande.Carnet, &Monde.Communes.OptionsEmail()) << "the others are typed over the common book";
        EXPECT_EQ(lance, c.Accord);
        EXPECT_EQ(email.Mode, c.Accord ? TypeModeEmail::impImprimerDoubleMail : mode);
        // Agreement sends the mails and closes the dialog; a refusal leaves it open with no
        // successful output recorded.
        EXPECT_EQ(fiche.DeroulementOK(), c.Accord);
        EXPECT_EQ(fiche.isVisible(), !c.Accord);
        fiche.Rapport()->SetCibleRapport(nullptr, TC::impCibleMail);
        Fermer();
    }
}

TEST_F(FicheImpressionPlanningSemaineEssai, UnApercuDeMailsNeDemandeRienAvantLaFenetreDApercu)
{
    Monde.FDroits.ActivationEnvoiMails = true;
    TFicheImpressionPlanningSemaine& fiche = Ouvrir();
    test::CocherCase(*fiche.FrameCible()->RBCibleEmail, true);
    test::TCibleEnregistreuse enregistreuse(*fiche.Rapport());
    fiche.Rapport()->SetCibleRapport(&enregistreuse, TC::impCibleMail);
    test::TDialogueEmailEnregistreur dialogue;
    Monde.Dialogue = &dialogue;
    QStringList boites;
    // The preview opens modal windows that would block the test; the pilot notes the class of the
    // one it gets and closes it.
    test::TPiloteBoites pilote;
    // The first window is the preview's, not the mail dialog; it is closed unconfirmed.
    pilote.Puis([&](QWidget& ABoite) {
        boites << ABoite.metaObject()->className();
        ABoite.close();
    });
    fiche.ApercuOuImprimer(true);
    // Makes sure a window did open: without one, zero calls to the mail dialog would say nothing
    // about the order.
    ASSERT_FALSE(boites.isEmpty());
    EXPECT_EQ(dialogue.Appels, 0) << "the preview's window comes first, nothing is asked before it";
    Monde.Dialogue = nullptr;
    EXPECT_TRUE(fiche.isVisible());
    fiche.Rapport()->SetCibleRapport(nullptr, TC::impCibleMail);
}

TEST_F(FicheImpressionPlanningSemaineEssai, RechargerLesReglagesSansEmailActualiseChaqueCadre)
{
    TFicheImpressionPlanningSemaine& fiche = Ouvrir();
    // With no e-mail frame, the reload must refresh the other frames without relying on that null
    // pointer.
    ASSERT_EQ(fiche.FrameEnTeteEmail(), nullptr);
    // Settings of another user: the PDF target, the presentation page, 5 weeks a grid.
    test::CocherCase(*fiche.FrameCible()->RBCiblePDF, true);
    // The count picked on its page first, then the presentation page brought up.
    ChoisirSemainesParGrille(5);
    test::CliquerOnglet(*fiche.PageControl1, 3);
    // Saves without closing, and the copy then freezes this state. The lines after it move the
    // target, the count and the page elsewhere, so each check after the reload sees a real change.
    fiche.EcrireReglages();
    const Possede<TProprietes> autres = Reglages.CreerCopie();
    test::CocherCase(*fiche.FrameCible()->RBCibleImprimante, true);
    ChoisirSemainesParGrille(12);
    test::CliquerOnglet(*fiche.PageControl1, 0);

    fiche.RechargerReglages(*autres);
    EXPECT_EQ(fiche.FrameCible()->CibleCourante(), TC::impCiblePDF);
    EXPECT_TRUE(fiche.FrameCible()->RBCiblePDF->Checked());
    EXPECT_EQ(fiche.PageControl1->currentIndex(), 3);
    EXPECT_EQ(fiche.OptionsEmploi().NbTranchesParGrille, 5);
    EXPECT_EQ(fiche.ComboBoxNombreGrilleParPage->currentText(), QStringLiteral("5"));
    EXPECT_EQ(fiche.ButtonImprimer->Caption(), QStringLiteral("Générer"));
    // The dialog now works on the object passed in, not on a copy of it.
    EXPECT_EQ(fiche.OptionsFiche(), autres.get());
    // Closed while autres still exists: the dialog writes its settings back on closing, and after
    // the reload they go to that object.
    Fermer();
}

TEST_F(FicheImpressionPlanningSemaineEssai, LePlanningDUnEnseignantSurDouzeSemainesEnPdfUneLigneParSemaine)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    // Starts from an empty set of weeks, so that only 1 to 12 are printed whatever the world held
    // before.
    Monde.Domaine = TypeDomaine();
    Monde.Domaine.AjouterIntervalle(1, 12);
    Monde.Communes.RepertoirePDF = dossier.path();
    TFicheImpressionPlanningSemaine& fiche = Ouvrir();
    test::CocherCase(*fiche.FrameCible()->RBCiblePDF, true);
    fiche.Cibles()->GetCible(TC::impCiblePDF)->Options().UnDocumentParRessource = true;
    // The folder is already given; a confirmation would open a window nobody answers.
    static_cast<TCibleRapportPDF*>(fiche.Cibles()->GetCible(TC::impCiblePDF))->OptionsPDF().ConfirmationRepertoire = false;
    test::CocherCase(*fiche.CheckBoxLibSemaineEnNumero, true);
    // Twelve weeks a grid for a period of twelve: one grid holds the whole period and each week
    // gets a single line.
    ChoisirSemainesParGrille(12);
    // The weeks down the page, the days and hours across.
    if (fiche.OptionsEmploi().RenduGrille.HorairesEnLignes)
        fiche.FrameDisposition()->PermuterAxes();
    ASSERT_FALSE(fiche.OptionsEmploi().RenduGrille.HorairesEnLignes);
    fiche.ApercuOuImprimer(false);
    EXPECT_FALSE(fiche.isVisible()) << "a PDF written closes the dialog";
    QStringList fichiers = QDir(dossier.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    // Sorted so that the file read below is the same on each run.
    fichiers.sort();
    ASSERT_EQ(fichiers.size(), 2) << fichiers.join(u',').toStdString();
    const QString texte = test::TexteDuPdf(QDir(dossier.path()).filePath(fichiers[0]));
    ASSERT_FALSE(texte.isEmpty());
    // One line a week, weeks 1 to 12 in their order, each led by its number in the margin (the
    // courses' texts are indented).
    QList<int> semaines;
    // Takes the text before the first space as a number: "3 Maths" gives 3. An indented line gives
    // an empty string, toInt reports failure and the line is skipped. A week printed twice or out
    // of order would therefore break the comparison.
    for (const QString& ligne : texte.split(u'\n')) {
        bool nombre = false;
        const int n = ligne.section(u' ', 0, 0).toInt(&nombre);
        if (nombre)
            semaines << n;
    }
    EXPECT_EQ(semaines, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12})) << texte.toStdString();
}

TEST_F(FicheImpressionPlanningSemaineEssai, ImageDUnePageDuPlanningDUnEnseignant)
{
    test::TTraductionsEssai traductions;
    ASSERT_TRUE(traductions.Charger(test::TextesFrancaisEssai()));
    Monde.Domaine = TypeDomaine();
    // Ten weeks match the default of ten a grid, so the period fits in one grid.
    Monde.Domaine.AjouterIntervalle(1, 10);
    TFicheImpressionPlanningSemaine& fiche = Ouvrir();
    // No date in the header: the picture stays the same from day to day.
    fiche.Rapport()->Options().AvecDate = false;
    if (fiche.OptionsEmploi().RenduGrille.HorairesEnLignes)
        fiche.FrameDisposition()->PermuterAxes();
    test::TCibleEnregistreuse pages(*fiche.Rapport());
    fiche.Rapport()->SetCibleRapport(&pages, TC::impCibleImprimante);
    fiche.ApercuOuImprimer(false);
    fiche.Rapport()->SetCibleRapport(nullptr, TC::impCibleImprimante);
    ASSERT_FALSE(pages.Pages.empty());
    // The paper size is kept in portrait, so a landscape page needs its sides swapped: 210 by 297
    // becomes 297 by 210.
    const QSize papier = pages.Orientation == TPrinterOrientation::poLandscape ? pages.PapierPortrait.transposed()
                                                                              : pages.PapierPortrait;
    EXPECT_TRUE(test::ComparerAvecReference(test::ImagePage(pages.Pages[0], papier), test::DossierReferencesEssai(),
                                            QStringLiteral("planning-semaine-enseignant")));
}
