/*
 * Builds, reads and writes the report as a QtXml tree. The node classes are handles that share the
 * elements of one document, so a value set through one is seen through the others.
 * NouveauTestResults starts a document, the typed setters fill it, and EcrireDocumentNUnit walks
 * it from the root, asking OrdreAttributsNUnit for the attribute order and passing each value and
 * text through TexteXMLNUnit. Durations and dates are turned to text with fixed format settings,
 * so the machine's locale has no part in them.
 */
#include "selftest/rapport/NUnitResults.h"

#include "platform/rtl/FloatText.h"

#include <QBuffer>
#include <QDomNamedNodeMap>
#include <QStringList>
#include <QXmlStreamWriter>

#include <algorithm>
#include <array>
#include <cmath>

namespace orv {

// The division is done in floating point to keep the milliseconds: 1234 gives "1.234".
QString TexteDureeNUnit(uint32_t AMillisecondes)
{
    return FloatToStr(static_cast<long double>(AMillisecondes) / 1000.0L, FormatSettingsInvariant());
}

QString TexteDateHeureNUnit(TDateTime AValeur)
{
    const TFormatSettings& fr = FormatSettingsFrancais();
    // Tested first because 0 also has a zero time of day: it is written as a time, not as a date.
    // So 0.5 gives a time alone, 45000 a date alone and 45000.25 both.
    if (AValeur >= 0 && AValeur < 1)
        return TimeToStr(AValeur, fr);
    if (AValeur.PartieHeure() == 0)
        return DateToStr(AValeur, fr);
    return DateTimeToStr(AValeur, fr);
}

bool LireDateHeureNUnit(const QString& ATexte, TDateTime& AValeur)
{
    return TryStrToDateTime(ATexte, AValeur, FormatSettingsFrancais());
}

// ---------------------------------------------------------------------------------------------

QString TXMLNoeudNUnit::Attribut(const char* ANom) const
{
    return FElement.attribute(QLatin1String(ANom));
}

void TXMLNoeudNUnit::SetAttribut(const char* ANom, const QString& AValeur)
{
    FElement.setAttribute(QLatin1String(ANom), AValeur);
}

void TXMLNoeudNUnit::SetAttributNonVide(const char* ANom, const QString& AValeur)
{
    if (AValeur.isEmpty())
        FElement.removeAttribute(QLatin1String(ANom));
    else
        SetAttribut(ANom, AValeur);
}

// Gives 0 for an absent attribute, a text that is no number or one beyond 32 bits, so a 0 read
// here doesn't prove that the attribute exists.
uint32_t TXMLNoeudNUnit::AttributEntier(const char* ANom) const
{
    return Attribut(ANom).toUInt();
}

// Const only for the handle: a missing child is added to the shared document, so even a getter
// such as TexteEnfant can change what is written later.
QDomElement TXMLNoeudNUnit::Enfant(const char* ANom) const
{
    QDomElement enfant = FElement.firstChildElement(QLatin1String(ANom));
    if (enfant.isNull()) {
        enfant = FElement.ownerDocument().createElement(QLatin1String(ANom));
        QDomElement parent = FElement;
        parent.appendChild(enfant);
    }
    return enfant;
}

QString TXMLNoeudNUnit::TexteEnfant(const char* ANom) const
{
    return Enfant(ANom).text();
}

void TXMLNoeudNUnit::SetTexteEnfant(const char* ANom, const QString& ATexte)
{
    QDomElement enfant = Enfant(ANom);
    // The old content goes first, otherwise a second call would add its text to the first one's.
    while (!enfant.firstChild().isNull())
        enfant.removeChild(enfant.firstChild());
    enfant.appendChild(enfant.ownerDocument().createTextNode(ATexte));
}

// Works one way and at the time of the call: "True" doesn't bring "success" back, and a "success"
// set after "False" stays.
void TXMLTestcaseType::SetExecuted(const QString& AValeur)
{
    SetAttribut("executed", AValeur);
    if (AValeur == QLatin1String("False"))
        FElement.removeAttribute(QStringLiteral("success"));
}

TDateTime TXMLResultType::Date() const
{
    TDateTime d;
    // On a failed reading a fresh value is returned, not "d", which the attempt may have changed.
    return LireDateHeureNUnit(Attribut("date"), d) ? d : TDateTime();
}

TDateTime TXMLResultType::Time() const
{
    TDateTime d;
    return LireDateHeureNUnit(Attribut("time"), d) ? d : TDateTime();
}

TXMLResultType NouveauTestResults(QDomDocument& ADocument)
{
    // The caller's variable gets a new document; handles taken on the previous one don't follow
    // it.
    ADocument = QDomDocument();
    QDomElement racine = ADocument.createElement(QStringLiteral("test-results"));
    ADocument.appendChild(racine);
    return TXMLResultType(racine);
}

TXMLResultType GetTestResults(const QDomDocument& ADocument)
{
    return TXMLResultType(ADocument.documentElement());
}

// ---------------------------------------------------------------------------------------------
// Writing

// Made once: a report of thousands of tests asks for them at every element.
const QStringList& OrdreAttributsNUnit(const QString& AElement)
{
    static const QStringList resultats{QStringLiteral("name"),     QStringLiteral("date"),     QStringLiteral("time"),
                                       QStringLiteral("not-run"),  QStringLiteral("failures"), QStringLiteral("total")};
    static const QStringList suite{QStringLiteral("success"), QStringLiteral("name"), QStringLiteral("time"),
                                   QStringLiteral("description"), QStringLiteral("asserts")};
    static const QStringList cas{QStringLiteral("name"), QStringLiteral("executed"),    QStringLiteral("success"),
                                 QStringLiteral("time"), QStringLiteral("description"), QStringLiteral("asserts")};
    // For every other element only "name" has a set place; further attributes would follow in
    // alphabetical order.
    static const QStringList autre{QStringLiteral("name")};
    if (AElement == QLatin1String("test-results"))
        return resultats;
    if (AElement == QLatin1String("test-suite"))
        return suite;
    if (AElement == QLatin1String("test-case"))
        return cas;
    return autre;
}

QString TexteXMLNUnit(const QString& ATexte)
{
    QString r;
    r.reserve(ATexte.size());
    for (qsizetype i = 0; i < ATexte.size(); ++i) {
        const QChar c = ATexte[i];
        // A valid pair is copied whole, as U+1F600 held in D83D DE00. A lone half falls through to
        // the test below, whose ranges leave out D800 to DFFF.
        if (c.isHighSurrogate() && i + 1 < ATexte.size() && ATexte[i + 1].isLowSurrogate()) {
            r += c;
            r += ATexte[++i];
            continue;
        }
        const char16_t u = c.unicode();
        // Tab, line feed and carriage return are the only characters admitted below 0x20; 0x1B,
        // for example, becomes U+FFFD. One unit replaces one, so the length is kept.
        const bool admis = u == 0x9 || u == 0xA || u == 0xD || (u >= 0x20 && u <= 0xD7FF) || (u >= 0xE000 && u <= 0xFFFD);
        r += admis ? c : QChar(QChar::ReplacementCharacter);
    }
    return r;
}

namespace {

// Writes an element and, by recursion, all those under it, in document order.
void EcrireElement(QXmlStreamWriter& AEcrivain, const QDomElement& AElement)
{
    const QString balise = AElement.tagName();
    AEcrivain.writeStartElement(balise);
    // The attributes of the element's order first, each looked up by its name; the others (none
    // in the reports this program makes) after them in the order of their names.
    const QStringList& ordre = OrdreAttributsNUnit(balise);
    const QDomNamedNodeMap attributs = AElement.attributes();
    int ecrits = 0;
    for (const QString& nom : ordre) {
        const QDomNode attribut = attributs.namedItem(nom);
        if (!attribut.isNull()) {
            AEcrivain.writeAttribute(nom, TexteXMLNUnit(attribut.nodeValue()));
            ++ecrits;
        }
    }
    // A shortfall means that some attribute is outside the order: with "name", "time" and one
    // unlisted, 2 are written out of 3 and the last is found here.
    if (ecrits < attributs.count()) {
        QStringList autres;
        for (int i = 0; i < attributs.count(); ++i)
            if (const QString nom = attributs.item(i).nodeName(); !ordre.contains(nom))
                autres.append(nom);
        std::sort(autres.begin(), autres.end());
        for (const QString& nom : autres)
            AEcrivain.writeAttribute(nom, TexteXMLNUnit(AElement.attribute(nom)));
    }
    // Only elements and texts are carried over; comments and processing instructions in the tree
    // are dropped.
    for (QDomNode n = AElement.firstChild(); !n.isNull(); n = n.nextSibling()) {
        if (n.isElement())
            EcrireElement(AEcrivain, n.toElement());
        else if (n.isText())
            AEcrivain.writeCharacters(TexteXMLNUnit(n.nodeValue()));
    }
    AEcrivain.writeEndElement();
}

} // namespace

QByteArray EcrireDocumentNUnit(const QDomDocument& ADocument)
{
    QByteArray octets("<?xml version=\"1.0\"?>");
    QBuffer tampon(&octets);
    // Append makes the writer continue after the declaration already in the array; a plain write
    // mode would lose it. A document without a root gives the declaration alone.
    tampon.open(QIODevice::Append);
    QXmlStreamWriter ecrivain(&tampon);
    ecrivain.setAutoFormatting(false);
    if (const QDomElement racine = ADocument.documentElement(); !racine.isNull())
        EcrireElement(ecrivain, racine);
    tampon.close();
    return octets;
}

} // namespace orv
