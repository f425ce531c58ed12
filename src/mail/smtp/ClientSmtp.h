#pragma once
// TClientSmtp: delivers messages to the user's outgoing mail server. It connects, greets the
// server, secures the connection (TLS from the first byte, or STARTTLS when the server offers it
// and the settings do not refuse it), authenticates with AUTH LOGIN and sends any number of
// messages in one connection, each to its own recipients.
//
//   TClientSmtp client(parametres, traceur);            // the settings are copied
//   if (TStatut e = client.DebutSessionSmtp(); !e) ...  // connection failed: e says why
//   for (const auto& c : courriers)
//       if (TStatut e = client.Envoyer(c.Texte, c.Adresses); !e) ... // that message failed
//   client.FinSessionSmtp();                            // QUIT; never fails
//
// Every wait for the server runs the event loop (with a timer for the time-out), so the screens
// stay alive and a handler may call Interrompre: the wait then stops with a cancellation (a
// failure while Interrompu() is true) instead of an error. A time-out, a socket error or a
// protocol error leaves the connection unusable; after a cancel the client is not reused. No
// dialog opens here: an internal sender's confirmation of outside recipients is asked through the
// callback handed in.
//
// Safety: with authentication and "encrypted on the server's offer", a server that offers no
// STARTTLS is refused (the password would travel in clear); only the settings' "not encrypted"
// authenticates in clear. The trace never holds the user name nor the password (their lines are
// traced as "****"). A reply is read to its last line, so replies never shift. Line ends of the
// message become CR LF before its lines are dot-stuffed; an address that could add a command
// (CR, LF, "<" or ">") fails the message before anything is sent.
//
// Threads: the user-interface thread (or any thread with an event loop), one send at a time.
//
// `mail/smtp` is the SMTP client (`TClientSmtp`) over a Qt socket: the greeting (a proxy's first,
// then the server's when the first announces no ESMTP), EHLO or HELO, STARTTLS when offered and not
// refused or TLS from the first byte, AUTH LOGIN, then any number of messages in one connection
// (RSET between them), each failure naming its recipients. Every wait runs a `QEventLoop` with a
// timer for the time-out, so a screen's handler may call `Interrompre` and the send stops with a
// cancellation, told apart from an error by `Interrompu`; failures are `TStatut` answers, told
// once by the screen that asked, and no dialog opens here (the internal sender's confirmation is a callback). A reply
// is read to its last "ddd " line, so a reply in two reads or two replies in one never shift the
// dialogue; the message's line ends become CR LF before its lines are dot-stuffed. With
// authentication and "encrypted on the server's offer", a server that offers no STARTTLS is
// refused: only the explicit "not encrypted" sends the password in clear, and the trace writes the
// AUTH LOGIN lines as "****". Its tests play scripted dialogues on a loopback server of a test
// thread (`test::TServeurSmtpEssai`, as `test::TServeurSoapEssai` serves HTTP) and deliver to the
// real aiosmtpd (Debian's python3-aiosmtpd) started by the test on a loopback port with
// certificates made by openssl, reading the delivered message back with Python's own mail reader.

#include "mail/reglages/ParametresSmtp.h"
#include "mail/tls/SessionTLSClient.h"
#include "platform/rtl/Possede.h"
#include "platform/rtl/Statut.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

class QElapsedTimer;
class QEventLoop;
class QTcpSocket;

namespace orv {

class TCustomTraceur;

class TClientSmtp
{
public:
    // Asked for each recipient outside the maker's domain when the sender is inside it: the title
    // and the question; true keeps the recipient.
    using TConfirmationEnvoiInterne = std::function<bool(const QString& ATitre, const QString& AQuestion)>;

    // The settings are copied; the tracer (optional, not owned) receives every command, reply and
    // TLS transfer; the TLS options name the authorities and the client certificate.
    explicit TClientSmtp(const TypeParametresSmtp& AParametres, TCustomTraceur* ATraceur = nullptr,
                         TOptionsSessionTLS AOptionsTLS = {});
    ~TClientSmtp();
    TClientSmtp(const TClientSmtp&) = delete;
    TClientSmtp& operator=(const TClientSmtp&) = delete;

    void DefinirConfirmationEnvoiInterne(TConfirmationEnvoiInterne AConfirmation);

    // Connects and prepares the connection: greeting, EHLO (or HELO), STARTTLS, authentication.
    [[nodiscard]] TStatut DebutSessionSmtp();
    // Sends one message (its whole text, headers and body) to its bare envelope addresses. A
    // failure names the recipients; the next message may still be sent (RSET first).
    [[nodiscard]] TStatut Envoyer(const QString& ADonnees, const QStringList& ADestinataires);
    // QUIT, the end of TLS, the socket closed; a failure is traced and ignored.
    void FinSessionSmtp();
    // The settings tried: the session prepared, MAIL FROM with the sender's address, then QUIT.
    [[nodiscard]] TStatut Tester();
    // Cancels the send: the next wait or command stops with a cancellation.
    void Interrompre();

    bool Interrompu() const { return FInterrompu; }
    // The connection is up: false before DebutSessionSmtp and once the server or the network
    // dropped it or a wait timed out (every later message fails without a command).
    bool Connectee() const;
    // The greeting announced ESMTP.
    bool ESmtp() const { return FESmtp; }
    // The connection is encrypted.
    bool Chiffree() const;

private:
    TStatut Connecter();
    TStatut PreparerSession();
    TStatut EnvoyerMessage(const QString& ADonnees, const QStringList& ADestinataires);
    TStatut EnvoyerEhlo(QString& AReponse);
    TStatut EnvoyerCommande(const QString& ACommande, const QString& AAttendu, QString* AReponse = nullptr,
                                  bool ASecrete = false, bool ADonnees = false);
    TStatut LireReponseServeur(QString& AReponse);
    TStatut DebutTLS();
    TStatut FinTLS();
    TStatut EchangerTLS(const QElapsedTimer& ADebut, bool AReponseAttendue);
    TStatut Attendre(const QElapsedTimer& ADebut, const std::function<bool()>& APret);
    TStatut Ecrire(const QByteArray& AOctets);
    // A cancellation: the failure, with Interrompu() true from then on.
    TStatut Annuler(const QString& AMessage);
    // A connection left unusable (a time-out, a socket error): closed, and every later command
    // fails with the same reason.
    TStatut Abandonner(const QString& AMessage);
    void Deconnecter();
    void SurErreurSocket();
    void Tracer(const QString& ATexte);
    QString NomHoteLocal() const;

    TypeParametresSmtp FParametres;
    // The sender in the form the server takes, set by Envoyer before the message goes.
    QString FExpediteurSmtp;
    TCustomTraceur* FTraceur;
    TConfirmationEnvoiInterne FConfirmation;
    Possede<QTcpSocket> FSocket;
    Possede<TSessionTLSClient> FSessionTLS;
    // The bytes received (decrypted on an encrypted connection) not yet read as a reply.
    QByteArray FTampon;
    QString FErreursSocket;
    // Why the connection was given up; empty while it is usable.
    QString FConnexionAbandonnee;
    QEventLoop* FBoucle = nullptr;
    bool FESmtp = false;
    bool FReinitialisationNecessaire = false;
    bool FInterrompu = false;
};

} // namespace orv
