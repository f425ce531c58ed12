#pragma once
// For tests only: certificates made at test time by the openssl command, in a folder of the
// test: an authority ("CN=Orvanel Essai AC"), a server certificate it signed for localhost and
// 127.0.0.1, and a client certificate it signed ("CN=Professeur Essai") as a PEM file (the
// certificate and its key) and as a PKCS#12 file (passphrase MotDePasseP12).
//
//   static test::TCertificatsEssai c;        // once for the test program
//   ASSERT_TRUE(c.Creer(dossier.path(), &erreur)) << erreur;
//   options.FichierAutorites = c.Autorite;

#include <QString>

namespace orv::test {

struct TCertificatsEssai
{
    QString Autorite;          // ac.pem
    QString CertificatServeur; // serveur.pem
    QString CleServeur;        // serveur.cle
    QString ClientPem;         // client.pem: certificate then key
    QString ClientP12;         // client.p12
    QString MotDePasseP12 = QStringLiteral("essai");

    // False, with AErreur saying which command failed, when openssl is missing or refuses.
    bool Creer(const QString& ADossier, QString* AErreur);
};

} // namespace orv::test
