#pragma once
// The IPv4 addresses of this machine, resolved from its host name (in host order, as
// QHostAddress::toIPv4Address gives them; the first is the machine's address). The server
// profiles take it for a sender that reached them through a loopback address. The lookup may
// wait on the name service: it is made only when such a sender is met.

#include <cstdint>
#include <vector>

namespace orv {

std::vector<uint32_t> AdressesIPv4PosteLocal();

} // namespace orv
