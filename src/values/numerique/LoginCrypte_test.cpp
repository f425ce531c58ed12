#include "values/numerique/LoginCrypte.h"

#include "core/outils/CryptageBuffer.h"
#include "core/serialisation/BaseComparer.h"
#include "core/serialisation/BaseSerializer.h"
#include "core/serialisation/BaseStringRepr.h"
#include "platform/rtl/Cp1252.h"
#include "platform/rtl/Exception.h"

#include <gtest/gtest.h>

using namespace orv;

namespace {

TypeLoginCrypte Login(const QString& ATexte)
{
    TypeLoginCrypte l;
    l.Affecter(ATexte);
    return l;
}

// A block of the older single-byte form: Windows-1252 bytes through the same cipher.
QByteArray AncienBloc(const QString& ATexte, uint32_t ATaille)
{
    const QByteArray octets = VersCp1252(ATexte);
    QByteArray bloc(qsizetype(ATaille), '\0');
    CrypterDonnees(octets.constData(), uint32_t(octets.size()), bloc.data(), true, ATaille);
    return bloc;
}

const QString Eleve = QString::fromUtf8("\xC3\xA9l\xC3\xA8ve");   // élève
const QString ELEVE = QString::fromUtf8("\xC3\x89L\xC3\x88VE");   // ÉLÈVE

} // namespace

TEST(LoginCrypte, ChiffreEtRelu)
{
    const TypeLoginCrypte l = Login(QStringLiteral("  dupont.m "));
    EXPECT_EQ(l.EnChaine(), QStringLiteral("DUPONT.M"));
    EXPECT_FALSE(l.Image().contains("DUPONT")) << "the record never holds the clear text";
    EXPECT_FALSE(l.Image().contains(QString("DUPONT").toUtf8()));
    EXPECT_EQ(Login(Eleve).EnChaine(), ELEVE);
    EXPECT_EQ(TypeLoginCrypte().EnChaine(), QString());

    // A copy is the same record.
    const TypeLoginCrypte copie = l;
    EXPECT_EQ(copie.Image(), l.Image());
}

TEST(LoginCrypte, MemeLoginBlocsDifferents)
{
    const TypeLoginCrypte a = Login(QStringLiteral("martin"));
    const TypeLoginCrypte b = Login(QStringLiteral("martin"));
    EXPECT_NE(a.Image(), b.Image());
    EXPECT_NE(a.Image().left(4), b.Image().left(4));
    EXPECT_TRUE(TypeLoginCrypte::Egal(a, b));
}

TEST(LoginCrypte, Comparaisons)
{
    struct Cas { QString a; QString b; int attendu; };
    const Cas cas[] = {
        {QStringLiteral("abc"), QStringLiteral("ABC"), 0},
        {QStringLiteral("  abc\t"), QStringLiteral("abc"), 0},
        {Eleve, ELEVE, 0},
        {QStringLiteral("abc"), QStringLiteral("abd"), -1},
        {QStringLiteral("b"), QStringLiteral("A"), 1},
        {QString(), QStringLiteral("a"), -1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE((c.a + " / " + c.b).toStdString());
        const TypeLoginCrypte a = Login(c.a);
        const TypeLoginCrypte b = Login(c.b);
        EXPECT_EQ(TypeLoginCrypte::Comparer(a, b), c.attendu);
        EXPECT_EQ(TComparerLoginCrypte::ComparerLoginsCryptes(b, a), -c.attendu);
        EXPECT_EQ(TypeLoginCrypte::Egal(a, b), c.attendu == 0);
    }
}

TEST(LoginCrypte, CoupeA32Caracteres)
{
    EXPECT_EQ(Login(QString(40, QChar(u'a'))).EnChaine(), QString(32, QChar(u'A')));
    // A character of two code units in 32nd place does not fit: it goes whole.
    const QString sourire = QString::fromUcs4(U"\U0001F600");
    EXPECT_EQ(Login(QString(31, QChar(u'a')) + sourire).EnChaine(), QString(31, QChar(u'A')));
    EXPECT_EQ(Login(QString(30, QChar(u'a')) + sourire).EnChaine(), QString(30, QChar(u'A')) + sourire);
}

TEST(LoginCrypte, FormeHexadecimale)
{
    const TypeLoginCrypte l = Login(QStringLiteral("durand"));
    const QString hexa = l.EnHexa();
    ASSERT_EQ(hexa.size(), 136);
    // Two upper-case digits per byte, high half first, in the order of the record.
    EXPECT_EQ(hexa, QString::fromLatin1(l.Image().toHex().toUpper()));

    TypeLoginCrypte relu;
    relu.DepuisHexa(hexa);
    EXPECT_EQ(relu.Image(), l.Image());
    EXPECT_EQ(relu.EnChaine(), QStringLiteral("DURAND"));
}

TEST(LoginCrypte, HexadecimalIncorrectRefuse)
{
    const TypeLoginCrypte l = Login(QStringLiteral("durand"));
    const QString bon = l.EnHexa();
    const QString textes[] = {
        bon.toLower(),                 // lower-case digits
        bon.left(134),                 // too short
        bon + QStringLiteral("00"),    // too long
        bon.left(100) + u'G' + bon.mid(101),
        QString(),
    };
    for (const QString& t : textes) {
        TypeLoginCrypte v = Login(QStringLiteral("martin"));
        const QByteArray avant = v.Image();
        try {
            v.DepuisHexa(t);
            ADD_FAILURE() << "accepted: " << t.toStdString();
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8("Valeur h\xC3\xA9xad\xC3\xA9""cimale incorrecte"));
        }
        EXPECT_EQ(v.Image(), avant) << "a refused text leaves the login as it was";
    }
}

TEST(LoginCrypte, ImageStockee)
{
    const TypeLoginCrypte l = Login(QStringLiteral("leroy"));
    ASSERT_EQ(l.Image().size(), 68);
    TypeLoginCrypte relu;
    relu.DepuisImage(l.Image());
    EXPECT_EQ(relu.EnChaine(), QStringLiteral("LEROY"));
    EXPECT_THROW(relu.DepuisImage(l.Image().left(67)), EReadError);
}

TEST(LoginCrypte, DepuisAncienneForme)
{
    // Older blocks hold single bytes; an odd number of data bytes is read leniently.
    for (uint32_t taille : {36u, 35u}) {
        SCOPED_TRACE(taille);
        TypeLoginCrypte l;
        l.DepuisAncienneForme(AncienBloc(QStringLiteral(" ") + Eleve + QStringLiteral("  "), taille));
        EXPECT_EQ(l.EnChaine(), ELEVE);
    }
}

// The index of users by login only knows the type's descriptor: its comparer must see through
// the random leading bytes, and nothing may write a login as text or through a default.
TEST(LoginCrypte, ComparateurParType)
{
    const TComparateur_ c = TInfosGlobalesComparateurs::GetInfo(TypeInfoLoginCrypte(), 68);
    ASSERT_EQ(c, TInfosGlobalesComparateurs::GetInfo(TypeInfoLoginCrypte(), 68));
    ASSERT_NE(c, nullptr);
    const TypeLoginCrypte a = Login(QStringLiteral("dupont")), b = Login(QStringLiteral(" DUPONT ")),
                          z = Login(QStringLiteral("martin"));
    ASSERT_NE(a.Image(), b.Image());
    EXPECT_EQ(c(&a, &b), 0);
    EXPECT_EQ(c(&a, &z), -1);
    EXPECT_EQ(c(&z, &a), 1);
    EXPECT_EQ(TInfosGlobalesSerialiseurs::GetInfo(TypeInfoLoginCrypte(), 68), nullptr);
    EXPECT_EQ(TInfosGlobalesStringRepr::GetInfo(TypeInfoLoginCrypte(), 68), nullptr);
}
