/*
 * Checks the XML formatter in both directions: the exact document written, the values read back
 * from it, and the messages raised for bad input. Reading tests depend on the stream standing at
 * position 0 when the first read comes, because that is when the document is parsed. The last test
 * runs EcrireDescriptionProxies with a small format that writes a fixed trace for each proxy.
 */
#include "core/serialisation/FormateurXml.h"
#include "core/outils/LimitesLecture.h"
#include "core/serialisation/Stream.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using namespace orv;

namespace {

enum class TypeCouleurXml : uint16_t { Rouge, Vert };
const TTypeInfo* TypeInfoCouleurXml()
{
    // Function-local static, so PrmWrite and PrmRead below receive the same descriptor.
    static const TTypeInfo ti = TTypeInfo::Enumeration("TypeCouleur", {"Rouge", "Vert"}, 2);
    return &ti;
}

} // namespace

TEST(TFormateurXml, DocumentEcrit)
{
    TMemoryStream flux;
    TFormateurXml f(true, &flux, false);
    // Construction alone writes nothing; the byte-order mark and declaration wait for the first
    // piece of text.
    EXPECT_EQ(flux.GetSize(), 0);
    f.WriteStartingBlock("Proxies");
    f.WriteStartingBlock("Proxy");
    f.WriteString("a<b");
    f.WriteEndingBlock();
    f.WriteEndingBlock();
    EXPECT_EQ(flux.Donnees(), QByteArray("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                                         "<Proxies><Proxy>a&lt;b</Proxy></Proxies>"));
    try {
        // Both blocks are closed by now, so the stack of open names is empty and a third end has
        // no tag to write.
        f.WriteEndingBlock();
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Des balises XML ouvrantes et fermantes ne concordent pas."));
    }
}

TEST(TFormateurXml, EchappementSansGuillemets)
{
    // Escaping does not recognise entities already present: the "&" of "&lt;" becomes "&amp;",
    // giving "&amp;lt;". Applying it twice would thus change the text.
    EXPECT_EQ(TFormateurXml::EchapperCaracteresXML("a&lt;\"b\">", false), "a&amp;lt;\"b\"&gt;");
    EXPECT_EQ(TFormateurXml::EchapperCaracteresXML("\"", true), "&quot;");
}

TEST(TFormateurXml, AllerRetourDeToutesLesValeurs)
{
    // Successive values would run together in one text node: each sits in its own element.
    TMemoryStream flux;
    const TDateTime date = EncodeDate(2012, 3, 5) + EncodeTime(14, 7, 9, 0);
    {
        // The writer lives in its own scope and does not own the stream, so the stream outlives it
        // and can be read below.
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
        // 4000000000 exceeds the signed 32-bit maximum of 2147483647, so this value checks that
        // the unsigned range survives the round trip.
        bloc([&] { f.WriteCardinal(4000000000u); });
        // 0.25 is a power of two, exact in binary and short in decimal, which allows a plain
        // equality check after reading.
        bloc([&] { f.WriteSingle(0.25f); });
        bloc([&] { f.WriteDouble(-1.5e-7); });
        bloc([&] { f.WriteTDateTime(date); });
        bloc([&] { f.WriteGUID(TGUID::Parse("{9F05F894-1D75-4419-9290-49726A62FAA8}")); });
        bloc([&] {
            TypeCouleurXml c = TypeCouleurXml::Vert;
            f.PrmWrite(&c, TypeInfoCouleurXml());
        });
        // U+00E9 lies outside ASCII and takes two bytes in UTF-8, so this also exercises the
        // encoding.
        bloc([&] { f.WriteChar(QChar(0xE9)); });
        f.WriteEndingBlock();
    }
    // Without this rewind the reader would find a position other than 0, parse nothing and refuse
    // the first block start for lack of nodes.
    flux.SetPosition(0);
    TFormateurXml f(true, &flux, false);
    // Mirrors the writing lambda: it enters one V element, lets the given read take its single
    // text node, then passes on that read's byte count.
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
    // Starts at the other value, so finding Vert afterwards proves that the read stored something.
    TypeCouleurXml c = TypeCouleurXml::Rouge;
    QChar ch;
    EXPECT_EQ(f.ReadStartingBlock("Racine"), 0);
    // The text "a<b & c" is one node directly under Racine, because the empty string written after
    // it added nothing and the next node is the first V element.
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
    EXPECT_GT(bloc([&] { return f.PrmRead(&c, TypeInfoCouleurXml()); }), 0);
    bloc([&] { return f.ReadChar(ch); });
    EXPECT_TRUE(b);
    EXPECT_EQ(i, -70000);
    EXPECT_EQ(u, 4000000000u);
    EXPECT_EQ(sg, 0.25f) << "single reads store their value";
    EXPECT_EQ(d, -1.5e-7) << "double reads store their value";
    EXPECT_EQ(dt.Valeur(), date.Valeur()) << "dates are read back";
    EXPECT_EQ(g, TGUID::Parse("{9F05F894-1D75-4419-9290-49726A62FAA8}"));
    EXPECT_EQ(c, TypeCouleurXml::Vert) << "enumeration reads store their value";
    EXPECT_EQ(ch, QChar(0xE9));
}

TEST(TFormateurXml, ErreursDeLecture)
{
    struct Cas { const char* document; const char* bloc; const char* message; };
    // In turn: an element never closed, a name differing only in case, a different name, and an
    // empty stream, which is not a well-formed document.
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
            // ADD_FAILURE lets the loop go on to the remaining cases, where FAIL would leave the
            // test at once.
            ADD_FAILURE() << c.document;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.message)) << c.document;
        }
    }
    // A text node where a block is expected, and a block start past the last node.
    TMemoryStream flux{QByteArray("<R>t</R>")};
    TFormateurXml f(true, &flux, false);
    f.ReadStartingBlock("R");
    // The refused start does not advance, which is why the text "t" can still be read just below.
    EXPECT_THROW(f.ReadStartingBlock("X"), Exception);
    QString t;
    f.ReadString(t);
    EXPECT_EQ(t, "t");
    // R and "t" were the only two nodes, so the index now stands past the end of the list.
    EXPECT_THROW(f.ReadStartingBlock("X"), Exception);
}

TEST(TFormateurXml, DocumentsProfondsLusSansRecursionOuRefuses)
{
    // Builds ANiveaux nested B elements around one text: 2 gives <B><B>fond</B></B>.
    const auto imbrique = [](int ANiveaux) {
        QByteArray d;
        for (int i = 0; i < ANiveaux; ++i)
            d += "<B>";
        d += "fond";
        for (int i = 0; i < ANiveaux; ++i)
            d += "</B>";
        return d;
    };
    // As deep as a tree may be: every block is walked, then the text at the bottom.
    TMemoryStream limite{imbrique(ProfondeurMaxArbres)};
    TFormateurXml f(true, &limite, false);
    // Each start consumes one nested element, so after the loop the text is the next node.
    for (int i = 0; i < ProfondeurMaxArbres; ++i)
        f.ReadStartingBlock("B");
    QString t;
    f.ReadString(t);
    EXPECT_EQ(t, "fond");

    // 20,000 levels in a small document: refused before a document object is built.
    TMemoryStream profond{imbrique(20000)};
    TFormateurXml g(true, &profond, false);
    try {
        g.ReadStartingBlock("B");
        ADD_FAILURE();
    } catch (const Exception& e) {
        // Excessive depth is reported with the same message as a syntax error, although this
        // document is well formed.
        EXPECT_EQ(e.Message(), QStringLiteral("XML mal formé"));
    }
}

namespace {
// A format that writes a proxy's trace as named blocks.
class TFormatTraceEssai : public TCustomFormatSerialisation
{
public:
    // Called between the start and end of a Proxy block, so whatever it writes nests inside that
    // element. It ignores the proxy it is given, which makes the expected text the same for both.
    void SerialiserInterface(IInterface*, IFormatter* AFormatter) const override
    {
        AFormatter->WriteStartingBlock("Service");
        AFormatter->WriteString("Cours & salles");
        AFormatter->WriteEndingBlock();
    }
    void DeserialiserInterface(IInterface*, IFormatter*) const override {}
};

class TProxyEssai : public TObjetInterfacable
{
public:
    TProxyEssai() = default;
};
} // namespace

TEST(TFormateurXml, DescriptionDesProxies)
{
    static const TFormatTraceEssai format;
    TMemoryStream flux;
    // Two proxies show that the Proxy block is repeated for each entry, inside a single Proxies
    // root.
    QList<IPtr<IInterface>> proxies{IPtr<IInterface>(CreerPartage<TProxyEssai>()), IPtr<IInterface>(CreerPartage<TProxyEssai>())};
    EcrireDescriptionProxies(proxies, &format, &flux);
    EXPECT_EQ(flux.Donnees(), QByteArray("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?><Proxies>"
                                         "<Proxy><Service>Cours &amp; salles</Service></Proxy>"
                                         "<Proxy><Service>Cours &amp; salles</Service></Proxy></Proxies>"));
}
