#pragma once
// TGestionnaireSMS: the client of the maker's SMS gateway. It turns a table of SMS into XML
// requests, posts them over HTTP (the body "xml=" and the scrambled document), reads the XML
// replies and answers a Boolean with an error code, title and text. It also asks the status of
// SMS already sent (in batches of 50), every SMS of a period, and the contract's end date (the
// connection test), and builds the addresses of the gateway's invoice and statistics pages. Two
// protocol versions are its subclasses (TGestionnaireSMSV20, TGestionnaireSMSV30);
// CreerGestionnaireSMS makes the one the options ask for.
//
//   Possede<TGestionnaireSMS> g = CreerGestionnaireSMS();
//   TErreurSMS erreur;
//   if (!g->EnvoyerSMS(entete, 250, tab, erreur)) ... erreur.Titre, erreur.Texte ...   // 100, 100, 50
//
// The options of the SMS section (OptionsCommunProduits().SMS) are read on every use: Envoyer off
// posts nothing. Protocol data never follow the user's regional settings: costs are read with a
// dot, dates are written "dd/MM/yyyy". A reply with more SMS than asked, or than the table holds,
// has its extra SMS ignored and said in the error text.
//
// Each post waits for the gateway's answer (user input is held meanwhile) up to
// TLimitesSMS::DelaiReponse.
//
// Threads: the user-interface thread (or any thread with an event loop); one client, one caller.
//
// `mail/sms` is the client of the maker's SMS gateway (`TGestionnaireSMS`, protocols 2.0 and 3.0):
// requests written in ISO-8859-1 with their attributes in the protocol's order (TElementRequeteSMS,
// the same bytes from run to run), replies read as QtXml documents, scrambled by a pair behind `IBrouilleurSMS` (the gateway's own
// constants are not known: docs/formats.md) and posted through `QNetworkAccessManager`, through the
// system's proxy or the program's own (the developer option `UtiliserWinInet`), each post waiting
// for its answer with the user's input held. Protocol data never follow the regional settings, a
// reply with more SMS than asked or than the table's 10,000 has the extra ones ignored and said,
// and the identifiers' counter runs on for the process, so two jobs of one second never share one.
// Its options are the `SMS` section of `TypeOptionsCommunProduits` (`display/parametres`), read on
// every use.

#include "mail/sms/RequeteSMS.h"
#include "mail/sms/TypesSMS.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Possede.h"
#include "platform/rtl/Statut.h"

#include <QDate>
#include <QDomDocument>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>

class QDomElement;
class QNetworkAccessManager;

namespace orv {

class IBrouilleurSMS;

// A reply that is not in the gateway's scrambled form: "Format de flux incorrect.".
ORV_DECLARER_EXCEPTION(EMauvaisFormat, Exception)

// The error code of every failure to talk with the gateway.
constexpr int32_t KCodeErreurCommunicationSMS = 9999;

struct TErreurSMS
{
    int32_t Code = 0;
    QString Texte;
    QString Titre;
};

struct TLimitesSMS
{
    // SMS of one sending post, and of one status request.
    int32_t SMSParEnvoi = 100;
    int32_t SMSParMaj = 50;
    // The longest wait for one reply of the gateway, in milliseconds: for the whole exchange (a
    // gateway that drips a byte at a time is stopped there), and for a silence.
    int32_t DelaiReponse = 60000;
    // The largest reply read, in bytes: a gateway's reply is a few kilobytes; past this it is
    // unreadable and the exchange stops.
    int64_t TailleMaxReponse = 4 * 1024 * 1024;
};

class TGestionnaireSMS
{
public:
    // ABrouilleur (not owned; the program's pair when null) must outlive the client.
    explicit TGestionnaireSMS(bool AModeTest, const IBrouilleurSMS* ABrouilleur = nullptr, TLimitesSMS ALimites = {});
    virtual ~TGestionnaireSMS();
    TGestionnaireSMS(const TGestionnaireSMS&) = delete;
    TGestionnaireSMS& operator=(const TGestionnaireSMS&) = delete;

    // Sends SMS 1 to ANombreSMS of the table in posts of 100; an SMS without identifier,
    // number or text is refused locally (status 100) and not sent. The sending stops at the
    // first post that fails: the SMS of that post and of the later ones keep the status they
    // had, so KStatutSMSTransmis marks exactly the SMS of the posts the gateway accepted.
    bool EnvoyerSMS(const TypeEnteteSMS& AEntete, int32_t ANombreSMS, TypeTabSMS& ATabSMS, TErreurSMS& AErreur);
    // Asks the status of SMS 1 to ANombreSMS in requests of 50; on return the table holds the SMS
    // of the replies from position 1 and ANombreSMS their number.
    bool RecupererListeDeSMS(const TypeEnteteSMS& AEntete, int32_t& ANombreSMS, TypeTabSMS& ATabSMS, TErreurSMS& AErreur);
    // Every SMS of the establishment sent between the two dates, after the ANombreSMS already in
    // the table.
    bool RecupererTousLesSMS(const TypeEnteteSMS& AEntete, int32_t& ANombreSMS, TypeTabSMS& ATabSMS,
                             const QDate& ADebut, const QDate& AFin, TErreurSMS& AErreur);
    // The contract's end date as the gateway writes it. Failures to reach the gateway raise.
    bool DateEcheance(const TypeEnteteSMS& AEntete, QString& ADate, TErreurSMS& AErreur);

    // A gateway's host is set (the test server's in test mode): without one no address is made.
    bool ServeurDefini() const;
    // The invoice page of an establishment number; empty without a gateway.
    QString URLPourFacture(const QString& ARNE) const;
    // The statistics page (3.0 only; empty in 2.0 and without a gateway); ACouleurs are the seven
    // colours of the colour set (light, lighter, clear, medium 1, medium 2, dark, darker) as 0xRRGGBB.
    QString URLPourEtats(const QString& AProduit, const QString& ANoClient, const QDate& ADebut, const QDate& AFin,
                         int32_t AGenre, int32_t AHauteur, const std::array<uint32_t, 7>& ACouleurs) const;

    // The gateway's answer as posted back ("xml=" and the scrambled document) made the reply
    // document; an answer without that prefix raises EMauvaisFormat, a document that does not
    // parse, or lies deeper than ProfondeurMaxDocumentXML, leaves no reply (DocumentActif false).
    void LireReponse(const QByteArray& AReponse);
    // Judges the reply the document holds.
    virtual bool LaReponseEstOK(TErreurSMS& AErreur) = 0;

    const QString& VersionQSMS() const { return FVersionQSMS; }
    bool ModeTest() const { return FModeTest; }
    // The last request built, and the bytes it is written in.
    const TElementRequeteSMS& Requete() const { return FRequete; }
    QByteArray RequeteEnOctets() const { return EcrireRequeteSMS(FRequete); }
    // The last reply read (empty until one is), and whether one could be read.
    const QDomDocument& Document() const { return FXMLDoc; }
    bool DocumentActif() const { return FDocumentActif; }
    // "http://host:port" of the gateway (the test server in test mode); empty host when none is set.
    QString Prefixe() const;

protected:
    // Sets the version text and the paths.
    virtual void Initialiser();
    // A new request whose root "QSMS" carries the header (the reply read before is dropped).
    virtual void CreerEntete(const TypeEnteteSMS& AEntete);
    // One SMS element for each SMS of APremier to ADernier that has an identifier, a number and
    // a text; the others refused locally. The number of elements added.
    virtual int32_t AjouterSMSEnvoi(const TypeEnteteSMS& AEntete, TypeTabSMS& ATabSMS, int32_t APremier,
                                    int32_t ADernier);
    // The extra attributes of one SMS element (3.0), after TEL.
    virtual void CompleterSMSEnvoi(TElementRequeteSMS& ASMS, const TypeEnteteSMS& AEntete, const TypeSMS& AElement);
    // The MAJ element with one SMS per SMS of APremier to ADernier that has an identifier; the
    // number of SMS asked.
    virtual int32_t AjouterSMSMaj(const TypeTabSMS& ATabSMS, int32_t APremier, int32_t ADernier);
    virtual void AjouterMajGlobale(const QDate& ADebut, const QDate& AFin);
    // The reply's SMS elements written at ANombreLu + 1 onwards, at most AMaximum of them (and no
    // further than the table); the others counted in AIgnores.
    virtual void LireSMSReponse(TypeTabSMS& ATabSMS, int32_t& ANombreLu, int32_t AMaximum, int32_t& AIgnores);

    // The reply root's child of that name's text; empty when absent.
    QString TexteEnfantRacine(const QString& ANom) const;
    // The REPONSE and MESSAGE verdict, common to both versions; AReponse receives REPONSE as a
    // number (-1 when absent or not a number).
    bool JugerReponse(TErreurSMS& AErreur, int32_t& AReponse);
    // The reply's root.
    QDomElement Racine() const;

    bool FModeTest;
    TElementRequeteSMS FRequete;
    QDomDocument FXMLDoc;
    bool FDocumentActif = false;
    QString FVersionQSMS;
    QString FRequeteEnvoiSMS;
    QString FRequeteMajSMS;
    QString FRequeteMajGlobaleSMS;
    QString FRequeteDateEcheanceSMS;
    QString FRequeteFacturesSMS;
    QString FRequeteEtatsSMS;

private:
    // Traces, posts (when Envoyer is on) and loads the reply; the trace files' names.
    void EnvoyerRequete(const QString& AChemin, const QString& ATraceRequete, const QString& ATraceReponse);
    QByteArray Poster(const QString& AChemin, const QByteArray& ACorps);
    QByteArray ReponseEnOctets() const;
    void Tracer(const QString& ANomFichier, const QByteArray& AOctets) const;
    void InitialiserClient();

    const IBrouilleurSMS& FBrouilleur;
    TLimitesSMS FLimites;
    Possede<QNetworkAccessManager> FHttp;
};

// A new client of the version the options ask for (20 or 30); any other raises "Version %d du
// serveur de SMS inexistante".
Possede<TGestionnaireSMS> CreerGestionnaireSMS(const IBrouilleurSMS* ABrouilleur = nullptr, TLimitesSMS ALimites = {});

// How a failed operation is told to the user: the title and the text (an alert).
using TSignalementSMS = std::function<void(const QString& ATitre, const QString& ATexte)>;

// A client made (with those limits), the operation run, the client freed; a failure told
// through ASignaler.
bool EnvoyerSMSEtSignaler(const TypeEnteteSMS& AEntete, int32_t ANombreSMS, TypeTabSMS& ATabSMS,
                          const TSignalementSMS& ASignaler, TLimitesSMS ALimites = {});
bool RecupererListeDeSMSEtSignaler(const TypeEnteteSMS& AEntete, int32_t& ANombreSMS, TypeTabSMS& ATabSMS,
                                   const TSignalementSMS& ASignaler, TLimitesSMS ALimites = {});
bool RecupererTousLesSMSEtSignaler(const TypeEnteteSMS& AEntete, int32_t& ANombreSMS, TypeTabSMS& ATabSMS,
                                   const QDate& ADebut, const QDate& AFin, const TSignalementSMS& ASignaler,
                                   TLimitesSMS ALimites = {});

// A contract-date request with test identifiers: success only when the gateway answered and
// accepted it; a refusal, a bad reply or no answer is the failure with the gateway's or the
// exchange's text.
TStatut TesterConnexionSMS(const IBrouilleurSMS* ABrouilleur = nullptr, TLimitesSMS ALimites = {});

} // namespace orv
