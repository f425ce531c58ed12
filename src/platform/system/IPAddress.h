#pragma once
// TIPAddress: an IPv4 address as the server profiles keep it, the 32-bit value in network byte
// order (the first dotted component in the lowest byte). Parsing goes through the system's
// inet_addr, which also takes the short forms ("10.1" is 10.0.0.1) and octal or hexadecimal
// components; spaces anywhere in the text are ignored.
//
//   Possede<TIPAddress> a = TIPAddress::Parse(" 192.168.1.10 ");
//   if (a && !a->IsLoopback()) ... a->ToString() ...

#include "platform/rtl/Possede.h"
#include "platform/rtl/StatutOu.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace orv {

class TIPAddress
{
public:
    // The address family kept with the address: always the Internet family.
    static constexpr uint16_t FamilleInternet = 2;

    explicit TIPAddress(uint32_t AAdresse) : FAdresse(AAdresse) {}

    static Possede<TIPAddress> Any();
    static Possede<TIPAddress> Broadcast();
    static Possede<TIPAddress> Loopback();

    // None when the text is not an address.
    static Possede<TIPAddress> Parse(const QString& ATexte);
    // The four dotted components, first to last; all four 0 and false when it is not an address.
    static bool Parse(const QString& ATexte, uint8_t& AIp1, uint8_t& AIp2, uint8_t& AIp3, uint8_t& AIp4);
    // The address formatted by ToString, or failed with the message naming the text.
    static TStatutOu<QString> TryParse(const QString& ATexte);

    // The dotted text of a 32-bit address in network byte order.
    static QString EnChaine(uint32_t AAdresse);
    // False when either is none.
    static bool Equal(const TIPAddress* A, const TIPAddress* B);

    static uint16_t HostToNetworkOrder(uint16_t AValeur);
    static uint32_t HostToNetworkOrder(uint32_t AValeur);
    // The eight bytes reversed, whatever the host's order.
    static uint64_t HostToNetworkOrder(uint64_t AValeur);
    static uint16_t NetworkToHostOrder(uint16_t AValeur);
    static uint32_t NetworkToHostOrder(uint32_t AValeur);
    static uint64_t NetworkToHostOrder(uint64_t AValeur);

    uint16_t Famille() const { return FamilleInternet; }
    uint32_t GetAddressBytes() const { return FAdresse; }
    // The first dotted component is 127.
    bool IsLoopback() const { return (FAdresse & 0xFF) == 127; }
    QString ToString() const { return EnChaine(FAdresse); }

private:
    uint32_t FAdresse;
};

} // namespace orv
