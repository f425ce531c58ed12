#pragma once
// For tests only: a real SMTP server, aiosmtpd (Debian's python3-aiosmtpd), started by the test on
// a loopback port, with its files in a folder of the test: in clear, with STARTTLS, or with TLS
// from the first byte, and AUTH LOGIN when a user is given. Every message it accepts is written
// into the folder with its envelope, for the test to read back.
//
//   test::TServeurAiosmtpdEssai s({test::TServeurAiosmtpdEssai::TypeMode::StartTls, cert, cle, "vs", "secret"});
//   ASSERT_TRUE(s.Demarrer(dossier.path(), &erreur)) << erreur;   // fails, never skips
//   parametres.NomServeur = "localhost"; parametres.PortIpServeur = s.Port();
//   ...
//   const QList<test::TMessageAiosmtpd> recus = s.Messages();

#include "platform/testing/ServeurBoucleEssai.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace orv::test {

struct TMessageAiosmtpd
{
    QString De;
    QStringList Pour;
    // The user the session authenticated as, empty without authentication.
    QString Identifiant;
    // The message went over an encrypted connection.
    bool Chiffre = false;
    QByteArray Contenu;
};

class TServeurAiosmtpdEssai
{
public:
    enum class TypeMode : uint8_t { Clair, StartTls, TLSImplicite };
    struct TOptions
    {
        TypeMode Mode = TypeMode::Clair;
        QString Certificat;
        QString Cle;
        // AUTH LOGIN is offered (in clear too, in the clear mode) when a user is given.
        QString Identifiant;
        QString MotDePasse;
        // Recipients refused at RCPT TO ("550 5.1.1").
        QStringList AdressesRefusees;
    };

    explicit TServeurAiosmtpdEssai(TOptions AOptions);
    ~TServeurAiosmtpdEssai();
    TServeurAiosmtpdEssai(const TServeurAiosmtpdEssai&) = delete;
    TServeurAiosmtpdEssai& operator=(const TServeurAiosmtpdEssai&) = delete;

    // False, with AErreur saying why, when the server does not start within 20 s.
    bool Demarrer(const QString& ADossier, QString* AErreur);
    uint16_t Port() const { return FPort; }
    // The messages accepted so far, in order.
    QList<TMessageAiosmtpd> Messages() const;

private:
    TOptions FOptions;
    QString FDossier;
    TServeurBoucleEssai FServeur;
    uint16_t FPort = 0;
};

} // namespace orv::test
