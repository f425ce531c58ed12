#pragma once
// TSessionTLSClient: the client side of one TLS connection (the SMTP connection, from its first
// byte or after STARTTLS), with no input or output of its own: its exchange state tells the
// caller whether it has bytes to send, needs bytes from the peer or holds decrypted bytes, and
// the caller moves them between the socket and the session.
//
//   TSessionTLSClient tls;
//   if (TStatut s = tls.Initialiser("smtp.lycee.fr"); !s) ...
//   while (tls.EtatEchange() != TypeEtatEchangeTLS::eetHorsEchange) {
//       switch (tls.EtatEchange()) {
//       case eetPreteAEnvoyer: socket.write(tls.DonneesChiffreesAEnvoyer()); break;
//       case eetAttenteDonnees: s = tls.TraiterDonneesChiffreesRecues(socket.read()); break;
//       case eetDonneesRecues: reponse += tls.DonneesRecuesDechiffrees(); break;
//       }
//   }
//   if (TStatutOu<QByteArray> c = tls.ChiffrerDonnees("EHLO poste\r\n"); c) socket.write(c.Valeur());
//   tls.UnMessageDoitArriver();  ... the same loop
//   tls.Finaliser();  ... the same loop
//
// The server is checked as a browser checks it: its chain against the system's certificate
// store (or the authorities of the options) and its name against the host name given. When the
// server asks for a client certificate, the options' file is offered (PEM or PKCS#12); without
// one the handshake goes on without, and a server that then refuses it fails with the
// authorities it accepts. Every failure answers "Impossible de sécuriser l'échange avec TLS
// (0x<code> - <text>)" or the certificate message; the caller then calls Abandonner.
//
// Threads: a session belongs to one thread at a time.
//
// `mail/tls` is the client side of a TLS connection over OpenSSL (`TSessionTLSClient`): it does no
// input or output; its exchange states tell the caller to send a token, to read from the peer or to
// collect decrypted bytes, and OpenSSL works on two memory buffers (every whole record of a read
// decrypted, a partial one kept for its end, a handshake end and a record in one read both
// handled). OpenSSL is included by one internal source (`mail/tls/internal/MoteurOpenSSL.cpp`), as
// libqpdf is in `printing/cibles`. The server is checked as a browser checks it, its chain against
// the system's authorities (or a PEM file of the options) and its name against the host name; a
// client certificate is an optional PEM or PKCS#12 file, and without one a server that demands it
// fails with the authorities it accepts. The negotiated connection is described in the traces'
// names (`DescriptionConnexionTLS`: TLS 1.3 and AES-GCM take the "unknown" forms with their
// values).

#include "platform/rtl/Possede.h"
#include "platform/rtl/StatutOu.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace orv {

class TMoteurOpenSSL;

enum class TypeEtatSessionTLS : uint8_t {
    estNonInitialisee,
    estInitEnCours, // handshake under way
    estInitialisee, // handshake done, data may flow
    estFinalEnCours, // closing exchange under way
    estFinalisee,
    estErreur
};

enum class TypeEtatEchangeTLS : uint8_t {
    eetHorsEchange, // nothing pending
    eetPreteAEnvoyer, // a token waits to be sent
    eetAttenteDonnees, // bytes from the peer are needed
    eetDonneesRecues // decrypted bytes wait to be collected
};

struct TOptionsSessionTLS
{
    // A PEM file of the authorities the server's chain is checked against; empty: the system's
    // store.
    QString FichierAutorites;
    // The certificate offered when the server asks for one: a PEM file holding the certificate
    // and its private key, or a PKCS#12 file; empty: none.
    QString FichierCertificatClient;
    // The passphrase of the client certificate's key (PKCS#12 or an encrypted PEM key).
    QString MotDePasseCertificatClient;
};

class TSessionTLSClient
{
public:
    explicit TSessionTLSClient(TOptionsSessionTLS AOptions = {});
    ~TSessionTLSClient();
    TSessionTLSClient(const TSessionTLSClient&) = delete;
    TSessionTLSClient& operator=(const TSessionTLSClient&) = delete;

    // Starts the handshake with the server of that name (a host name or an IP address); the
    // first token then waits to be sent.
    TStatut Initialiser(const QString& ANomDest);
    // The token to send. When it was the last of its exchange the exchange ends (the session is
    // then established, or closed); otherwise the session waits for the peer.
    QByteArray DonneesChiffreesAEnvoyer();
    // Bytes read from the socket: a handshake step before the session is established, decryption
    // afterwards (every whole record they hold; a partial one waits for the rest).
    TStatut TraiterDonneesChiffreesRecues(const QByteArray& AOctets);
    // The decrypted bytes, in the order they came.
    QByteArray DonneesRecuesDechiffrees();
    // The caller expects a message from the peer.
    void UnMessageDoitArriver();
    // The bytes as TLS records, ready to send; empty for empty input. Failed, saying why, before
    // the session is established or when the library refuses them.
    TStatutOu<QByteArray> ChiffrerDonnees(const QByteArray& AOctets);
    // Starts the closing exchange; its token then waits to be sent.
    TStatut Finaliser();
    // Gives up an exchange under way after a failure.
    void Abandonner();

    TypeEtatSessionTLS Etat() const { return FEtat; }
    TypeEtatEchangeTLS EtatEchange() const { return FEtatEchange; }
    // The negotiated protocol, cipher, hash and key exchange in one line (InfoConnexionTLS.h);
    // empty before the handshake.
    QString InfoTLS() const;

private:
    TStatut PoursuivreNegociation();
    TStatut Dechiffrer();
    void TerminerEchange();
    void Liberer();

    TOptionsSessionTLS FOptions;
    Possede<TMoteurOpenSSL> FMoteur;
    TypeEtatSessionTLS FEtat = TypeEtatSessionTLS::estNonInitialisee;
    TypeEtatEchangeTLS FEtatEchange = TypeEtatEchangeTLS::eetHorsEchange;
    bool FDernierEchange = false;
    QByteArray FDonneesAEnvoyer;
    QByteArray FReponse;
};

} // namespace orv
