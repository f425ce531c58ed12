#pragma once
// The one-line description of a negotiated TLS connection that the SMTP trace writes after
// "Info TLS : ", in the names the program's traces have always used: the protocol's
// ("SP_PROT_TLS1_2_CLIENT"), the cipher's ("CALG_AES_128"), the hash's ("CALG_SHA") and the key
// exchange's ("CALG_RSA_KEYX"), each with its strength in brackets. What has no such name (TLS
// 1.3, AES-GCM, ECDHE…) takes the "unknown" forms, with its value.
//
//   "Protocole : SP_PROT_TLS1_2_CLIENT / CALG_AES_128 [128] / CALG_SHA [160] / CALG_RSA_KEYX [2048]"
//
// Threads: any.

#include <QString>

#include <cstdint>

namespace orv {

// The values the names are chosen by: protocol bits and algorithm identifiers of the traces'
// vocabulary (the TLS engine maps what it negotiated onto them; a cipher suite with no
// identifier there gives its IANA number as the cipher).
struct TInfosConnexionTLS
{
    uint32_t Protocole = 0;
    uint32_t Chiffrement = 0;
    int32_t ForceChiffrement = 0;
    uint32_t Hachage = 0;
    int32_t ForceHachage = 0;
    uint32_t EchangeCles = 0;
    int32_t ForceEchangeCles = 0;
};

// The protocol bits of the client side and the algorithm identifiers with a name.
namespace InfosTLS {
constexpr uint32_t SSL3Client = 0x20;
constexpr uint32_t TLS1Client = 0x80;
constexpr uint32_t TLS1_1Client = 0x200;
constexpr uint32_t TLS1_2Client = 0x800;
constexpr uint32_t TLS1_3Client = 0x2000;
constexpr uint32_t CalgRC2 = 0x6602;
constexpr uint32_t Calg3DES = 0x6603;
constexpr uint32_t CalgAES128 = 0x660E;
constexpr uint32_t CalgAES256 = 0x6610;
constexpr uint32_t CalgRC4 = 0x6801;
constexpr uint32_t CalgMD5 = 0x8003;
constexpr uint32_t CalgSHA = 0x8004;
constexpr uint32_t CalgSHA256 = 0x800C;
constexpr uint32_t CalgSHA384 = 0x800D;
constexpr uint32_t CalgRSASign = 0x2400;
constexpr uint32_t CalgRSAKeyX = 0xA400;
constexpr uint32_t CalgDHEphem = 0xAA02;
constexpr uint32_t CalgKEAKeyX = 0xAA04;
constexpr uint32_t CalgECDHEphem = 0xAE06;
} // namespace InfosTLS

QString DescriptionConnexionTLS(const TInfosConnexionTLS& AInfos);

} // namespace orv
