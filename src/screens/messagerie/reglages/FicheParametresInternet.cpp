/*
 * Builds a form that edits one record of mail settings, checks it and can try it before it is
 * kept. SetParametres fills the controls and GetParametres builds a fresh record from them, with
 * FrameServeur handling its share at both ends. Validation and the SMTP test both start with
 * Verifier, so values that fail it are neither confirmed nor tried. The outcome travels through
 * FModalResult: Fermer writes it and hides the form, and Executer returns it.
 */
#include "screens/messagerie/reglages/FicheParametresInternet.h"

#include "mail/reglages/AdresseSmtp.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "controls/mobilier/SXSkinPuceTitre.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "core/trace/Trace.h"
#include "mail/reglages/MagasinParametresSmtp.h"
#include "mail/sms/GestionnaireSMS.h"
#include "mail/smtp/ClientSmtp.h"
#include "platform/rtl/Possede.h"
#include "runtime/application/ApplicationSarvex.h"
#include "runtime/application/Dialogues.h"
#include "runtime/patience/PatienceSkinnee.h"
#include "screens/messagerie/reglages/FrameParametresMessagerie.h"
#include "screens/messagerie/reglages/Messages.h"
#include "screens/messagerie/reglages/TaillesControlesMessagerie.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QNetworkProxyFactory>
#include <QUrl>
#include <QVBoxLayout>

namespace orv {

using namespace messagerie;

namespace {

// The answer is dropped because OK is the only button offered.
void AlerterFiche(const QString& AMessage, const QString& ATitre = {})
{
    (void)DonnerDialoguesApplication().OzmMessage(AMessage, ATitre, TOzMMsgDlgType::MDTAlerte, MDBOK);
}

void InformerFiche(const QString& AMessage, const QString& ATitre)
{
    (void)DonnerDialoguesApplication().OzmMessage(AMessage, ATitre, TOzMMsgDlgType::MDTInformation, MDBOK);
}

// Whether the system's settings name a proxy for the web (the environment's on this system).
bool ProxyDeclareDansLeSysteme()
{
    // Qt returns a list of candidates in which a direct connection appears as NoProxy, so a list
    // that is not empty proves nothing and the types have to be examined.
    const QList<QNetworkProxy> proxies =
        QNetworkProxyFactory::systemProxyForQuery(QNetworkProxyQuery(QUrl(QStringLiteral("http://www.example.com/"))));
    for (const QNetworkProxy& p : proxies)
        if (p.type() != QNetworkProxy::NoProxy && p.type() != QNetworkProxy::DefaultProxy)
            return true;
    return false;
}

// AParent owns the field as its Qt parent. Without the release, the owning pointer would destroy
// the field as this function returns.
TSXbsSkinEdit* NouvelleSaisie(QWidget* AParent)
{
    return FairePossede<TSXbsSkinEdit>(AParent).release();
}

} // namespace

TFicheParametresInternet::TFicheParametresInternet(QWidget* AParent) : TSXSkinFormArrondie(AParent, TxtCaptionParametres())
{
    SetAide(false);
    SetConfiguration(false);
    SetFermer(true);
    // Closing from the title bar takes the same path as the cancel button, so both give mrCancel.
    OnBoutonFermerTitreClick = [this] { Annuler(); };
    // The caption and the borders around the client area, before it grows.
    FCadre = size() - Client()->size();
    auto* colonne = new QVBoxLayout(Client());
    colonne->setSpacing(TTaillesControlesMessagerie{}.Espacement * 2);
    colonne->setContentsMargins(6, 4, 6, 6);

    GroupBoxSmtp = FairePossede<TSXSkinGroupBox>(Client()).release();
    GroupBoxSmtp->SetCaption(TxtEnvoiEmails());
    auto* smtp = new QVBoxLayout(GroupBoxSmtp);
    DisposerGroupeMessagerie(smtp);
    PuceParametresUtilisateurs = FairePossede<TSXSkinPuceTitre>(GroupBoxSmtp).release();
    PuceParametresUtilisateurs->SetCaption(TxtParametresUtilisateurs());
    smtp->addWidget(PuceParametresUtilisateurs);
    auto* utilisateur = new QGridLayout();
    DisposerSansMargeMessagerie(utilisateur);
    EditName = NouvelleSaisie(GroupBoxSmtp);
    EditEmail = NouvelleSaisie(GroupBoxSmtp);
    EditReplyTo = NouvelleSaisie(GroupBoxSmtp);
    utilisateur->addWidget(new QLabel(TxtNom(), GroupBoxSmtp), 0, 0);
    utilisateur->addWidget(EditName, 0, 1);
    utilisateur->addWidget(new QLabel(TxtAdresseMessagerie(), GroupBoxSmtp), 1, 0);
    utilisateur->addWidget(EditEmail, 1, 1);
    utilisateur->addWidget(new QLabel(TxtAdresseReponse(), GroupBoxSmtp), 2, 0);
    utilisateur->addWidget(EditReplyTo, 2, 1);
    smtp->addLayout(utilisateur);
    CBConserverUneCopie = FairePossede<TSXSkinCheckBox>(GroupBoxSmtp).release();
    CBConserverUneCopie->SetCaption(TxtConserverCopie());
    EditAdresseDesCopies = NouvelleSaisie(GroupBoxSmtp);
    // Follows the user's clicks only. SetParametres sets the same enabled state itself when it
    // loads a record, so the two places must keep the same rule. Unticking leaves the typed
    // address in the field.
    CBConserverUneCopie->OnClick = [this](TSXCustomCBRB&) {
        EditAdresseDesCopies->setEnabled(CBConserverUneCopie->Checked());
    };
    smtp->addWidget(CBConserverUneCopie);
    smtp->addWidget(EditAdresseDesCopies);
    CBEnCopieCachee = FairePossede<TSXSkinCheckBox>(GroupBoxSmtp).release();
    CBEnCopieCachee->SetCaption(TxtCopieCachee());
    smtp->addWidget(CBEnCopieCachee);

    PuceParametresServeurSMTP = FairePossede<TSXSkinPuceTitre>(GroupBoxSmtp).release();
    PuceParametresServeurSMTP->SetCaption(TxtParametresServeur());
    smtp->addWidget(PuceParametresServeurSMTP);
    // No mail-profile provider in this system: the button takes no room.
    BtnRecuperationProfils = FairePossede<TSXbsSkinButton>(GroupBoxSmtp).release();
    BtnRecuperationProfils->SetCaption(TxtRecupererProfil());
    BtnRecuperationProfils->hide();
    smtp->addWidget(BtnRecuperationProfils);
    PanelServeurSMTP = new QWidget(GroupBoxSmtp);
    auto* serveur = new QVBoxLayout(PanelServeurSMTP);
    DisposerSansMargeMessagerie(serveur);
    FrameServeur = FairePossede<TFrameParametresMessagerie>(PanelServeurSMTP).release();
    serveur->addWidget(FrameServeur);
    smtp->addWidget(PanelServeurSMTP);
    BtnTesterSmtp = FairePossede<TSXbsSkinButton>(GroupBoxSmtp).release();
    BtnTesterSmtp->SetCaption(TxtTesterSmtp());
    // The keys are read at the moment of the click. Ctrl and Alt held together ask for the logged
    // test; either one alone gives the ordinary test.
    BtnTesterSmtp->OnClick = [this] {
        const Qt::KeyboardModifiers touches = QGuiApplication::keyboardModifiers();
        TesterSmtp(touches.testFlag(Qt::ControlModifier) && touches.testFlag(Qt::AltModifier));
    };
    smtp->addWidget(BtnTesterSmtp, 0, Qt::AlignRight);
    colonne->addWidget(GroupBoxSmtp);

    GroupBoxSMS = FairePossede<TSXSkinGroupBox>(Client()).release();
    GroupBoxSMS->SetCaption(TxtEnvoiSMS());
    auto* sms = new QHBoxLayout(GroupBoxSMS);
    DisposerGroupeMessagerie(sms);
    BtnTesterSMS = FairePossede<TSXbsSkinButton>(GroupBoxSMS).release();
    BtnTesterSMS->SetCaption(TxtTesterSMS());
    BtnTesterSMS->OnClick = [this] { TesterSMS(); };
    sms->addStretch();
    sms->addWidget(BtnTesterSMS);
    colonne->addWidget(GroupBoxSMS);

    auto* boutons = new QHBoxLayout();
    BtnAnnuler = FairePossede<TSXbsSkinButton>(Client()).release();
    BtnAnnuler->SetCaption(TxtAnnuler());
    BtnAnnuler->SetCancel(true);
    BtnAnnuler->OnClick = [this] { Annuler(); };
    BtnValider = FairePossede<TSXbsSkinButton>(Client()).release();
    BtnValider->SetCaption(TxtValider());
    BtnValider->OnClick = [this] { (void)Valider(); };
    boutons->addStretch();
    boutons->addWidget(BtnAnnuler);
    boutons->addWidget(BtnValider);
    colonne->addLayout(boutons);
    for (TSXCustomCBRB* c : std::initializer_list<TSXCustomCBRB*>{CBConserverUneCopie, CBEnCopieCachee})
        TaillerCaseMessagerie(c);
    for (TSXbsSkinButton* b : {BtnRecuperationProfils, BtnTesterSmtp, BtnTesterSMS, BtnAnnuler, BtnValider})
        TaillerBoutonMessagerie(b);
    TaillerTitreMessagerie(PuceParametresUtilisateurs, TxtParametresUtilisateurs());
    TaillerTitreMessagerie(PuceParametresServeurSMTP, TxtParametresServeur());
    // Comes last because it measures the finished layout; a control added after it would not count
    // in this first size.
    AjusterTaille();
}

// Grows the form to fit its content and never shrinks it. With a wanted client size of 400x500, a
// frame of 10x40 and a current size of 300x600, the sum is 410x540 and the form becomes 410x600.
void TFicheParametresInternet::AjusterTaille()
{
    QLayout* disposition = Client()->layout();
    // Forces pending layout changes to be worked out now, so that the hints read next are current.
    disposition->activate();
    const QSize voulue = disposition->sizeHint().expandedTo(disposition->minimumSize());
    Client()->setMinimumSize(voulue);
    resize((voulue + FCadre).expandedTo(size()));
}

// Measures again on each show, since size hints can change after construction, for instance once
// the style is applied. It runs before the base class handles the event, which then sees the final
// size.
void TFicheParametresInternet::showEvent(QShowEvent* AEvenement)
{
    AjusterTaille();
    TSXSkinFormArrondie::showEvent(AEvenement);
}

void TFicheParametresInternet::SetParametres(const TypeParametresSmtp& AParametres)
{
    // No control shows this flag, so it is kept aside for GetParametres to give back. Only Valider
    // raises it.
    FConfirmes = AParametres.Confirmes;
    EditName->setText(AParametres.NomExpediteur);
    EditEmail->setText(AParametres.AdresseExpediteur);
    EditReplyTo->setText(AParametres.AdresseReponse);
    CBConserverUneCopie->SetChecked(AParametres.ConserverUneCopie);
    EditAdresseDesCopies->setText(AParametres.AdresseDesCopies);
    EditAdresseDesCopies->setEnabled(AParametres.ConserverUneCopie);
    CBEnCopieCachee->SetChecked(AParametres.TousEnCopieCachee);
    FrameServeur->SetParametres(AParametres);
}

// Returns the texts as typed, without trimming. The record starts from its defaults, so a field
// that neither this form nor the frame fills does not keep the value given to SetParametres; a new
// setting must be added on both sides.
TypeParametresSmtp TFicheParametresInternet::GetParametres() const
{
    TypeParametresSmtp p;
    p.Confirmes = FConfirmes;
    p.NomExpediteur = EditName->text();
    p.AdresseExpediteur = EditEmail->text();
    p.AdresseReponse = EditReplyTo->text();
    p.ConserverUneCopie = CBConserverUneCopie->Checked();
    p.AdresseDesCopies = EditAdresseDesCopies->text();
    p.TousEnCopieCachee = CBEnCopieCachee->Checked();
    FrameServeur->GetParametres(p);
    return p;
}

// Stops at the first refusal, so the user gets one message at a time from this form. Required
// fields come first, then the form of the addresses, then the server frame.
bool TFicheParametresInternet::Verifier()
{
    // The focus is set before the message box opens, so the user is back in the faulty field once
    // it closes.
    const auto refuser = [](TSXbsSkinEdit* AEdit, const QString& AMessage) {
        AEdit->setFocus();
        AlerterFiche(AMessage);
        return false;
    };
    if (EditName->text().trimmed().isEmpty())
        return refuser(EditName, MsgNomExpediteurManquant());
    if (EditEmail->text().trimmed().isEmpty())
        return refuser(EditEmail, MsgAdresseExpediteurManquante());
    // The addresses follow the rule the messages are written with: what cannot be sent is not kept.
    for (TSXbsSkinEdit* edit : {EditEmail, EditReplyTo, EditAdresseDesCopies}) {
        // Blank reply and copy addresses are allowed at this stage; the sender's address was
        // already required above.
        if (edit->text().trimmed().isEmpty())
            continue;
        if (const TStatutOu<QString> adresse = AdresseSmtp(edit->text()); !adresse)
            return refuser(edit, adresse.Statut().Message());
    }
    // The address rule does not cover the name, which therefore needs a check of its own.
    if (ContientCaractereDeControle(EditName->text()))
        return refuser(EditName, QStringLiteral("Le nom de l'expéditeur contient un caractère de contrôle."));
    // The loop above let a blank copy address through. It is refused here only when a copy is
    // wanted: a field of spaces fails with the box ticked and passes with it unticked.
    if (CBConserverUneCopie->Checked() && EditAdresseDesCopies->text().trimmed().isEmpty())
        return refuser(EditAdresseDesCopies, MsgAdresseCopiesManquante());
    return FrameServeur->VerifierParametres();
}

bool TFicheParametresInternet::Valider()
{
    if (!Verifier())
        return false;
    // Set before closing, so that the record read after Executer carries the confirmation. A
    // failed check returns earlier, leaving the flag as it was and the form open.
    FConfirmes = true;
    Fermer(mrOk);
    return true;
}

void TFicheParametresInternet::Annuler()
{
    Fermer(mrCancel);
}

// The result is stored before the form is hidden, so it is in place when Executer reads it. The
// form is hidden rather than destroyed, which lets the caller still call GetParametres.
void TFicheParametresInternet::Fermer(int32_t AResultat)
{
    FModalResult = AResultat;
    hide();
}

int32_t TFicheParametresInternet::Executer()
{
    // Clears the result of an earlier run. A form hidden by some path other than Fermer therefore
    // counts as cancelled.
    FModalResult = mrCancel;
    Afficher();
    return FModalResult;
}

QString TFicheParametresInternet::CheminJournalTest()
{
    QString dossier;
    if (TApplicationSarvex* app = DonnerApplicationSarvex())
        dossier = app->RepertoireUserApplicationData();
    // Covers both the absence of an application object and an application that gives no folder.
    if (dossier.isEmpty())
        dossier = QDir::homePath();
    return QDir(dossier).filePath(QStringLiteral("TestParametresSmtp.log"));
}

void TFicheParametresInternet::TesterSmtp(bool AAvecJournal)
{
    // Verifier has already shown the reason, so nothing more is said here.
    if (!Verifier())
        return;
    // Stays null for an ordinary test, and that null later selects the tracer given to SetTraceur
    // and skips the opening of the log.
    Possede<TCustomTraceur> journal;
    if (AAvecJournal) {
        // A new log for each test: the earlier one is emptied.
        journal = FairePossede<TCustomTraceur>(CheminJournalTest());
        journal->Effacer();
    }
    IPtr<IProgression> patience = CreerPatienceSkinnee(TxtTesterSmtp(), SXPOInfinie);
    if (patience)
        patience->Afficher();
    TStatut essai;
    {
        // The test uses what is typed now, not what is stored, so settings can be tried before
        // they are validated. The form's own log, when there is one, replaces the caller's tracer
        // for this test.
        TClientSmtp client(GetParametres(), journal ? journal.get() : FTraceur);
        essai = client.Tester();
    }
    // The waiting window goes before the result is announced, so the two are not shown together.
    if (patience)
        patience->Masquer();
    if (essai)
        InformerFiche(QString(), TitreConnexionSmtpReussie());
    else
        AlerterFiche(essai.Message(), TitreConnexionSmtpEchouee());
    if (journal) {
        // The log object is released before the desktop opens the file, so this method no longer
        // holds it. The path is computed again, since the object that received it is gone.
        journal.reset();
        QDesktopServices::openUrl(QUrl::fromLocalFile(CheminJournalTest()));
    }
}

// Takes nothing from the form's fields, so unlike the SMTP test it does not run Verifier first.
void TFicheParametresInternet::TesterSMS()
{
    if (TesterConnexionSMS()) {
        InformerFiche(MsgSMSPossible(), TitreSMSPossible());
        return;
    }
    // The proxy advice needs all three conditions: a stored proxy in use, a name for it, and none
    // declared in the system. A stored proxy that is switched off gives the general advice, even
    // if it still has a name. The system is queried last, only when the first two hold.
    const TypeParametresProxy proxy = LireParametresProxy();
    const QString programme = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    // A proxy declared in an earlier version of the program but not in the system: the user is
    // told to carry it over.
    if (!proxy.UtiliserProxy || proxy.NomProxy.isEmpty() || ProxyDeclareDansLeSysteme())
        AlerterFiche(MsgConseilsSMS(programme), TitreSMSImpossible());
    else
        AlerterFiche(MsgConseilsSMSProxy(programme, proxy.NomProxy, proxy.PortIpProxy), TitreSMSImpossible());
}

} // namespace orv
