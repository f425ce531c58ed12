#include "platform/rtl/Guid.h"

#include <QHashFunctions>
#include <QUuid>

#include <cstring>

namespace orv {

bool TGUID::DepuisChaine(const QString& texte, TGUID& resultat)
{
    if (texte.size() != 38)
        return false;
    const QByteArray latin = texte.toLatin1();
    TGUID g;
    if (!ParseInterne(latin.constData(), g))
        return false;
    resultat = g;
    return true;
}

QString TGUID::ToString() const
{
    return QStringLiteral("{%1-%2-%3-%4%5-%6%7%8%9%10%11}")
        .arg(D1, 8, 16, QLatin1Char('0'))
        .arg(D2, 4, 16, QLatin1Char('0'))
        .arg(D3, 4, 16, QLatin1Char('0'))
        .arg(D4[0], 2, 16, QLatin1Char('0'))
        .arg(D4[1], 2, 16, QLatin1Char('0'))
        .arg(D4[2], 2, 16, QLatin1Char('0'))
        .arg(D4[3], 2, 16, QLatin1Char('0'))
        .arg(D4[4], 2, 16, QLatin1Char('0'))
        .arg(D4[5], 2, 16, QLatin1Char('0'))
        .arg(D4[6], 2, 16, QLatin1Char('0'))
        .arg(D4[7], 2, 16, QLatin1Char('0'))
        .toUpper();
}

void TGUID::EcrireImage(uint8_t* d) const
{
    d[0] = static_cast<uint8_t>(D1);
    d[1] = static_cast<uint8_t>(D1 >> 8);
    d[2] = static_cast<uint8_t>(D1 >> 16);
    d[3] = static_cast<uint8_t>(D1 >> 24);
    d[4] = static_cast<uint8_t>(D2);
    d[5] = static_cast<uint8_t>(D2 >> 8);
    d[6] = static_cast<uint8_t>(D3);
    d[7] = static_cast<uint8_t>(D3 >> 8);
    std::memcpy(d + 8, D4.data(), 8);
}

QByteArray TGUID::Image() const
{
    QByteArray b(TailleImage, '\0');
    EcrireImage(reinterpret_cast<uint8_t*>(b.data()));
    return b;
}

TGUID TGUID::DepuisImage(const uint8_t* s)
{
    TGUID g;
    g.D1 = static_cast<uint32_t>(s[0]) | (static_cast<uint32_t>(s[1]) << 8)
           | (static_cast<uint32_t>(s[2]) << 16) | (static_cast<uint32_t>(s[3]) << 24);
    g.D2 = static_cast<uint16_t>(s[4] | (s[5] << 8));
    g.D3 = static_cast<uint16_t>(s[6] | (s[7] << 8));
    std::memcpy(g.D4.data(), s + 8, 8);
    return g;
}

QUuid TGUID::VersQUuid() const
{
    return QUuid(D1, D2, D3, D4[0], D4[1], D4[2], D4[3], D4[4], D4[5], D4[6], D4[7]);
}

TGUID TGUID::DepuisQUuid(const QUuid& u)
{
    TGUID g;
    g.D1 = u.data1;
    g.D2 = u.data2;
    g.D3 = u.data3;
    std::memcpy(g.D4.data(), u.data4, 8);
    return g;
}

TGUID TGUID::Nouveau()
{
    return DepuisQUuid(QUuid::createUuid());
}

size_t qHash(const TGUID& g, size_t seed) noexcept
{
    uint8_t image[TGUID::TailleImage];
    g.EcrireImage(image);
    return ::qHashBits(image, sizeof image, seed);
}

} // namespace orv
