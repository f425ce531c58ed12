#pragma once
// For tests and benches only: a real OpenLDAP server (Debian's slapd), started by the test on a
// loopback port with a configuration and a database of its own in a folder of the test (the
// package's own instance is never touched), loaded beforehand with slapadd, and the ldap-utils
// clients to read back what it holds. Its suffix is "dc=essai,dc=org", its administrator
// "cn=admin,dc=essai,dc=org" with the password "secret". Besides the standard schemas it knows
// the auxiliary class "orvEssai" with a Boolean "orvActif", an octet string "orvEmpreinte" and
// an integer "orvCompteur".
//
//   test::TServeurLDAPEssai serveur;
//   ASSERT_TRUE(serveur.Demarrer(dossier.path(), ldif, {}, &erreur)) << erreur;   // fails, never skips
//   source(..., serveur.URL(), serveur.Suffixe(), ...);
//
// The server is stopped when the object goes.

#include "platform/testing/ServeurBoucleEssai.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace orv::test {

struct TConfigurationServeurLDAPEssai
{
    // The server's size limit, 0 for none.
    int32_t LimiteTaille = 0;
    // Paged searches refused beyond the size limit (a server without pages).
    bool SansPages = false;
    // The schema readable only by bound sessions.
    bool SchemaReserveAuxComptes = false;
    // An LDAPS port too, and StartTLS, with a certificate made by openssl for 127.0.0.1.
    bool AvecTLS = false;
};

class TServeurLDAPEssai
{
public:
    TServeurLDAPEssai();
    ~TServeurLDAPEssai();
    TServeurLDAPEssai(const TServeurLDAPEssai&) = delete;
    TServeurLDAPEssai& operator=(const TServeurLDAPEssai&) = delete;

    // Loads ALdif (the suffix entry made first) and starts the server; false, with AErreur saying
    // why, when it does not accept connections within 30 s.
    bool Demarrer(const QString& ADossier, const QByteArray& ALdif, const TConfigurationServeurLDAPEssai& AConfig,
                  QString* AErreur);

    uint16_t Port() const { return FPort; }
    uint16_t PortTLS() const { return FPortTLS; }
    // "LDAP://127.0.0.1:<port>/", "LDAPS://127.0.0.1:<port>/".
    QString URL() const;
    QString URLTLS() const;
    static QString Suffixe() { return QStringLiteral("dc=essai,dc=org"); }
    static QString Administrateur() { return QStringLiteral("cn=admin,dc=essai,dc=org"); }
    static QString MotDePasse() { return QStringLiteral("secret"); }
    // The certificate the server presents, as the authorities file of a client.
    QString FichierCertificat() const;

    // Runs ldapsearch as the administrator; AArguments after the connection's own.
    bool Chercher(const QStringList& AArguments, QByteArray* ASortie, QString* AErreur) const;

    // ANombre entries "uid=personneN,ou=personnes" (inetOrgPerson: cn, sn, mail) under an
    // "ou=personnes" entry, as LDIF.
    static QByteArray LdifPersonnes(int32_t ANombre);

private:
    TServeurBoucleEssai FServeur;
    QString FDossier;
    uint16_t FPort = 0;
    uint16_t FPortTLS = 0;
};

} // namespace orv::test
