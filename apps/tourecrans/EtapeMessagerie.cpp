/*
 * Visits the mail settings dialog, then a chain of four dialogs: print, print-or-mail, other
 * recipients and address book. Each dialog of the chain is opened by a click made from the probe
 * of the one before, so the waits are nested and end in reverse order, innermost first. All steps
 * write to one TBilanMessagerie, whose flags tell how far the chain got. Apart from the print
 * dialog, which is closed directly, the dialogs are left by their cancel button.
 */
#include "EtapeMessagerie.h"
#include "VisiteModale.h"

#include "app/demarrage/ApplicationRiredivod.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "display/menus/EcrMenus.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "printing/cadres/FrameImpGrilleCible.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/saisie/SXSkinMemo.h"
#include "screens/messagerie/impression/FicheEmailAdresse.h"
#include "screens/messagerie/impression/FicheEmailEmploi.h"
#include "screens/messagerie/impression/FicheEmailListeDestinataire.h"
#include "screens/impression/emplois/FicheImpressionEmploi.h"
#include "screens/messagerie/reglages/FicheParametresInternet.h"
#include "screens/messagerie/reglages/FrameParametresMessagerie.h"

#include <QAction>

namespace orv {

namespace {

constexpr int KAttenteMessagerieMs = 10000;
// These labels begin the failure texts, as in "Imprimer/Mailer : la cible e-mail n'est pas
// offerte", so a reader of Echecs can tell which dialog of the chain is meant.
const QString KEtape = QStringLiteral("Messagerie");
const QString KEtapeImprimerMailer = QStringLiteral("Imprimer/Mailer");
const QString KEtapeAutres = QStringLiteral("Saisie des autres destinataires");
const QString KEtapeCarnet = QStringLiteral("Liste des destinataires");

// From "Imprimer/Mailer": its others' button opens "Saisie des autres destinataires", whose "A"
// button opens the address book; each is checked in sight (photographed when asked) and
// cancelled, nothing stored.
void VisiterAutresDestinataires(TFicheEmailEmploi& AFiche, const QString& ADossierPhoto, TBilanMessagerie& ABilan)
{
    // A hidden button would leave nothing to open, so the rest of the chain is given up with this
    // single failure; AutresMontree and CarnetMontre stay false.
    if (!AFiche.ButtonAutres->isVisible()) {
        ABilan.Echecs << KEtapeAutres + QStringLiteral(" : le bouton des autres adresses n'est pas offert");
        return;
    }
    SurveillerModale(KAttenteMessagerieMs, [&] {
        auto* f = FenetreMontree<TFicheEmailAdresse>();
        if (!f)
            return false;
        // Set before the checks and before the address book is tried: it records that the dialog
        // appeared, not that it passed.
        ABilan.AutresMontree = true;
        VerifierEnVue(KEtapeAutres,
                      {{f->MemoA, "le champ « A »"}, {f->ButtonA, "le bouton « A »"}, {f->ButtonCc, "le bouton « Cc »"},
                       {f->ButtonCci, "le bouton « Cci »"}, {f->ButtonValider, "le bouton Valider"},
                       {f->ButtonAnnuler, "le bouton Annuler"}},
                      ABilan.Echecs);
        ABilan.PhotoAutres = Photographier(*f, ADossierPhoto, QStringLiteral("MODALE_TFicheEmailAdresse.png"), KEtapeAutres,
                                           ABilan.Echecs);
        // A second wait started inside the first one's probe. The recipients' dialog stays open
        // under the address book, so f remains usable for the cancel click that follows.
        SurveillerModale(KAttenteMessagerieMs, [&] {
            auto* carnet = FenetreMontree<TFicheEmailListeDestinataire>();
            if (!carnet)
                return false;
            ABilan.CarnetMontre = true;
            VerifierEnVue(KEtapeCarnet, {{carnet->ListeSelection(), "la liste des adresses"},
                                         {carnet->BoutonValider(), "le bouton Valider"},
                                         {carnet->BoutonAnnuler(), "le bouton Annuler"}},
                          ABilan.Echecs);
            ABilan.PhotoCarnet = Photographier(*carnet, ADossierPhoto, QStringLiteral("MODALE_TFicheEmailListeDestinataire.png"),
                                               KEtapeCarnet, ABilan.Echecs);
            carnet->BoutonAnnuler()->ButtonClick();
            return true;
        }, [&] { f->ButtonA->ButtonClick(); });
        // Runs only after the inner wait is over, so the address book is dealt with before the
        // dialog beneath it is cancelled.
        f->ButtonAnnuler->ButtonClick();
        return true;
    }, [&] { AFiche.ButtonAutres->ButtonClick(); });
    // Only the first missing dialog is reported: without the recipients' dialog the address book
    // could not have opened, and a second failure would say nothing new.
    if (!ABilan.AutresMontree)
        ABilan.Echecs << KEtapeAutres + QStringLiteral(" : la fiche ne s'est pas ouverte");
    else if (!ABilan.CarnetMontre)
        ABilan.Echecs << KEtapeCarnet + QStringLiteral(" : la fiche ne s'est pas ouverte");
}

// The teachers' timetable print dialog on its e-mail target: "Imprimer / Mailer" opens the
// print-or-mail dialog, checked in sight (photographed when asked) and cancelled; then the print
// dialog is closed. Nothing is sent nor printed.
void VisiterImprimerMailer(const QString& ADossierPhoto, TBilanMessagerie& ABilan)
{
    // The cast gives null both for no application and for one of another type; either case ends
    // the step with the failure below, before the display is changed.
    auto* application = dynamic_cast<TApplicationRiredivod*>(DonnerApplicationSarvex());
    const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
    if (!application || !application->FicheMenus() || !moteur) {
        ABilan.Echecs << KEtapeImprimerMailer + QStringLiteral(" : ni programme ni affichage");
        return;
    }
    (void)moteur->PermuterSurAdresse(QStringLiteral("PLANNINGS.PROFESSEURS.GRILLEOZMNG"), false);
    // Lets the events posted by the change of display be delivered before the print command runs,
    // since that command is expected to work on the teachers' timetable just selected.
    QCoreApplication::sendPostedEvents();
    QApplication::processEvents();
    // Lives outside the probe because the test after the wait needs it.
    bool email = false;
    SurveillerModale(KAttenteMessagerieMs, [&] {
        auto* emplois = FenetreMontree<TFicheImpressionEmploi>();
        if (!emplois)
            return false;
        TSXSkinRadioButton* cible = emplois->FrameCible()->RBCibleEmail;
        // A missing radio button counts the same as a disabled one, and the && keeps a null
        // pointer from being dereferenced.
        email = cible && cible->isEnabled();
        if (email) {
            // The target has to be chosen before ButtonImprimer is clicked: that click is expected
            // to open the print-or-mail dialog, and the inner probe looks for nothing else.
            cible->SetChecked(true);
            SurveillerModale(KAttenteMessagerieMs, [&] {
                auto* f = FenetreMontree<TFicheEmailEmploi>();
                if (!f)
                    return false;
                ABilan.ImprimerMailerMontree = true;
                VerifierEnVue(KEtapeImprimerMailer,
                              {{f->RBMail, "le mode « Mailer »"},
                               {f->RBMailSinonImprimer, "le mode « Mailer et imprimer pour les autres »"},
                               {f->RBImprimerDoubleMail, "le mode « Tout imprimer et mailer »"},
                               {f->ButtonValider, "le bouton Valider"},
                               {f->ButtonAnnuler, "le bouton Annuler"}},
                              ABilan.Echecs);
                ABilan.PhotoImprimerMailer = Photographier(*f, ADossierPhoto, QStringLiteral("MODALE_TFicheEmailEmploi.png"),
                                                           KEtapeImprimerMailer, ABilan.Echecs);
                // Called while the print-or-mail dialog is still up, because the others' button
                // belongs to it. Cancelling first would leave the call with a closed dialog.
                VisiterAutresDestinataires(*f, ADossierPhoto, ABilan);
                f->ButtonAnnuler->ButtonClick();
                return true;
            }, [&] { emplois->ButtonImprimer->ButtonClick(); });
        }
        // Reached on both paths. Without an e-mail target the print dialog is closed at once; with
        // one, it is closed after the inner wait, when the dialogs above it have had their turn.
        emplois->close();
        return true;
    }, [&] { application->FicheMenus()->Executer(TypeCommandeMenu::CmdImpressionContexteClick); });
    // The flag also stays false when the print dialog itself was never found, so this text covers
    // that case too. The second failure is given only when the target was offered and used.
    if (!email)
        ABilan.Echecs << KEtapeImprimerMailer + QStringLiteral(" : la cible e-mail n'est pas offerte");
    else if (!ABilan.ImprimerMailerMontree)
        ABilan.Echecs << KEtapeImprimerMailer + QStringLiteral(" : la fiche « Imprimer/Mailer » ne s'est pas ouverte");
    // One test for the four dialogs of the chain, made after the outermost wait. It adds a single
    // failure whichever of them remains, and does not say which.
    if (FenetreMontree<TFicheEmailEmploi>() || FenetreMontree<TFicheImpressionEmploi>() ||
        FenetreMontree<TFicheEmailAdresse>() || FenetreMontree<TFicheEmailListeDestinataire>())
        ABilan.Echecs << KEtapeImprimerMailer + QStringLiteral(" : une fiche reste ouverte après Annuler");
}

} // namespace

// Runs the settings dialog first and the print chain second. A missing menu item ends the whole
// visit, so the chain is then not tried and its flags stay false.
TBilanMessagerie VisiterMessagerie(const QString& ADossierPhoto)
{
    TBilanMessagerie bilan;
    QAction* item = CommandeDuMenu(QStringLiteral("CmdMessagerieElectronique"));
    if (!item) {
        bilan.Echecs << QStringLiteral("Messagerie : aucun item de menu « Messagerie »");
        return bilan;
    }
    SurveillerModale(KAttenteMessagerieMs, [&] {
        auto* f = FenetreMontree<TFicheParametresInternet>();
        if (!f)
            return false;
        bilan.Montree = true;
        VerifierEnVue(KEtape,
                      {{f->EditName, "le nom de l'expéditeur"},           {f->EditEmail, "son adresse"},
                       {f->FrameServeur->EditSmtp, "le serveur"},         {f->FrameServeur->EditPortSmtp, "le port"},
                       {f->BtnTesterSmtp, "le test de la messagerie"},    {f->BtnTesterSMS, "le test des SMS"},
                       {f->BtnValider, "le bouton Valider"},              {f->BtnAnnuler, "le bouton Annuler"}},
                      bilan.Echecs);
        bilan.Photo = Photographier(*f, ADossierPhoto, QStringLiteral("MODALE_TFicheParametresInternet.png"), KEtape,
                                    bilan.Echecs);
        // Leaves by the cancel button, after the picture, so the settings on screen are not
        // validated by the visit.
        f->BtnAnnuler->ButtonClick();
        return true;
    }, [&] { item->trigger(); });
    if (!bilan.Montree)
        bilan.Echecs << QStringLiteral("Messagerie : la fiche « Paramètres de connexion » ne s'est pas ouverte");
    if (FenetreMontree<TFicheParametresInternet>())
        bilan.Echecs << QStringLiteral("Messagerie : la fiche reste ouverte après Annuler");
    // Reached even when the settings dialog failed to open or to close: the chain starts from the
    // print command and not from that dialog, and its failures are added after the earlier ones.
    VisiterImprimerMailer(ADossierPhoto, bilan);
    return bilan;
}

} // namespace orv
