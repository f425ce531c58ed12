/*
 * Filters the addresses that the machine's own host name resolves to down to IPv4, in the
 * resolver's order; a failed lookup gives an empty list.
 */
#include "users/services/AdressesPosteLocal.h"

#include <QHostAddress>
#include <QHostInfo>

namespace orv {

std::vector<uint32_t> AdressesIPv4PosteLocal()
{
    std::vector<uint32_t> adresses;
    const QHostInfo info = QHostInfo::fromName(QHostInfo::localHostName());
    for (const QHostAddress& a : info.addresses()) {
        if (a.protocol() == QAbstractSocket::IPv4Protocol)
            adresses.push_back(a.toIPv4Address());
    }
    return adresses;
}

} // namespace orv
