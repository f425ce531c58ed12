#pragma once
// TEnvoiCourriersHtml: the one way the program sends e-mail. The caller adds and fills the mails,
// then EnvoyerTout asks for usable settings (IDemandeParametresSmtp: the settings dialog may
// open), opens one SMTP connection, sends every mail, closes the connection and answers the
// result that counts the mails sent and names the recipients of the failed ones
// (TResultatEnvoiCourriersHtml), or the connection's failure. The batch gives every
// mail its boundary ("NouvelleSection", the batch's creation stamp and the mail's number), its
// message identifier (the stamp, the number, the product's name and the host), its mailer and
// the date they share. TEnvoiCourriersImagesHtml is the batch of mails with body images, which it
// finishes just before sending.
//
//   TEnvoiCourriersHtmlOV lot(demande);
//   TCourrierHtml* c = lot.AjouterCourrierHtml();
//   c->SetTitre(...); c->AjouterDestinataire(...); c->SetContenuHtml(...);
//   TStatutOu<TResultatEnvoiCourriersHtml> r = lot.EnvoyerTout();
//   ... told once by the caller: TexteEnvoiCourriers(r), an alert when EnvoiCourriersEnErreur(r)
//
// A failed mail never stops the batch: it is counted and its message kept among the result's
// failures. A failure of the connection itself (greeting, TLS, authentication, time-out) is the
// answer's failure, with its reason; Interrompu() then tells a cancellation (which the callers do
// not tell) from an error. A second EnvoyerTout while one runs, an empty batch and
// settings the user gave up are raised to the caller before any connection: they never become
// results. The batch is emptied by every EnvoyerTout (each mail freed once it left) and may be
// filled again.
//
// The batch is also a session, for mails made while the earlier ones leave (a mailing whose
// pages are made recipient by recipient): Ouvrir asks for the settings and opens the connection,
// EnvoyerAjoutes sends the mails added since and frees them, Fermer closes the connection and
// answers the same result EnvoyerTout would have for the same mails. Only the mails not yet sent
// are held, whatever the number the session sends.
//
//   if (TStatut s = lot.Ouvrir(); s) {
//       ... lot.AjouterCourrierHtml() ...; if (TStatut e = lot.EnvoyerAjoutes(); !e) stop;
//   }
//   TStatutOu<TResultatEnvoiCourriersHtml> r = lot.Fermer();
//
// Threads: the user-interface thread; the SMTP client runs the event loop during its waits, so a
// cancel button may call Interrompre.

#include "mail/envoi/ResultatEnvoiCourriersHtml.h"
#include "mail/mime/CourrierImagesHtml.h"
#include "mail/reglages/ParametresSmtp.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Possede.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class IDemandeParametresSmtp;
class TClientSmtp;
class TCustomTraceur;

// The user gave up completing the settings: nothing was sent.
ORV_DECLARER_EXCEPTION(EEnvoiCourriersAnnule, Exception)

class TEnvoiCourriersHtml
{
public:
    // ADemande (not owned) outlives the batch. The host name of the message identifiers is the
    // machine's (a failure to obtain it raises).
    TEnvoiCourriersHtml(const QString& ANomGeneriqueProduit, const QString& ANomProduitEtVersion,
                        IDemandeParametresSmtp& ADemande);
    virtual ~TEnvoiCourriersHtml();
    TEnvoiCourriersHtml(const TEnvoiCourriersHtml&) = delete;
    TEnvoiCourriersHtml& operator=(const TEnvoiCourriersHtml&) = delete;

    // A new mail at the end of the batch, which keeps it until it is sent.
    TCourrierHtml* AjouterCourrierHtml();
    // The mails added since the batch was last emptied, those sent by a session included: a
    // mail's position in the batch (from 0) is the one the result's EstAccepte names.
    int32_t NombreCourriersHtml() const { return FNombreEnvoyes + int32_t(FCourriers.size()); }
    // A mail not yet sent, by its position.
    TCourrierHtml* Courrier(int32_t AIndex) const { return FCourriers.at(size_t(AIndex - FNombreEnvoyes)).get(); }

    // Sends every mail; ATraceur (optional, not owned) receives the SMTP dialogue.
    TStatutOu<TResultatEnvoiCourriersHtml> EnvoyerTout(TCustomTraceur* ATraceur = nullptr);

    // Opens the session: raises as EnvoyerTout for a second session and for settings given up
    // (an empty batch is allowed); a connection that cannot be made answers its reason (Fermer
    // then answers it as EnvoyerTout does).
    TStatut Ouvrir(TCustomTraceur* ATraceur = nullptr);
    // Sends the mails added since, in order, each freed once it left. A mail refused (by the mail
    // layer or the server) is counted among the failures and the next one goes; the answer is a
    // failure when the session itself can go no further (cancelled, the connection lost or never
    // made). Once it is lost, the mails handed in fail at once, each counted with its recipients;
    // when the connection was never made they are dropped, the result being that failure.
    TStatut EnvoyerAjoutes();
    // Closes the session and answers its result (that of EnvoyerTout); the batch is empty again.
    TStatutOu<TResultatEnvoiCourriersHtml> Fermer();
    bool SessionOuverte() const { return FEnCours; }
    // The last session was cancelled by Interrompre (kept once it is closed).
    bool Interrompu() const { return FInterrompu; }
    // Asks the running send, if any, to stop: the mail under way and the following ones fail
    // with the cancellation.
    void Interrompre();

    const QString& PartieVariable() const { return FPartieVariable; }
    const QString& NomMailer() const { return FNomMailer; }
    const QString& SuffixeMessageId() const { return FSuffixeMessageId; }

protected:
    // The mail object of that separator.
    virtual Possede<TCourrierHtml> CreerCourrierHtml(const QString& ASeparateur);
    // Makes one mail ready just before it is written for the server (nothing here).
    virtual void PreparerCourrier(TCourrierHtml& ACourrier);
    // The mail made, numbered and kept.
    TCourrierHtml* Ajouter();

    std::vector<Possede<TCourrierHtml>> FCourriers;

private:
    // The session's end: the batch emptied and free.
    void Liberer();

    QString FPartieVariable;
    QString FNomMailer;
    QString FSuffixeMessageId;
    IDemandeParametresSmtp& FDemande;
    // The session under way: its settings, connection, shared date, failure, and result so far.
    TypeParametresSmtp FParametres;
    Possede<TClientSmtp> FClientSmtp;
    QString FDate;
    TStatut FEchecSession;
    bool FConnexionRefusee = false;
    TResultatEnvoiCourriersHtml FResultat;
    bool FInterrompu = false;
    int32_t FNombreEnvoyes = 0;
    bool FEnCours = false;
};

class TEnvoiCourriersImagesHtml : public TEnvoiCourriersHtml
{
public:
    using TEnvoiCourriersHtml::TEnvoiCourriersHtml;

    TCourrierImagesHtml* AjouterCourrierImagesHtml();

protected:
    Possede<TCourrierHtml> CreerCourrierHtml(const QString& ASeparateur) override;
    // The mail finished (its page built) just before it is written, so that only the mail under
    // way holds its finished text.
    void PreparerCourrier(TCourrierHtml& ACourrier) override;
};

} // namespace orv
