/*
 * Sends one request to the service and waits for its answer: the request's XML is wrapped in an
 * envelope, posted, and the reply collected under a time and a size limit, then reduced to a text.
 * AppelerServiceInfos drives this, with EnveloppeSoapInfos on the way out and
 * LireEnveloppeSoapInfos on the way in. Nothing is kept between calls. Failures are reported in
 * the TResultatSoap, where Succes is true only for an answer with text.
 */
#include "app/infosdyn/ClientSoapInfos.h"

#include "app/infosdyn/Messages.h"
#include "core/outils/LimitesLecture.h"

#include <QDomDocument>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include <utility>

namespace orv {

namespace {

const QString KEnveloppe = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");

// The first element below ARacine whose local name is ANom.
QDomElement ChercherElement(const QDomElement& ARacine, const QString& ANom)
{
    // Depth first, in document order: an element's descendants are searched before its next
    // sibling. ARacine itself is never returned.
    for (QDomElement e = ARacine.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        // Elements made without namespace processing have no local name; then the part after the
        // colon counts, so "NS1:Reponse" gives Reponse.
        const QString nom = e.localName().isEmpty() ? e.tagName().section(QLatin1Char(':'), -1) : e.localName();
        if (nom == ANom)
            return e;
        const QDomElement trouve = ChercherElement(e, ANom);
        if (!trouve.isNull())
            return trouve;
    }
    return {};
}

} // namespace

QByteArray EnveloppeSoapInfos(const QString& AEspaceDeNoms, const QString& AOperation, const QString& ADemande)
{
    QDomDocument doc;
    doc.appendChild(doc.createProcessingInstruction(QStringLiteral("xml"),
                                                    QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
    QDomElement enveloppe = doc.createElementNS(KEnveloppe, QStringLiteral("SOAP-ENV:Envelope"));
    doc.appendChild(enveloppe);
    QDomElement corps = doc.createElementNS(KEnveloppe, QStringLiteral("SOAP-ENV:Body"));
    enveloppe.appendChild(corps);
    QDomElement operation = AEspaceDeNoms.isEmpty() ? doc.createElement(AOperation)
                                                    : doc.createElementNS(AEspaceDeNoms, QStringLiteral("NS1:") + AOperation);
    corps.appendChild(operation);
    QDomElement parametre = doc.createElement(QStringLiteral("Demande"));
    operation.appendChild(parametre);
    // The outer "Demande" is the operation's parameter, the inner one a property of the object
    // passed in it.
    QDomElement propriete = doc.createElement(QStringLiteral("Demande"));
    parametre.appendChild(propriete);
    // The request's XML travels as text: the writer escapes it.
    propriete.appendChild(doc.createTextNode(ADemande));
    return doc.toByteArray(-1);
}

TStatutOu<TEnveloppeSoapLue> LireEnveloppeSoapInfos(const QByteArray& AEnveloppe)
{
    // An envelope is a few levels deep: a deeper one is refused before a document object is
    // built from it (building, searching and freeing one recurse once a level).
    QDomDocument doc;
    // The argument true turns namespace processing on, so the searches below match Fault and
    // Reponse whatever prefix the server uses.
    if (!VerifierProfondeurXML(AEnveloppe, ProfondeurMaxDocumentXML) || !doc.setContent(AEnveloppe, true))
        return TStatutOu<TEnveloppeSoapLue>::Echec(infosdyn::MsgEnveloppeInvalide());
    const QDomElement racine = doc.documentElement();
    // Looked for before the answer, so an envelope holding both counts as a fault.
    const QDomElement faute = ChercherElement(racine, QStringLiteral("Fault"));
    if (!faute.isNull()) {
        const QDomElement texte = ChercherElement(faute, QStringLiteral("faultstring"));
        QString raison = texte.isNull() ? faute.text() : texte.text();
        // A fault that says nothing has nothing to tell: no answer.
        if (raison.isEmpty())
            return TEnveloppeSoapLue{};
        return TEnveloppeSoapLue{std::move(raison), true};
    }
    const QDomElement reponse = ChercherElement(racine, QStringLiteral("Reponse"));
    if (reponse.isNull())
        return TStatutOu<TEnveloppeSoapLue>::Echec(infosdyn::MsgEnveloppeInvalide());
    // The answer's object may nest a "Reponse" property inside the "Reponse" return value.
    const QDomElement interieur = ChercherElement(reponse, QStringLiteral("Reponse"));
    // The inner value is preferred because text() on the outer one would also join the text of its
    // other properties.
    return TEnveloppeSoapLue{(interieur.isNull() ? reponse : interieur).text(), false};
}

TResultatSoap AppelerServiceInfos(const TReglagesServiceEditeur& AReglages, const QString& AAdresse,
                                  const QString& AOperation, const QString& ADemande)
{
    TResultatSoap r;
    const QUrl url(AAdresse.isEmpty() ? AReglages.Adresse : AAdresse);
    if (url.isEmpty()) {
        r.Erreur = infosdyn::MsgAucuneAdresse();
        return r;
    }
    const QString schema = url.scheme().toLower();
    if (!url.isValid() || (schema != QLatin1String("http") && schema != QLatin1String("https")) || url.host().isEmpty()) {
        r.Erreur = infosdyn::MsgAdresseRefusee().arg(url.toDisplayString());
        return r;
    }
    QNetworkAccessManager reseau;
    QNetworkRequest requete(url);
    requete.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("text/xml; charset=utf-8"));
    // SOAP 1.1 wants this value in double quotes; they are part of the header.
    requete.setRawHeader("SOAPAction",
                         QStringLiteral("\"urn:InfosDynamiques-InfosDynamiquesPort#%1\"").arg(AOperation).toUtf8());
    // This limit restarts whenever bytes move; the timer garde below bounds the whole wait, so a
    // server that trickles its answer cannot hold the caller. Both use DelaiMs, which must be
    // above 0: a timer of 0 would abort the call as soon as the loop runs.
    requete.setTransferTimeout(AReglages.DelaiMs);
    // No redirection to another scheme or host: the answer comes from the address asked.
    requete.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply* reponse = reseau.post(requete, EnveloppeSoapInfos(AReglages.EspaceDeNoms, AOperation, ADemande));
    QEventLoop boucle;
    QByteArray corps;
    bool tropGrand = false;
    QObject::connect(reponse, &QNetworkReply::readyRead, &boucle, [&] {
        corps += reponse->readAll();
        // An answer of exactly TailleMaxReponse bytes still passes. abort() emits finished, which
        // ends the loop.
        if (corps.size() > AReglages.TailleMaxReponse) {
            tropGrand = true;
            reponse->abort();
        }
    });
    QObject::connect(reponse, &QNetworkReply::finished, &boucle, &QEventLoop::quit);
    QTimer garde;
    garde.setSingleShot(true);
    QObject::connect(&garde, &QTimer::timeout, reponse, &QNetworkReply::abort);
    garde.start(AReglages.DelaiMs);
    // quit() on a loop that is not running is lost, so a reply already finished must not be waited
    // for. User input is held back during the wait, but timers and other events of this thread
    // still run.
    if (!reponse->isFinished())
        boucle.exec(QEventLoop::ExcludeUserInputEvents);
    if (!tropGrand)
        corps += reponse->readAll();
    r.CodeHttp = reponse->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QNetworkReply::NetworkError erreur = reponse->error();
    const QString texteErreur = reponse->errorString();
    reponse->deleteLater();
    if (tropGrand) {
        r.Erreur = infosdyn::MsgReponseTropGrande();
        return r;
    }
    const TStatutOu<TEnveloppeSoapLue> lue = LireEnveloppeSoapInfos(corps);
    if (lue && lue.Valeur().Faute) {
        // A SOAP fault comes with an HTTP error status: its text says more than the status.
        r.FauteSoap = true;
        r.Erreur = lue.Valeur().Texte;
        return r;
    }
    // Tested only after the fault. A 500 whose body is no fault gives "HTTP 500"; with no status
    // at all, as for an unreachable host, CodeHttp is 0 and the network's text is used.
    if (erreur != QNetworkReply::NoError) {
        r.Erreur = r.CodeHttp ? QStringLiteral("HTTP %1").arg(r.CodeHttp) : texteErreur;
        return r;
    }
    if (!lue) {
        r.Erreur = lue.Message();
        return r;
    }
    r.Reponse = lue.Valeur().Texte;
    // An empty answer is no success, and Erreur stays empty as well.
    r.Succes = !r.Reponse.isEmpty();
    return r;
}

} // namespace orv
