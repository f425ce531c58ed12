#pragma once
// Messages of the TLS session.

#include <QString>

#include <cstdint>

namespace orv {

// A failure of the TLS library: its error code on eight hexadecimal digits and its text.
inline QString MsgEchecTLS(uint32_t ACode, const QString& ATexte)
{
    return QStringLiteral("Impossible de sécuriser l'échange avec TLS (0x%1 - %2)")
        .arg(QStringLiteral("%1").arg(ACode, 8, 16, QLatin1Char('0')).toUpper(), ATexte);
}

inline QString MsgCertificatClientIntrouvable(const QString& AAutorite)
{
    return QStringLiteral("Impossible de trouver un certificat client pour poursuivre l'échange TLS - Autorité de "
                          "certification : ")
           + AAutorite;
}

inline QString MsgCertificatClientIllisible(const QString& AFichier, const QString& ARaison)
{
    return QStringLiteral("Le certificat client « %1 » ne peut être lu : %2").arg(AFichier, ARaison);
}

inline QString MsgAutoritesIllisibles(const QString& AFichier, const QString& ARaison)
{
    return AFichier.isEmpty()
               ? QStringLiteral("Les autorités de certification du système ne peuvent être lues : %1").arg(ARaison)
               : QStringLiteral("Les autorités de certification « %1 » ne peuvent être lues : %2").arg(AFichier, ARaison);
}

} // namespace orv
