/*
 * Turns the numeric identifiers of a negotiated connection into one line of text. Each value is
 * looked up in the table of its own kind, and a value the table lacks is written as a number under
 * a label instead. The strengths follow the cipher, the hash and the key exchange whether or not
 * these were named, so the line keeps its parts in the same order. The tables are constants and
 * nothing is kept between calls.
 */
#include "mail/tls/InfoConnexionTLS.h"

namespace orv {

namespace {

struct TNom
{
    uint32_t Valeur;
    const char* Nom;
};

constexpr TNom KProtocoles[] = {
    {1, "SP_PROT_PCT1_SERVER"},          {2, "SP_PROT_PCT1_CLIENT"},       {4, "SP_PROT_SSL2_SERVER"},
    {8, "SP_PROT_SSL2_CLIENT"},          {16, "SP_PROT_SSL3_SERVER"},      {32, "SP_PROT_SSL3_CLIENT"},
    {64, "SP_PROT_TLS1_SERVER"},         {128, "SP_PROT_TLS1_CLIENT"},     {256, "SP_PROT_TLS1_1_SERVER"},
    {512, "SP_PROT_TLS1_1_CLIENT"},      {1024, "SP_PROT_TLS1_2_SERVER"},  {2048, "SP_PROT_TLS1_2_CLIENT"},
    {0x40000000, "SP_PROT_UNI_SERVER"}, {0x80000000, "SP_PROT_UNI_CLIENT"},
};
// The header declares more identifiers than these tables name: CalgAES256 (0x6610) has no entry
// here, so it comes out as "$00006610".
constexpr TNom KChiffrements[] = {{0x6602, "CALG_RC2"}, {0x660E, "CALG_AES_128"}, {0x6801, "CALG_RC4"}};
constexpr TNom KHachages[] = {{0x8003, "CALG_MD5"}, {0x8004, "CALG_SHA"}};
constexpr TNom KEchanges[] = {
    {0x2400, "CALG_RSA_SIGN"}, {0xA400, "CALG_RSA_KEYX"}, {0xAA02, "CALG_DH_EPHEM"}, {0xAA04, "CALG_KEA_KEYX"}};

// N is deduced from the array, so one search serves tables of any length. A null result means "no
// name" and selects the numeric form in the caller.
template <size_t N>
const char* Nom(const TNom (&ATable)[N], uint32_t AValeur)
{
    for (const TNom& n : ATable)
        if (n.Valeur == AValeur)
            return n.Nom;
    return nullptr;
}

// Pads with zeros before the upper-casing: 0x800D gives "0000800D".
QString Hexa(uint32_t AValeur)
{
    return QStringLiteral("%1").arg(AValeur, 8, 16, QLatin1Char('0')).toUpper();
}

QString Force(int32_t AForce)
{
    return QStringLiteral(" [%1]").arg(AForce);
}

} // namespace

QString DescriptionConnexionTLS(const TInfosConnexionTLS& AInfos)
{
    QString r;
    if (const char* n = Nom(KProtocoles, AInfos.Protocole))
        r = QStringLiteral("Protocole : ") + QLatin1String(n);
    else
        r = QStringLiteral("Protocole inconnu : $") + Hexa(AInfos.Protocole);
    if (const char* n = Nom(KChiffrements, AInfos.Chiffrement))
        r += QStringLiteral(" / ") + QLatin1String(n);
    else
        r += QStringLiteral(" / Chiffrement : $") + Hexa(AInfos.Chiffrement);
    r += Force(AInfos.ForceChiffrement);
    if (const char* n = Nom(KHachages, AInfos.Hachage))
        r += QStringLiteral(" / ") + QLatin1String(n);
    else
        r += QStringLiteral(" / Hachage : $") + Hexa(AInfos.Hachage);
    r += Force(AInfos.ForceHachage);
    // An unnamed key exchange is written in decimal, without the "$" of the others: 0xAE06 gives
    // "44550".
    if (const char* n = Nom(KEchanges, AInfos.EchangeCles))
        r += QStringLiteral(" / ") + QLatin1String(n);
    else
        r += QStringLiteral(" / Échange des clés : %1").arg(AInfos.EchangeCles);
    r += Force(AInfos.ForceEchangeCles);
    return r;
}

} // namespace orv
