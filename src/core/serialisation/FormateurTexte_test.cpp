/*
 * Checks the exact bytes the text formatters produce, using in-memory streams that the formatters
 * do not own. TFormateurBrut runs the base class's value methods with blocks that do nothing, so
 * pieces land side by side, while TFormateurTexte adds lines and indentation. The base class has
 * no text to read from, so the out-of-range read at the end goes through TFormateurXml, which
 * does.
 */
#include "core/serialisation/FormateurTexte.h"
#include "core/serialisation/FormateurXml.h"
#include "core/serialisation/Stream.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using namespace orv;

namespace {

enum class TypeCouleur : uint16_t { Rouge, Vert };
const TTypeInfo* TypeInfoCouleur()
{
    // The static local keeps one descriptor alive, so the returned pointer stays valid after the
    // call.
    static const TTypeInfo ti = TTypeInfo::Enumeration("TypeCouleur", {"Rouge", "Vert"}, 2);
    return &ti;
}

// A text formatter writing pieces one after the other.
class TFormateurBrut : public TCustomFormateurTexte
{
public:
    TFormateurBrut(TStream* AStream, const QString& AEntete)
        : TCustomFormateurTexte(TEncodage::UTF8(), true, AStream, false, nullptr, AEntete)
    {
    }
    int32_t WriteStartingBlock(const QString&) override { return 0; }
    int32_t ReadStartingBlock(const QString&) override { return 0; }
    int32_t WriteEndingBlock() override { return 0; }
    int32_t ReadEndingBlock() override { return 0; }
};

} // namespace

TEST(TCustomFormateurTexte, TexteDesFlottants)
{
    struct Cas { long double valeur; const char* texte; };
    // Fifteen significant digits decide the rounding: 0.1f, once widened, shows the float's own
    // error as 0.100000001490116, and the 16-digit 1234567890123456 is rounded to
    // 1.23456789012346E15. 123456789012345 and 0.00001 sit on the two edges of fixed notation.
    const Cas cas[] = {
        {1e20L, "1E20"},
        {-0.5L, "-0.5"},
        {1.5L, "1.5"},
        {0.0L, "0"},
        {static_cast<long double>(0.1f), "0.100000001490116"},
        {123456789012345.0L, "123456789012345"},
        {1234567890123456.0L, "1.23456789012346E15"},
        {0.00001L, "0.00001"},
        {0.0000015L, "1.5E-6"},
        {-2.5e-300L, "-2.5E-300"},
        {100.0L, "100"},
        {1.0L / 3, "0.333333333333333"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(TCustomFormateurTexte::TexteFlottant(c.valeur), QString::fromLatin1(c.texte))
            << c.texte;
}

TEST(TCustomFormateurTexte, TexteDesValeurs)
{
    TMemoryStream flux;
    TFormateurBrut f(&flux, QString());
    f.WriteBool(true);
    f.WriteChar(QChar('|'));
    // Pieces carry no separator, so -12, 255 and 4294967295 are expected run together as
    // -122554294967295; the '|' characters are ordinary WriteChar pieces that keep the other
    // values apart.
    f.WriteLongInt(-12);
    f.WriteByte(255);
    f.WriteLongWord(4294967295u);
    f.WriteChar(QChar('|'));
    f.WriteSingle(1.5f);
    f.WriteChar(QChar('|'));
    f.WriteTDateTime(EncodeDate(2012, 3, 5) + EncodeTime(14, 7, 9, 0));
    f.WriteChar(QChar('|'));
    f.WriteGUID(TGUID::Parse("{9f05f894-1d75-4419-9290-49726a62faa8}"));
    TypeCouleur c = TypeCouleur::Vert;
    f.PrmWrite(&c, TypeInfoCouleur());
    EXPECT_EQ(QString::fromUtf8(flux.Donnees()),
              "true|-122554294967295|1.5|2012-03-05T14:07:09|{9F05F894-1D75-4419-9290-49726A62FAA8}Vert");
    // 5 lies outside the two named values, so it has no name that could be written.
    c = static_cast<TypeCouleur>(5);
    f.SetWithExceptions(false);
    EXPECT_THROW(f.PrmWrite(&c, TypeInfoCouleur()), ERangeError) << "even with exceptions off";
}

TEST(TCustomFormateurTexte, EnteteSeulementEnDebutDeFlux)
{
    TMemoryStream flux;
    TFormateurBrut f(&flux, "#");
    EXPECT_EQ(f.WriteString(""), 0);
    EXPECT_EQ(flux.GetSize(), 0) << "an empty piece writes nothing, not even the header";
    // The count includes the header: "#" and "a" make 2 bytes.
    EXPECT_EQ(f.WriteString("a"), 2);
    f.WriteString("b");
    EXPECT_EQ(flux.Donnees(), "#ab");

    TMemoryStream dejaRempli(QByteArray("xy"));
    // At position 2 the stream is no longer at its very start, so "z" is appended without "#".
    dejaRempli.SetPosition(2);
    TFormateurBrut g(&dejaRempli, "#");
    g.WriteString("z");
    EXPECT_EQ(dejaRempli.Donnees(), "xyz");
}

TEST(TCustomFormateurTexte, SansSourceLesLecturesEchouent)
{
    TMemoryStream flux;
    TFormateurBrut f(&flux, QString());
    bool b = false;
    int32_t i = 0;
    QChar c;
    TGUID g;
    long double e = 0;
    // A non-empty start value shows that ReadString clears its output even when it gets no text.
    QString s = "x";
    EXPECT_THROW(f.ReadBool(b), EConvertError);
    EXPECT_THROW(f.ReadInteger(i), EConvertError);
    EXPECT_THROW(f.ReadChar(c), EConvertError);
    EXPECT_THROW(f.ReadGUID(g), EConvertError);
    EXPECT_THROW(f.ReadExtended(e), EConvertError);
    EXPECT_EQ(f.ReadString(s), 0);
    EXPECT_TRUE(s.isEmpty());
}

TEST(TFormateurTexte, BlocsIndentes)
{
    TMemoryStream flux;
    TFormateurTexte f(TEncodage::UTF8(), true, &flux, false, QString(), "  ");
    f.WriteStartingBlock("A");
    f.WriteStartingBlock("B");
    f.WriteString("x");
    f.WriteEndingBlock();
    // Here an empty string still gives a line, because the indentation and CR LF are added around
    // it: one open block yields "  \r\n".
    f.WriteString("");
    f.WriteEndingBlock();
    f.WriteEndingBlock(); // more ends than starts
    f.WriteInteger(3);
    EXPECT_EQ(flux.Donnees(), "A\r\n  B\r\n    x\r\n  \r\n3\r\n");
    EXPECT_TRUE(f.IndentationCourante().isEmpty());
}

TEST(TFormateurTexte, EnteteAvantLaPremiereLigne)
{
    TMemoryStream flux;
    TFormateurTexte f(TEncodage::UTF8(), true, &flux, false, "Journal\r\n", "\t");
    f.WriteStartingBlock("S");
    f.WriteBool(false);
    EXPECT_EQ(flux.Donnees(), "Journal\r\nS\r\n\tfalse\r\n");
}

TEST(TCustomFormateurTexte, DatesRelues)
{
    TDateTime d;
    EXPECT_TRUE(TCustomFormateurTexte::DateDepuisTexte("1899-12-29T06:00:00", d));
    // The day part is signed but the time fraction always counts forward: -1.25 is day -1
    // (1899-12-29) plus 0.25 of a day, 06:00, not a quarter day before it.
    EXPECT_DOUBLE_EQ(d.Valeur(), -1.25);
    EXPECT_FALSE(TCustomFormateurTexte::DateDepuisTexte("2012-02-30T00:00:00", d));
    EXPECT_FALSE(TCustomFormateurTexte::DateDepuisTexte("2012-03-05 14:07:09", d));
    EXPECT_EQ(TCustomFormateurTexte::TexteDate(TDateTime(-1.25)), "1899-12-29T06:00:00");
}

TEST(TCustomFormateurTexte, EntiersHorsBornes)
{
    TMemoryStream flux{QByteArray("<R>300</R>")};
    TFormateurXml f(true, &flux, false);
    f.ReadStartingBlock("R");
    uint8_t b = 0;
    try {
        f.ReadByte(b);
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Débordement d'entier"));
    }
    // 300 does not fit in 8 bits, so the cast keeps 300 - 256 = 44.
    EXPECT_EQ(b, static_cast<uint8_t>(300)) << "the narrowed value is stored before the check";
}
