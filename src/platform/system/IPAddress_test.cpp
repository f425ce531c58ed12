// The IPv4 value of server profiles: parsing with spaces, the broadcast address that the system
// routine answers as a failure, loopback, the byte orders and the refusal message.

#include "platform/rtl/Possede.h"
#include "platform/system/IPAddress.h"

#include <gtest/gtest.h>

#include <array>

using namespace orv;

namespace {

// One text with the expected verdict and normal form. A refused text has an empty Formate, which
// matches the empty default given to ValeurOu, so the same comparison serves both outcomes.
struct CasAnalyse
{
    const char* Texte;
    bool Valide;
    const char* Formate;
};

} // namespace

TEST(IPAddress, AnalyseDesTextes)
{
    // The spaced broadcast row shows that spaces are removed before the special comparison. In the
    // last row, the two UTF-8 bytes make an é, which code page 1252 can hold, so the refusal has
    // to come from inet_addr.
    const CasAnalyse cas[] = {
        {"192.168.1.10", true, "192.168.1.10"},
        {"  192. 168 .1.10  ", true, "192.168.1.10"},
        {"255.255.255.255", true, "255.255.255.255"},
        {" 255.255.255 .255", true, "255.255.255.255"},
        {"0.0.0.0", true, "0.0.0.0"},
        {"10.1", true, "10.0.0.1"}, // the system routine's short form
        {"", false, ""},
        {"256.1.1.1", false, ""},
        {"1.2.3.4.5", false, ""},
        {"poste-hote", false, ""},
        {"1.2.3.\xC3\xA9", false, ""},
    };
    for (const CasAnalyse& c : cas) {
        // Adds the text of the row to any failure reported in this pass of the loop.
        SCOPED_TRACE(c.Texte);
        const Possede<TIPAddress> a = TIPAddress::Parse(QString::fromUtf8(c.Texte));
        // This must stop the test on a mismatch, because a is dereferenced below when the row is a
        // valid one.
        ASSERT_EQ(bool(a), c.Valide);
        const TStatutOu<QString> formate = TIPAddress::TryParse(QString::fromUtf8(c.Texte));
        EXPECT_EQ(bool(formate), c.Valide);
        EXPECT_EQ(formate.ValeurOu(QString()), QString::fromUtf8(c.Formate));
        if (c.Valide) {
            EXPECT_EQ(a->ToString(), QString::fromUtf8(c.Formate));
            EXPECT_TRUE(formate.Message().isEmpty());
        } else {
            // The message must quote the text exactly as passed, even when it is empty.
            EXPECT_EQ(formate.Message(),
                      QStringLiteral("la chaîne %1 n'est pas une adresse valide").arg(QString::fromUtf8(c.Texte)));
        }
    }
    // A NUL inside the text does not cut it short.
    EXPECT_FALSE(TIPAddress::Parse(QStringLiteral("1.2.3.4") + QChar(0) + QStringLiteral("x")));
}

TEST(IPAddress, ComposantesEtOrdreReseau)
{
    // Starting from 9, a value found in neither expected result, shows that each output is really
    // written.
    uint8_t a = 9, b = 9, c = 9, d = 9;
    ASSERT_TRUE(TIPAddress::Parse(QStringLiteral("192.168.1.10"), a, b, c, d));
    EXPECT_EQ((std::array<int, 4>{a, b, c, d}), (std::array<int, 4>{192, 168, 1, 10}));
    // The first component is the lowest byte of the stored value.
    EXPECT_EQ(TIPAddress::Parse(QStringLiteral("192.168.1.10"))->GetAddressBytes(), 0x0A01A8C0u);
    // The outputs still hold 192, 168, 1 and 10 here, so the zeros expected next prove that a
    // refusal resets them.
    EXPECT_FALSE(TIPAddress::Parse(QStringLiteral("x"), a, b, c, d));
    EXPECT_EQ((std::array<int, 4>{a, b, c, d}), (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(TIPAddress::EnChaine(0x0A01A8C0u), QStringLiteral("192.168.1.10"));
}

TEST(IPAddress, AdressesConnuesEtEgalite)
{
    EXPECT_EQ(TIPAddress::Any()->ToString(), QStringLiteral("0.0.0.0"));
    EXPECT_EQ(TIPAddress::Broadcast()->GetAddressBytes(), 0xFFFFFFFFu);
    EXPECT_TRUE(TIPAddress::Loopback()->IsLoopback());
    EXPECT_TRUE(TIPAddress::Parse(QStringLiteral("127.5.6.7"))->IsLoopback());
    // Here 127 is the last component, in the highest byte of the stored value. The test would fail
    // if IsLoopback looked at the wrong end.
    EXPECT_FALSE(TIPAddress::Parse(QStringLiteral("7.6.5.127"))->IsLoopback());
    EXPECT_EQ(TIPAddress::Loopback()->Famille(), TIPAddress::FamilleInternet);

    // Two separate objects built from two spellings of one address: Equal has to compare the
    // values, not the pointers.
    const Possede<TIPAddress> x = TIPAddress::Parse(QStringLiteral("10.0.0.1"));
    const Possede<TIPAddress> y = TIPAddress::Parse(QStringLiteral("10.1"));
    EXPECT_TRUE(TIPAddress::Equal(x.get(), y.get()));
    // The temporary lives until the end of the full expression, so its raw pointer stays valid
    // during the call.
    EXPECT_FALSE(TIPAddress::Equal(x.get(), TIPAddress::Loopback().get()));
    EXPECT_FALSE(TIPAddress::Equal(x.get(), nullptr));
    // Two absent addresses do not count as equal, unlike two null pointers compared directly.
    EXPECT_FALSE(TIPAddress::Equal(nullptr, nullptr));
}

TEST(IPAddress, OrdresDesOctets)
{
    // The lowest byte, 0x01, becomes the highest, and 0x08 goes down to the lowest place.
    EXPECT_EQ(TIPAddress::HostToNetworkOrder(uint64_t(0x0807060504030201ull)), 0x0102030405060708ull);
    EXPECT_EQ(TIPAddress::NetworkToHostOrder(uint64_t(0x0102030405060708ull)), 0x0807060504030201ull);
    // On this little-endian platform the 16 and 32-bit routines swap too, and undo each other.
    EXPECT_EQ(TIPAddress::HostToNetworkOrder(uint16_t(0x0102)), uint16_t(0x0201));
    EXPECT_EQ(TIPAddress::HostToNetworkOrder(uint32_t(0x01020304)), 0x04030201u);
    // A round trip gives the value back whatever the host's byte order, while the exact values
    // above hold on a little-endian one.
    EXPECT_EQ(TIPAddress::NetworkToHostOrder(TIPAddress::HostToNetworkOrder(uint32_t(0xA1B2C3D4))), 0xA1B2C3D4u);
    EXPECT_EQ(TIPAddress::NetworkToHostOrder(TIPAddress::HostToNetworkOrder(uint16_t(0xA1B2))), uint16_t(0xA1B2));
}
