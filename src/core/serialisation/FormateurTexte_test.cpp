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
    EXPECT_EQ(f.WriteString("a"), 2);
    f.WriteString("b");
    EXPECT_EQ(flux.Donnees(), "#ab");

    TMemoryStream dejaRempli(QByteArray("xy"));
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

TEST(TFormateurXml, DocumentEcrit)
{
    TMemoryStream flux;
    TFormateurXml f(true, &flux, false);
    EXPECT_EQ(flux.GetSize(), 0);
    f.WriteStartingBlock("Proxies");
    f.WriteStartingBlock("Proxy");
    f.WriteString("a<b");
    f.WriteEndingBlock();
    f.WriteEndingBlock();
    EXPECT_EQ(flux.Donnees(), QByteArray("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                                         "<Proxies><Proxy>a&lt;b</Proxy></Proxies>"));
    try {
        f.WriteEndingBlock();
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Des balises XML ouvrantes et fermantes ne concordent pas."));
    }
}

TEST(TFormateurXml, EchappementSansGuillemets)
{
    EXPECT_EQ(TFormateurXml::EchapperCaracteresXML("a&lt;\"b\">", false), "a&amp;lt;\"b\"&gt;");
    EXPECT_EQ(TFormateurXml::EchapperCaracteresXML("\"", true), "&quot;");
}

TEST(TFormateurXml, AllerRetourDeToutesLesValeurs)
{
    // Successive values would run together in one text node: each sits in its own element.
    TMemoryStream flux;
    const TDateTime date = EncodeDate(2012, 3, 5) + EncodeTime(14, 7, 9, 0);
    {
        TFormateurXml f(true, &flux, false);
        auto bloc = [&f](const std::function<void()>& AEcrire) {
            f.WriteStartingBlock("V");
            AEcrire();
            f.WriteEndingBlock();
        };
        f.WriteStartingBlock("Racine");
        f.WriteString("a<b & c");
        f.WriteString(""); // written as nothing
        bloc([&] { f.WriteBool(true); });
        bloc([&] { f.WriteInteger(-70000); });
        bloc([&] { f.WriteCardinal(4000000000u); });
        bloc([&] { f.WriteSingle(0.25f); });
        bloc([&] { f.WriteDouble(-1.5e-7); });
        bloc([&] { f.WriteTDateTime(date); });
        bloc([&] { f.WriteGUID(TGUID::Parse("{9F05F894-1D75-4419-9290-49726A62FAA8}")); });
        bloc([&] {
            TypeCouleur c = TypeCouleur::Vert;
            f.PrmWrite(&c, TypeInfoCouleur());
        });
        bloc([&] { f.WriteChar(QChar(0xE9)); });
        f.WriteEndingBlock();
    }
    flux.SetPosition(0);
    TFormateurXml f(true, &flux, false);
    auto bloc = [&f](const std::function<int32_t()>& ALire) {
        f.ReadStartingBlock("V");
        const int32_t r = ALire();
        EXPECT_EQ(f.ReadEndingBlock(), 0);
        return r;
    };
    QString s;
    QString vide = "x";
    bool b = false;
    int32_t i = 0;
    uint32_t u = 0;
    float sg = 0;
    double d = 0;
    TDateTime dt;
    TGUID g;
    TypeCouleur c = TypeCouleur::Rouge;
    QChar ch;
    EXPECT_EQ(f.ReadStartingBlock("Racine"), 0);
    EXPECT_GT(f.ReadString(s), 0);
    EXPECT_EQ(s, "a<b & c");
    EXPECT_EQ(f.ReadString(vide), 0) << "the next node is an element: nothing consumed";
    EXPECT_TRUE(vide.isEmpty());
    bloc([&] { return f.ReadBool(b); });
    bloc([&] { return f.ReadInteger(i); });
    bloc([&] { return f.ReadCardinal(u); });
    EXPECT_GT(bloc([&] { return f.ReadSingle(sg); }), 0);
    EXPECT_GT(bloc([&] { return f.ReadDouble(d); }), 0);
    EXPECT_GT(bloc([&] { return f.ReadTDateTime(dt); }), 0);
    bloc([&] { return f.ReadGUID(g); });
    EXPECT_GT(bloc([&] { return f.PrmRead(&c, TypeInfoCouleur()); }), 0);
    bloc([&] { return f.ReadChar(ch); });
    EXPECT_TRUE(b);
    EXPECT_EQ(i, -70000);
    EXPECT_EQ(u, 4000000000u);
    EXPECT_EQ(sg, 0.25f) << "single reads store their value";
    EXPECT_EQ(d, -1.5e-7) << "double reads store their value";
    EXPECT_EQ(dt.Valeur(), date.Valeur()) << "dates are read back";
    EXPECT_EQ(g, TGUID::Parse("{9F05F894-1D75-4419-9290-49726A62FAA8}"));
    EXPECT_EQ(c, TypeCouleur::Vert) << "enumeration reads store their value";
    EXPECT_EQ(ch, QChar(0xE9));
}

TEST(TFormateurXml, ErreursDeLecture)
{
    struct Cas { const char* document; const char* bloc; const char* message; };
    const Cas cas[] = {
        {"<Racine>", "Racine", "XML mal formé"},
        {"<Racine/>", "racine", "Type de noeud inattendu"},
        {"<Racine>texte</Racine>", "Autre", "Type de noeud inattendu"},
        {"", "Racine", "XML mal formé"},
    };
    for (const Cas& c : cas) {
        TMemoryStream flux{QByteArray(c.document)};
        TFormateurXml f(true, &flux, false);
        try {
            f.ReadStartingBlock(c.bloc);
            ADD_FAILURE() << c.document;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.message)) << c.document;
        }
    }
    // A text node where a block is expected, and a block start past the last node.
    TMemoryStream flux{QByteArray("<R>t</R>")};
    TFormateurXml f(true, &flux, false);
    f.ReadStartingBlock("R");
    EXPECT_THROW(f.ReadStartingBlock("X"), Exception);
    QString t;
    f.ReadString(t);
    EXPECT_EQ(t, "t");
    EXPECT_THROW(f.ReadStartingBlock("X"), Exception);
}

TEST(TCustomFormateurTexte, DatesRelues)
{
    TDateTime d;
    EXPECT_TRUE(TCustomFormateurTexte::DateDepuisTexte("1899-12-29T06:00:00", d));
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
    EXPECT_EQ(b, static_cast<uint8_t>(300)) << "the narrowed value is stored before the check";
}
