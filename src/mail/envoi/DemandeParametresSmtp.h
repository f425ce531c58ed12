#pragma once
// What a batch of mails asks before it sends: usable settings. The settings dialog answers it in
// the program (the stored settings when complete, else the user completes them); the tests
// answer it with the settings of their server.
//
// Threads: the user-interface thread.
//
// `mail/envoi` is the one way the program sends e-mail: a batch (`TEnvoiCourriersHtml`,
// `TEnvoiCourriersHtmlOV` named after the running product) asks for usable settings through
// `IDemandeParametresSmtp` (the settings dialog answers it in the program), opens one SMTP
// connection, sends every mail (or, as a session, each mail as it is added) and answers a
// `TStatutOu<TResultatEnvoiCourriersHtml>`: the result that counts the mails sent and names the
// recipients of the failed ones, told once by whoever started the batch, or the failed
// connection's reason; a failed mail is one of the result's failures, and re-entry, an empty batch and settings given up are raised before any
// connection. The copies' box goes into every envelope and no header. The mails with an MHTML
// printable version (`TCourrierImagesHtmlMhtml`, its document `TDocumentMhtml`) are finished one by
// one just before they are written, and each mail is freed once it has left, so a batch holds no
// more than the mails still to send. The common e-mail options and their address book
// (`TOptionsEmailCommun`, `mail/reglages`) are kept by the common print options in their
// "OptionsEmail" tree, reached through the print catalogue. The mail forms are screens
// (`screens/messagerie/…`, the settings dialog "Paramètres de connexion" in
// `screens/messagerie/reglages`, which also tests the server and the SMS gateway on the values
// being edited) whose worlds `app/mondes/` answers (`app/mondes/messagerie`: the menu command
// "Messagerie" and the support mail's sending); `mail/testing` holds the fakes, an HTTP server of a
// test thread serving as the SMS gateway or a proxy among them. The mail merge underneath letters
// and SMS is three libraries without screens.

#include "mail/reglages/ParametresSmtp.h"

namespace orv {

class IDemandeParametresSmtp
{
public:
    virtual ~IDemandeParametresSmtp() = default;
    // True with the settings to send with; false when the user gave up (nothing is sent then).
    virtual bool DemanderParametresSmtp(TypeParametresSmtp& AParametres) = 0;
};

} // namespace orv
