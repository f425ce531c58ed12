#include "core/outils/CryptageBuffer.h"

#include "platform/rtl/Exception.h"
#include "platform/testing/CasCollationEssai.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

using namespace orv;

namespace {
constexpr uint32_t L = 44; // room for 20 characters
using Bloc = std::array<uint8_t, L>;

Bloc Crypter(const QString& s)
{
    Bloc b{};
    CrypterChaine(s, b.data(), L);
    return b;
}

QString Decrypter(const Bloc& b)
{
    QString s;
    DecrypterChaine(b.data(), L, s);
    return s;
}
} // namespace

TEST(CryptageBuffer, AllerRetourDesTextes)
{
    const QString textes[] = {QString(), QStringLiteral("dupont"), QString::fromUtf8("Élève été €"),
                              QStringLiteral("exactement20caracter")};
    for (const QString& t : textes) {
        const Bloc b = Crypter(t);
        EXPECT_EQ(Decrypter(b), t);
        // Nothing of the text is readable in the block.
        if (t.size() >= 4) {
            const QByteArray brut(reinterpret_cast<const char*>(b.data()), L);
            EXPECT_FALSE(brut.contains(QByteArray("d\0u\0p", 5)));
        }
    }
    // Longer texts come back cut to (L-4)/2 characters.
    EXPECT_EQ(Decrypter(Crypter(QStringLiteral("abcdefghijklmnopqrstuvwxyz"))), QStringLiteral("abcdefghijklmnopqrst"));
}

TEST(CryptageBuffer, MemeTexteBlocsDifferentsMaisEgaux)
{
    const Bloc a = Crypter(QStringLiteral("martin"));
    const Bloc b = Crypter(QStringLiteral("martin"));
    EXPECT_NE(std::memcmp(a.data(), b.data(), 4), 0); // fresh random prefix
    EXPECT_NE(a, b);
    EXPECT_EQ(ComparerChainesCryptees(a.data(), b.data(), L), 0);
    EXPECT_EQ(ComparerChainesCryptees(a.data(), a.data(), L), 0);
    const Bloc c = Crypter(QStringLiteral("MARTIN"));
    EXPECT_EQ(ComparerChainesCryptees(a.data(), c.data(), L), 0);
    const Bloc d = Crypter(QStringLiteral("durand"));
    EXPECT_EQ(ComparerChainesCryptees(d.data(), a.data(), L), -1);
    EXPECT_EQ(ComparerChainesCryptees(a.data(), d.data(), L), 1);
}

TEST(CryptageBuffer, FluxDeCleFixeParLePrefixe)
{
    // The key stream is part of every stored value: a block built by hand with a known prefix
    // must always decipher the same way.
    std::array<uint8_t, 12> b{1, 2, 3, 4, 'a', 0, 'b', 0, 0, 0, 0, 0};
    CrypterBuffer(b.data(), 12, 4, false);
    const std::array<uint8_t, 12> fige = b;
    std::array<uint8_t, 12> encore{1, 2, 3, 4, 'a', 0, 'b', 0, 0, 0, 0, 0};
    CrypterBuffer(encore.data(), 12, 4, false);
    EXPECT_EQ(encore, fige);
    CrypterBuffer(b.data(), 12, 4, false);
    EXPECT_EQ(b, (std::array<uint8_t, 12>{1, 2, 3, 4, 'a', 0, 'b', 0, 0, 0, 0, 0}));
    // Another prefix, another stream.
    std::array<uint8_t, 12> autre{1, 2, 3, 5, 'a', 0, 'b', 0, 0, 0, 0, 0};
    CrypterBuffer(autre.data(), 12, 4, false);
    EXPECT_NE(std::memcmp(autre.data() + 4, fige.data() + 4, 8), 0);
}

TEST(CryptageBuffer, TaillesImpairesEtPetites)
{
    std::array<uint8_t, 9> impair{9, 9, 9, 9, 1, 2, 3, 4, 5};
    EXPECT_THROW(CrypterBuffer(impair.data(), 9, 4, false), ERangeError);
    CrypterBuffer(impair.data(), 9, 4, true);
    EXPECT_EQ(impair[8], 5); // the odd last byte is left as it is
    CrypterBuffer(impair.data(), 9, 4, true);
    EXPECT_EQ(impair, (std::array<uint8_t, 9>{9, 9, 9, 9, 1, 2, 3, 4, 5}));

    std::array<uint8_t, 5> court{1, 2, 3, 4, 7};
    CrypterBuffer(court.data(), 5, 4, false); // a single byte after the prefix: untouched
    CrypterBuffer(court.data(), 3, 4, false); // prefix longer than the buffer
    EXPECT_EQ(court, (std::array<uint8_t, 5>{1, 2, 3, 4, 7}));

    std::array<uint8_t, 9> bloc{};
    const char donnees[] = "abc";
    EXPECT_THROW(CrypterDonnees(donnees, 3, bloc.data(), false, 9), ERangeError);
    CrypterDonnees(donnees, 3, bloc.data(), true, 9);
    QByteArray ansi;
    DecrypterChaineAnsi(bloc.data(), 9, ansi);
    EXPECT_EQ(ansi, QByteArray("abc"));
    EXPECT_THROW(CrypterDonnees(donnees, 3, bloc.data(), false, 3), ERangeError);
}

TEST(CryptageBuffer, DonneesEtSortie)
{
    Bloc b{};
    const uint8_t donnees[] = {1, 2, 3, 4, 5, 6};
    CrypterDonnees(donnees, 6, b.data(), false, L);
    const Bloc avant = b;
    std::array<uint8_t, 4> petite{};
    DecrypterDonnees(b.data(), L, petite.data(), false, 4);
    EXPECT_EQ(b, avant); // the block itself is left enciphered
    EXPECT_EQ(petite, (std::array<uint8_t, 4>{1, 2, 3, 4}));
    std::array<uint8_t, 50> grande;
    grande.fill(0xAA);
    DecrypterDonnees(b.data(), L, grande.data(), false, 50);
    EXPECT_EQ(grande[5], 6);
    EXPECT_EQ(grande[6], 0); // zero padding inside the block
    EXPECT_EQ(grande[45], 0); // zero-filled beyond it
}

TEST(CryptageBuffer, TableDeCollationCommune)
{
    // Enciphered texts compare as their clear texts do, case ignored.
    for (const test::TCasCollation& c : test::KCasCollation) {
        SCOPED_TRACE(std::string(c.A) + " / " + c.B);
        std::array<uint8_t, 68> a{}, b{};
        CrypterChaine(QString::fromUtf8(c.A), a.data(), uint32_t(a.size()));
        CrypterChaine(QString::fromUtf8(c.B), b.data(), uint32_t(b.size()));
        EXPECT_EQ(ComparerChainesCryptees(a.data(), b.data(), uint32_t(a.size())), c.SansCasse);
    }
}
