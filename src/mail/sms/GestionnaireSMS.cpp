#include "mail/sms/GestionnaireSMS.h"

#include "mail/sms/RequeteSMS.h"

#include "core/outils/LimitesLecture.h"
#include "display/parametres/OptionsCommunProduits.h"
#include "mail/reglages/MagasinParametresSmtp.h"
#include "mail/sms/BrouilleurSMS.h"
#include "mail/sms/GestionnaireSMSV20.h"
#include "mail/sms/GestionnaireSMSV30.h"
#include "mail/sms/Messages.h"
#include "platform/system/FichierEntier.h"

#include <QCoreApplication>
#include <QDir>
#include <QDomElement>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QTimer>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include <algorithm>
#include <utility>
#include <vector>

namespace orv {

using namespace sms;

namespace {

const QByteArray KPrefixeCorps = QByteArrayLiteral("xml=");
// The dates of the global update, in the gateway's order, whatever the user's settings.
const QString KFormatDateMajGlobale = QStringLiteral("dd/MM/yyyy");

const TypeOptionsSMS& OptionsSMS()
{
    return OptionsCommunProduits().SMS;
}

// The proxies of the system's settings (the environment's on this system), asked per request.
class TFabriqueProxySystemeSMS final : public QNetworkProxyFactory
{
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& AQuestion) override
    {
        return systemProxyForQuery(AQuestion);
    }
};

QString TexteEchecCommunication(const QString& ADebut, const QString& ADetail)
{
    return ADebut + QStringLiteral("\r\n") + MsgVerifiezConnexion() + QStringLiteral("\r\n\r\n") + MsgDetailErreur()
           + QStringLiteral("\r\n") + ADetail;
}

void EchecCommunication(TErreurSMS& AErreur, const QString& ADebut, const QString& ADetail)
{
    AErreur.Code = KCodeErreurCommunicationSMS;
    AErreur.Titre = TitreErreurCommunication();
    AErreur.Texte = TexteEchecCommunication(ADebut, ADetail);
}

void SignalerIgnores(TErreurSMS& AErreur, int32_t AIgnores)
{
    if (AIgnores <= 0)
        return;
    if (!AErreur.Texte.isEmpty())
        AErreur.Texte += QStringLiteral("\r\n");
    AErreur.Texte += MsgSMSIgnores(AIgnores);
}

// Protocol numbers are written with a dot; a comma is still read, as some gateways wrote one.
double LireCout(const QString& ATexte)
{
    bool ok = false;
    const double v = ATexte.trimmed().toDouble(&ok);
    if (ok)
        return v;
    const double v2 = QString(ATexte.trimmed()).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok ? v2 : 0.0;
}

// The part of a text that is sent: a character outside the basic plane across the cut is
// dropped whole, a half of it being no character the request could carry.
QString DebutSMS(const QString& ATexte)
{
    QString r = ATexte.left(KLongueurMaxSMS);
    if (!r.isEmpty() && r.back().isHighSurrogate())
        r.chop(1);
    return r;
}

} // namespace

TGestionnaireSMS::TGestionnaireSMS(bool AModeTest, const IBrouilleurSMS* ABrouilleur, TLimitesSMS ALimites)
    : FModeTest(AModeTest), FBrouilleur(ABrouilleur ? *ABrouilleur : BrouilleurSMSProgramme()), FLimites(ALimites),
      FHttp(FairePossede<QNetworkAccessManager>())
{
    FDocumentActif = true;
}

TGestionnaireSMS::~TGestionnaireSMS() = default;

void TGestionnaireSMS::Initialiser()
{
    FRequeteEnvoiSMS = QStringLiteral("/requetes_entrantes/req_sms.php");
    FRequeteMajSMS = QStringLiteral("/requetes_entrantes/req_maj.php");
    FRequeteMajGlobaleSMS = QStringLiteral("/4DACTION/QSMS_REQUETE_MAJGLOBALE");
    FRequeteDateEcheanceSMS = QStringLiteral("/requetes_entrantes/req_echeance_contrat.php");
    FRequeteFacturesSMS = QStringLiteral("/requetes_entrantes/req_factures.php");
    FRequeteEtatsSMS.clear();
}

QString TGestionnaireSMS::Prefixe() const
{
    const TypeOptionsSMS& o = OptionsSMS();
    const QString hote = FModeTest ? o.NomServeurTest : o.NomServeur;
    const int32_t port = FModeTest ? o.PortServeurTest : 80;
    return QStringLiteral("http://%1:%2").arg(hote).arg(port);
}

QDomElement TGestionnaireSMS::Racine() const
{
    return FXMLDoc.documentElement();
}

QString TGestionnaireSMS::TexteEnfantRacine(const QString& ANom) const
{
    const QDomElement e = Racine().firstChildElement(ANom);
    return e.isNull() ? QString() : e.text();
}

void TGestionnaireSMS::CreerEntete(const TypeEnteteSMS& AEntete)
{
    FRequete = TElementRequeteSMS{QStringLiteral("QSMS"), {}, {}, {}};
    FRequete.AjouterAttribut(QStringLiteral("VERSION"), FVersionQSMS);
    FRequete.AjouterAttribut(QStringLiteral("CLIENT"), AEntete.NoClient);
    FRequete.AjouterAttribut(QStringLiteral("ETABLISSEMENT"), AEntete.NoEtablissement);
    FRequete.AjouterAttribut(QStringLiteral("PRODUIT"), AEntete.Produit);
    FRequete.AjouterAttribut(QStringLiteral("VERSIONPRODUIT"), QString::number(AEntete.Version));
    FRequete.AjouterAttribut(QStringLiteral("SOUSVERSION"), QString::number(AEntete.SousVersion));
    FRequete.AjouterAttribut(QStringLiteral("RELEASE"), QString::number(AEntete.Release));
    FRequete.AjouterAttribut(QStringLiteral("SOUSRELEASE"), QString::number(AEntete.SousRelease));
    FXMLDoc = QDomDocument();
    FDocumentActif = true;
}

int32_t TGestionnaireSMS::AjouterSMSEnvoi(const TypeEnteteSMS& AEntete, TypeTabSMS& ATabSMS, int32_t APremier,
                                          int32_t ADernier)
{
    int32_t ajoutes = 0;
    for (int32_t i = APremier; i <= ADernier; ++i) {
        TypeSMS& sms = ATabSMS[i];
        QString refus;
        if (sms.ID.isEmpty())
            refus = MsgIDManquant();
        else if (sms.Telephone.isEmpty())
            refus = MsgTelephoneManquant();
        else if (sms.MessageSMS.isEmpty())
            refus = MsgMessageVide();
        if (!refus.isEmpty()) {
            sms.CodeStatut = KStatutSMSRefuseLocalement;
            sms.Erreur = refus;
            continue;
        }
        TElementRequeteSMS& e = FRequete.AjouterEnfant(QStringLiteral("SMS"));
        e.AjouterAttribut(QStringLiteral("PNSMID"), sms.ID);
        e.AjouterAttribut(QStringLiteral("TEL"), sms.Telephone);
        CompleterSMSEnvoi(e, AEntete, sms);
        e.Texte = DebutSMS(sms.MessageSMS);
        sms.CodeStatut = KStatutSMSTransmis;
        sms.Erreur.clear();
        ++ajoutes;
    }
    return ajoutes;
}

void TGestionnaireSMS::CompleterSMSEnvoi(TElementRequeteSMS&, const TypeEnteteSMS&, const TypeSMS&) {}

int32_t TGestionnaireSMS::AjouterSMSMaj(const TypeTabSMS& ATabSMS, int32_t APremier, int32_t ADernier)
{
    TElementRequeteSMS& maj = FRequete.AjouterEnfant(QStringLiteral("MAJ"));
    int32_t demandes = 0;
    for (int32_t i = APremier; i <= ADernier; ++i) {
        const TypeSMS& sms = ATabSMS[i];
        if (sms.ID.isEmpty())
            continue;
        TElementRequeteSMS& e = maj.AjouterEnfant(QStringLiteral("SMS"));
        e.AjouterAttribut(QStringLiteral("PNSMID"), sms.ID);
        e.AjouterAttribut(QStringLiteral("TEL"), sms.Telephone);
        ++demandes;
    }
    return demandes;
}

void TGestionnaireSMS::AjouterMajGlobale(const QDate& ADebut, const QDate& AFin)
{
    TElementRequeteSMS& maj = FRequete.AjouterEnfant(QStringLiteral("MAJ_GLOBALE"));
    maj.AjouterAttribut(QStringLiteral("DATE_DEBUT"), ADebut.toString(KFormatDateMajGlobale));
    maj.AjouterAttribut(QStringLiteral("DATE_FIN"), AFin.toString(KFormatDateMajGlobale));
}

void TGestionnaireSMS::LireSMSReponse(TypeTabSMS& ATabSMS, int32_t& ANombreLu, int32_t AMaximum, int32_t& AIgnores)
{
    int32_t lusIci = 0;
    for (QDomElement e = Racine().firstChildElement(QStringLiteral("SMS")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("SMS"))) {
        if (lusIci >= AMaximum || ANombreLu >= TypeTabSMS::Capacite) {
            ++AIgnores;
            continue;
        }
        TypeSMS& sms = ATabSMS[++ANombreLu];
        ++lusIci;
        sms.ID = e.attribute(QStringLiteral("PNSMID"));
        sms.Telephone = e.attribute(QStringLiteral("TEL"));
        bool ok = false;
        const int32_t statut = e.attribute(QStringLiteral("STATUT")).trimmed().toInt(&ok);
        sms.CodeStatut = ok ? statut : 0;
        sms.Erreur = e.attribute(QStringLiteral("ERREUR"));
        sms.Cout = LireCout(e.attribute(QStringLiteral("COUT")));
        sms.MessageSMS = e.text();
    }
}

bool TGestionnaireSMS::JugerReponse(TErreurSMS& AErreur, int32_t& AReponse)
{
    AReponse = -1;
    if (!FDocumentActif || Racine().isNull()) {
        AErreur.Texte = MsgServeurNeRepondPas() + QStringLiteral("\r\n") + MsgContacterSarvex();
        return false;
    }
    const QString message = TexteEnfantRacine(QStringLiteral("MESSAGE"));
    const QDomElement reponse = Racine().firstChildElement(QStringLiteral("REPONSE"));
    if (reponse.isNull()) {
        AErreur.Texte = MsgContacterSarvex();
        return false;
    }
    const QString texte = reponse.text();
    bool ok = false;
    const int32_t n = texte.trimmed().toInt(&ok);
    AReponse = ok ? n : -1;
    switch (AReponse) {
    case 0:
        AErreur.Texte.clear();
        return true;
    case 1:
        AErreur.Texte = MsgRefusCompteInconnu();
        return false;
    case 2:
        AErreur.Texte = MsgRefusContratEchu();
        return false;
    case 3:
        AErreur.Texte = MsgRefusCreditEpuise();
        return false;
    case 4:
        AErreur.Texte = MsgRefusRequeteInvalide();
        return false;
    default:
        AErreur.Texte = MsgErreurInconnue(texte, message);
        return false;
    }
}

void TGestionnaireSMS::LireReponse(const QByteArray& AReponse)
{
    if (AReponse.size() < KPrefixeCorps.size() || !AReponse.startsWith(KPrefixeCorps))
        throw EMauvaisFormat(MsgFormatFluxIncorrect());
    FXMLDoc = QDomDocument();
    // A reply is three levels deep: a deeper one is refused before a document object is built
    // from it (building and freeing one take time and stack in proportion to its depth).
    const QByteArray document = FBrouilleur.Debrouiller(AReponse.mid(KPrefixeCorps.size()));
    FDocumentActif = VerifierProfondeurXML(document, ProfondeurMaxDocumentXML) && FXMLDoc.setContent(document);
    // A failed parse may leave the elements read before the fault in the document: a reply cut
    // short, or followed by garbage, must not give its first SMS as if it had been answered.
    if (!FDocumentActif)
        FXMLDoc = QDomDocument();
}

QByteArray TGestionnaireSMS::ReponseEnOctets() const
{
    // The reply as read, written back in ISO-8859-1 (characters beyond it as references).
    return EnLatin1AvecReferences(FXMLDoc.toString(1));
}

void TGestionnaireSMS::Tracer(const QString& ANomFichier, const QByteArray& AOctets) const
{
    // A developer's trace: its failure changes nothing of the exchange.
    (void)EnregistrerFichierEntier(QDir(QCoreApplication::applicationDirPath()).filePath(ANomFichier), AOctets);
}

void TGestionnaireSMS::EnvoyerRequete(const QString& AChemin, const QString& ATraceRequete, const QString& ATraceReponse)
{
    const TypeOptionsSMS& o = OptionsSMS();
    const QByteArray requete = RequeteEnOctets();
    if (o.TracerEnvoi)
        Tracer(ATraceRequete, requete);
    if (o.Envoyer) {
        LireReponse(Poster(AChemin, KPrefixeCorps + FBrouilleur.Brouiller(requete)));
    }
    if (o.TracerReponse && FDocumentActif && !FXMLDoc.isNull())
        Tracer(ATraceReponse, ReponseEnOctets());
}

namespace {

// The failure of an exchange in French: Qt's own texts are English.
QString TexteErreurReseauSMS(const QNetworkReply& AReponse)
{
    switch (AReponse.error()) {
    case QNetworkReply::ConnectionRefusedError:
        return QStringLiteral("le serveur de SMS refuse la connexion");
    case QNetworkReply::RemoteHostClosedError:
        return QStringLiteral("le serveur de SMS a fermé la connexion");
    case QNetworkReply::HostNotFoundError:
        return QStringLiteral("le serveur de SMS est introuvable");
    case QNetworkReply::SslHandshakeFailedError:
        return QStringLiteral("la connexion chiffrée au serveur de SMS a échoué");
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
        return QStringLiteral("le proxy ne relaie pas la connexion au serveur de SMS");
    case QNetworkReply::ContentNotFoundError:
        return QStringLiteral("la page demandée au serveur de SMS n'existe pas");
    default:
        break;
    }
    const int statut = AReponse.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (statut != 0)
        return QStringLiteral("le serveur de SMS répond par l'erreur HTTP %1").arg(statut);
    return QStringLiteral("échange impossible avec le serveur de SMS (code %1)").arg(int(AReponse.error()));
}

} // namespace

QByteArray TGestionnaireSMS::Poster(const QString& AChemin, const QByteArray& ACorps)
{
    const TypeOptionsSMS& o = OptionsSMS();
    if ((FModeTest ? o.NomServeurTest : o.NomServeur).trimmed().isEmpty())
        throw Exception(MsgServeurNonRenseigne());
    if (FModeTest && (o.PortServeurTest < 1 || o.PortServeurTest > 65535))
        throw Exception(MsgPortServeurInvalide(o.PortServeurTest));
    if (o.UtiliserWinInet) {
        // The manager owns its factory.
        FHttp->setProxyFactory(FairePossede<TFabriqueProxySystemeSMS>().release());
    } else {
        const TypeParametresProxy proxy = LireParametresProxy();
        FHttp->setProxy(proxy.UtiliserProxy && !proxy.NomProxy.isEmpty()
                            ? QNetworkProxy(QNetworkProxy::HttpProxy, proxy.NomProxy, proxy.PortIpProxy)
                            : QNetworkProxy(QNetworkProxy::NoProxy));
    }
    QNetworkRequest requete{QUrl(Prefixe() + AChemin)};
    requete.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/xml"));
    requete.setHeader(QNetworkRequest::UserAgentHeader, QByteArrayLiteral("Sarvex"));
    requete.setRawHeader(QByteArrayLiteral("Pragma"), QByteArrayLiteral("no-cache"));
    requete.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    requete.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    requete.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    requete.setTransferTimeout(FLimites.DelaiReponse);
    Possede<QNetworkReply> reponse(FHttp->post(requete, ACorps));
    // One deadline for the whole exchange (the transfer timeout bounds only a silence), and a
    // bound on what is read.
    bool tropGrande = false;
    QObject::connect(reponse.get(), &QNetworkReply::downloadProgress, reponse.get(),
                     [&tropGrande, &reponse, this](qint64 ARecus, qint64 ATotal) {
                         if (ARecus > FLimites.TailleMaxReponse || ATotal > FLimites.TailleMaxReponse) {
                             tropGrande = true;
                             reponse->abort();
                         }
                     });
    if (!reponse->isFinished()) {
        QEventLoop boucle;
        QObject::connect(reponse.get(), &QNetworkReply::finished, &boucle, &QEventLoop::quit);
        QTimer echeance;
        echeance.setSingleShot(true);
        QObject::connect(&echeance, &QTimer::timeout, reponse.get(), [&reponse] { reponse->abort(); });
        echeance.start(FLimites.DelaiReponse);
        // The user's clicks wait for the gateway; the screens still repaint.
        boucle.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (tropGrande || (reponse->error() == QNetworkReply::NoError && reponse->bytesAvailable() > FLimites.TailleMaxReponse))
        throw Exception(MsgErreurCommunication(MsgReponseIllisible(FLimites.TailleMaxReponse)));
    if (reponse->error() != QNetworkReply::NoError) {
        const bool delai = reponse->error() == QNetworkReply::OperationCanceledError
                           || reponse->error() == QNetworkReply::TimeoutError;
        throw Exception(MsgErreurCommunication(delai ? MsgDelaiDepasse() : TexteErreurReseauSMS(*reponse)));
    }
    return reponse->readAll();
}

bool TGestionnaireSMS::EnvoyerSMS(const TypeEnteteSMS& AEntete, int32_t ANombreSMS, TypeTabSMS& ATabSMS,
                                  TErreurSMS& AErreur)
{
    AErreur = {};
    if (ANombreSMS <= 0) {
        AErreur.Texte = MsgAucunSMSEnvoye();
        return false;
    }
    const int32_t nombre = std::min(ANombreSMS, TypeTabSMS::Capacite);
    AErreur.Titre = TitreEnvoiImpossible();
    // The statuses of the post under way as they were before it was built: a post the gateway
    // did not accept gets them back, so that only the SMS of accepted posts say "handed over".
    std::vector<std::pair<int32_t, QString>> avant;
    int32_t premier = 1, dernier = 0;
    const auto retablir = [&] {
        for (int32_t i = premier; i <= dernier; ++i) {
            ATabSMS[i].CodeStatut = avant[size_t(i - premier)].first;
            ATabSMS[i].Erreur = avant[size_t(i - premier)].second;
        }
    };
    try {
        for (; premier <= nombre; premier += FLimites.SMSParEnvoi) {
            dernier = std::min(premier + FLimites.SMSParEnvoi - 1, nombre);
            avant.clear();
            for (int32_t i = premier; i <= dernier; ++i)
                avant.emplace_back(ATabSMS[i].CodeStatut, ATabSMS[i].Erreur);
            CreerEntete(AEntete);
            if (AjouterSMSEnvoi(AEntete, ATabSMS, premier, dernier) == 0)
                continue;
            EnvoyerRequete(FRequeteEnvoiSMS, QStringLiteral("RequeteSms.xml"), QStringLiteral("ReponseSms.xml"));
            if (OptionsSMS().Envoyer && !LaReponseEstOK(AErreur)) {
                retablir();
                return false;
            }
        }
    } catch (const Exception& e) {
        retablir();
        EchecCommunication(AErreur, MsgEnvoiEchoue(), e.Message());
        return false;
    }
    return true;
}

bool TGestionnaireSMS::RecupererListeDeSMS(const TypeEnteteSMS& AEntete, int32_t& ANombreSMS, TypeTabSMS& ATabSMS,
                                           TErreurSMS& AErreur)
{
    AErreur = {};
    const int32_t nombre = std::min(ANombreSMS, TypeTabSMS::Capacite);
    ANombreSMS = 0;
    if (nombre <= 0) {
        AErreur.Texte = MsgAucunSMSAMettreAJour();
        return false;
    }
    int32_t lus = 0, ignores = 0;
    bool ok = true;
    try {
        for (int32_t premier = 1; ok && premier <= nombre; premier += FLimites.SMSParMaj) {
            const int32_t dernier = std::min(premier + FLimites.SMSParMaj - 1, nombre);
            CreerEntete(AEntete);
            const int32_t demandes = AjouterSMSMaj(ATabSMS, premier, dernier);
            EnvoyerRequete(FRequeteMajSMS, QStringLiteral("RequeteMajSms.xml"), QStringLiteral("ReponseMajSms.xml"));
            if (!OptionsSMS().Envoyer)
                continue;
            ok = LaReponseEstOK(AErreur);
            // The replies are packed from the first element, never beyond what this request asked:
            // the SMS still to ask are never overwritten.
            LireSMSReponse(ATabSMS, lus, demandes, ignores);
        }
    } catch (const EMauvaisFormat&) {
        AErreur.Code = KCodeErreurCommunicationSMS;
        AErreur.Texte = MsgCommandeIndisponible();
        AErreur.Titre = TitreMajImpossible();
        ok = false;
    } catch (const Exception& e) {
        EchecCommunication(AErreur, MsgMajEchouee(), e.Message());
        ok = false;
    }
    ANombreSMS = lus;
    SignalerIgnores(AErreur, ignores);
    return ok;
}

bool TGestionnaireSMS::RecupererTousLesSMS(const TypeEnteteSMS& AEntete, int32_t& ANombreSMS, TypeTabSMS& ATabSMS,
                                           const QDate& ADebut, const QDate& AFin, TErreurSMS& AErreur)
{
    AErreur = {};
    ANombreSMS = std::clamp(ANombreSMS, 0, TypeTabSMS::Capacite);
    int32_t ignores = 0;
    try {
        CreerEntete(AEntete);
        AjouterMajGlobale(ADebut, AFin);
        EnvoyerRequete(FRequeteMajGlobaleSMS, QStringLiteral("RequeteMajGlobaleSms.xml"),
                       QStringLiteral("ReponseMajGlobaleSms.xml"));
        if (!OptionsSMS().Envoyer)
            return true;
        if (!LaReponseEstOK(AErreur))
            return false;
        LireSMSReponse(ATabSMS, ANombreSMS, TypeTabSMS::Capacite, ignores);
    } catch (const Exception& e) {
        EchecCommunication(AErreur, MsgMajGlobaleEchouee(), e.Message());
        return false;
    }
    SignalerIgnores(AErreur, ignores);
    return true;
}

bool TGestionnaireSMS::DateEcheance(const TypeEnteteSMS& AEntete, QString& ADate, TErreurSMS& AErreur)
{
    ADate.clear();
    AErreur.Titre.clear();
    CreerEntete(AEntete);
    EnvoyerRequete(FRequeteDateEcheanceSMS, QStringLiteral("RequeteDateEcheance.xml"),
                   QStringLiteral("ReponseDateEcheance.xml"));
    if (!OptionsSMS().Envoyer) {
        ADate = QDate::currentDate().addDays(30).toString(QStringLiteral("yyyy-MM-dd"));
        return true;
    }
    ADate = TexteEnfantRacine(QStringLiteral("MESSAGE"));
    return LaReponseEstOK(AErreur);
}

bool TGestionnaireSMS::ServeurDefini() const
{
    const TypeOptionsSMS& o = OptionsSMS();
    return !(FModeTest ? o.NomServeurTest : o.NomServeur).trimmed().isEmpty();
}

QString TGestionnaireSMS::URLPourFacture(const QString& ARNE) const
{
    if (!ServeurDefini())
        return {};
    return Prefixe() + FRequeteFacturesSMS + QStringLiteral("?rne=")
           + QString::fromLatin1(QUrl::toPercentEncoding(ARNE));
}

QString TGestionnaireSMS::URLPourEtats(const QString& AProduit, const QString& ANoClient, const QDate& ADebut,
                                       const QDate& AFin, int32_t AGenre, int32_t AHauteur,
                                       const std::array<uint32_t, 7>& ACouleurs) const
{
    if (FRequeteEtatsSMS.isEmpty() || !ServeurDefini())
        return {};
    const auto encode = [](const QString& A) { return QString::fromLatin1(QUrl::toPercentEncoding(A)); };
    static const char* const noms[] = {"cLight", "cLegere", "cClaire", "cMoyen1", "cMoyen2", "cFoncee", "cSombre"};
    QString r = Prefixe() + FRequeteEtatsSMS + QStringLiteral("?produit=") + encode(AProduit) + QStringLiteral("&noref=")
                + encode(ANoClient) + QStringLiteral("&datedebut=") + ADebut.toString(QStringLiteral("yyyy-MM-dd"))
                + QStringLiteral("&datefin=") + AFin.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral("&genre=")
                + QString::number(AGenre) + QStringLiteral("&hauteur=") + QString::number(AHauteur);
    for (size_t i = 0; i < ACouleurs.size(); ++i)
        // Red, green, blue, then a zero byte: the gateway reads the colour's four bytes reversed.
        r += QLatin1Char('&') + QLatin1String(noms[i]) + QStringLiteral("=0x")
             + QStringLiteral("%1").arg((ACouleurs[i] & 0xFFFFFFu) << 8, 8, 16, QLatin1Char('0'));
    return r;
}

Possede<TGestionnaireSMS> CreerGestionnaireSMS(const IBrouilleurSMS* ABrouilleur, TLimitesSMS ALimites)
{
    const TypeOptionsSMS& o = OptionsSMS();
    switch (o.VersionGestionnaireSMS) {
    case 20:
        return FairePossede<TGestionnaireSMSV20>(o.ModeTest, ABrouilleur, ALimites);
    case 30:
        return FairePossede<TGestionnaireSMSV30>(o.ModeTest, ABrouilleur, ALimites);
    default:
        throw Exception(MsgVersionInexistante(o.VersionGestionnaireSMS));
    }
}

namespace {

template <class TOperation>
bool ExecuterEtSignaler(const TSignalementSMS& ASignaler, const TLimitesSMS& ALimites, TOperation AOperation)
{
    TErreurSMS erreur;
    bool r = false;
    try {
        Possede<TGestionnaireSMS> g = CreerGestionnaireSMS(nullptr, ALimites);
        r = AOperation(*g, erreur);
    } catch (const Exception& e) {
        erreur.Texte = e.Message();
        r = false;
    }
    if (!r && ASignaler)
        ASignaler(erreur.Titre, erreur.Texte);
    return r;
}

} // namespace

bool EnvoyerSMSEtSignaler(const TypeEnteteSMS& AEntete, int32_t ANombreSMS, TypeTabSMS& ATabSMS,
                          const TSignalementSMS& ASignaler, TLimitesSMS ALimites)
{
    return ExecuterEtSignaler(ASignaler, ALimites, [&](TGestionnaireSMS& G, TErreurSMS& E) {
        return G.EnvoyerSMS(AEntete, ANombreSMS, ATabSMS, E);
    });
}

bool RecupererListeDeSMSEtSignaler(const TypeEnteteSMS& AEntete, int32_t& ANombreSMS, TypeTabSMS& ATabSMS,
                                   const TSignalementSMS& ASignaler, TLimitesSMS ALimites)
{
    return ExecuterEtSignaler(ASignaler, ALimites, [&](TGestionnaireSMS& G, TErreurSMS& E) {
        return G.RecupererListeDeSMS(AEntete, ANombreSMS, ATabSMS, E);
    });
}

bool RecupererTousLesSMSEtSignaler(const TypeEnteteSMS& AEntete, int32_t& ANombreSMS, TypeTabSMS& ATabSMS,
                                   const QDate& ADebut, const QDate& AFin, const TSignalementSMS& ASignaler,
                                   TLimitesSMS ALimites)
{
    return ExecuterEtSignaler(ASignaler, ALimites, [&](TGestionnaireSMS& G, TErreurSMS& E) {
        return G.RecupererTousLesSMS(AEntete, ANombreSMS, ATabSMS, ADebut, AFin, E);
    });
}

TStatut TesterConnexionSMS(const IBrouilleurSMS* ABrouilleur, TLimitesSMS ALimites)
{
    TypeEnteteSMS entete;
    entete.NoClient = QStringLiteral("12345");
    entete.NoEtablissement = QStringLiteral("1234567A");
    entete.Produit = QStringLiteral("OZM");
    try {
        Possede<TGestionnaireSMS> g = CreerGestionnaireSMS(ABrouilleur, ALimites);
        QString date;
        TErreurSMS erreur;
        if (g->DateEcheance(entete, date, erreur))
            return TStatut::Succes();
        return TStatut::Echec(!erreur.Texte.isEmpty() ? erreur.Texte
                              : !erreur.Titre.isEmpty() ? erreur.Titre
                                                        : sms::TitreErreurCommunication());
    } catch (const Exception& e) {
        return TStatut::Echec(e.Message().isEmpty() ? sms::TitreErreurCommunication() : e.Message());
    }
}

} // namespace orv
