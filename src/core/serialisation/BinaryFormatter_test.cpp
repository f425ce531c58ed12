/*
 * Pins down the byte layout, return values and failure behaviour of two binary formatters, one
 * plain and one that puts a four-byte size before its values. The tests work on memory streams or
 * streams derived from them, whose position is shared by writing and reading, so it goes back to 0
 * before written bytes are read. The constructor's second argument, or SetWithExceptions later,
 * chooses between raising and answering -1 when a stream falls short. Small type descriptions
 * drive PrmWrite and PrmRead.
 */
#include "core/serialisation/BinaryFormatter.h"

#include "core/serialisation/Stream.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

using namespace orv;

namespace {

QByteArray Hex(const QByteArray& octets)
{
    return octets.toHex(' ').toUpper();
}

QByteArray Octets(const char* hex)
{
    return QByteArray::fromHex(QByteArray(hex).replace(' ', ""));
}

// One byte in memory, yet the formatter writes an enumeration as four: Mercredi, ordinal 2, goes
// out as 02 00 00 00.
enum class TypeJour : uint8_t { Lundi, Mardi, Mercredi };
const TTypeInfo* TypeInfoJour()
{
    static const TTypeInfo ti = TTypeInfo::Enumeration("TypeJour", {"Lundi", "Mardi", "Mercredi"});
    return &ti;
}
const TTypeInfo* TypeInfoTroisADix()
{
    static const TTypeInfo ti = TTypeInfo::Entier("TTroisADix", TOrdType::otUByte, 3, 10);
    return &ti;
}
const TTypeInfo* TypeInfoEnsembleTroisADix()
{
    // The set takes two bytes whose bits count from element 0, not from the lower bound 3: element
    // 3 is bit 3 of the first byte (0x08), element 10 is bit 2 of the second (0x04). The remaining
    // bits name no valid element.
    static const TTypeInfo ti = TTypeInfo::Ensemble("TEnsembleTroisADix", TypeInfoTroisADix());
    return &ti;
}
struct TagEntiers;
const TTypeInfo* TypeInfoTableauEntiers()
{
    return TypeInfoTableauDynamique<int32_t, TagEntiers>("TTableauEntiers", TypeInfoInteger());
}

// Writes with a fresh formatter of each kind into memory and answers the bytes.
template <class F>
QByteArray Ecrire(const std::function<void(TBinaryFormatter&)>& AEcrire, bool AExceptions = true)
{
    TMemoryStream flux;
    F f(TEncodage::UTF8(), AExceptions, &flux, false);
    AEcrire(f);
    return flux.Donnees();
}

// A stream that claims a size it does not hold, to reach the 2 GiB limit without allocating.
class TFluxGeant : public TMemoryStream
{
public:
    // 2^31 is 2147483648, one more than a signed 32-bit count can hold. The cast must come before
    // the shift, or the shift would be done on a plain int.
    int64_t GetSize() const override { return int64_t(1) << 31; }
};

// A stream that accepts no byte.
class TFluxPlein : public TMemoryStream
{
public:
    // Reports zero bytes taken without raising, so the formatter itself must notice the short
    // write.
    int64_t Write(const void*, int64_t) override { return 0; }
};

} // namespace

// Runs the same cases through both formatters and compares exact bytes. Numbers go out least
// significant byte first. A string has the same bytes in both forms, because its own length
// already stands in front; that length counts encoded bytes, so é in UTF-8 gives 2.
TEST(TBinaryFormatter, OctetsDeChaqueOperation)
{
    struct Cas
    {
        const char* nom;
        std::function<void(TBinaryFormatter&)> ecrire;
        const char* simple;
        const char* avecTaille;
    };
    const Cas cas[] = {
        {"LongInt 1", [](TBinaryFormatter& f) { f.WriteLongInt(1); }, "01 00 00 00", "04 00 00 00 01 00 00 00"},
        {"Integer -2", [](TBinaryFormatter& f) { f.WriteInteger(-2); }, "FE FF FF FF", "04 00 00 00 FE FF FF FF"},
        {"Cardinal max", [](TBinaryFormatter& f) { f.WriteCardinal(0xFFFFFFFFu); }, "FF FF FF FF", "04 00 00 00 FF FF FF FF"},
        {"Bool true", [](TBinaryFormatter& f) { f.WriteBool(true); }, "01", "01 00 00 00 01"},
        {"Char é", [](TBinaryFormatter& f) { f.WriteChar(QChar(0x00E9)); }, "E9 00", "02 00 00 00 E9 00"},
        {"SmallInt -2", [](TBinaryFormatter& f) { f.WriteSmallInt(-2); }, "FE FF", "02 00 00 00 FE FF"},
        {"Word", [](TBinaryFormatter& f) { f.WriteWord(0x1234); }, "34 12", "02 00 00 00 34 12"},
        {"ShortInt -1", [](TBinaryFormatter& f) { f.WriteShortInt(-1); }, "FF", "01 00 00 00 FF"},
        {"Int64", [](TBinaryFormatter& f) { f.WriteInt64(0x0102030405060708); }, "08 07 06 05 04 03 02 01",
         "08 00 00 00 08 07 06 05 04 03 02 01"},
        {"Single 1", [](TBinaryFormatter& f) { f.WriteSingle(1.0f); }, "00 00 80 3F", "04 00 00 00 00 00 80 3F"},
        {"Double 1", [](TBinaryFormatter& f) { f.WriteDouble(1.0); }, "00 00 00 00 00 00 F0 3F",
         "08 00 00 00 00 00 00 00 00 00 F0 3F"},
        {"Real 1", [](TBinaryFormatter& f) { f.WriteReal(1.0); }, "00 00 00 00 00 00 F0 3F",
         "08 00 00 00 00 00 00 00 00 00 F0 3F"},
        {"TDateTime 2", [](TBinaryFormatter& f) { f.WriteTDateTime(TDateTime(2.0)); }, "00 00 00 00 00 00 00 40",
         "08 00 00 00 00 00 00 00 00 00 00 40"},
        {"Extended 1", [](TBinaryFormatter& f) { f.WriteExtended(1.0L); }, "00 00 00 00 00 00 00 80 FF 3F",
         "0A 00 00 00 00 00 00 00 00 00 00 80 FF 3F"},
        {"GUID", [](TBinaryFormatter& f) { f.WriteGUID(TGUID::Parse("{00112233-4455-6677-8899-AABBCCDDEEFF}")); },
         "33 22 11 00 55 44 77 66 88 99 AA BB CC DD EE FF",
         "10 00 00 00 33 22 11 00 55 44 77 66 88 99 AA BB CC DD EE FF"},
        {"String abc", [](TBinaryFormatter& f) { f.WriteString("abc"); }, "03 00 00 00 61 62 63", "03 00 00 00 61 62 63"},
        {"String vide", [](TBinaryFormatter& f) { f.WriteString(QString()); }, "00 00 00 00", "00 00 00 00"},
        {"String é UTF-8", [](TBinaryFormatter& f) { f.WriteString(QString(QChar(0xE9))); }, "02 00 00 00 C3 A9",
         "02 00 00 00 C3 A9"},
        {"TClass sans classe", [](TBinaryFormatter& f) { f.WriteTClass(nullptr); }, "03 00 00 00 4E 49 4C",
         "03 00 00 00 4E 49 4C"},
        {"Buffer", [](TBinaryFormatter& f) { f.WriteBuffer("\x01\x02", 2); }, "01 02", "02 00 00 00 01 02"},
        {"Buffer vide", [](TBinaryFormatter& f) { f.WriteBuffer("", 0); }, "", "00 00 00 00"},
        {"Tableau vide", [](TBinaryFormatter& f) {
             std::vector<int32_t> v;
             f.PrmWrite(&v, TypeInfoTableauEntiers());
         }, "00 00 00 00", "04 00 00 00 00 00 00 00"},
        {"Tableau 2", [](TBinaryFormatter& f) {
             // Plain: a count and two integers, 12 bytes. Sized: the count and both elements have
             // their own size, 3 times 8 or 24 bytes, and no size covers the array as a whole.
             std::vector<int32_t> v{1, 2};
             f.PrmWrite(&v, TypeInfoTableauEntiers());
         }, "02 00 00 00 01 00 00 00 02 00 00 00",
         "04 00 00 00 02 00 00 00 04 00 00 00 01 00 00 00 04 00 00 00 02 00 00 00"},
        {"Enumeration", [](TBinaryFormatter& f) {
             TypeJour j = TypeJour::Mercredi;
             f.PrmWrite(&j, TypeInfoJour());
         }, "02 00 00 00", "04 00 00 00 02 00 00 00"},
        {"Ensemble 3..10", [](TBinaryFormatter& f) {
             const uint8_t e[2] = {0x08, 0x04}; // elements 3 and 10
             f.PrmWrite(e, TypeInfoEnsembleTroisADix());
         }, "08 04", "02 00 00 00 08 04"},
        {"Currency", [](TBinaryFormatter& f) {
             // A currency is passed over: PrmWrite answers 0 and leaves no byte in either form,
             // without raising although exceptions are on.
             int64_t c = 5;
             EXPECT_EQ(f.PrmWrite(&c, TypeInfoCurrency()), 0);
         }, "", ""},
        {"Bloc", [](TBinaryFormatter& f) {
             // The name B appears in neither form. The plain formatter writes nothing for a block;
             // the sized one puts the content's length in front, 4 for the integer's size plus 4
             // for its value, hence 8.
             f.WriteStartingBlock("B");
             f.WriteLongInt(1);
             f.WriteEndingBlock();
         }, "01 00 00 00", "08 00 00 00 04 00 00 00 01 00 00 00"},
        {"Blocs imbriques", [](TBinaryFormatter& f) {
             // Lengths include the prefixes inside them. B holds 4 + 1 = 5 bytes; A holds 5 for
             // the bool, 4 for B's length and 5 for B's content, 14 in all, or 0E.
             f.WriteStartingBlock("A");
             f.WriteBool(true);
             f.WriteStartingBlock("B");
             f.WriteByte(7);
             f.WriteEndingBlock();
             f.WriteEndingBlock();
         }, "01 07", "0E 00 00 00 01 00 00 00 01 05 00 00 00 01 00 00 00 07"},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(Hex(Ecrire<TBinaryFormatter>(c.ecrire)), QByteArray(c.simple)) << c.nom;
        EXPECT_EQ(Hex(Ecrire<TBinaryFormatterWithSize>(c.ecrire)), QByteArray(c.avecTaille)) << c.nom;
    }
}

// Answers count the bytes written, prefixes included: abc gives 4 + 3 = 7, an empty string still
// 4, and a sized bool 4 + 1 = 5. In the plain form a block start or an empty buffer gives 0.
TEST(TBinaryFormatter, ResultatsComptentLesOctetsEtLesPrefixes)
{
    TMemoryStream flux;
    TBinaryFormatter f(TEncodage::UTF8(), true, &flux, false);
    EXPECT_EQ(f.WriteLongInt(1), 4);
    EXPECT_EQ(f.WriteString("abc"), 7);
    EXPECT_EQ(f.WriteString(""), 4);
    EXPECT_EQ(f.WriteStartingBlock("x"), 0);
    EXPECT_EQ(f.WriteBuffer("", 0), 0);
    TBinaryFormatterWithSize g(TEncodage::UTF8(), true, &flux, false);
    EXPECT_EQ(g.WriteBool(true), 5);
    EXPECT_EQ(g.GetTaillePreambule(), 4);
    EXPECT_EQ(f.GetTaillePreambule(), 0);
    // Exceptions are on here, yet the unmatched end answers -1 instead of raising.
    EXPECT_EQ(g.WriteEndingBlock(), -1) << "ending a block that was never started";
}

// Writes values of many kinds, then reads them back with a second formatter of the same kind and
// encoding. Both lists of calls must keep the same order and matching types, since the plain form
// stores nothing that would reveal a mismatch.
template <class F>
void VerifierAllerRetour()
{
    TMemoryStream flux;
    {
        F f(TEncodage::Windows1252(), true, &flux, false);
        f.WriteBool(true);
        f.WriteChar(QChar(0x20AC));
        f.WriteShortInt(-5);
        f.WriteSmallInt(-300);
        f.WriteLongInt(-70000);
        f.WriteInt64(std::numeric_limits<int64_t>::min());
        f.WriteByte(200);
        f.WriteWord(60000);
        f.WriteLongWord(4000000000u);
        f.WriteSingle(0.1f);
        f.WriteDouble(-2.5e300);
        f.WriteExtended(1.0L / 3);
        f.WriteTDateTime(TDateTime(41703.588298611));
        f.WriteString(QStringLiteral("Élève €"));
        f.WriteGUID(TGUID::Parse("{9F05F894-1D75-4419-9290-49726A62FAA8}"));
        std::vector<int32_t> v{3, -4, 5};
        f.PrmWrite(&v, TypeInfoTableauEntiers());
        TypeJour j = TypeJour::Mardi;
        f.PrmWrite(&j, TypeInfoJour());
    }
    flux.SetPosition(0);
    F f(TEncodage::Windows1252(), true, &flux, false);
    // The starting values written out here differ from the expected ones, so a read that stores
    // nothing is caught. The old text and the old element 9 also show that reading replaces
    // instead of appending.
    bool b = false;
    QChar c;
    int8_t si = 0;
    int16_t sm = 0;
    int32_t li = 0;
    int64_t i64 = 0;
    uint8_t by = 0;
    uint16_t w = 0;
    uint32_t lw = 0;
    float sg = 0;
    double d = 0;
    long double e = 0;
    TDateTime dt;
    QString s = "à effacer";
    TGUID g;
    std::vector<int32_t> v{9};
    TypeJour j = TypeJour::Lundi;
    f.ReadBool(b);
    f.ReadChar(c);
    f.ReadShortInt(si);
    f.ReadSmallInt(sm);
    f.ReadLongInt(li);
    f.ReadInt64(i64);
    f.ReadByte(by);
    f.ReadWord(w);
    f.ReadLongWord(lw);
    f.ReadSingle(sg);
    f.ReadDouble(d);
    f.ReadExtended(e);
    f.ReadTDateTime(dt);
    f.ReadString(s);
    f.ReadGUID(g);
    f.PrmRead(&v, TypeInfoTableauEntiers());
    f.PrmRead(&j, TypeInfoJour());
    EXPECT_TRUE(b);
    EXPECT_EQ(c, QChar(0x20AC));
    EXPECT_EQ(si, -5);
    EXPECT_EQ(sm, -300);
    EXPECT_EQ(li, -70000);
    EXPECT_EQ(i64, std::numeric_limits<int64_t>::min());
    EXPECT_EQ(by, 200);
    EXPECT_EQ(w, 60000);
    EXPECT_EQ(lw, 4000000000u);
    EXPECT_EQ(sg, 0.1f);
    EXPECT_EQ(d, -2.5e300);
    EXPECT_EQ(e, 1.0L / 3);
    EXPECT_EQ(dt.Valeur(), 41703.588298611);
    EXPECT_EQ(s, QStringLiteral("Élève €"));
    EXPECT_EQ(g, TGUID::Parse("{9F05F894-1D75-4419-9290-49726A62FAA8}"));
    EXPECT_EQ(v, (std::vector<int32_t>{3, -4, 5}));
    EXPECT_EQ(j, TypeJour::Mardi);
    // A remainder would mean that some read took fewer bytes than its write produced.
    EXPECT_EQ(flux.TailleRestante(), 0);
}

TEST(TBinaryFormatter, AllerRetourDeTousLesTypes)
{
    VerifierAllerRetour<TBinaryFormatter>();
}

TEST(TBinaryFormatterWithSize, AllerRetourDeTousLesTypes)
{
    VerifierAllerRetour<TBinaryFormatterWithSize>();
}

TEST(TBinaryFormatter, BooleenNonNulEstVrai)
{
    for (uint8_t octet : {uint8_t(1), uint8_t(2), uint8_t(0xFF)}) {
        TMemoryStream flux(QByteArray(1, static_cast<char>(octet)));
        TBinaryFormatter f(TEncodage::UTF8(), true, &flux, false);
        bool b = false;
        EXPECT_EQ(f.ReadBool(b), 1);
        EXPECT_TRUE(b) << int(octet);
        // A bool whose memory held a raw 2 would lead to undefined behaviour, so the read has to
        // normalise the byte; the conversion to 1 probes this.
        EXPECT_EQ(b ? 1 : 0, 1) << "a valid C++ bool";
    }
}

// Two bytes cannot fill a four-byte integer. The read raises or answers -1 according to the
// setting, and v stays 42 either way, so a caller can keep a default in the variable.
TEST(TBinaryFormatter, LectureCourteLeveOuRepondMoinsUn)
{
    TMemoryStream flux(Octets("01 02"));
    TBinaryFormatter f(TEncodage::UTF8(), true, &flux, false);
    int32_t v = 42;
    try {
        f.ReadInteger(v);
        FAIL() << "short read accepted";
    } catch (const EReadError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Erreur de lecture du flux"));
    }
    EXPECT_EQ(v, 42);
    flux.SetPosition(0);
    f.SetWithExceptions(false);
    EXPECT_EQ(f.ReadInteger(v), -1);
    EXPECT_EQ(v, 42) << "a failed read leaves the variable as it was";
    double d = 7;
    flux.SetPosition(0);
    EXPECT_EQ(f.ReadReal(d), -1);
    EXPECT_EQ(d, 7);
}

// WriteString has a length and a text to write, but on failure it too answers -1, not a partial
// count.
TEST(TBinaryFormatter, EcritureCourteLeveOuRepondMoinsUn)
{
    TFluxPlein flux;
    TBinaryFormatter f(TEncodage::UTF8(), true, &flux, false);
    try {
        f.WriteLongInt(1);
        FAIL() << "short write accepted";
    } catch (const EWriteError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Erreur d'écriture dans le flux"));
    }
    f.SetWithExceptions(false);
    EXPECT_EQ(f.WriteLongInt(1), -1);
    EXPECT_EQ(f.WriteString("abc"), -1);
}

// Counts read from a stream are checked before anything is allocated or skipped.
TEST(TBinaryFormatter, ComptesLusVerifies)
{
    struct Cas
    {
        const char* nom;
        const char* octets;
        std::function<int32_t(TBinaryFormatter&)> lire;
    };
    // Counts are signed and little-endian: FF FF FF FF is -1 and 00 00 00 80 is -2147483648. The
    // last array count, 00 00 00 10, is 268435456 elements, 1 GiB of int32_t, with a single
    // element behind it.
    const Cas cas[] = {
        {"chaine de compte negatif", "FF FF FF FF 61", [](TBinaryFormatter& f) { QString s; return f.ReadString(s); }},
        {"chaine plus longue que le flux", "FF FF FF 7F 61 62",
         [](TBinaryFormatter& f) { QString s; return f.ReadString(s); }},
        {"chaine au-dela du maximum", "01 00 00 7F 61",
         [](TBinaryFormatter& f) { QString s; return f.ReadString(s); }},
        {"flux de compte negatif", "00 00 00 80",
         [](TBinaryFormatter& f) { TMemoryStream m; return f.ReadStream(&m); }},
        {"flux plus long que le reste", "05 00 00 00 01 02",
         [](TBinaryFormatter& f) { TMemoryStream m; return f.ReadStream(&m); }},
        {"tableau de compte negatif", "FF FF FF FF",
         [](TBinaryFormatter& f) { std::vector<int32_t> v{1}; return f.PrmRead(&v, TypeInfoTableauEntiers()); }},
        {"tableau plus long que le flux", "00 00 00 10 01 00 00 00",
         [](TBinaryFormatter& f) { std::vector<int32_t> v{1}; return f.PrmRead(&v, TypeInfoTableauEntiers()); }},
    };
    for (const Cas& c : cas) {
        {
            TMemoryStream flux(Octets(c.octets));
            TBinaryFormatter f(TEncodage::UTF8(), true, &flux, false);
            EXPECT_THROW(c.lire(f), EReadError) << c.nom;
        }
        // A fresh stream, because the attempt above may have moved the position of the first.
        TMemoryStream flux(Octets(c.octets));
        TBinaryFormatter f(TEncodage::UTF8(), false, &flux, false);
        EXPECT_EQ(c.lire(f), -1) << c.nom;
    }
}

// Unlike a scalar, which keeps its value after a failed read, an array is emptied, whether its
// count is refused or cannot be read. Old elements are lost even though the answer is -1.
TEST(TBinaryFormatter, TableauIllisibleLaisseVide)
{
    TMemoryStream flux(Octets("00 00 00 10"));
    TBinaryFormatter f(TEncodage::UTF8(), false, &flux, false);
    std::vector<int32_t> v{1, 2};
    EXPECT_EQ(f.PrmRead(&v, TypeInfoTableauEntiers()), -1);
    EXPECT_TRUE(v.empty());
    TMemoryStream vide;
    TBinaryFormatter g(TEncodage::UTF8(), false, &vide, false);
    // Refilled, or the emptiness left by the first read would hide a second read that clears
    // nothing.
    v = {1, 2};
    EXPECT_EQ(g.PrmRead(&v, TypeInfoTableauEntiers()), -1) << "count missing altogether";
    EXPECT_TRUE(v.empty());
}

// An array type without an element description is refused for writing and for reading, even when
// the vector is empty and has no element to handle.
TEST(TBinaryFormatter, TableauSansTypeDElementRefuse)
{
    TTypeInfo t;
    t.Kind = TTypeKind::tkDynArray;
    t.Nom = "TTableauOpaque";
    TMemoryStream flux;
    TBinaryFormatter f(TEncodage::UTF8(), true, &flux, false);
    std::vector<int32_t> v;
    try {
        f.PrmWrite(&v, &t);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Les éléments d'un tableau de type TTableauOpaque n'ont pas "
                                              "d'informations de type à l'exécution"));
    }
    EXPECT_THROW(f.PrmRead(&v, &t), Exception);
}

// A stream's length is stored as a 32-bit count, so 2^31 bytes must be refused before the count
// goes out. The target's size is checked after both attempts, so neither may leave a byte.
TEST(TBinaryFormatter, FluxDeDeuxGigaOctetsRefuse)
{
    TFluxGeant source;
    TMemoryStream cible;
    TBinaryFormatter f(TEncodage::UTF8(), true, &cible, false);
    EXPECT_THROW(f.WriteStream(&source), EWriteError);
    f.SetWithExceptions(false);
    EXPECT_EQ(f.WriteStream(&source), -1);
    EXPECT_EQ(cible.GetSize(), 0) << "no truncated count is written";
}

// WriteStream sends the whole source whatever its position: from position 6 it still writes a
// 4-byte count and 10 bytes, 14 in all. ReadStream answers the same total and leaves the target
// after the last byte, at 2 + 10 = 12.
TEST(TBinaryFormatter, FluxEntierDepuisSonDebut)
{
    TMemoryStream source(QByteArray("0123456789"));
    source.SetPosition(6);
    TMemoryStream flux;
    TBinaryFormatter f(TEncodage::UTF8(), true, &flux, false);
    EXPECT_EQ(f.WriteStream(&source), 14);
    EXPECT_EQ(Hex(flux.Donnees().left(4)), "0A 00 00 00");
    flux.SetPosition(0);
    TMemoryStream cible(QByteArray("ab"));
    cible.SetPosition(2);
    EXPECT_EQ(f.ReadStream(&cible), 14);
    EXPECT_EQ(cible.Donnees(), "ab0123456789") << "appended at the target's position";
    EXPECT_EQ(cible.GetPosition(), 12);
}

// Valid ordinals are 0 to 2 for the enumeration and 3 to 10 for the set. A caller that turns
// exceptions off and tests for -1 still has to expect ERangeError from PrmRead.
TEST(TBinaryFormatter, EnumerationsEtEnsemblesHorsBornes)
{
    // Written with exceptions off as it stands; read back, the range error comes always.
    TMemoryStream flux;
    TBinaryFormatter f(TEncodage::UTF8(), false, &flux, false);
    uint8_t hors = 7;
    EXPECT_EQ(f.PrmWrite(&hors, TypeInfoJour()), 4);
    const uint8_t parasite[2] = {0x01, 0x00}; // element 0 lies below 3
    EXPECT_EQ(f.PrmWrite(parasite, TypeInfoEnsembleTroisADix()), 2);
    f.SetWithExceptions(true);
    EXPECT_THROW(f.PrmWrite(&hors, TypeInfoJour()), ERangeError);
    const uint8_t haut[2] = {0x00, 0x08}; // element 11 lies above 10
    EXPECT_THROW(f.PrmWrite(haut, TypeInfoEnsembleTroisADix()), ERangeError);

    flux.SetPosition(0);
    f.SetWithExceptions(false);
    TypeJour j = TypeJour::Lundi;
    try {
        f.PrmRead(&j, TypeInfoJour());
        FAIL();
    } catch (const ERangeError& e) {
        // Same text as for a short read, so only the exception type tells the two apart.
        EXPECT_EQ(e.Message(), QStringLiteral("Erreur de lecture du flux"));
    }
    EXPECT_EQ(j, TypeJour::Lundi);
    uint8_t e[2] = {};
    EXPECT_THROW(f.PrmRead(e, TypeInfoEnsembleTroisADix()), ERangeError);
}

// The stream holds 04 00 00 00 01 00 00 00, then 01 00 00 00 09. ReadWord needs size 2 and finds
// 4. Without exceptions it skips the four value bytes, so the next value can be read; with them it
// stops before the value, and the caller must move the stream itself.
TEST(TBinaryFormatterWithSize, TailleDifferenteSansExceptionsSauteLaValeur)
{
    TMemoryStream flux;
    TBinaryFormatterWithSize f(TEncodage::UTF8(), false, &flux, false);
    f.WriteLongInt(1);
    f.WriteByte(9);
    flux.SetPosition(0);
    uint16_t w = 5;
    EXPECT_EQ(f.ReadWord(w), -1);
    EXPECT_EQ(w, 5);
    EXPECT_EQ(flux.GetPosition(), 8) << "after the four value bytes";
    uint8_t b = 0;
    EXPECT_EQ(f.ReadByte(b), 5);
    EXPECT_EQ(b, 9);

    flux.SetPosition(0);
    f.SetWithExceptions(true);
    EXPECT_THROW(f.ReadWord(w), EReadError);
    EXPECT_EQ(flux.GetPosition(), 4) << "just after the size";
}

// FC FF FF FF is -4: following it from position 4 would lead back to 0 and to the same size again.
// 00 00 00 40 is 1073741824, far beyond the two bytes left.
TEST(TBinaryFormatterWithSize, TailleStockeeInvalideNeDeplacePas)
{
    for (const char* octets : {"FC FF FF FF 01 02", "00 00 00 40 01 02"}) {
        TMemoryStream flux(Octets(octets));
        TBinaryFormatterWithSize f(TEncodage::UTF8(), false, &flux, false);
        uint16_t w = 5;
        EXPECT_EQ(f.ReadWord(w), -1) << octets;
        EXPECT_EQ(w, 5);
        EXPECT_EQ(flux.GetPosition(), 4) << "a negative or oversized size is not followed: " << octets;
    }
}

// A block's length lets a reader leave it early. B holds 7 bytes for the string and 8 for the
// integer. After the string the position is 23, and ending B moves it to 31, where the integer 3
// starts. A surplus end answers -1 even with exceptions on.
TEST(TBinaryFormatterWithSize, BlocsLusCommeDesUnites)
{
    TMemoryStream flux;
    TBinaryFormatterWithSize f(TEncodage::UTF8(), true, &flux, false);
    f.WriteStartingBlock("A");
    f.WriteLongInt(1);
    f.WriteStartingBlock("B");
    f.WriteString("xyz");
    f.WriteLongInt(2);
    f.WriteEndingBlock();
    f.WriteLongInt(3);
    f.WriteEndingBlock();
    f.WriteByte(4);
    EXPECT_EQ(f.ProfondeurBlocs(), 0);

    flux.SetPosition(0);
    int32_t v = 0;
    EXPECT_GT(f.ReadStartingBlock("A"), 0);
    EXPECT_EQ(f.ReadInteger(v), 8);
    EXPECT_EQ(v, 1);
    EXPECT_GT(f.ReadStartingBlock("B"), 0);
    QString s;
    f.ReadString(s);
    EXPECT_EQ(s, "xyz");
    // The rest of block B (the integer 2) is dropped at its end.
    EXPECT_EQ(f.ReadEndingBlock(), 0);
    f.ReadInteger(v);
    EXPECT_EQ(v, 3);
    EXPECT_EQ(f.ReadEndingBlock(), 0);
    uint8_t b = 0;
    f.ReadByte(b);
    EXPECT_EQ(b, 4);
    EXPECT_EQ(f.ReadEndingBlock(), -1);
}

// The stored length is 16, but only 8 bytes follow it. The failed start opens no block, so the
// depth stays 0 and no matching end should follow.
TEST(TBinaryFormatterWithSize, BlocDeTailleInvalideRefuse)
{
    TMemoryStream flux(Octets("10 00 00 00 04 00 00 00 01 00 00 00"));
    TBinaryFormatterWithSize f(TEncodage::UTF8(), false, &flux, false);
    EXPECT_EQ(f.ReadStartingBlock("A"), -1);
    EXPECT_EQ(f.ProfondeurBlocs(), 0);
}
