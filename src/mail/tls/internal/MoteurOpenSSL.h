#pragma once
// The TLS client of OpenSSL over two memory BIOs, for TSessionTLSClient: the bytes the peer sent
// go in, the bytes to send come out, nothing touches a socket. Its interface holds Qt's plain
// types only, so that its source alone includes OpenSSL.
//
// Threads: an engine belongs to one thread at a time.

#include "mail/tls/InfoConnexionTLS.h"
#include "platform/rtl/Possede.h"
#include "platform/rtl/StatutOu.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace orv {

struct TOptionsSessionTLS;

class TMoteurOpenSSL
{
public:
    // A failure is the answer's status, never a kind.
    enum class TypeAvancement : uint8_t { Termine, AttenteDonnees };
    enum class TypeLecture : uint8_t { Lue, Fermee };

    TMoteurOpenSSL();
    ~TMoteurOpenSSL();
    TMoteurOpenSSL(const TMoteurOpenSSL&) = delete;
    TMoteurOpenSSL& operator=(const TMoteurOpenSSL&) = delete;

    // A new connection to that server: its context, its checks, its client certificate.
    TStatut Demarrer(const QString& ANomDest, const TOptionsSessionTLS& AOptions);
    // One step of the handshake on what was received; failed, saying why, when it cannot go on.
    TStatutOu<TypeAvancement> Negocier();
    // Bytes from the peer.
    void Recevoir(const QByteArray& AOctets);
    // The bytes written for the peer since the last call.
    QByteArray Sortie();
    // Every whole record received decrypted and appended to AClair (Lue: possibly none);
    // Fermee when the peer closed the session; failed, saying why, on a record it cannot read.
    TStatutOu<TypeLecture> Dechiffrer(QByteArray& AClair);
    // True when received bytes wait for the rest of their record.
    bool RecuEnAttente() const;
    // The bytes as records (then in Sortie).
    TStatut Chiffrer(const QByteArray& AOctets);
    // The closing alert (then in Sortie).
    TStatut Fermer();
    TInfosConnexionTLS Infos() const;
    void Liberer();

private:
    struct TConnexion;
    static TStatut ChargerCertificatClient(TConnexion& AConnexion, const TOptionsSessionTLS& AOptions);

    Possede<TConnexion> FConnexion;
};

} // namespace orv
