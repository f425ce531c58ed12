#pragma once
// For tests only: the server side of a TLS connection, OpenSSL's, on memory buffers, to pair with
// a client session in the same thread: the test hands each side what the other wrote, and can
// cut or join the records as a network would.
//
//   test::TServeurTLSMemoireEssai serveur({certificats.CertificatServeur, certificats.CleServeur});
//   QByteArray versClient = serveur.Recevoir(client.DonneesChiffreesAEnvoyer());
//   versClient += serveur.Ecrire("220 pret\r\n");

#include "platform/rtl/Possede.h"

#include <QByteArray>
#include <QString>

namespace orv::test {

class TServeurTLSMemoireEssai
{
public:
    struct TOptions
    {
        QString Certificat;
        QString Cle;
        // Only TLS 1.2 (else whatever both sides allow).
        bool TLS12Seulement = false;
        // The TLS 1.2 cipher suites offered (OpenSSL's names); empty: the defaults.
        QString Chiffrements;
        // A client certificate signed by these authorities is required.
        QString AutoritesClients;
    };

    explicit TServeurTLSMemoireEssai(const TOptions& AOptions);
    ~TServeurTLSMemoireEssai();
    TServeurTLSMemoireEssai(const TServeurTLSMemoireEssai&) = delete;
    TServeurTLSMemoireEssai& operator=(const TServeurTLSMemoireEssai&) = delete;

    // Empty when the server is ready, else why not.
    QString Erreur() const;
    // The client's bytes: a handshake step, then decryption (into Clair). Answers the bytes for
    // the client.
    QByteArray Recevoir(const QByteArray& ADuClient);
    bool Etablie() const;
    // True once the client's closing alert was read.
    bool FermeeParLeClient() const;
    // The client's decrypted bytes since the last call.
    QByteArray Clair();
    // The bytes as records for the client.
    QByteArray Ecrire(const QByteArray& AClair);
    // The closing alert for the client.
    QByteArray Fermer();
    // The subject of the client's certificate ("CN=…"), empty without one.
    QString SujetCertificatClient() const;

private:
    struct TEtat;
    Possede<TEtat> FEtat;
};

} // namespace orv::test
