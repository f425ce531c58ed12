#pragma once
// The connection string of the SQL import. Without a "Pilote" part it is an ODBC string
// ("DRIVER=SQLite3;Database=/x/eleves.db", "DSN=Scolarite;UID=lecteur") handed to Qt's ODBC
// driver as it stands. With one it is our short form naming another installed Qt driver:
//
//   "Pilote=QSQLITE;Database=/x/eleves.db"
//   "Pilote=QMYSQL;Server=127.0.0.1;Port=3306;Database=scolarite;UID=lecteur;PWD=…"
//
// Parts are "key=value" separated by ';', keys in any letter case; a value holding ';' is braced
// ("PWD={a;b}") as ODBC does. The password part ("PWD=", "Password=") never goes into a saved
// format: SansMotDePasse takes it out, AvecMotDePasse puts the one the user typed back.

#include <QString>

#include <cstdint>

namespace orv {

struct TChaineConnexionSQL
{
    // "QODBC" for an ODBC string, else the short form's driver.
    QString Pilote;
    QString Serveur;
    int32_t Port = -1;
    QString Base;
    QString Utilisateur;
    QString MotDePasse;
    // The ODBC string as given (with its password), for the ODBC driver.
    QString ChaineODBC;
};

TChaineConnexionSQL AnalyserChaineConnexionSQL(const QString& AChaine);
// The string without its password part.
QString SansMotDePasse(const QString& AChaine);
// Whether the string has a non-empty password part.
bool AMotDePasse(const QString& AChaine);
// The string with its password part set to AMotDePasse (braced when needed).
QString AvecMotDePasse(const QString& AChaine, const QString& AMotDePasse);
// The short form of a driver other than ODBC, without its password (the connection dialog).
QString ComposerChaineConnexionSQL(const QString& APilote, const QString& AServeur, const QString& ABase,
                                   const QString& AUtilisateur);

} // namespace orv
