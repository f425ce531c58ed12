#pragma once
// The SOAP 1.1 client (document/literal, UTF-8) of the hosted upload service of Lumerel, port
// type IDbfFileUploaderWcfService: Echo, Upload and WorkingAndCurrentServerDataBaseFullPathAreTheyDifferent.
// Every call is one HTTPS POST with the certificate checked (no error ignored), Basic
// authentication, and blocks its caller in a local event loop over a network manager of its
// own. A call answers its result, or why it failed: the transport (no connection, a refused
// certificate), an HTTP status, or one of the service's faults named by its type.
//
//   TReglagesTransfertLumerel r;  r.Adresse = "https://…/SvcWbDBFTransfert.svc";
//   TAppelTransfert a = AppelerEcho(r, identifiants, QStringLiteral("Serveur_Actif"));
//   if (a.Echec) ... a.Echec->Message ...  else ... a.Valeur ...
//
// Threads: any thread; each call uses its own network manager.

#include <QByteArray>
#include <QHash>
#include <QString>

#include <cstdint>
#include <optional>

namespace orv {

struct TReglagesTransfertLumerel
{
    // The endpoint ("https://<host>/SvcWbDBFTransfert.svc"); empty: nothing is ever sent.
    QString Adresse;
    // The maker's public web site, whose name the DNS check resolves; empty: the endpoint's host.
    QString HoteSiteEditeur;
    // One call gives up after this long without an answer (an upload of a large base is slow).
    int32_t DelaiMs = 120000;
    // Authorities trusted besides the system's (a PEM file); empty: the system's alone.
    QString FichierAutorites;
};

// Why a call failed.
struct TEchecTransfert
{
    enum class TypeEchec : uint8_t { Transport, Http, Faute };
    TypeEchec Type = TypeEchec::Transport;
    int32_t CodeHttp = 0;
    // The fault's type ("FileSizeFaultException"), empty for a fault of no known type.
    QString Faute;
    // The server's text of a fault, or the network's.
    QString Message;
};

struct TAppelTransfert
{
    std::optional<TEchecTransfert> Echec;
    // Echo's answer.
    QString Valeur;
    // WorkingAndCurrentServerDataBaseFullPathAreTheyDifferent's answer.
    QString CheminCompletBaseCouranteServeur;
    bool CheminCompletBaseTravailDifferentBaseCouranteServeur = false;
};

// What Upload sends (a member is sent only when set).
struct TEnvoiFichier
{
    std::optional<QString> CheminCompletBaseTravail;
    std::optional<QString> ExtensionXml;
    std::optional<QByteArray> Fichiers;
    std::optional<QString> HashMD5;
    std::optional<uint32_t> NbFichiersDsZip;
    std::optional<QString> NomFichierZip;
    std::optional<int32_t> TailleFichiers;
};

struct TIdentifiantsTransfert
{
    QString UserName;
    QString Password;
};

// What an answer's envelope holds: the text of each element of the body by its local name (the
// first of that name), or the fault with its type (the first element under "detail"), its
// "faultstring" and the detail's "Message". Valide: a SOAP body was read and the XML is whole.
struct TEnveloppeTransfertLue
{
    bool Valide = false;
    bool Faute = false;
    QString TypeFaute;
    QString TexteFaute;
    QString MessageDetail;
    QHash<QString, QString> Valeurs;
};
TEnveloppeTransfertLue LireEnveloppeTransfert(const QByteArray& AEnveloppe);

// "Basic " and the base64 of the upper-cased "name:password" in the ANSI code page.
QByteArray EnteteAuthentification(const TIdentifiantsTransfert& AIdentifiants);

TAppelTransfert AppelerEcho(const TReglagesTransfertLumerel& AReglages, const TIdentifiantsTransfert& AIdentifiants,
                            const QString& AValeur);
TAppelTransfert AppelerUpload(const TReglagesTransfertLumerel& AReglages, const TIdentifiantsTransfert& AIdentifiants,
                              const TEnvoiFichier& AEnvoi);
TAppelTransfert AppelerCheminsDifferents(const TReglagesTransfertLumerel& AReglages,
                                         const TIdentifiantsTransfert& AIdentifiants,
                                         const QString& ACheminBaseDeTravail);

} // namespace orv
