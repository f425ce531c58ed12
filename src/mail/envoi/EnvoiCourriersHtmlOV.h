#pragma once
// TEnvoiCourriersHtmlOV: the program's batch of HTML mails, named after the running product: its
// mailer is the application's name, " Version " and its four version numbers, and its message
// identifiers carry the application's name (the application information registered at
// start-up; the Qt application's name when there is none).
//
//   TEnvoiCourriersHtmlOV lot(demande);
//
// Threads: as TEnvoiCourriersHtml.

#include "mail/envoi/EnvoiCourriersHtml.h"

namespace orv {

class TEnvoiCourriersHtmlOV : public TEnvoiCourriersHtml
{
public:
    explicit TEnvoiCourriersHtmlOV(IDemandeParametresSmtp& ADemande);

    // The application's name, and its name and version as the mailer reads.
    static QString NomApplication();
    static QString NomProduitEtVersion();
};

} // namespace orv
