#pragma once
// For tests only: a real MariaDB server (Debian's mariadb-server-core), started by the test on a
// loopback port with its data in a folder of the test, no system service and no account (the
// grant tables are skipped: nothing but the test reaches the loopback port), and its client
// (mariadb-client) to load scripts and read back what the server holds.
//
//   test::TServeurMariaDBEssai serveur;
//   ASSERT_TRUE(serveur.Demarrer(dossier.path(), &erreur)) << erreur;   // fails, never skips
//   ASSERT_TRUE(serveur.Executer({"-e", "CREATE DATABASE essai"}, {}, &sortie, &erreur)) << erreur;
//   ASSERT_TRUE(serveur.Executer({"essai"}, script, &sortie, &erreur)) << erreur;
//   serveur.Executer({"--batch", "--skip-column-names", "essai", "-e", "SELECT COUNT(*) FROM ORV_COURS"}, ...);
//
// The server is stopped when the object goes.

#include "platform/testing/ServeurBoucleEssai.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace orv::test {

class TServeurMariaDBEssai
{
public:
    TServeurMariaDBEssai();
    ~TServeurMariaDBEssai();
    TServeurMariaDBEssai(const TServeurMariaDBEssai&) = delete;
    TServeurMariaDBEssai& operator=(const TServeurMariaDBEssai&) = delete;

    // False, with AErreur saying why, when the server does not accept connections within 30 s.
    bool Demarrer(const QString& ADossier, QString* AErreur);
    uint16_t Port() const { return FPort; }

    // Runs the client on the server with AArguments after the connection's own, AEntree on its
    // standard input; false, with AErreur (its messages), when it fails. The texts are UTF-8.
    bool Executer(const QStringList& AArguments, const QByteArray& AEntree, QByteArray* ASortie, QString* AErreur) const;

private:
    TServeurBoucleEssai FServeur;
    QString FDossier;
    uint16_t FPort = 0;
};

} // namespace orv::test
