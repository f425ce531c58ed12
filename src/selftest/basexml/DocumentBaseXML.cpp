// The XML test-base document as bytes, attributes in a fixed order.

#include "selftest/basexml/DocumentBaseXML.h"

#include "core/outils/LimitesLecture.h"
#include "platform/rtl/Exception.h"
#include "selftest/basexml/Messages.h"

#include <QBuffer>
#include <QDomElement>
#include <QDomNamedNodeMap>
#include <QStringList>
#include <QXmlStreamWriter>

#include <algorithm>
#include <optional>

namespace orv {

namespace {

// Turns a test-base document into bytes and back, and checks its root. Writing walks the tree
// recursively, puts each element's attributes in a fixed order, so that equal content gives equal
// bytes, and throws on text that XML 1.0 cannot hold. Reading limits the depth before it parses
// and reports a failure as a status, not as an exception. Checking the root is a separate step
// that reading does not do, so a caller that needs it must ask for it.
QStringList OrdreAttributs(const QString& AElement)
{
    if (AElement == QLatin1String("InfoBase"))
        return {QStringLiteral("joursouvres"), QStringLiteral("placesparheure"), QStringLiteral("heuresparjour"),
                QStringLiteral("premieredate"), QStringLiteral("dernieredate"), QStringLiteral("cfa")};
    if (AElement == QLatin1String("JourFerie"))
        return {QStringLiteral("debut"), QStringLiteral("fin")};
    if (AElement == QLatin1String("DemiPension"))
        return {QStringLiteral("debut"), QStringLiteral("fin"), QStringLiteral("duree"), QStringLiteral("regroupementdp"),
                QStringLiteral("genre"), QStringLiteral("espacementclasse"), QStringLiteral("espacementprof"),
                QStringLiteral("placedemijournee")};
    if (AElement == QLatin1String("Pause"))
        return {QStringLiteral("id"), QStringLiteral("place")};
    if (AElement == QLatin1String("Site"))
        return {QStringLiteral("id"), QStringLiteral("nom")};
    if (AElement == QLatin1String("TrajetSites"))
        return {QStringLiteral("ref"), QStringLiteral("unite"), QStringLiteral("duree")};
    // For other elements only the id has a set place; the rest follow by name.
    return {QStringLiteral("id")};
}

// The first character of the text that an XML 1.0 document cannot hold, or none. The writer
// would drop such a character without a word, or stop in the middle of the document.
std::optional<uint32_t> CaractereNonXML(const QString& ATexte)
{
    for (qsizetype i = 0; i < ATexte.size(); ++i) {
        const char16_t c = ATexte[i].unicode();
        // The text is UTF-16, so a character above U+FFFF takes two units: both are skipped
        // together as one permitted character. A surrogate without its partner falls through to
        // the test below and is refused, being between 0xD800 and 0xDFFF.
        if (QChar::isHighSurrogate(c) && i + 1 < ATexte.size() && QChar::isLowSurrogate(ATexte[i + 1].unicode())) {
            ++i;
            continue;
        }
        // Tab, line feed and carriage return are the only control characters below 0x20 that pass:
        // 0x0B is refused, and so is 0xFFFE at the other end.
        const bool permis = c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD);
        if (!permis)
            return c;
    }
    return std::nullopt;
}

// A value is written whole or the document is refused: never written with a character less.
void VerifierTexte(const QDomElement& AElement, const QString& AAttribut, const QString& ATexte)
{
    // Throws before this value reaches the writer. An empty attribute name means the element's
    // text content.
    if (const std::optional<uint32_t> c = CaractereNonXML(ATexte))
        throw EConvertError(MessagesBaseXML::MsgCaractereNonXML(AElement.tagName(), AAttribut, *c));
}

// Calls itself for each child element, so the stack used grows with the depth of the document.
void EcrireElement(QXmlStreamWriter& AEcrivain, const QDomElement& AElement)
{
    AEcrivain.writeStartElement(AElement.tagName());
    const QDomNamedNodeMap attributs = AElement.attributes();
    QStringList noms;
    for (int i = 0; i < attributs.count(); ++i)
        noms.append(attributs.item(i).nodeName());
    const QStringList ordre = OrdreAttributs(AElement.tagName());
    // The DOM does not promise an order of attributes, so they are sorted: listed ones by
    // position, unlisted ones after them by name. For a Site with nom, zone and id, the ranks are
    // 1, 2 and 0, which gives id, nom, zone.
    std::sort(noms.begin(), noms.end(), [&ordre](const QString& A, const QString& B) {
        const qsizetype a = ordre.contains(A) ? ordre.indexOf(A) : ordre.size();
        const qsizetype b = ordre.contains(B) ? ordre.indexOf(B) : ordre.size();
        return a != b ? a < b : A < B;
    });
    for (const QString& nom : noms) {
        const QString valeur = AElement.attribute(nom);
        VerifierTexte(AElement, nom, valeur);
        AEcrivain.writeAttribute(nom, valeur);
    }
    // Children keep their order in the document. Nodes that are neither elements nor text, such as
    // comments, are not written.
    for (QDomNode n = AElement.firstChild(); !n.isNull(); n = n.nextSibling()) {
        if (n.isElement())
            EcrireElement(AEcrivain, n.toElement());
        else if (n.isText()) {
            VerifierTexte(AElement, QString(), n.nodeValue());
            AEcrivain.writeCharacters(n.nodeValue());
        }
    }
    AEcrivain.writeEndElement();
}

} // namespace

QDomDocument CreerDocumentBaseXML(const QString& ARacine)
{
    QDomDocument d;
    // createElement only makes the element; it becomes the root once it is appended.
    d.appendChild(d.createElement(ARacine));
    return d;
}

QByteArray EcrireDocumentBaseXML(const QDomDocument& ADocument)
{
    QByteArray octets;
    // The buffer writes straight into octets, which must therefore be declared before it and
    // outlive it. If an element is refused, the exception leaves the function and the bytes
    // written so far are dropped with it.
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    QXmlStreamWriter ecrivain(&tampon);
    ecrivain.setAutoFormatting(true);
    ecrivain.setAutoFormattingIndent(2);
    ecrivain.writeStartDocument(QStringLiteral("1.0"));
    // A document without a root gives no element at all, just the declaration.
    if (const QDomElement racine = ADocument.documentElement(); !racine.isNull())
        EcrireElement(ecrivain, racine);
    ecrivain.writeEndDocument();
    tampon.close();
    return octets;
}

TStatutOu<QDomDocument> LireDocumentBaseXML(const QByteArray& AOctets)
{
    // A test base is a few levels deep: a deeper document is refused before a document object
    // is built from it (building, reading and freeing one take time and stack by its depth).
    if (TStatut profondeur = VerifierProfondeurXML(AOctets, ProfondeurMaxDocumentXML); !profondeur)
        return profondeur;
    QDomDocument document;
    QString message;
    int ligne = 0;
    int colonne = 0;
    // The parser fills in message, line and column on failure, and they reach the caller as the
    // text of the failed status.
    if (!document.setContent(AOctets, &message, &ligne, &colonne))
        return TStatutOu<QDomDocument>::Echec(
            QStringLiteral("%1 (ligne %2, colonne %3)").arg(message).arg(ligne).arg(colonne));
    return document;
}

TStatut VerifierDocumentBaseXML(const QDomDocument& ADocument, const QString& ARacine)
{
    const QDomElement racine = ADocument.documentElement();
    // A document without a root has an empty tag name, so it fails here as an unexpected root.
    if (racine.tagName() != ARacine)
        return TStatut::Echec(MessagesBaseXML::MsgRacineInattendue(racine.tagName(), ARacine));
    // Only a direct child of the root counts; an InfoBase deeper down is not found, and its
    // content is not looked at.
    if (racine.firstChildElement(QStringLiteral("InfoBase")).isNull())
        return TStatut::Echec(MessagesBaseXML::MsgSansInfoBase(ARacine));
    return TStatut::Succes();
}

} // namespace orv
