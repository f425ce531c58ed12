/*
 * Gives the screens their mail services: editing, storing and testing the SMTP settings, sending a
 * batch of HTML mails, and lending print dialogs a sender and a recipients' dialog. Those two
 * print objects are created at first request and kept; the other helpers are built for each call.
 * Failures come out in three ways: an alert box when settings cannot be written, an exception for
 * a failed test or an unreadable attachment, and a failed status carrying a text for the sending
 * itself.
 */
#include "app/mondes/messagerie/EcransMessagerie.h"

#include "app/mondes/messagerie/DialogueEmailImpression.h"
#include "app/mondes/messagerie/EnvoiCourrielsImpression.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "core/serialisation/Erreur.h"
#include "mail/envoi/EnvoiCourriersHtml.h"
#include "mail/envoi/EnvoiCourriersHtmlOV.h"
#include "mail/reglages/MagasinParametresSmtp.h"
#include "mail/smtp/ClientSmtp.h"
#include "platform/rtl/Exception.h"
#include "runtime/application/Dialogues.h"
#include "screens/messagerie/reglages/DemandeParametresInternet.h"
#include "screens/messagerie/reglages/Messages.h"

#include <QFile>

namespace orv {

namespace {

QString MsgPieceJointeIllisible(const QString& AChemin)
{
    return QStringLiteral("Le fichier « %1 » n'a pu être lu pour être joint au courrier électronique.").arg(AChemin);
}

void AlerterMessagerie(const QString& AMessage)
{
    (void)DonnerDialoguesApplication().OzmMessage(AMessage, QString(), TOzMMsgDlgType::MDTAlerte, MDBOK);
}

} // namespace

TEcransMessagerie::TEcransMessagerie(std::function<QWidget*()> AFenetre) : FFenetre(std::move(AFenetre)) {}

// Defined here, where the types held by unique_ptr are complete, as deleting them requires.
TEcransMessagerie::~TEcransMessagerie() = default;

IEnvoiCourrielsImp& TEcransMessagerie::EnvoiImpression()
{
    if (!FEnvoiImpression) {
        // Built before the sender, which is given a reference to it, and kept as long. The window
        // is asked for once, at this first call.
        FDemandeImpression = std::make_unique<TDemandeParametresInternet>(Fenetre());
        // Named as every batch of the program: the mailer reads the name and version, the message
        // identifiers carry the name.
        FEnvoiImpression = std::make_unique<TEnvoiCourrielsImpression>(
            *FDemandeImpression, TEnvoiCourriersHtmlOV::NomApplication(), TEnvoiCourriersHtmlOV::NomProduitEtVersion());
    }
    return *FEnvoiImpression;
}

IDialogueEmailImp& TEcransMessagerie::DialogueImpression()
{
    if (!FDialogueImpression)
        FDialogueImpression = std::make_unique<TDialogueEmailImpression>();
    return *FDialogueImpression;
}

bool TEcransMessagerie::EditerParametres()
{
    // The user edits a local copy, so a cancel leaves the stored settings untouched. True means
    // both validated and written.
    TypeParametresSmtp parametres = LireParametresSmtp();
    if (!EditerParametres(parametres))
        return false;
    // Without orv:: the name would find the method of this class, which returns no status.
    if (const TStatut s = orv::EcrireParametresSmtp(parametres); !s) {
        AlerterMessagerie(messagerie::MsgEcritureParametresEchouee(s.Message()));
        return false;
    }
    return true;
}

TypeParametresSmtp TEcransMessagerie::LireParametresSmtp()
{
    return orv::LireParametresSmtp();
}

void TEcransMessagerie::EcrireParametresSmtp(const TypeParametresSmtp& AParametres)
{
    // The method returns nothing, so this box is the caller's only sign that the settings were not
    // stored.
    if (const TStatut s = orv::EcrireParametresSmtp(AParametres); !s)
        AlerterMessagerie(messagerie::MsgEcritureParametresEchouee(s.Message()));
}

TypeParametresSmtp TEcransMessagerie::ParametresSmtpComplets()
{
    return DemanderParametresSmtp(Fenetre());
}

void TEcransMessagerie::TesterClientSmtp(const TypeParametresSmtp& AParametres)
{
    TClientSmtp client(AParametres);
    // The failed status becomes an exception because the method returns nothing: a normal return
    // means the test passed.
    if (const TStatut e = client.Tester(); !e)
        throw Exception(e.Message());
}

bool TEcransMessagerie::EditerParametres(TypeParametresSmtp& AParametres)
{
    return TDemandeParametresInternet(Fenetre()).EditerParametres(AParametres);
}

QString TEcransMessagerie::DebutHTML(const QString& ATitre)
{
    return TCourrierHtml::DebutHTML(ATitre);
}

QString TEcransMessagerie::FinHTML()
{
    return TCourrierHtml::FinHTML();
}

TStatutOu<QString> TEcransMessagerie::EnvoyerTout(const QString& ANomApplication, const QString& AProduitVersion,
                                                  const std::vector<TCourrierHtmlEnvoye>& ACourriers)
{
    // Declared before lot, which is given it, so that it is destroyed after it.
    TDemandeParametresInternet demande(Fenetre());
    TEnvoiCourriersHtml lot(ANomApplication, AProduitVersion, demande);
    for (const TCourrierHtmlEnvoye& envoye : ACourriers) {
        TCourrierHtml* c = lot.AjouterCourrierHtml();
        c->SetTitre(envoye.Titre);
        c->AjouterDestinataire(envoye.Destinataire, TCourrierHtml::TypeDestinataire::Direct);
        c->SetContenuHtml(envoye.ContenuHtml);
        for (const TPieceJointeCourrier& piece : envoye.PiecesJointes) {
            // The file closes at the end of this turn, before the batch is sent: its content must
            // be taken while AjouterPieceJointe runs.
            QFile fichier(piece.Chemin);
            // The exception leaves before EnvoyerTout, so an unreadable attachment on the third
            // mail also holds back the first two: nothing is sent.
            if (!fichier.open(QIODevice::ReadOnly))
                throw Exception(MsgPieceJointeIllisible(piece.Chemin));
            c->AjouterPieceJointe(&fichier, piece.Nom);
        }
    }
    // The support mail's box writes the outcome with bare line feeds.
    const TStatutOu<TResultatEnvoiCourriersHtml> envoi = lot.EnvoyerTout();
    // The text is made for success and failure alike; only the status around it differs, so the
    // caller can show it in both cases.
    const QString texte = TexteEnvoiCourriers(envoi, QStringLiteral("\n"));
    if (EnvoiCourriersEnErreur(envoi))
        return TStatutOu<QString>::Echec(texte);
    return texte;
}

} // namespace orv
