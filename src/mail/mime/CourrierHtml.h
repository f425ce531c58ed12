#pragma once
// TCourrierHtml: one HTML e-mail. A MIME tree (TObjetMime) whose related part holds the page and
// its body images, with the attached files after it, and the Internet headers: sender, recipients
// by kind (direct, copy, hidden copy), subject, date, mailer and message identifier. The batch
// sender fills the identifier, mailer and date, then asks for the message text and the envelope
// recipients.
//
//   TCourrierHtml c(QStringLiteral("Separateur-1"));
//   c.SetTitre("Emploi du temps");
//   c.AjouterDestinataire(TCourrierHtml::FormerAdresseEMail("Hélène", "Durand", "h.durand@lycee.fr"),
//                         TCourrierHtml::TypeDestinataire::Direct);
//   c.SetContenuHtml(TCourrierHtml::DebutHTML(c.Titre()) + corps + TCourrierHtml::FinHTML());
//   c.AjouterPieceJointe(&fichier, "Emploi du temps.pdf");
//   const TStatutOu<QString> texte = c.EntetesEtContenu(parametres);   // what DATA sends
//   const TStatutOu<QStringList> enveloppe = c.AdressesDestinataires(); // RCPT TO, each once
//
// Structure: the mail (multipart/mixed) holds Corps (multipart/related), which holds the page
// (text/html, us-ascii, 7bit) and the images; both stand aside when they hold one part, so a
// page-only mail is a single text/html entity.
//
// Nothing a caller gives can add a header line or an SMTP command: header values lose their CR
// and LF, and an address (a recipient, the sender, the reply address) that holds CR, LF, "<" or
// ">" fails the mail with a message that names it.
//
// Threads: a mail belongs to one thread at a time.

#include "mail/mime/DateRfc822.h"
#include "mail/mime/ObjetMime.h"
#include "platform/rtl/StatutOu.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

class QIODevice;

namespace orv {

struct TypeParametresSmtp;

class TCourrierHtml : public TObjetMime
{
public:
    // To, Cc and Bcc.
    enum class TypeDestinataire : uint8_t { Direct, EnCopie, EnCopieCachee };

    explicit TCourrierHtml(const QString& ASeparateur);

    // A bare address or a display form ("\"Name\" <address>"), as given.
    void AjouterDestinataire(const QString& ADestinataire, TypeDestinataire AType);
    const QStringList& Destinataires(TypeDestinataire AType) const;

    // The whole message text, headers and body, as sent after DATA: the mail written as the
    // outermost entity with From (the sender of the settings), Reply-To (when the settings have
    // one), TO and CC (hidden copies never), Subject, Date, X-Mailer and Message-ID. Failed, saying
    // why, when an address of the mail cannot be sent.
    TStatutOu<QString> EntetesEtContenu(const TypeParametresSmtp& AParametres) const;
    // The envelope recipients: the address of each recipient of the three kinds (between its first
    // "<" and the next ">", or the whole text), sorted, each once. Failed, saying why, when one of
    // them cannot be sent.
    TStatutOu<QStringList> AdressesDestinataires() const;

    // Attaches the stream (its base64 text; none leaves the part empty for the caller to fill)
    // under the file name, after the parts already there.
    TObjetMime* AjouterPieceJointe(QIODevice* APieceJointe, const QString& ANomPieceJointe);

    const QString& Titre() const { return FTitre; }
    void SetTitre(const QString& ATitre) { FTitre = ATitre; }
    const QString& NomMailer() const { return FNomMailer; }
    void SetNomMailer(const QString& ANom) { FNomMailer = ANom; }
    const QString& Identifiant() const { return FIdentifiant; }
    void SetIdentifiant(const QString& AIdentifiant) { FIdentifiant = AIdentifiant; }
    const QString& DateRfc822() const { return FDateRfc822; }
    void SetDateRfc822(const QString& ADate) { FDateRfc822 = ADate; }

    // The related part (page and images) and the page itself.
    TObjetMime* Corps() const { return FCorps; }
    TObjetMime* SectionHtml() const { return FSectionHtml; }

    // Stored with every character beyond ASCII as its HTML entity; read back with those entities
    // turned into characters again (entities of ASCII characters stay).
    QString ContenuHtml() const;
    void SetContenuHtml(const QString& AHtml);

    // "<address>", led by the quoted name (first name and name joined by a space) when there is one.
    static QString FormerAdresseEMail(const QString& APrenom, const QString& ANom, const QString& AEmail);
    // Now, in the machine's zone.
    static QString GetDateRfc822();
    static QString GetDateRfc822(const QDateTime& ALocal, const TypeFuseauHoraire& AFuseau);
    // The text after the first ".", empty without one.
    static QString ExtraireExtension(const QString& ANomCompletFichier);
    // The name written in the headers: without its characters beyond ASCII, its controls and
    // ?*,"~/\<>:|, its spaces made "_".
    static QString NomFichierPieceJointe(const QString& ANom);
    // The head of the page up to <body>, with the title escaped, each line ended by CR LF.
    static QString DebutHTML(const QString& ATitre);
    // "  </body>", CR LF, "</html>".
    static QString FinHTML();

private:
    std::array<QStringList, 3> FDestinataires;
    QString FTitre;
    QString FNomMailer;
    QString FIdentifiant;
    QString FDateRfc822;
    TObjetMime* FCorps = nullptr;
    TObjetMime* FSectionHtml = nullptr;
};

// The address a recipient's text names: the text between its first "<" and the next ">", or the
// whole text without "<". Failed, naming the text, when the text holds CR or LF or the address
// "<" or ">".
TStatutOu<QString> AdresseEnveloppe(const QString& ADestinataire);

} // namespace orv
