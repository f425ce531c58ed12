#pragma once
// TConnexionLDAP: one session with a directory server over OpenLDAP's client library, the layer
// the directory import reads through. An address is "LDAP://server[:port]/" or
// "LDAPS://server[:port]/" (TLS from the start) followed by the distinguished name searched; over
// "LDAP://" the session turns to TLS (StartTLS) when the server's root entry offers it, and a
// failed StartTLS fails the connection rather than going on in the clear. The bind is anonymous
// or simple (a distinguished name and its password).
//
//   TConnexionLDAP cnx(parametres);
//   cnx.Ouvrir(AnalyserAdresseLDAP("LDAP://annuaire:389/dc=lycee,dc=fr"), false, login, mdp);
//   TRechercheLDAP recherche(cnx);
//   recherche.Lancer(base, "(objectclass=*)", {"objectclass"}, 0);
//   while (recherche.Suivant()) recherche.Valeurs("objectclass");
//
// Every failure raises EErreurLDAP with the library's own text of the error.

#include "exchange/moteur/ExceptionsImportExport.h"
#include "platform/rtl/Possede.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

struct ldap;
struct ldapmsg;

namespace orv {

// A failure of the directory library or of the server, with the library's message.
class EErreurLDAP : public EExceptionImportExport
{
public:
    EErreurLDAP(const QString& AMessage, int32_t ACode);
    const char* NomClasse() const override { return "EErreurLDAP"; }
    // The library's result code.
    int32_t Code() const { return FCode; }

private:
    int32_t FCode;
};

// The limits of a session, with their defaults.
struct TParametresConnexionLDAP
{
    // A PEM file of the authorities the server's certificate is checked against; empty: the
    // system's store.
    QString FichierAutorites;
    // Connecting and each exchange with the server, in milliseconds.
    int32_t DelaiReseauMs = 15000;
    // Entries asked for in each page of a search.
    int32_t TaillePage = 500;
};

// An address split: the library's URI ("ldap://server:port"), the distinguished name after it.
struct TAdresseLDAP
{
    QString URI;
    QString Racine;
    bool Valide = false;
};

// "LDAP://", "LDAPS://" (any case), a server, an optional port, "/" and an optional DN.
TAdresseLDAP AnalyserAdresseLDAP(const QString& AAdresse);

class TConnexionLDAP
{
public:
    explicit TConnexionLDAP(TParametresConnexionLDAP AParametres = {});
    ~TConnexionLDAP();
    TConnexionLDAP(const TConnexionLDAP&) = delete;
    TConnexionLDAP& operator=(const TConnexionLDAP&) = delete;

    // Connects and binds (anonymously, or with ALogin and AMotDePasse); raises EErreurLDAP.
    void Ouvrir(const TAdresseLDAP& AAdresse, bool AAnonyme, const QString& ALogin, const QString& AMotDePasse);
    void Fermer();
    bool Ouverte() const { return FLd != nullptr; }
    // Whether the session runs over TLS (LDAPS or StartTLS).
    bool Chiffree() const { return FChiffree; }
    const TParametresConnexionLDAP& Parametres() const { return FParametres; }
    ::ldap* Handle() const { return FLd; }

    // The values of AAttribut of the entry ADN (a base search), none when it has none or cannot
    // be read by this session.
    QList<QByteArray> LireAttribut(const QString& ADN, const QString& AAttribut, const QString& AFiltre);

private:
    TParametresConnexionLDAP FParametres;
    ::ldap* FLd = nullptr;
    bool FChiffree = false;
};

// A subtree search read entry by entry, page after page (the paged-results control), so that a
// server's size limit does not cut the result. A server that refuses the pages and stops at its
// limit is reported (EErreurLDAP with the limit), never taken as the whole result; a limit the
// caller asked for ends the search quietly.
class TRechercheLDAP
{
public:
    explicit TRechercheLDAP(TConnexionLDAP& AConnexion);
    ~TRechercheLDAP();
    TRechercheLDAP(const TRechercheLDAP&) = delete;
    TRechercheLDAP& operator=(const TRechercheLDAP&) = delete;

    // AAttributs empty: all of them; ALimite 0 or less: no limit.
    void Lancer(const QString& ABase, const QString& AFiltre, const QStringList& AAttributs, int32_t ALimite);
    // The next entry becomes the current one; false after the last.
    bool Suivant();
    // The current entry's values of the attribute (without regard to case), in the server's order.
    QList<QByteArray> Valeurs(const QString& AAttribut) const;
    // The entries read so far.
    int32_t NombreLus() const { return FNombreLus; }

private:
    void DemanderPage();
    void LibererPage();

    TConnexionLDAP& FConnexion;
    QString FBase;
    QString FFiltre;
    QStringList FAttributs;
    int32_t FLimite = 0;
    int32_t FNombreLus = 0;
    QByteArray FCookie;
    bool FDernierePage = true;
    bool FPaginationAcceptee = true;
    ::ldapmsg* FPage = nullptr;
    ::ldapmsg* FEntree = nullptr;
};

} // namespace orv
