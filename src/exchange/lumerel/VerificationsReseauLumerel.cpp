/*
 * Answers each check from the live system at the time of the call and keeps no result. The name
 * lookup and the connection attempt block the calling thread.
 */
#include "exchange/lumerel/VerificationsReseauLumerel.h"

#include <QHostInfo>
#include <QNetworkInterface>
#include <QTcpSocket>
#include <QUrl>

namespace orv {

bool TVerificationsReseauQt::ConnecteAuReseau()
{
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& i : interfaces) {
        const auto drapeaux = i.flags();
        if (drapeaux.testFlag(QNetworkInterface::IsUp) && drapeaux.testFlag(QNetworkInterface::IsRunning)
            && !drapeaux.testFlag(QNetworkInterface::IsLoopBack) && !i.addressEntries().isEmpty())
            return true;
    }
    return false;
}

bool TVerificationsReseauQt::HoteConnu(const QString& AHote)
{
    if (AHote.isEmpty())
        return false;
    // Waits for the resolver as long as it takes: FDelaiMs does not bound it.
    const QHostInfo info = QHostInfo::fromName(AHote);
    return info.error() == QHostInfo::NoError && !info.addresses().isEmpty();
}

bool TVerificationsReseauQt::ConnexionPossible(const QUrl& AAdresse)
{
    if (AAdresse.host().isEmpty())
        return false;
    QTcpSocket s;
    // A port named in the address wins; otherwise 80 for http and 443 for any other scheme.
    s.connectToHost(AAdresse.host(), quint16(AAdresse.port(AAdresse.scheme().toLower() == QLatin1String("http") ? 80 : 443)));
    const bool ouverte = s.waitForConnected(FDelaiMs);
    // Drops the connection at once, as only its opening matters.
    s.abort();
    return ouverte;
}

} // namespace orv
