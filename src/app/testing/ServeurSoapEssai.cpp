/*
 * Records each HTTP request as a SOAP request and answers it with what the test's handler returns.
 * Repondre runs on the server's thread while the test sets the handler, holds answers and reads
 * the record from its own. FVerrou guards the handler, the hold flag and the list they share.
 */
#include "app/testing/ServeurSoapEssai.h"

#include <QDomDocument>

namespace orv::test {

TServeurSoapEssai::TServeurSoapEssai() : FServeur([this](const TRequeteHttpEssai& R) { return Repondre(R); })
{
    FServeur.DefinirTypeContenu("text/xml; charset=utf-8");
}

TServeurSoapEssai::~TServeurSoapEssai()
{
    // Set before the release, so that a waiting Repondre leaves its wait even if the hold is set
    // again, and the server's thread can end.
    FArret = true;
    Liberer();
}

bool TServeurSoapEssai::Demarrer()
{
    return FServeur.Demarrer();
}

QString TServeurSoapEssai::Adresse() const
{
    return QStringLiteral("http://127.0.0.1:%1/soapInfos.php").arg(FServeur.Port());
}

void TServeurSoapEssai::DefinirTraitement(TTraitement ATraitement)
{
    std::lock_guard<std::mutex> l(FVerrou);
    FTraitement = std::move(ATraitement);
}

void TServeurSoapEssai::Retenir()
{
    std::lock_guard<std::mutex> l(FVerrou);
    FRetenu = true;
}

void TServeurSoapEssai::Liberer()
{
    {
        std::lock_guard<std::mutex> l(FVerrou);
        FRetenu = false;
    }
    FLiberation.notify_all();
}

int TServeurSoapEssai::NombreRequetes() const
{
    std::lock_guard<std::mutex> l(FVerrou);
    return int(FRequetes.size());
}

QList<TServeurSoapEssai::Requete> TServeurSoapEssai::Requetes() const
{
    std::lock_guard<std::mutex> l(FVerrou);
    return FRequetes;
}

TServeurSoapEssai::Reponse TServeurSoapEssai::ReponseInfos(const QString& AXml)
{
    QDomDocument doc;
    QDomElement env = doc.createElement(QStringLiteral("SOAP-ENV:Envelope"));
    env.setAttribute(QStringLiteral("xmlns:SOAP-ENV"), QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/"));
    doc.appendChild(env);
    QDomElement corps = doc.createElement(QStringLiteral("SOAP-ENV:Body"));
    env.appendChild(corps);
    QDomElement op = doc.createElement(QStringLiteral("NS1:DemanderInfosDynamiquesResponse"));
    op.setAttribute(QStringLiteral("xmlns:NS1"), QStringLiteral("urn:essai"));
    corps.appendChild(op);
    QDomElement ret = doc.createElement(QStringLiteral("return"));
    op.appendChild(ret);
    QDomElement rep = doc.createElement(QStringLiteral("Reponse"));
    ret.appendChild(rep);
    // A text node escapes the markup in AXml, so the inner document travels as text, not as child
    // elements.
    rep.appendChild(doc.createTextNode(AXml));
    return {200, doc.toByteArray(-1)};
}

TServeurSoapEssai::Reponse TServeurSoapEssai::Faute(const QString& ATexte)
{
    const QString xml = QStringLiteral("<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\">"
                                       "<SOAP-ENV:Body><SOAP-ENV:Fault><faultcode>SOAP-ENV:Server</faultcode>"
                                       "<faultstring>%1</faultstring></SOAP-ENV:Fault></SOAP-ENV:Body></SOAP-ENV:Envelope>")
                            .arg(ATexte.toHtmlEscaped());
    return {500, xml.toUtf8()};
}

TReponseHttpEssai TServeurSoapEssai::Repondre(const TRequeteHttpEssai& ARequete)
{
    Requete r;
    r.Action = ARequete.Entete("SOAPAction");
    r.Corps = ARequete.Corps;
    QDomDocument doc;
    if (doc.setContent(r.Corps)) {
        const QDomNodeList d = doc.elementsByTagName(QStringLiteral("Demande"));
        // Index 1 is the second element of that name in document order; with fewer, or a body that
        // is not XML, Demande stays empty and the request is still recorded.
        if (d.size() > 1)
            r.Demande = d.at(1).toElement().text();
    }
    TTraitement traitement;
    {
        std::unique_lock<std::mutex> l(FVerrou);
        // Recorded before the wait, so a test can see through NombreRequetes that a held request
        // has arrived.
        FRequetes << r;
        FLiberation.wait(l, [this] { return !FRetenu || FArret; });
        // Copied after the wait, so a handler set during the hold answers the held request; it is
        // called outside the lock and may itself use Requetes or DefinirTraitement.
        traitement = FTraitement;
    }
    const Reponse rep = traitement ? traitement(r) : Reponse{};
    return TReponseHttpEssai{rep.Statut, rep.Corps};
}

} // namespace orv::test
