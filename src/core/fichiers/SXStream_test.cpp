#include "core/fichiers/SXStream.h"

#include "platform/rtl/Exception.h"

#include <QBuffer>

#include <gtest/gtest.h>

using namespace orv;

namespace {

const TInfoTypeValeur KJours{TInfoTypeValeur::TypeGenre::Enumeration, "TypeJour", {"Lundi", "Mardi", "Mercredi"}, 0, 0};
const TInfoTypeValeur KEnsembleJours{TInfoTypeValeur::TypeGenre::EnsembleEnumere, "TypeJours",
                                     {"Lundi", "Mardi", "Mercredi"}, 0, 2};

} // namespace

TEST(SXStream, TamponPrecedeDeSaTaille)
{
    QBuffer flux;
    flux.open(QIODevice::ReadWrite);
    const uint32_t valeur = 0x01020304;
    EXPECT_TRUE(TSXStream::EcrireDansStream(flux, &valeur, 4));
    EXPECT_EQ(flux.data(), QByteArray("\x04\x00\x00\x00\x04\x03\x02\x01", 8));

    // Both names read: neither may write into the stream being read.
    for (auto lire : {&TSXStream::LireDansStream, &TSXStream::LireVariableDansStream}) {
        flux.seek(0);
        uint32_t relu = 0;
        EXPECT_TRUE(lire(flux, &relu, 4, nullptr));
        EXPECT_EQ(relu, valeur);
        EXPECT_EQ(flux.data().size(), 8);
    }

    flux.seek(0);
    uint16_t court = 0;
    EXPECT_THROW((void)TSXStream::LireDansStream(flux, &court, 2), EReadError);
    QBuffer coupe;
    coupe.setData(QByteArray("\x04\x00\x00\x00\x01", 5));
    coupe.open(QIODevice::ReadOnly);
    uint32_t v = 0;
    EXPECT_THROW((void)TSXStream::LireDansStream(coupe, &v, 4), EReadError);
}

TEST(SXStream, ValeursEnumereesVerifiees)
{
    QBuffer flux;
    flux.open(QIODevice::ReadWrite);
    const uint8_t bon = 2, mauvais = 3;
    ASSERT_TRUE(TSXStream::EcrireDansStream(flux, &bon, 1));
    ASSERT_TRUE(TSXStream::EcrireDansStream(flux, &mauvais, 1));
    flux.seek(0);
    uint8_t v = 0;
    EXPECT_TRUE(TSXStream::LireDansStream(flux, &v, 1, &KJours));
    EXPECT_FALSE(TSXStream::LireDansStream(flux, &v, 1, &KJours));

    struct Cas
    {
        uint8_t octet;
        const TInfoTypeValeur* type;
        bool valide;
        QString texte;
    };
    const std::vector<Cas> cas = {
        {1, &KJours, true, "Mardi"},
        {0x05, &KEnsembleJours, true, "[Lundi, Mercredi]"},
        {0x00, &KEnsembleJours, true, "[]"},
        {0x08, &KEnsembleJours, false, "[3]"},
        {7, nullptr, true, ""},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(ValeurTypeeValide(&c.octet, c.type), c.valide) << c.texte.toStdString();
        EXPECT_EQ(ValeurTypeeEnTexte(&c.octet, c.type), c.texte);
    }
    const TInfoTypeValeur autre;
    EXPECT_EQ(ValeurTypeeEnTexte(&bon, &autre), "Unknown type");
}
