#include "app/testing/ServeurSoapEssai.h"
#include "platform/rtl/Possede.h"

#include <QDomDocument>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include <chrono>
#include <memory>

namespace orv::test {

TServeurSoapEssai::~TServeurSoapEssai()
{
    FArret = true;
    Liberer();
    if (FThread.joinable())
        FThread.join();
}

bool TServeurSoapEssai::Demarrer()
{
    std::atomic<int> port{0};
    FThread = std::thread([this, &port] { Boucle(&port); });
    QElapsedTimer t;
    t.start();
    while (port == 0 && t.elapsed() < 5000)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    FPort = port;
    return FPort > 0;
}

QString TServeurSoapEssai::Adresse() const
{
    return QStringLiteral("http://127.0.0.1:%1/soapInfos.php").arg(FPort);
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

void TServeurSoapEssai::Boucle(std::atomic<int>* APort)
{
    QTcpServer serveur;
    if (!serveur.listen(QHostAddress::LocalHost, 0)) {
        *APort = -1;
        return;
    }
    *APort = serveur.serverPort();
    while (!FArret) {
        if (!serveur.waitForNewConnection(50))
            continue;
        Possede<QTcpSocket> s(serveur.nextPendingConnection());
        if (!s)
            continue;
        QByteArray tout;
        qsizetype finEntete = -1;
        qsizetype longueur = -1;
        QElapsedTimer t;
        t.start();
        while (!FArret && t.elapsed() < 10000) {
            if (s->bytesAvailable() == 0 && !s->waitForReadyRead(50))
                if (s->state() != QAbstractSocket::ConnectedState)
                    break;
            tout += s->readAll();
            if (finEntete < 0 && (finEntete = tout.indexOf("\r\n\r\n")) >= 0) {
                for (const QByteArray& ligne : tout.left(finEntete).split('\n'))
                    if (ligne.toLower().startsWith("content-length:"))
                        longueur = ligne.mid(15).trimmed().toLongLong();
            }
            if (finEntete >= 0 && tout.size() - finEntete - 4 >= std::max<qsizetype>(longueur, 0))
                break;
        }
        if (finEntete < 0)
            continue;
        Requete r;
        for (const QByteArray& ligne : tout.left(finEntete).split('\n'))
            if (ligne.toLower().startsWith("soapaction:"))
                r.Action = ligne.mid(11).trimmed();
        r.Corps = tout.mid(finEntete + 4);
        QDomDocument doc;
        if (doc.setContent(r.Corps)) {
            const QDomNodeList d = doc.elementsByTagName(QStringLiteral("Demande"));
            if (d.size() > 1)
                r.Demande = d.at(1).toElement().text();
        }
        TTraitement traitement;
        {
            std::unique_lock<std::mutex> l(FVerrou);
            FRequetes << r;
            FLiberation.wait(l, [this] { return !FRetenu || FArret; });
            traitement = FTraitement;
        }
        const Reponse rep = traitement ? traitement(r) : Reponse{};
        QByteArray http = "HTTP/1.1 " + QByteArray::number(rep.Statut) + (rep.Statut == 200 ? " OK" : " Error") +
                          "\r\nContent-Type: text/xml; charset=utf-8\r\nConnection: close\r\nContent-Length: " +
                          QByteArray::number(rep.Corps.size()) + "\r\n\r\n" + rep.Corps;
        s->write(http);
        s->waitForBytesWritten(2000);
        s->disconnectFromHost();
        if (s->state() != QAbstractSocket::UnconnectedState)
            s->waitForDisconnected(500);
    }
}

} // namespace orv::test
