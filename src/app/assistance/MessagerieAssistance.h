#pragma once
// What the support mail asks of the program's mail sending: the user's SMTP settings (read,
// saved, completed by the user, tried), the opening and closing of an HTML mail, and the sending
// of HTML mails with their attachments. The program's mail layer answers it once wired in; the
// tests answer it with a fake that records what it was asked.
//
// Threads: the user-interface thread only.

#include "mail/reglages/ParametresSmtp.h"
#include "platform/rtl/StatutOu.h"

#include <QString>

#include <vector>

namespace orv {

struct TPieceJointeCourrier
{
    QString Chemin; // the file attached, read when the mail is sent
    QString Nom;    // its name in the mail
};

struct TCourrierHtmlEnvoye
{
    QString Destinataire; // "<adresse>", sent directly
    QString Titre;        // the subject
    QString ContenuHtml;
    std::vector<TPieceJointeCourrier> PiecesJointes;
};

class IMessagerieAssistance
{
public:
    virtual ~IMessagerieAssistance() = default;
    virtual TypeParametresSmtp LireParametresSmtp() = 0;
    virtual void EcrireParametresSmtp(const TypeParametresSmtp& AParametres) = 0;
    // The saved settings, asked of the user when incomplete; raises (an Exception with
    // "Les paramètres internet sont incomplets.") when the user cancels.
    virtual TypeParametresSmtp ParametresSmtpComplets() = 0;
    // Connects to the server with the settings; raises an Exception saying why when it cannot.
    virtual void TesterClientSmtp(const TypeParametresSmtp& AParametres) = 0;
    // The Internet settings dialog; true when the user confirms.
    virtual bool EditerParametres(TypeParametresSmtp& AParametres) = 0;
    virtual QString DebutHTML(const QString& ATitre) = 0;
    virtual QString FinHTML() = 0;
    // Sends every mail with the saved settings, as the application and its product and version
    // text: the text that tells what was sent, or a failure whose message tells why not.
    virtual TStatutOu<QString> EnvoyerTout(const QString& ANomApplication, const QString& AProduitVersion,
                                           const std::vector<TCourrierHtmlEnvoye>& ACourriers) = 0;
};

} // namespace orv
