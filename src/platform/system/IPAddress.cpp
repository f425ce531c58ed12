/*
 * Converts between text and IPv4 addresses with inet_addr and inet_ntoa, and reorders integers for
 * the network. The Parse that returns an object does the analysis; the constants given as text,
 * the four-component Parse and TryParse all go through it, so they accept and refuse the same
 * texts.
 */
#include "platform/system/IPAddress.h"

#include "platform/rtl/Cp1252.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Possede.h"

#include <arpa/inet.h>
#include <netinet/in.h>

namespace orv {

namespace {

const char* const MsgAdresseInvalide = "la chaîne %s n'est pas une adresse valide";

} // namespace

Possede<TIPAddress> TIPAddress::Any()
{
    return FairePossede<TIPAddress>(0u);
}

Possede<TIPAddress> TIPAddress::Broadcast()
{
    return Parse(QStringLiteral("255.255.255.255"));
}

Possede<TIPAddress> TIPAddress::Loopback()
{
    return Parse(QStringLiteral("127.0.0.1"));
}

Possede<TIPAddress> TIPAddress::Parse(const QString& ATexte)
{
    QString texte = ATexte;
    texte.remove(QLatin1Char(' '));
    // inet_addr answers the broadcast address with its own failure value.
    if (texte == QLatin1String("255.255.255.255"))
        return FairePossede<TIPAddress>(0xFFFFFFFFu);
    // A text that the 8-bit code page cannot hold, or that holds a NUL, is no address (inet_addr
    // would stop at the NUL and read only what comes before).
    if (!EstRepresentableCp1252(texte) || texte.contains(QChar(0)))
        return nullptr;
    const QByteArray octets = VersCp1252(texte);
    const in_addr_t adresse = ::inet_addr(octets.constData());
    if (adresse == INADDR_NONE)
        return nullptr;
    return FairePossede<TIPAddress>(uint32_t(adresse));
}

bool TIPAddress::Parse(const QString& ATexte, uint8_t& AIp1, uint8_t& AIp2, uint8_t& AIp3, uint8_t& AIp4)
{
    const Possede<TIPAddress> a = Parse(ATexte);
    const uint32_t v = a ? a->GetAddressBytes() : 0;
    AIp1 = uint8_t(v);
    AIp2 = uint8_t(v >> 8);
    AIp3 = uint8_t(v >> 16);
    AIp4 = uint8_t(v >> 24);
    return bool(a);
}

TStatutOu<QString> TIPAddress::TryParse(const QString& ATexte)
{
    const Possede<TIPAddress> a = Parse(ATexte);
    if (!a)
        return TStatut::Echec(Format(QString::fromUtf8(MsgAdresseInvalide), {ATexte}));
    return a->ToString();
}

QString TIPAddress::EnChaine(uint32_t AAdresse)
{
    in_addr a{};
    a.s_addr = AAdresse;
    // inet_ntoa answers in a buffer that its next call reuses, so the text is copied into the
    // QString at once.
    return QString::fromLatin1(::inet_ntoa(a));
}

bool TIPAddress::Equal(const TIPAddress* A, const TIPAddress* B)
{
    return A && B && A->FAdresse == B->FAdresse;
}

uint16_t TIPAddress::HostToNetworkOrder(uint16_t AValeur)
{
    return htons(AValeur);
}

uint32_t TIPAddress::HostToNetworkOrder(uint32_t AValeur)
{
    return htonl(AValeur);
}

uint64_t TIPAddress::HostToNetworkOrder(uint64_t AValeur)
{
    uint64_t r = 0;
    // Byte i, counted from the lowest, moves to place 7 - i: the lowest goes to the top. Shifts
    // work on the value, not on its layout in memory, hence the same result on any host.
    for (int i = 0; i < 8; ++i)
        r |= ((AValeur >> (8 * i)) & 0xFF) << (8 * (7 - i));
    return r;
}

uint16_t TIPAddress::NetworkToHostOrder(uint16_t AValeur)
{
    return ntohs(AValeur);
}

uint32_t TIPAddress::NetworkToHostOrder(uint32_t AValeur)
{
    return ntohl(AValeur);
}

uint64_t TIPAddress::NetworkToHostOrder(uint64_t AValeur)
{
    // Reversing eight bytes twice restores them, so one routine serves both directions.
    return HostToNetworkOrder(AValeur);
}

} // namespace orv
