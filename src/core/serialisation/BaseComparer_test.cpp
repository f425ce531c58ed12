/*
 * Checks the comparers on chosen values, then the comparer, serializer and string-representation
 * registries through the function or object they answer for a descriptor. The registries are
 * shared by the whole process and keep their first answer for a descriptor. Tests that need a
 * particular attribute or size therefore define their own static descriptor, which stays alive
 * after the test and has no earlier answer. Within a test, the order of registrations, attributes
 * and lookups is part of what is checked.
 */
#include "core/serialisation/BaseComparer.h"
#include "core/serialisation/BaseSerializer.h"
#include "core/serialisation/BaseStringRepr.h"
#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/Stream.h"

#include "platform/testing/CasCollationEssai.h"
#include "platform/rtl/Cp1252.h"
#include "platform/rtl/DateTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

using namespace orv;

namespace {

// Serves as a recognisable address: the registry tests compare pointers with it and never call it.
int32_t ComparerToujoursEgal(const void*, const void*)
{
    return 0;
}

// Overrides only the writing direction, so FromStrinRepr stays the base's. The value passed must
// be an int32_t.
class TReprEssai : public TStringReprDecl
{
public:
    QString ToStringRepr(const void* AContenu) const override
    {
        return QString::number(*static_cast<const int32_t*>(AContenu));
    }
};

// A record is a kind for which CalculerInfo has no default, so without an attribute or
// registration the lookup finds nothing.
TTypeInfo TypeEnregistrement(const char* ANom)
{
    TTypeInfo t;
    t.Kind = TTypeKind::tkRecord;
    t.Nom = ANom;
    t.Taille = 12;
    return t;
}

} // namespace

TEST(TBaseComparer, Reels)
{
    struct Cas { double a, b; int32_t attendu; };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Around 1.0 the tolerance is 1e-12, so a gap of 1e-13 is equal and 1e-11 is not. Around 1e6
    // it is 1e-6, which lets 1e-7 through and stops 1e-5. The third pair is the second one
    // swapped, to check that the sign follows.
    const Cas cas[] = {
        {1.0, 1.0 + 1e-13, 0},
        {1.0, 1.0 + 1e-11, -1},
        {1.0 + 1e-11, 1.0, 1},
        {0.0, 5e-13, 0},      // the absolute floor of 1e-12
        {1e6, 1e6 + 1e-7, 0}, // relative to the smaller magnitude
        {1e6, 1e6 + 1e-5, -1},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(TBaseComparer::ComparerReal(&c.a, &c.b), c.attendu) << c.a << " " << c.b;
    const double un = 1.0;
    EXPECT_EQ(TBaseComparer::ComparerDouble(&nan, &un), -1) << "unordered answers -1";
    EXPECT_EQ(TBaseComparer::ComparerDouble(&un, &nan), -1);
    EXPECT_EQ(TBaseComparer::ComparerReal(&nan, &nan), 0) << "bit-identical";
}

TEST(TBaseComparer, EntiersNonSignesEtMois)
{
    // The largest 32-bit value proves the read is unsigned: read as signed, it would rank before
    // 1.
    const uint32_t grand = 4294967295u, petit = 1;
    EXPECT_EQ(TBaseComparer::ComparerCardinal(&grand, &petit), 1);
    const int32_t moins = -1, un = 1;
    EXPECT_EQ(TBaseComparer::ComparerInteger(&moins, &un), -1);
    // Adding 0.9 day gives 21:36 on 31 March, still the same month, while 1 April is only a tenth
    // of a day later and must rank after it.
    const double debutMars = EncodeDate(2024, 3, 1), finMars = EncodeDate(2024, 3, 31) + 0.9,
                 avril = EncodeDate(2024, 4, 1);
    EXPECT_EQ(TBaseComparer::ComparerMois(&debutMars, &finMars), 0);
    EXPECT_EQ(TBaseComparer::ComparerMois(&finMars, &avril), -1);
}

TEST(TBaseComparer, Textes)
{
    // Plain code order would put é (U+00E9) after z (U+007A); the collation ranks it with e, hence
    // before "zèbre".
    const QString a = "élève", b = "Élève", c = "zèbre";
    EXPECT_EQ(TBaseComparer::ComparerTexte(&a, &b), 0);
    EXPECT_NE(TBaseComparer::ComparerString(&a, &b), 0);
    EXPECT_EQ(TBaseComparer::ComparerTexte(&a, &c), -1);
    EXPECT_EQ(TBaseComparer::ComparerTexte(&c, &a), 1);
    uint8_t courte1[256] = {3, 'a', 'b', 'c', 'z'}; // bytes beyond the length are not compared
    uint8_t courte2[256] = {3, 'A', 'B', 'C', 'y'};
    EXPECT_EQ(TBaseComparer::ComparerShortTexte(courte1, courte2), 0);
    EXPECT_NE(TBaseComparer::ComparerShortString(courte1, courte2), 0);
}

TEST(TBaseComparer, TableDeCollationCommune)
{
    for (const test::TCasCollation& c : test::KCasCollation) {
        const QString a = QString::fromUtf8(c.A), b = QString::fromUtf8(c.B);
        SCOPED_TRACE(std::string(c.A) + " / " + c.B);
        EXPECT_EQ(TBaseComparer::ComparerTextesLocale(a, b, false), c.SansCasse);
        EXPECT_EQ(TBaseComparer::ComparerTextesLocale(a, b, true), c.AvecCasse);
        EXPECT_EQ(TBaseComparer::ComparerTexte(&a, &b), c.SansCasse);
        EXPECT_EQ(TBaseComparer::ComparerString(&a, &b), c.AvecCasse);
        // The same texts as short strings: a length byte, then Windows-1252.
        uint8_t courteA[256] = {}, courteB[256] = {};
        // The table's texts must fit in 255 Windows-1252 bytes, since the length goes into one
        // byte and the characters into the 255 that follow it.
        const QByteArray octetsA = VersCp1252(a), octetsB = VersCp1252(b);
        courteA[0] = static_cast<uint8_t>(octetsA.size());
        std::memcpy(courteA + 1, octetsA.constData(), size_t(octetsA.size()));
        courteB[0] = static_cast<uint8_t>(octetsB.size());
        std::memcpy(courteB + 1, octetsB.constData(), size_t(octetsB.size()));
        EXPECT_EQ(TBaseComparer::ComparerShortTexte(courteA, courteB), c.SansCasse);
        EXPECT_EQ(TBaseComparer::ComparerShortString(courteA, courteB), c.AvecCasse);
    }
}

TEST(TInfosGlobalesComparateurs, EnregistrementPuisAttributPuisGenre)
{
    TInfosGlobalesComparateurs::Initialiser();
    EXPECT_EQ(TInfosGlobalesComparateurs::GetInfo(TypeInfoCardinal(), 4), &TBaseComparer::ComparerCardinal);
    EXPECT_EQ(TInfosGlobalesComparateurs::GetInfo(TypeInfoDouble(), 8), &TBaseComparer::ComparerReal);
    // Initialiser registers neither of the two string types, so these answers come from the
    // default by kind.
    EXPECT_EQ(TInfosGlobalesComparateurs::GetInfo(TypeInfoString(), 8), &TBaseComparer::ComparerTexte);
    EXPECT_EQ(TInfosGlobalesComparateurs::GetInfo(TypeInfoShortString(), 256), &TBaseComparer::ComparerShortTexte);
    EXPECT_EQ(TInfosGlobalesComparateurs::GetInfo(nullptr, 4), nullptr);

    // An attribute loses against a start-up registration, wins against the kind's default.
    static TTypeInfo enregistre = TTypeInfo::Entier("TEnregistre", TOrdType::otSLong, 0, 9);
    enregistre.Attributs.push_back(std::make_shared<DefaultComparer>(&ComparerToujoursEgal));
    // ComparerLongInt is neither the attribute's function nor the kind's default, ComparerInteger,
    // so finding it proves that the registration won.
    TInfosGlobalesComparateurs::Enregistrer(&enregistre, &TBaseComparer::ComparerLongInt);
    EXPECT_EQ(TInfosGlobalesComparateurs::GetInfo(&enregistre, 4), &TBaseComparer::ComparerLongInt);
    static TTypeInfo avecAttribut = TTypeInfo::Entier("TAvecAttribut", TOrdType::otSLong, 0, 9);
    avecAttribut.Attributs.push_back(std::make_shared<DefaultComparer>(&ComparerToujoursEgal));
    EXPECT_EQ(TInfosGlobalesComparateurs::GetInfo(&avecAttribut, 4), &ComparerToujoursEgal);

    // Enumerations and sets: a comparer for one byte only; the first lookup's size decides.
    static const TTypeInfo enumUn = TTypeInfo::Enumeration("TEnumUn", {"A", "B"}, 1);
    static const TTypeInfo enumDeux = TTypeInfo::Enumeration("TEnumDeux", {"A", "B"}, 2);
    EXPECT_EQ(TInfosGlobalesComparateurs::GetInfo(&enumUn, 1), &TBaseComparer::ComparerByte);
    EXPECT_EQ(TInfosGlobalesComparateurs::GetInfo(&enumDeux, 2), nullptr);
    // Computed afresh, size 1 would give ComparerByte. The nullptr kept from the lookup with size
    // 2 is answered instead, so these two lookups must stay in this order.
    EXPECT_EQ(TInfosGlobalesComparateurs::GetInfo(&enumDeux, 1), nullptr) << "keyed by the descriptor alone";
}

TEST(TInfosGlobalesComparateurs, RienEstRetenuUneFoisPourToutes)
{
    static TTypeInfo record = TypeEnregistrement("TRecordSansComparateur");
    EXPECT_EQ(TInfosGlobalesComparateurs::GetInfo(&record, 12), nullptr);
    // EstConnu tells a kept nullptr from a type that was never looked up.
    EXPECT_TRUE(TInfosGlobalesComparateurs::EstConnu(&record));
    // An attribute added afterwards is never looked at: the answer was kept.
    record.Attributs.push_back(std::make_shared<DefaultComparer>(&ComparerToujoursEgal));
    EXPECT_EQ(TInfosGlobalesComparateurs::GetInfo(&record, 12), nullptr);
}

TEST(TInfosGlobalesSerialiseurs, ParDefautEtAllerRetour)
{
    TInfosGlobalesSerialiseurs::Initialiser();
    EXPECT_EQ(TInfosGlobalesSerialiseurs::GetInfo(TypeInfoBoolean(), 1), &TBaseSerialiseur::SerialiserBool);
    EXPECT_EQ(TInfosGlobalesSerialiseurs::GetInfo(TypeInfoInt64(), 8), nullptr) << "no Int64 registration";
    EXPECT_EQ(TInfosGlobalesSerialiseurs::GetInfo(TypeInfoString(), 8), &TBaseSerialiseur::SerialiserString);

    TMemoryStream flux;
    TBinaryFormatter f(TEncodage::UTF8(), true, &flux, false);
    uint8_t courte[256] = {3, 'a', 0xE9, 'c'}; // "aéc" in Windows-1252
    QString s = "texte";
    double date = 45000.5;
    TBaseSerialiseur::SerialiserShortString(TypeModeSerialisation::mSerialise, courte, &f);
    TBaseSerialiseur::SerialiserString(TypeModeSerialisation::mSerialise, &s, &f);
    TBaseSerialiseur::SerialiserTDateTime(TypeModeSerialisation::mSerialise, &date, &f);
    // Longer than a short string can hold; it is read back below as one, into longue.
    f.WriteString(QString(300, QChar('x')));
    // Three characters become four UTF-8 bytes, after a four-byte length with its low byte first.
    // The literal is split before "c" because the \xA9 escape would otherwise take it as another
    // hex digit, and the explicit 8 keeps the zero bytes.
    EXPECT_EQ(flux.Donnees().left(8), QByteArray("\x04\0\0\0a\xC3\xA9" "c", 8)) << "travels as UTF-8 text";

    // The same stream is now read from its start, so the reads must follow the order of the
    // writes.
    flux.SetPosition(0);
    uint8_t relue[256] = {};
    // Starts non-empty to show that reading replaces the old text.
    QString s2 = "à vider";
    double date2 = 0;
    uint8_t longue[256] = {};
    TBaseSerialiseur::SerialiserShortString(TypeModeSerialisation::mDeserialise, relue, &f);
    TBaseSerialiseur::SerialiserString(TypeModeSerialisation::mDeserialise, &s2, &f);
    TBaseSerialiseur::SerialiserTDateTime(TypeModeSerialisation::mDeserialise, &date2, &f);
    TBaseSerialiseur::SerialiserShortString(TypeModeSerialisation::mDeserialise, longue, &f);
    // Covers the length byte and the three characters, so é must have returned to its single byte
    // 0xE9.
    EXPECT_EQ(std::memcmp(relue, courte, 4), 0);
    EXPECT_EQ(s2, "texte");
    EXPECT_EQ(date2, 45000.5);
    EXPECT_EQ(longue[0], 255) << "cut to 255 characters";
}

TEST(TInfosGlobalesStringRepr, SeulementParAttribut)
{
    // The attribute keeps only a raw pointer, so the instance must live as long as the static
    // descriptor that refers to it.
    static const TReprEssai repr;
    static TTypeInfo avec = TTypeInfo::Entier("TAvecRepr", TOrdType::otSLong, 0, 9);
    avec.Attributs.push_back(std::make_shared<DefaultStringRepr>(&repr));
    EXPECT_EQ(TInfosGlobalesStringRepr::GetInfo(&avec, 4), &repr);
    EXPECT_EQ(TInfosGlobalesStringRepr::GetInfo(TypeInfoInteger(), 4), nullptr);
    int32_t v = 7;
    EXPECT_EQ(repr.ToStringRepr(&v), "7");
    EXPECT_FALSE(repr.FromStrinRepr(&v, "9"));
    EXPECT_EQ(v, 7) << "the base leaves the value alone";
}
