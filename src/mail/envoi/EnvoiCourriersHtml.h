#pragma once
// TEnvoiCourriersHtml: the one way the program sends e-mail. The caller adds and fills the mails,
// then EnvoyerTout asks for usable settings (IDemandeParametresSmtp: the settings dialog may
// open), opens one SMTP connection, sends every mail, closes the connection and answers a result
// that counts the mails sent and names the recipients of the failed ones. The batch gives every
// mail its boundary ("NouvelleSection", the batch's creation stamp and the mail's number), its
// message identifier (the stamp, the number, the product's name and the host), its mailer and
// the date they share. TEnvoiCourriersImagesHtml is the batch of mails with body images, which it
// finishes just before sending.
//
//   TEnvoiCourriersHtmlOV lot(demande);
//   TCourrierHtml* c = lot.AjouterCourrierHtml();
//   c->SetTitre(...); c->AjouterDestinataire(...); c->SetContenuHtml(...);
//   IPtr<IResultat> r = lot.EnvoyerTout();      // told once by the caller (AfficherResultat)
//
// A failed mail never stops the batch: it becomes a child error of the result. A failure of the
// connection itself (greeting, TLS, authentication, time-out) becomes the error of the whole
// result, the counts so far its child. A second EnvoyerTout while one runs, an empty batch and
// settings the user gave up are raised to the caller before any connection: they never become
// results. The batch is emptied by every EnvoyerTout (each mail freed once it left) and may be
// filled again.
//
// Threads: the user-interface thread; the SMTP client runs the event loop during its waits, so a
// cancel button may call Interrompre.

#include "core/serialisation/Resultat.h"
#include "mail/mime/CourrierImagesHtml.h"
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

    // A new mail at the end of the batch, which keeps it.
    TCourrierHtml* AjouterCourrierHtml();
    int32_t NombreCourriersHtml() const { return int32_t(FCourriers.size()); }
    TCourrierHtml* Courrier(int32_t AIndex) const { return FCourriers.at(size_t(AIndex)).get(); }

    // Sends every mail; ATraceur (optional, not owned) receives the SMTP dialogue.
    IPtr<IResultat> EnvoyerTout(TCustomTraceur* ATraceur = nullptr);
    // Asks the running send, if any, to stop: the mail under way and the following ones fail
    // with the cancellation.
    void Interrompre();

    const QString& PartieVariable() const { return FPartieVariable; }
    const QString& NomMailer() const { return FNomMailer; }
    const QString& SuffixeMessageId() const { return FSuffixeMessageId; }

protected:
    // The mail object of that separator.
    virtual Possede<TCourrierHtml> CreerCourrierHtml(const QString& ASeparateur);
    // Makes the mails ready before the connection: the date they share.
    virtual void PreparerEnvoi();
    // Makes one mail ready just before it is written for the server (nothing here).
    virtual void PreparerCourrier(TCourrierHtml& ACourrier);
    // The mail made, numbered and kept.
    TCourrierHtml* Ajouter();

    std::vector<Possede<TCourrierHtml>> FCourriers;

private:
    QString FPartieVariable;
    QString FNomMailer;
    QString FSuffixeMessageId;
    IDemandeParametresSmtp& FDemande;
    TClientSmtp* FClientSmtp = nullptr;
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
