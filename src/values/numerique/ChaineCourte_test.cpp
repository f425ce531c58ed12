#include "values/numerique/ChaineCourte.h"

#include "core/serialisation/BaseComparer.h"
#include "core/serialisation/BaseStringRepr.h"
#include "platform/rtl/Exception.h"
#include "values/testing/RegistresEssai.h"
#include "platform/testing/CasCollationEssai.h"

#include <gtest/gtest.h>

using namespace orv;

namespace {

QByteArray Octets(std::initializer_list<int> AOctets)
{
    QByteArray b;
    for (int o : AOctets)
        b.append(char(o));
    return b;
}

const QString E_aigu = QString(QChar(0x00E9));            // é
const QString Euro = QString(QChar(0x20AC));              // €, 0x80 in Windows-1252
const QString Sourire = QString::fromUcs4(U"\U0001F600"); // outside the 16-bit plane

} // namespace

TEST(ChaineCourte, CoupeALaCapacite)
{
    struct Cas { const char* nom; QString texte; QString garde; };
    const Cas cas[] = {
        {"plus long", QStringLiteral("abcdefg"), QStringLiteral("abcde")},
        {"juste", QStringLiteral("abcde"), QStringLiteral("abcde")},
        {"accent en dernier", "abcd" + E_aigu, "abcd" + E_aigu},
        {"accent puis plus", "abcd" + E_aigu + "fg", "abcd" + E_aigu},
        // A character made of two code units never loses its second half.
        {"paire a cheval", "abcd" + Sourire, QStringLiteral("abcd")},
        {"paire entiere", "abc" + Sourire + "x", "abc" + Sourire},
        {"vide", QString(), QString()},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        TypeChaineCourte5 s;
        s.DepuisChaine(c.texte);
        EXPECT_EQ(s.EnChaine(), c.garde);
        EXPECT_EQ(s.Longueur(), c.garde.size());
    }
}

TEST(ChaineCourte, AnsiCoupeALaCapaciteEnWindows1252)
{
    struct Cas { const char* nom; QString texte; QString relu; QByteArray image; };
    const Cas cas[] = {
        // One byte per accented letter: the last one fits.
        {"accent en dernier", "abc" + E_aigu, "abc" + E_aigu, Octets({4, 'a', 'b', 'c', 0xE9, 0})},
        {"euro puis plus", "abcd" + Euro + "xy", "abcd" + Euro, Octets({5, 'a', 'b', 'c', 'd', 0x80})},
        // What the code page cannot carry becomes one "?" per character.
        {"hors code page", QString(QChar(0x4E2D)) + Sourire + "z", QStringLiteral("??z"),
         Octets({3, '?', '?', 'z', 0, 0})},
        {"SUB voulu", QString(QChar(0x1A)), QString(QChar(0x1A)), Octets({1, 0x1A, 0, 0, 0, 0})},
        {"vide", QString(), QString(), Octets({0, 0, 0, 0, 0, 0})},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        TypeChaineCourte5Ansi s(c.texte);
        EXPECT_EQ(s.EnChaine(), c.relu);
        EXPECT_EQ(s.Image(), c.image);
    }
}

TEST(ChaineCourte, ImageOctetParOctet)
{
    const TypeChaineCourte5 s(QString("A" + E_aigu));
    EXPECT_EQ(s.Image(), Octets({2, 0, 'A', 0, 0xE9, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(TypeChaineCourte255().Image(), QByteArray(512, '\0'));
    EXPECT_EQ(TypeChaineCourte255Ansi().Image(), QByteArray(256, '\0'));
    static_assert(sizeof(TypeChaineCourte5) == 12 && sizeof(TypeChaineCourte8Ansi) == 9,
                  "records holding short strings are copied as blocks of these sizes");

    TypeChaineCourte5 relu;
    relu.DepuisImage(s.Image());
    EXPECT_EQ(relu, s);
}

TEST(ChaineCourte, MemeTexteMemesOctets)
{
    TypeChaineCourte8 a(QStringLiteral("abcdefgh"));
    a.DepuisChaine(QStringLiteral("abc"));
    const TypeChaineCourte8 b(QStringLiteral("abc"));
    EXPECT_TRUE(a == b);
    EXPECT_EQ(a.Image(), b.Image());

    // Bytes left behind the text in a stored block are not kept either.
    QByteArray sale = b.Image();
    sale[2 + 2 * 5] = 'Z';
    TypeChaineCourte8 relu;
    relu.DepuisImage(sale);
    EXPECT_TRUE(relu == b);

    TypeChaineCourte8 autre(QStringLiteral("abd"));
    EXPECT_FALSE(autre == b);

    // Emptied, a value is the all-zero record again.
    autre.DepuisChaine(QString());
    EXPECT_EQ(autre.Image(), QByteArray(TypeChaineCourte8::TailleImage, '\0'));
    TypeChaineCourte8Ansi ansi(QStringLiteral("abcdefgh"));
    ansi.DepuisChaine(QString());
    EXPECT_EQ(ansi.Image(), QByteArray(TypeChaineCourte8Ansi::TailleImage, '\0'));
}

TEST(ChaineCourte, LongueurStockeeTropGrande)
{
    // A block of another capacity read through this type: length 9 in a capacity of 8.
    QByteArray image = TypeChaineCourte8(QString(8, QChar(u'x'))).Image();
    image[0] = 9;
    TypeChaineCourte8 large;
    large.DepuisImage(image);
    try {
        (void)large.EnChaine();
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QString::fromUtf8(
            "Une chaîne courte de taille 9 ne peut être traitée en tant que TypeChaineCourte8"));
    }
    EXPECT_THROW((void)QString(large), Exception);
    // Comparers and text forms read what the capacity holds, and never fail.
    EXPECT_EQ(TStringReprChaineCourte<8>::Instance().ToStringRepr(&large).size(), 8);
    EXPECT_EQ(TComparerChaineCourte::ComparerChaineCourte(large, TypeChaineCourte8(QString(8, QChar(u'X')))), 0);

    QByteArray imageAnsi(TypeChaineCourte8Ansi::TailleImage, 'x');
    imageAnsi[0] = char(200);
    TypeChaineCourte8Ansi ansi;
    ansi.DepuisImage(imageAnsi);
    try {
        (void)ansi.EnChaine();
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QString::fromUtf8(
            "Une chaîne courte ANSI de taille 200 ne peut être traitée en tant que TypeChaineCourte8Ansi"));
    }
    EXPECT_EQ(TStringReprChaineCourteAnsi<8>::Instance().ToStringRepr(&ansi), QString(8, QChar(u'x')));
}

TEST(ChaineCourte, ImageDeMauvaiseTailleRefusee)
{
    TypeChaineCourte5 s(QStringLiteral("abc"));
    EXPECT_THROW(s.DepuisImage(QByteArray(11, '\0')), EReadError);
    EXPECT_THROW(s.DepuisImage(QByteArray()), EReadError);
    EXPECT_EQ(s.EnChaine(), QStringLiteral("abc")) << "a refused block changes nothing";
    TypeChaineCourte5Ansi a;
    EXPECT_THROW(a.DepuisImage(QByteArray(7, '\0')), EReadError);
}

TEST(ChaineCourte, Comparateurs)
{
    struct Cas { const char* a; const char* b; int attendu; };
    const Cas cas[] = {
        {"abc", "ABC", 0},
        {"a", "B", -1},
        {"B", "a", 1},
        {"", "a", -1},
        {"e", "\xC3\xA9", -1}, // accents count
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        const QString a = QString::fromUtf8(c.a);
        const QString b = QString::fromUtf8(c.b);
        EXPECT_EQ(TComparerChaineCourte::ComparerChaineCourte(TypeChaineCourte5(a), TypeChaineCourte30(b)), c.attendu);
        EXPECT_EQ(TComparerChaineCourteAnsi::ComparerChaineCourteAnsi(TypeChaineCourte5Ansi(a), TypeChaineCourte5Ansi(b)),
                  c.attendu);
    }
}

TEST(ChaineCourte, ConversionsEtConcatenation)
{
    const TypeChaineCourte5Ansi ansi(QString("caf" + E_aigu));
    const TypeChaineCourte5 large = ansi;
    EXPECT_EQ(large.EnChaine(), "caf" + E_aigu);

    const TypeChaineCourte6 s = QStringLiteral("abc");
    EXPECT_EQ(QStringLiteral("<") + s, QStringLiteral("<abc"));
    EXPECT_EQ(s + QStringLiteral(">"), QStringLiteral("abc>"));
    EXPECT_EQ(ansi + QStringLiteral("!"), "caf" + E_aigu + "!");

    // Equality with a string is exact.
    EXPECT_TRUE(s == QStringLiteral("abc"));
    EXPECT_TRUE(QStringLiteral("abc") == s);
    EXPECT_TRUE(s != QStringLiteral("ABC"));
    EXPECT_TRUE(ansi == QString("caf" + E_aigu));
    EXPECT_TRUE(ansi != QStringLiteral("cafe"));
}

TEST(ChaineCourte, AccesAuxCaracteres)
{
    TypeChaineCourte5 s(QStringLiteral("abc"));
    EXPECT_EQ(s[1], u'a');
    s[2] = u'X';
    EXPECT_EQ(s.EnChaine(), QStringLiteral("aXc"));
    s[5] = u'Z';
    EXPECT_EQ(s.Longueur(), 3) << "writing a character keeps the length";
    EXPECT_EQ(s.EnChaine(), QStringLiteral("aXc"));
    EXPECT_THROW(s[0] = u'x', ERangeError);
    EXPECT_THROW((void)std::as_const(s)[6], ERangeError);
}

TEST(ChaineCourte, RepresentationTexteCoupeALaCapacite)
{
    const QString long300(300, QChar(u'k'));
    TypeChaineCourte255 s;
    EXPECT_TRUE(TStringReprChaineCourte<255>::Instance().FromStrinRepr(&s, long300));
    EXPECT_EQ(s.EnChaine(), QString(255, QChar(u'k')));
    TypeChaineCourte255Ansi a;
    EXPECT_TRUE(TStringReprChaineCourteAnsi<255>::Instance().FromStrinRepr(&a, long300));
    EXPECT_EQ(TStringReprChaineCourteAnsi<255>::Instance().ToStringRepr(&a), QString(255, QChar(u'k')));
}

// Generic code (the field catalogue of table records) only knows a short string by its
// descriptor: everything below goes through the registries, as that code does.
TEST(ChaineCourteRegistres, ComparateurEtRepresentationParType)
{
    const TypeChaineCourte5 a(QStringLiteral("abc")), b(QStringLiteral("ABC")), c(QStringLiteral("b"));
    const TComparateur_ large = TInfosGlobalesComparateurs::GetInfo(TypeInfoChaineCourte<5>(), 12);
    ASSERT_NE(large, nullptr);
    EXPECT_EQ(large(&a, &b), 0);
    EXPECT_EQ(large(&a, &c), -1);
    EXPECT_EQ(large(&c, &a), 1);

    const TypeChaineCourte8Ansi x(QStringLiteral("abc")), y(QStringLiteral("ABD"));
    const TComparateur_ ansi = TInfosGlobalesComparateurs::GetInfo(TypeInfoChaineCourteAnsi<8>(), 9);
    ASSERT_NE(ansi, nullptr);
    EXPECT_EQ(ansi(&x, &y), -1);

    const TClassStringReprDecl repr = TInfosGlobalesStringRepr::GetInfo(TypeInfoChaineCourte<5>(), 12);
    ASSERT_NE(repr, nullptr);
    EXPECT_EQ(repr->ToStringRepr(&a), QStringLiteral("abc"));
    TypeChaineCourte5 lu;
    EXPECT_TRUE(repr->FromStrinRepr(&lu, QStringLiteral("abcdefg")));
    EXPECT_EQ(lu.EnChaine(), QStringLiteral("abcde"));

    const TClassStringReprDecl reprAnsi = TInfosGlobalesStringRepr::GetInfo(TypeInfoChaineCourteAnsi<3>(), 4);
    ASSERT_NE(reprAnsi, nullptr);
    const TypeChaineCourte3Ansi cafe("caf" + E_aigu);
    EXPECT_EQ(reprAnsi->ToStringRepr(&cafe), QStringLiteral("caf"));
}

TEST(ChaineCourteRegistres, EcritCommeUneChaine)
{
    // The stored form is the text as a string (byte count, then UTF-8), not the fixed block.
    struct Cas { const char* nom; const TTypeInfo* type; QByteArray valeur; QByteArray octets; };
    auto bloc = [](const auto& v) { return QByteArray(reinterpret_cast<const char*>(&v), sizeof v); };
    const Cas cas[] = {
        {"large", TypeInfoChaineCourte<5>(), bloc(TypeChaineCourte5(QStringLiteral("abc"))),
         test::Hexa("03 00 00 00 61 62 63")},
        {"large accent", TypeInfoChaineCourte<5>(), bloc(TypeChaineCourte5("A" + E_aigu)),
         test::Hexa("03 00 00 00 41 C3 A9")},
        {"ansi euro", TypeInfoChaineCourteAnsi<5>(), bloc(TypeChaineCourte5Ansi(Euro)),
         test::Hexa("03 00 00 00 E2 82 AC")},
        {"vide", TypeInfoChaineCourteAnsi<255>(), bloc(TypeChaineCourte255Ansi()), test::Hexa("00 00 00 00")},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        int32_t resultat = 0;
        EXPECT_EQ(test::EcrireParRegistre(c.type, c.valeur.constData(), &resultat), c.octets);
        EXPECT_EQ(resultat, c.octets.size());
        QByteArray relu(c.valeur.size(), 'z');
        EXPECT_EQ(test::LireParRegistre(c.type, c.octets, relu.data()), c.octets.size());
        EXPECT_EQ(relu, c.valeur) << "read back byte for byte, zeros after the text";
    }
}

TEST(ChaineCourteRegistres, LectureCoupeALaCapaciteEtEchecSansEffet)
{
    QByteArray flux;
    {
        TMemoryStream m;
        TBinaryFormatter f(TEncodage::UTF8(), true, &m, false);
        f.WriteString(QString(300, QChar(u'k')));
        flux = m.Donnees();
    }
    TypeChaineCourte255 large;
    EXPECT_EQ(test::LireParRegistre(TypeInfoChaineCourte<255>(), flux, &large), 304);
    EXPECT_EQ(large.EnChaine(), QString(255, QChar(u'k')));
    TypeChaineCourte255Ansi ansi;
    EXPECT_EQ(test::LireParRegistre(TypeInfoChaineCourteAnsi<255>(), flux, &ansi), 304);
    EXPECT_EQ(ansi.EnChaine(), QString(255, QChar(u'k')));

    // A stream cut short: failure answered, the value left as it was.
    TypeChaineCourte8 s(QStringLiteral("garde"));
    EXPECT_EQ(test::LireParRegistre(TypeInfoChaineCourte<8>(), test::Hexa("05 00 00 00 61 62"), &s), -1);
    EXPECT_EQ(s.EnChaine(), QStringLiteral("garde"));
}

TEST(ChaineCourteRegistres, Large20SansSerialiseur)
{
    EXPECT_EQ(TInfosGlobalesSerialiseurs::GetInfo(TypeInfoChaineCourte<20>(), 42), nullptr);
    EXPECT_NE(TInfosGlobalesComparateurs::GetInfo(TypeInfoChaineCourte<20>(), 42), nullptr);
    EXPECT_NE(TInfosGlobalesSerialiseurs::GetInfo(TypeInfoChaineCourteAnsi<20>(), 21), nullptr);
    EXPECT_EQ(TypeInfoChaineCourte<20>()->Nom, QStringLiteral("TypeChaineCourte20"));
    EXPECT_EQ(TypeInfoChaineCourteAnsi<20>()->Nom, QStringLiteral("TypeChaineCourte20Ansi"));
}

TEST(ChaineCourte, TableDeCollationCommune)
{
    for (const test::TCasCollation& c : test::KCasCollation) {
        SCOPED_TRACE(std::string(c.A) + " / " + c.B);
        const QString a = QString::fromUtf8(c.A), b = QString::fromUtf8(c.B);
        EXPECT_EQ(TComparerChaineCourte::ComparerChaineCourte(TypeChaineCourte30(a), TypeChaineCourte30(b)), c.SansCasse);
        EXPECT_EQ(TComparerChaineCourteAnsi::ComparerChaineCourteAnsi(TypeChaineCourteAnsi<30>(a), TypeChaineCourteAnsi<30>(b)),
                  c.SansCasse);
    }
}

TEST(ChaineCourte, ImagesDesCapacitesDesTables)
{
    // The record is the length then every character, those after the text zero.
    EXPECT_EQ(TypeChaineCourte13Ansi(QStringLiteral("abc")).Image(),
              Octets({3, 'a', 'b', 'c', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(TypeChaineCourte6Ansi(QStringLiteral("08h30")).Image(), Octets({5, '0', '8', 'h', '3', '0', 0}));
    static_assert(sizeof(TypeChaineCourte6Ansi) == 7 && sizeof(TypeChaineCourte21Ansi) == 22 &&
                  sizeof(TypeChaineCourte32) == 66 && sizeof(TypeChaineCourte40) == 82);
    const QString long45(45, QChar(u'x'));
    const TypeChaineCourte40 coupe(long45);
    EXPECT_EQ(coupe.Longueur(), 40);
    EXPECT_EQ(coupe.EnChaine(), QString(40, QChar(u'x')));
}

TEST(ChaineCourteRegistres, CapacitesDesTablesDeclarees)
{
    const struct
    {
        const TTypeInfo* Type;
        int32_t Taille;
    } cas[] = {{TypeInfoChaineCourte<32>(), 66},
               {TypeInfoChaineCourte<40>(), 82},
               {TypeInfoChaineCourteAnsi<6>(), 7},
               {TypeInfoChaineCourteAnsi<21>(), 22}};
    for (const auto& c : cas)
        EXPECT_NE(TInfosGlobalesComparateurs::GetInfo(c.Type, c.Taille), nullptr) << c.Taille;
}

// A TypeChaineCourte3Ansi carried as a 32-bit integer: the length, then the three characters.
TEST(ChaineCourte, TroisCaracteresEnEntier)
{
    const TypeChaineCourte3Ansi code = ChaineCourte3AnsiDepuisEntier(0x00424102u);
    EXPECT_EQ(code.EnChaine(), QStringLiteral("AB"));
    EXPECT_TRUE(code == QStringLiteral("AB"));
    EXPECT_FALSE(code == QStringLiteral("ab"));
    EXPECT_THROW((void)ChaineCourte3AnsiDepuisEntier(0x00000004u).EnChaine(), Exception);
}
