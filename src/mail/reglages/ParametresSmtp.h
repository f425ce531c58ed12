#pragma once
// The mail and Internet settings of the user: the outgoing server and how to reach it, the
// sender, the copies, the authentication, the TLS choice and the time-out; and the proxy through
// which the program reaches the Internet. The default member values are the defaults: every
// reading starts from a record made without arguments.
//
// The three TLS choices of the settings map onto two flags: encrypted from the connection
// (`TLSImplicite`), encrypted on the server's offer (neither), not encrypted (`IgnorerStartTls`).
//
// Threads: plain values; any thread.

#include <QList>
#include <QString>

#include <cstdint>

namespace orv {

struct TypeParametresSmtp
{
    // The user confirmed these settings (found as the program's own, or validated in the dialog).
    bool Confirmes = false;
    QString NomServeur;
    uint16_t PortIpServeur = 25;
    QString NomExpediteur;
    // The envelope sender and the From address.
    QString AdresseExpediteur;
    // Empty: no Reply-To.
    QString AdresseReponse;
    // Every mail also goes to AdresseDesCopies as a hidden copy.
    bool ConserverUneCopie = false;
    QString AdresseDesCopies;
    // Grouped mails put all their recipients in hidden copy (read by the callers that build mails).
    bool TousEnCopieCachee = true;
    // AUTH LOGIN with Identifiant and MotDePasse.
    bool AvecAuthentification = false;
    QString Identifiant;
    // Never traced nor shown; stored enciphered.
    QString MotDePasse;
    bool TLSImplicite = false;
    bool IgnorerStartTls = false;
    // Longest wait for the server, in milliseconds; 0 waits without limit.
    uint32_t TimeOut = 10000;
};

struct TypeParametresProxy
{
    bool UtiliserProxy = false;
    QString NomProxy;
    uint16_t PortIpProxy = 8080;
};

// A named set of settings offered by a mail-profile provider.
struct TypeProfilMessagerie
{
    QString Nom;
    TypeParametresSmtp Parametres;
};
using TArrayProfilMessagerie = QList<TypeProfilMessagerie>;

// True when the settings cannot be used without the user completing them: not confirmed, no
// server, port 0, no sender name or address, copies asked without their address, or
// authentication without a user name or a password.
bool ParametresSmtpIncomplets(const TypeParametresSmtp& AParametres);

} // namespace orv
