// The SMS dialog offscreen over a fake of its world and a merge of recipients held in memory:
// title rows refused, the notice and its red, the send buttons off without text or without a
// valid number, the refusal without an establishment number, the confirmation, the text stored
// by "Enregistrer et envoyer" even when the sending is cancelled, each absence reached counted
// once and only by an SMS the gateway accepted (those it refused named to the user), the layout where recipients take their own templates, the templates created and renamed
// in the list (a name already taken refused, nothing of it without the right), and the reference
// pictures.

#include "screens/messagerie/sms/FicheEditionEtEnvoiSMS.h"

#include "business/testing/BaseEssaiRelations.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/SelectionLignesEssai.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/menus/SXPopupMenu.h"
#include "controls/saisie/SXSkinMemo.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "controls/testing/MenusEssai.h"
#include "screens/messagerie/modeles/InfoColonneOVListeSMS.h"
#include "screens/messagerie/modeles/testing/NoticeSMSEssai.h"
#include "mail/donnees/InfosPublipostageOV.h"
#include "mail/publipostage/ContextePublipostage.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/messagerie/sms/testing/MondeSMSEssai.h"
#include "screens/testing/MenuEssai.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>

#include <gtest/gtest.h>

#include <vector>

namespace orv {
namespace {

using G = TypeGenreIndividuMessage;
using CM = TypeCategorieMessage;

// A merge whose recipients are given by the test: each its kind, number and absences.
class TPublipostageEssai : public TInfosPublipostageOV
{
public:
    // The test describes people as plain data and the merge turns them into recipients at each
    // build, so a test can replace Personnes while a dialog is open and see the new count at the
    // next rebuild.
    struct TPersonne
    {
        G Genre;
        const char* Numero;
        std::vector<uint32_t> Absences;
    };

    // The kinds and categories given here bound what the dialog offers: the kinds proposed when a
    // template is created from the list come from them.
    TPublipostageEssai() : TInfosPublipostageOV(nullptr)
    {
        SetMediaMessage(TypeMediaMessage::MM_SMS);
        AjouterCategoriesGenresDestinataires({G::GIM_Enseignant, G::GIM_Parent}, {CM::CM_Divers, CM::CM_Absence});
    }
    // Left empty because the recipients come from Personnes, so there is no data to gather.
    void RemplirDonnees() override {}
    // The base version runs first, then one recipient is added for each entry of Personnes, in the
    // same order, which lets the tests refer to recipients by index. The result is the number of
    // recipients in the list, including those without a usable number.
    int ConstruireListeDestinataires(int AIndex, TypeFiltrageAffichage AFiltre) override
    {
        TInfosPublipostageOV::ConstruireListeDestinataires(AIndex, AFiltre);
        ++Constructions;
        for (const TPersonne& p : Personnes) {
            TDestinataire* d = AjouterDestinataire(
                FairePossede<test::TDestinataireSMSEssai>(this, p.Genre, QString::fromLatin1(p.Numero), QStringLiteral("X")));
            // A person without absences gets no absence context at all, which is the plain
            // teachers' merge. With {7, 9}, a single context carries both absences.
            if (!p.Absences.empty()) {
                // The pointer returned by AjouterDestinataire is used here to attach the context
                // after the recipient has been handed to the list.
                auto* c = CreerContexte<TContextePublipostageAbsence>();
                c->AddAbsences(p.Absences);
                d->AjouterContexte(c);
            }
        }
        return NombreDestinataires();
    }

    std::vector<TPersonne> Personnes;
    int Constructions = 0;
};

// Holds a fake world with three templates and a merge of three teachers. Building the fixture
// opens no dialog: each test first adjusts M and Merge, then calls Ouvrir. Montrer, Taper, Envoyer
// and Selectionner then act as the user would, showing the dialog first if it is not yet on
// screen. Results are read from the labels, from the merge, or from what M recorded in Journal,
// Envois and Compteurs.
class FicheEditionEtEnvoiSMSEssai : public ::testing::Test
{
protected:
    FicheEditionEtEnvoiSMSEssai()
    {
        // The labels the tests compare are formed from these texts, so changing a wording here
        // changes the expected strings below. The %s and %d places are filled by the dialog.
        EXPECT_TRUE(Traductions.Charger(
            {{QStringLiteral("EcrEditionEtEnvoiSMSTitre"), QStringLiteral("Rédaction et envoi de SMS")},
             {QStringLiteral("SupAffSMSTypePourEnseignants"), QStringLiteral("SMS pour les enseignants")},
             {QStringLiteral("SupAffSMSTypePourParents"), QStringLiteral("SMS pour les parents")},
             {QStringLiteral("SupCourrierModeleDivers"), QStringLiteral("Divers")},
             {QStringLiteral("EcrAffSMSEditionTitre"), QStringLiteral("SMS type : %s")},
             {QStringLiteral("LettreTypeInserer"), QStringLiteral("Insérer")},
             {QStringLiteral("SupConstAnnuler"), QStringLiteral("Annuler")},
             {QStringLiteral("EcrEditionEtEnvoiSMSEnregEtEnvoi"), QStringLiteral("Enregistrer et envoyer")},
             {QStringLiteral("EcrEditionEtEnvoiSMSEnvoyer"), QStringLiteral("Envoyer")},
             {QStringLiteral("EcrEditionEtEnvoiSMSNbConcernes"), QStringLiteral("%s concerné(s) : %d")},
             {QStringLiteral("EcrEditionEtEnvoiSMSNbSansSMS"), QStringLiteral("%s sans portable : %d")},
             {QStringLiteral("EcrEditionEtEnvoiSMSNbSMSEnvoyes"), QStringLiteral("SMS envoyés : %d")},
             {QStringLiteral("EcrEditionEtEnvoiSMSNoRNENonRenseigne"), QStringLiteral("Pas de RNE")},
             {QStringLiteral("SupEditionEtEnvoiSMSConfirmerEnvoi"), QStringLiteral("Envoyer %d SMS ?")},
             {QStringLiteral("SupEditionEtEnvoiSMS1EnvoisCorrect"), QStringLiteral("1 SMS envoyé")},
             {QStringLiteral("SupEditionEtEnvoiSMSNbEnvoisCorrects"), QStringLiteral("%d SMS envoyés")},
             {QStringLiteral("SupAffSMSTypeInfosLimitationCaractereMemo"), QStringLiteral("Les SMS sont limités à %d caractères")},
             {QStringLiteral("SupAffSMSTypeResteNCaracteres"), QStringLiteral(" (il reste %d caractères)")},
             {QStringLiteral("SupAffSMSTypeNCaracteresEnTrop"), QStringLiteral(" (%d caractères en trop)")},
             {QStringLiteral("SupConstCe_nom_est_déjà_dans_la_liste.10"), QStringLiteral("Ce nom est déjà dans la liste.")},
             {QStringLiteral("SupConstNouveau1"), QStringLiteral("Nouveau")},
             {QStringLiteral("EcrListeSMSCliquez"), QStringLiteral("Cliquez ici pour créer un nouveau SMS type")}}));
        M.BaseOuverte = Base.Base;
        // The final true marks this template as the default one, which is why it is found selected
        // as soon as the dialog is prepared. Its non-empty text also lets the send buttons start
        // enabled.
        Rentree = M.SMS("Rentrée", G::GIM_Enseignant, CM::CM_Divers, "La rentrée est lundi", true);
        Reunion = M.SMS("Réunion", G::GIM_Enseignant, CM::CM_Divers, "Réunion à 17h");
        Retard = M.SMS("Retard", G::GIM_Parent, CM::CM_Absence, "Votre enfant est en retard");
        // The second teacher has an empty number on purpose: the merge reaches three people but
        // can write to two, so the two counts cannot be confused.
        Merge.Personnes = {{G::GIM_Enseignant, "0612345678", {}}, {G::GIM_Enseignant, "", {}}, {G::GIM_Enseignant, "0698765432", {}}};
    }
    void Ouvrir()
    {
        // Assigning replaces a dialog opened earlier in the same test, so a loop can call this
        // once per case. The merge must be set before Preparer, which lays out and fills the
        // dialog from it without showing it.
        Fiche = FairePossede<TFicheEditionEtEnvoiSMS>(M);
        Fiche->SetInfosPublipostageOV(&Merge);
        Fiche->Preparer();
    }
    // The dialog on show, for the user's clicks and keys.
    void Montrer()
    {
        // Showing is done once, and the pending events are handled so that the controls are laid
        // out before a click or key is simulated on them.
        if (!Fiche->isVisible()) {
            Fiche->show();
            QApplication::processEvents();
        }
    }
    // The text typed over the template's text.
    void Taper(const QString& ATexte)
    {
        Montrer();
        test::TaperDansLeMemo(*Fiche->MemoTexte, ATexte);
    }
    // One of the two send buttons clicked.
    void Envoyer(TSXbsSkinButton* ABouton)
    {
        Montrer();
        test::CliquerBouton(*ABouton);
    }
    // The list row of a display rank (the header row first).
    int32_t Ligne(uint32_t ARang) const { return int32_t(ARang) + Fiche->ListeSMS->Liste()->FixedRows() - 1; }
    // The template of that display rank clicked in the list, on show.
    void Selectionner(uint32_t ARang)
    {
        Montrer();
        test::CliquerLigne(*Fiche->ListeSMS, ARang);
    }
    // The dialog colours its labels through their style sheet, so red is detected by looking for
    // the colour code in that text.
    bool Rouge(QLabel* ALabel) const { return ALabel->styleSheet().contains(QStringLiteral("#FF0000")); }

    // Members are destroyed in reverse order of declaration. Fiche must stay after M and Merge,
    // because the dialog keeps a reference to the world and a pointer to the merge without owning
    // either.
    test::TTraductionsEssai Traductions;
    test::TBaseEssaiVide Base;
    test::TMondeSMSEssai M;
    TPublipostageEssai Merge;
    Possede<TFicheEditionEtEnvoiSMS> Fiche;
    uint32_t Rentree = 0, Reunion = 0, Retard = 0;
};

TEST_F(FicheEditionEtEnvoiSMSEssai, LesTitresNeSeSelectionnentPas)
{
    Ouvrir();
    // Teachers' title, "Divers" title, Rentrée, Réunion (the parents are not reached by this merge
    // with its absence templates hidden).
    EXPECT_EQ(Fiche->NumeroSMSTypeSelectionne(), Rentree) << "the default template";
    // Ligne turns a display rank into a grid row. With the header and the creation row there are
    // two fixed rows, so rank 1 is row 1 + 2 - 1 = 2 and rank 4 is row 5.
    EXPECT_FALSE(Fiche->ListeSMSSurRequeteSelection(Ligne(1)));
    EXPECT_FALSE(Fiche->ListeSMSSurRequeteSelection(Ligne(2)));
    EXPECT_TRUE(Fiche->ListeSMSSurRequeteSelection(Ligne(4)));
    Montrer();
    ASSERT_TRUE(test::CliquerLigneAvec(*Fiche->ListeSMS, 1, {}));
    EXPECT_EQ(Fiche->NumeroSMSTypeSelectionne(), Rentree) << "a click on a title leaves the template selected";
    // Set in code: no click selects a title row (the list refuses it); the handler must still
    // select no template with one.
    Fiche->ListeSMS->DeselectionnerLignes();
    Fiche->ListeSMS->AjouterSelection(1);
    Fiche->ListeSMSSurSelection();
    EXPECT_EQ(Fiche->NumeroSMSTypeSelectionne(), 0u) << "a title selects no template";
    // With no template selected there is nothing to edit, so the panel that holds the text is
    // hidden.
    EXPECT_TRUE(Fiche->PanelSurSelection->isHidden());
    Selectionner(4);
    EXPECT_EQ(Fiche->NumeroSMSTypeSelectionne(), Reunion);
    EXPECT_EQ(Fiche->MemoTexte->toPlainText(), QStringLiteral("Réunion à 17h"));
    EXPECT_EQ(Fiche->PanelTitreEditionSMS->text(), QStringLiteral("SMS type : Réunion"));
}

TEST_F(FicheEditionEtEnvoiSMSEssai, NoticeEtCompteDesSMS)
{
    Ouvrir();
    // The flag is passed as a function rather than a value because the dialog changes it as the
    // text changes, and the check has to read it afresh.
    test::VerifierNoticeSMS(*Fiche->MemoTexte, *Fiche->PanelInfosSMS, [this] { return Fiche->TexteTropLong(); });
    // Three recipients, one of them with an empty number, leave 3 - 1 = 2 SMS. The count is not
    // red because at least one SMS can leave.
    EXPECT_EQ(Fiche->LabelNbDestinataires->text(), QStringLiteral("Enseignant concerné(s) : 3"));
    EXPECT_EQ(Fiche->LabelNbDestinatairesSansSMS->text(), QStringLiteral("Enseignant sans portable : 1"));
    EXPECT_EQ(Fiche->LabelNbSMS->text(), QStringLiteral("SMS envoyés : 2"));
    EXPECT_FALSE(Rouge(Fiche->LabelNbSMS));
    // The selection is also written back to the merge, under the recipient kind of the template,
    // so that the merge knows which template the teachers take.
    EXPECT_EQ(Merge.ArticleMessageChoisi(G::GIM_Enseignant), Rentree);

    // A merge tag from the menu the insert button opens after a long text: the limit alone.
    Taper(QString(170, QLatin1Char('a')));
    // The text is 170 characters long, 10 over the limit of 160, so the notice is in its "too
    // long" state when the tag is inserted.
    test::CliquerBouton(*Fiche->OzMSBInsererRubriqueSMS);
    ASSERT_TRUE(Fiche->FPopupMenuInsererRubrique->isVisible());
    QAction* balise = test::PremiereActionDuMenu(Fiche->FPopupMenuInsererRubrique);
    ASSERT_NE(balise, nullptr);
    test::ChoisirDansLeMenu(*Fiche->FPopupMenuInsererRubrique, *balise);
    EXPECT_FALSE(Fiche->FPopupMenuInsererRubrique->isVisible()) << "the choice closes the menu";
    // U+00AB is the opening guillemet found in an inserted tag. Looking for it alone keeps the
    // test valid whichever tag comes first in the menu.
    EXPECT_TRUE(Fiche->MemoTexte->toPlainText().contains(QChar(0x00AB)));
    // A tag is replaced by a text that varies with the recipient, so no count of remaining or
    // excess characters can be given. The limit is shown alone and the red of the 170 characters
    // goes away.
    EXPECT_EQ(Fiche->PanelInfosSMS->text(), QStringLiteral("Les SMS sont limités à 160 caractères"));
    EXPECT_FALSE(Rouge(Fiche->PanelInfosSMS));
}

TEST_F(FicheEditionEtEnvoiSMSEssai, EnvoiDesactiveSansTexteNiNumero)
{
    Ouvrir();
    EXPECT_TRUE(Fiche->BtnEnvoyer->isEnabled());
    EXPECT_TRUE(Fiche->BtnEnregistrerEtEnvoyer->isEnabled());
    // Three spaces count as no text, so testing for an empty string would not be enough to turn
    // the buttons off.
    Taper(QStringLiteral("   "));
    EXPECT_FALSE(Fiche->BtnEnvoyer->isEnabled()) << "a blank text";
    EXPECT_FALSE(Fiche->BtnEnregistrerEtEnvoyer->isEnabled());
    Taper(QStringLiteral("Bonjour"));
    EXPECT_TRUE(Fiche->BtnEnvoyer->isEnabled());

    // Nobody with a valid number: off, and the count in red.
    Merge.Personnes = {{G::GIM_Enseignant, "12", {}}};
    // Replacing Personnes does not tell the dialog anything. Typing a new text makes it build the
    // recipients again, and "12", although not empty, is not a valid number, which leaves no SMS
    // to send.
    Taper(QStringLiteral("Bonjour !"));
    EXPECT_FALSE(Fiche->BtnEnvoyer->isEnabled());
    EXPECT_TRUE(Rouge(Fiche->LabelNbSMS));

    // Without the right to edit templates nothing is sent.
    M.Droit = false;
    // The number is valid again and the default template has a text, so the missing right is the
    // one thing left that can turn the button off.
    Merge.Personnes = {{G::GIM_Enseignant, "0612345678", {}}};
    Fiche = FairePossede<TFicheEditionEtEnvoiSMS>(M);
    Fiche->SetInfosPublipostageOV(&Merge);
    Fiche->Preparer();
    EXPECT_FALSE(Fiche->BtnEnvoyer->isEnabled());
    // The dialog has not been shown here, so isVisible would be false for its children in any
    // case. In Qt, isHidden tells whether the panel itself was hidden.
    EXPECT_TRUE(Fiche->PanelBalises->isHidden());
}

TEST_F(FicheEditionEtEnvoiSMSEssai, EnvoiRefuseOuConfirme)
{
    // Journal is the exact ordered list of calls the world must receive, so an extra question or
    // message fails the case as well as a missing one. Ferme is the expected value of Resultat.
    struct Cas
    {
        const char* Nom;
        const char* RNE;
        bool Reponse;
        TResultatEnvoiSMS Resultat;
        QStringList Journal;
        bool Ferme;
    };
    // A number made of spaces is refused before the confirmation is asked. Resultat is true in the
    // four cases, even when nothing leaves, because the plain send button closes the dialog with
    // OK. In the last case two SMS are handed over and one is reported sent: the final message
    // follows the reported number and takes its singular wording.
    const std::vector<Cas> cas{
        {"sans RNE", "  ", true, {true, 2, {}}, {QStringLiteral("Message:Pas de RNE|")}, true},
        {"confirmation refusée", "0751234A", false, {true, 2, {}}, {QStringLiteral("Confirmer:Envoyer 2 SMS ?")}, true},
        {"envoi de deux", "0751234A", true, {true, 2, {}},
         {QStringLiteral("Confirmer:Envoyer 2 SMS ?"), QStringLiteral("EnvoyerSMS:2"), QStringLiteral("Message:2 SMS envoyés|")}, true},
        {"envoi d'un", "0751234A", true, {true, 1, {}},
         {QStringLiteral("Confirmer:Envoyer 2 SMS ?"), QStringLiteral("EnvoyerSMS:2"), QStringLiteral("Message:1 SMS envoyé|")}, true},
    };
    for (const Cas& c : cas) {
        M.Journal.clear();
        // Emptied at each round, so that after the loop Envois holds the sending of the last case
        // alone, the one the checks below look at.
        M.Envois.clear();
        M.RNE = QString::fromLatin1(c.RNE);
        M.ReponseConfirmation = c.Reponse;
        M.ResultatEnvoi = c.Resultat;
        Ouvrir();
        Envoyer(Fiche->BtnEnvoyer);
        EXPECT_EQ(M.Journal, c.Journal) << c.Nom;
        EXPECT_EQ(Fiche->Resultat(), c.Ferme) << c.Nom;
    }
    ASSERT_EQ(M.Envois.size(), 1u);
    EXPECT_EQ(M.Envois[0].Texte, QStringLiteral("La rentrée est lundi"));
    EXPECT_FALSE(M.Envois[0].ModelesPropres);
    EXPECT_EQ(M.Envois[0].Libelle, QStringLiteral("Rentrée"));
    ASSERT_EQ(M.Envois[0].Destinataires.size(), 2u) << "those with a valid number";
    // The teacher with the empty number is left out before the sending, so index 1 here is the
    // third entry of Merge.Personnes.
    EXPECT_EQ(M.Envois[0].Destinataires[1]->TelSMSNumero(), QStringLiteral("0698765432"));
}

TEST_F(FicheEditionEtEnvoiSMSEssai, EnregistrerEtEnvoyerGardeLeTexteMemeAnnule)
{
    M.ReponseConfirmation = false;
    Ouvrir();
    Taper(QStringLiteral("La rentrée est mardi"));
    Envoyer(Fiche->BtnEnregistrerEtEnvoyer);
    EXPECT_EQ(M.SMSType(Rentree).Texte, QStringLiteral("La rentrée est mardi"));
    // The order matters: the text is stored before the confirmation is asked, so a user who then
    // declines keeps the edited template.
    EXPECT_EQ(M.Journal, (QStringList{QStringLiteral("TexteSMS:%1").arg(Rentree), QStringLiteral("Confirmer:Envoyer 2 SMS ?")}));
    EXPECT_FALSE(Fiche->Resultat()) << "the dialog stays open";

    // A refused store is told and nothing is sent.
    M.Journal.clear();
    M.RefusSMS = QStringLiteral("base en lecture seule");
    Envoyer(Fiche->BtnEnregistrerEtEnvoyer);
    // The same dialog is used again since it stayed open. The store is attempted even though the
    // text has not changed since the last one. Its refusal gives a beep and the reason, and the
    // absence of a "Confirmer:" entry shows that the sending was not started.
    EXPECT_EQ(M.Journal, (QStringList{QStringLiteral("TexteSMS:%1").arg(Rentree), QStringLiteral("Bip"),
                                      QStringLiteral("Message:base en lecture seule|")}));
}

TEST_F(FicheEditionEtEnvoiSMSEssai, ChaqueAbsenceAtteinteCompteUneFois)
{
    // Each recipient takes its own template: two SMS about absence 7, one also about 9; 8 is
    // reached by nobody with a number; 12 no longer exists.
    Merge.SetChoixModelesIndirect(true);
    Merge.Personnes = {{G::GIM_Parent, "0612345678", {7, 9}}, {G::GIM_Etudiant, "0698765432", {7}},
                       {G::GIM_Parent, "", {8}}, {G::GIM_Parent, "0611111111", {12}}};
    // Absence 12 has no entry on purpose, although a recipient with a number carries it. The whole
    // map is compared later, so creating an entry for it would fail the test.
    M.Compteurs = {{7, 2}, {8, 0}, {9, 0}};
    // The third field, the acceptance of each SMS, is left empty. With a successful sending the
    // counters rise all the same, as if each SMS had been accepted.
    M.ResultatEnvoi = {true, 3, {}};
    Ouvrir();
    EXPECT_TRUE(Fiche->BtnEnregistrerEtEnvoyer->isHidden());
    EXPECT_TRUE(Fiche->PanelSMSType->isHidden());
    EXPECT_EQ(Fiche->Caption(), QStringLiteral("Envoi de SMS"));
    // Four people less the one without a number make 3 SMS, counted by recipient and not by
    // absence.
    EXPECT_EQ(Fiche->LabelNbSMS->text(), QStringLiteral("SMS envoyés : 3"));
    EXPECT_TRUE(Fiche->BtnEnvoyer->isEnabled());
    Envoyer(Fiche->BtnEnvoyer);
    ASSERT_EQ(M.Envois.size(), 1u);
    EXPECT_TRUE(M.Envois[0].ModelesPropres);
    // No common text is handed over, since each recipient takes the one of its own template.
    EXPECT_TRUE(M.Envois[0].Texte.isEmpty());
    // Absence 7 goes from 2 to 3 and not to 4, although two SMS concern it. Absence 9 goes from 0
    // to 1, and 8 stays at 0 because its recipient has no number.
    EXPECT_EQ(M.Compteurs, (std::map<uint32_t, uint32_t>{{7, 3}, {8, 0}, {9, 1}}));
    EXPECT_EQ(M.Journal.filter(QStringLiteral("Compteur:")),
              (QStringList{QStringLiteral("Compteur:7:3"), QStringLiteral("Compteur:9:1")}));
    // The display is refreshed once for the whole sending, not once for each absence.
    EXPECT_EQ(M.Rafraichissements, 1);

    // A failed sending raises no counter.
    M.Journal.clear();
    // The acceptance list is empty here too, but with a failed sending it counts as nothing
    // accepted, so absence 7 stays at the 3 left by the first sending.
    M.ResultatEnvoi = {false, 0, {}};
    Ouvrir();
    Envoyer(Fiche->BtnEnvoyer);
    EXPECT_TRUE(M.Journal.filter(QStringLiteral("Compteur:")).isEmpty());
    EXPECT_EQ(M.Compteurs[7], 3u);
}

TEST_F(FicheEditionEtEnvoiSMSEssai, SeulsLesSMSAcceptesComptentEtLesRefusesSontNommes)
{
    // Three parents about absences 7 and 9, 7 and 10, 11; the gateway takes some SMS only.
    struct Cas
    {
        const char* Nom;
        // The three fields are the overall success, the number of SMS sent, and one flag for each
        // SMS in the order of the recipients handed over.
        TResultatEnvoiSMS Resultat;
        std::map<uint32_t, uint32_t> Compteurs;
        QStringList Messages;
    };
    // A refused SMS is named by the recipient's name, here the "X" each one is given, and the
    // number in international form: 0698765432 becomes +33698765432.
    const QString refuse2 = QStringLiteral("X (+33698765432)"), refuse3 = QStringLiteral("X (+33611111111)");
    // In the first case the sending failed overall, yet the accepted first SMS still raises 7 and
    // 9. The refused second SMS also concerned 7, which is already counted, and 10, which stays at
    // 0. In the second case the third SMS raises 11. In the last case nothing was sent, so the
    // message giving the number is left out and just the refused ones are listed.
    const std::vector<Cas> cas{
        {"echec apres le premier", {false, 1, {true, false, false}},
         {{7, 1}, {9, 1}, {10, 0}, {11, 0}},
         {QStringLiteral("Message:1 SMS envoyé|"),
          QStringLiteral("Message:Ces SMS n'ont pas été envoyés :\n%1\n%2|").arg(refuse2, refuse3)}},
        {"un refus parmi trois", {true, 2, {true, false, true}},
         {{7, 1}, {9, 1}, {10, 0}, {11, 1}},
         {QStringLiteral("Message:2 SMS envoyés|"), QStringLiteral("Message:Ces SMS n'ont pas été envoyés :\n%1|").arg(refuse2)}},
        {"aucun accepte", {false, 0, {false, false, false}},
         {{7, 0}, {9, 0}, {10, 0}, {11, 0}},
         {QStringLiteral("Message:Ces SMS n'ont pas été envoyés :\nX (+33612345678)\n%1\n%2|").arg(refuse2, refuse3)}},
    };
    Merge.SetChoixModelesIndirect(true);
    Merge.Personnes = {{G::GIM_Parent, "0612345678", {7, 9}}, {G::GIM_Parent, "0698765432", {7, 10}},
                       {G::GIM_Parent, "0611111111", {11}}};
    for (const Cas& c : cas) {
        M.Journal.clear();
        // The counters start again from 0 at each round, otherwise the increments of one case
        // would add to those of the next.
        M.Compteurs = {{7, 0}, {9, 0}, {10, 0}, {11, 0}};
        M.ResultatEnvoi = c.Resultat;
        Ouvrir();
        Envoyer(Fiche->BtnEnvoyer);
        EXPECT_EQ(M.Compteurs, c.Compteurs) << c.Nom;
        // The filter keeps the messages to the user and drops the confirmation, sending and
        // counter entries. The order still counts: the number sent comes before the names refused.
        EXPECT_EQ(M.Journal.filter(QStringLiteral("Message:")), c.Messages) << c.Nom;
    }
}

TEST_F(FicheEditionEtEnvoiSMSEssai, IncrementerCompteurDUneAbsence)
{
    M.Compteurs = {{4, 5}};
    EXPECT_TRUE(IncrementerCompteurSMSAbsence(M, 4));
    // True means that nothing failed, not that a counter was raised. The map compared below must
    // hold no entry for 99.
    EXPECT_TRUE(IncrementerCompteurSMSAbsence(M, 99)) << "a missing absence changes nothing";
    EXPECT_EQ(M.Compteurs, (std::map<uint32_t, uint32_t>{{4, 6}}));
    EXPECT_EQ(FiltreListeDuFiltrePublipostage(TypeFiltresPublipostage::eListeExtraction), 1);
    EXPECT_EQ(FiltreListeDuFiltrePublipostage(TypeFiltresPublipostage::eListeTout), 2);
    EXPECT_EQ(FiltreListeDuFiltrePublipostage(TypeFiltresPublipostage::eAffSelection), 0);
}

TEST_F(FicheEditionEtEnvoiSMSEssai, ModelesCreesEtRenommesDansLaListe)
{
    Ouvrir();
    TOzMStringList& grille = *Fiche->ListeSMS->Liste();
    ASSERT_EQ(grille.FixedRows(), 2) << "the creation row under the title";
    EXPECT_EQ(grille.LibelleCreationCourt, QStringLiteral("Nouveau"));
    // The column is looked up by name, so its position in the list does not matter. The cast gives
    // access to the edit routine and yields null if the column is of another type.
    auto* colonne =
        dynamic_cast<TInfoColonneOVListeSMS*>(grille.Colonne(grille.NumeroColonneParNom(QStringLiteral("ColCourrierLibelle"))));
    ASSERT_NE(colonne, nullptr);
    // Runs the column's edit routine directly on a grid row. The text is queued in the world
    // beforehand, as the answer it gives when the routine asks for the user's input.
    const auto editer = [&](int32_t ARow, const QString& ATexte) {
        M.Saisies = {ATexte};
        TypeToucheDeValidation touche{};
        bool continuer = true;
        colonne->AppliquerProcedureEdition(0, ARow, touche, continuer);
    };

    // Created from the creation row as a teachers' template (picked among the kinds the merge
    // reaches): selected, shown for editing, its send buttons waiting for a text.
    M.GenreSMSChoisi = 0;
    // With two fixed rows this is row 1, the creation row. The choice 0 takes the first kind
    // proposed, the teachers.
    editer(grille.FixedRows() - 1, QStringLiteral("Convocation"));
    const uint32_t cree = Fiche->NumeroSMSTypeSelectionne();
    ASSERT_TRUE(cree != 0 && cree != Rentree && cree != Reunion) << M.Journal.join('|').toStdString();
    EXPECT_EQ(M.SMSType(cree).Libelle, QStringLiteral("Convocation"));
    EXPECT_EQ(M.SMSType(cree)._GenreDestinataire, int32_t(G::GIM_Enseignant));
    EXPECT_EQ(M.GenresSMSProposes.size(), 3) << "teachers, parents and parents' absences";
    EXPECT_EQ(Fiche->PanelTitreEditionSMS->text(), QStringLiteral("SMS type : Convocation"));
    // Two teachers have a valid number, so the empty text alone keeps the button off.
    EXPECT_FALSE(Fiche->BtnEnvoyer->isEnabled()) << "a new template has no text yet";
    ASSERT_EQ(Fiche->ListeSMS->NombreLignesSelectionnees(), 1);
    // LigneSelectionnee gives a display rank, which Ligne turns into the grid row that the edit
    // routine expects.
    const int32_t ligne = Ligne(Fiche->ListeSMS->LigneSelectionnee(1));

    // Renamed in place: the title follows.
    editer(ligne, QStringLiteral("Convocation CA"));
    EXPECT_EQ(M.SMSType(cree).Libelle, QStringLiteral("Convocation CA"));
    EXPECT_EQ(Fiche->NumeroSMSTypeSelectionne(), cree);
    EXPECT_EQ(Fiche->PanelTitreEditionSMS->text(), QStringLiteral("SMS type : Convocation CA"));

    // The name of another teachers' template, in other capitals: refused before any call.
    M.Journal.clear();
    M.Messages.clear();
    // The row is asked again instead of reusing ligne, so the edit follows the template wherever
    // the list now shows it. The comparison ignores case for accented letters too: "RÉUNION"
    // clashes with "Réunion".
    editer(Ligne(Fiche->ListeSMS->LigneSelectionnee(1)), QStringLiteral("RÉUNION"));
    EXPECT_EQ(M.SMSType(cree).Libelle, QStringLiteral("Convocation CA"));
    EXPECT_EQ(M.Messages, QStringList{QStringLiteral("Ce nom est déjà dans la liste.")});
    EXPECT_TRUE(M.Journal.filter(QStringLiteral("LibelleSMS:")).isEmpty());
    // The name of a template of another kind is free.
    editer(Ligne(Fiche->ListeSMS->LigneSelectionnee(1)), QStringLiteral("Retard"));
    EXPECT_EQ(M.SMSType(cree).Libelle, QStringLiteral("Retard"));

    // Without the right: no creation row, the label not editable.
    Fiche.reset();
    M.Droit = false;
    Ouvrir();
    // A new reference is needed: grille, colonne and the editer function that uses it belong to
    // the dialog destroyed above and must not be used from here on.
    TOzMStringList& lecture = *Fiche->ListeSMS->Liste();
    EXPECT_EQ(lecture.FixedRows(), 1);
    EXPECT_EQ(lecture.OzMOptions() & (AvecCreation | AvecModification), 0u);
    // Rank 3 is the first template under the two title rows. A title would be a poor choice here,
    // because the refusal has to come from the missing right.
    EXPECT_FALSE(Fiche->ListeSMS->SurRequeteModification(Fiche->ListeSMS, TListCoord{0, Ligne(3)}));
}

TEST_F(FicheEditionEtEnvoiSMSEssai, ImagesDeReference)
{
    Ouvrir();
    Fiche->show();
    QApplication::processEvents();
    EXPECT_TRUE(test::ComparerAvecReference(Fiche->grab().toImage(), test::DossierReferencesEssai(), QStringLiteral("edition_envoi_sms")));
    // The first dialog is destroyed before the shared merge changes mode, and the second is
    // prepared afterwards, since the layout is chosen from the merge during Preparer.
    Fiche.reset();
    Merge.SetChoixModelesIndirect(true);
    Ouvrir();
    Fiche->show();
    QApplication::processEvents();
    EXPECT_TRUE(test::ComparerAvecReference(Fiche->grab().toImage(), test::DossierReferencesEssai(), QStringLiteral("envoi_sms_direct")));
}

} // namespace
} // namespace orv
