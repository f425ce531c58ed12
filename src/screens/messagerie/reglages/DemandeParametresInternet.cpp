/*
 * Answers a request for SMTP settings from the store when they are complete, and through a dialog
 * otherwise. The dialog works on a local copy, which is stored and then handed over once
 * validated, so the caller's record is written only on success. The free function wraps one such
 * request and turns a refusal into an exception.
 */
#include "screens/messagerie/reglages/DemandeParametresInternet.h"

#include "controls/formes/CreationFicheSkinnee.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "mail/envoi/EnvoiCourriersHtml.h"
#include "mail/envoi/Messages.h"
#include "mail/reglages/MagasinParametresSmtp.h"
#include "platform/rtl/Possede.h"
#include "runtime/application/Dialogues.h"
#include "screens/messagerie/reglages/FicheParametresInternet.h"
#include "screens/messagerie/reglages/Messages.h"

namespace orv {

TDemandeParametresInternet::TDemandeParametresInternet(QWidget* AParent, TReglagesParametresInternet AReglages)
    : FParent(AParent), FReglages(std::move(AReglages))
{
    // Each accessor falls back on its own, so a caller may supply one and leave the other empty.
    // Calling an empty std::function would throw.
    if (!FReglages.Lire)
        FReglages.Lire = [] { return LireParametresSmtp(); };
    if (!FReglages.Ecrire)
        FReglages.Ecrire = [](const TypeParametresSmtp& A) { return EcrireParametresSmtp(A); };
}

bool TDemandeParametresInternet::EditerParametres(TypeParametresSmtp& AParametres, TCustomTraceur* ATraceur)
{
    // The skinned form of the program; the parent is the application's window when none is given.
    Possede<TFicheParametresInternet> fiche = CreerFicheSkinnee<TFicheParametresInternet>();
    // setParent without the flags would reset them and turn the form into a child widget embedded
    // in FParent instead of a window.
    if (FParent && !fiche->parentWidget())
        fiche->setParent(FParent, fiche->windowFlags());
    fiche->SetParametres(AParametres);
    fiche->SetTraceur(ATraceur);
    // The form returns mrOk only after its own checks have passed, so the record copied below is a
    // verified one.
    if (fiche->Executer() != mrOk)
        return false;
    AParametres = fiche->GetParametres();
    return true;
}

bool TDemandeParametresInternet::DemanderParametresSmtp(TypeParametresSmtp& AParametres)
{
    TypeParametresSmtp parametres = FReglages.Lire();
    if (!ParametresSmtpIncomplets(parametres)) {
        AParametres = parametres;
        return true;
    }
    if (!EditerParametres(parametres))
        return false;
    // A store that fails is said; the send goes on with what the user validated.
    if (const TStatut s = FReglages.Ecrire(parametres); !s)
        (void)DonnerDialoguesApplication().OzmMessage(messagerie::MsgEcritureParametresEchouee(s.Message()), QString(),
                                                      TOzMMsgDlgType::MDTAlerte, MDBOK);
    AParametres = parametres;
    return true;
}

TypeParametresSmtp DemanderParametresSmtp(QWidget* AParent)
{
    TDemandeParametresInternet demande(AParent);
    TypeParametresSmtp p;
    if (!demande.DemanderParametresSmtp(p))
        throw EEnvoiCourriersAnnule(envoi::MsgParametresIncomplets());
    return p;
}

} // namespace orv
