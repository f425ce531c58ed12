#include "values/numerique/MotDePasseCrypte.h"

#include "core/outils/CryptageBuffer.h"
#include "core/serialisation/BaseComparer.h"
#include "platform/rtl/Cp1252.h"
#include "platform/rtl/Exception.h"

#include <gtest/gtest.h>

using namespace orv;

namespace {

TypeMotDePasseCrypte MotDePasse(const QString& ATexte, bool ANormaliser = true)
{
    TypeMotDePasseCrypte m;
    if (ANormaliser)
        m.Affecter(ATexte);
    else
        m.AffecterSansNormaliser(ATexte);
    return m;
}

QByteArray AncienBlocMotDePasse(const QString& ATexte, uint32_t ATaille)
{
    const QByteArray octets = VersCp1252(ATexte);
    QByteArray bloc(qsizetype(ATaille), '\0');
    CrypterDonnees(octets.constData(), uint32_t(octets.size()), bloc.data(), true, ATaille);
    return bloc;
}

} // namespace

TEST(MotDePasseCrypte, NormaliseOuGardeLaCasse)
{
    // Upper-cased but not trimmed: blanks are part of a password.
    EXPECT_EQ(MotDePasse(QStringLiteral(" se7rEt ")).EnChaine(), QStringLiteral(" SE7RET "));
    const TypeMotDePasseCrypte garde = MotDePasse(QStringLiteral("se7rEt"), false);
    EXPECT_EQ(garde.EnChaine(), QStringLiteral("se7rEt"));
    // Comparisons still ignore case.
    EXPECT_TRUE(TypeMotDePasseCrypte::Egal(garde, MotDePasse(QStringLiteral("SE7RET"))));
    EXPECT_FALSE(TypeMotDePasseCrypte::Egal(garde, MotDePasse(QStringLiteral(" se7rEt"))));
    EXPECT_EQ(TComparerMotDePasseCrypte::ComparerMotDePasseCryptes(MotDePasse(QStringLiteral("a")),
                                                                  MotDePasse(QStringLiteral("b"))), -1);
    EXPECT_EQ(TypeMotDePasseCrypte().EnChaine(), QString());
}

TEST(MotDePasseCrypte, CoupeA12Caracteres)
{
    EXPECT_EQ(MotDePasse(QStringLiteral("abcdefghijklmnopqrst"), false).EnChaine(), QStringLiteral("abcdefghijkl"));
}

TEST(MotDePasseCrypte, FormeHexadecimaleEtImage)
{
    const TypeMotDePasseCrypte m = MotDePasse(QStringLiteral("x9"));
    const QString hexa = m.EnHexa();
    ASSERT_EQ(hexa.size(), 56);
    EXPECT_EQ(hexa, QString::fromLatin1(m.Image().toHex().toUpper()));
    TypeMotDePasseCrypte relu;
    relu.DepuisHexa(hexa);
    EXPECT_EQ(relu.Image(), m.Image());
    EXPECT_THROW(relu.DepuisHexa(hexa.left(54)), EConvertError);
    EXPECT_THROW(relu.DepuisImage(QByteArray(68, '\0')), EReadError);
    EXPECT_EQ(relu.EnChaine(), QStringLiteral("X9"));
}

TEST(MotDePasseCrypte, DepuisAncienneForme)
{
    struct Cas { const char* nom; QString ancien; bool garderCasse; QString attendu; };
    const Cas cas[] = {
        {"normalise", QStringLiteral("secret"), false, QStringLiteral("SECRET")},
        {"casse gardee", QStringLiteral("Secret"), true, QStringLiteral("Secret")},
        {"accent", QString::fromUtf8("caf\xC3\xA9"), true, QString::fromUtf8("caf\xC3\xA9")},
        {"marqueur", TypeMotDePasseCrypte::MarqueurSansMotDePasse(), false, QString()},
        {"marqueur casse gardee", TypeMotDePasseCrypte::MarqueurSansMotDePasse(), true, QString()},
        {"marqueur en minuscules", TypeMotDePasseCrypte::MarqueurSansMotDePasse().toLower(), true,
         TypeMotDePasseCrypte::MarqueurSansMotDePasse().toLower()},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        TypeMotDePasseCrypte m = MotDePasse(QStringLiteral("avant"));
        m.DepuisAncienneForme(AncienBlocMotDePasse(c.ancien, 17), c.garderCasse);
        EXPECT_EQ(m.EnChaine(), c.attendu);
    }
    EXPECT_EQ(TypeMotDePasseCrypte::MarqueurSansMotDePasse().size(), 12);
}

TEST(MotDePasseCrypte, ComparateurParType)
{
    const TComparateur_ c = TInfosGlobalesComparateurs::GetInfo(TypeInfoMotDePasseCrypte(), 28);
    ASSERT_NE(c, nullptr);
    const TypeMotDePasseCrypte a = MotDePasse(QStringLiteral("Secret"), false), b = MotDePasse(QStringLiteral("SECRET")),
                               z = MotDePasse(QStringLiteral("autre"));
    EXPECT_EQ(c(&a, &b), 0) << "case ignored, whatever the storing";
    EXPECT_NE(c(&a, &z), 0);
    EXPECT_EQ(c(&a, &z), -c(&z, &a));
}
