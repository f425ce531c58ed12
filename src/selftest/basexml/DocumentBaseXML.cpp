// The XML test-base document as bytes, attributes in a fixed order.

#include "selftest/basexml/DocumentBaseXML.h"

#include "core/outils/LimitesLecture.h"

#include <QBuffer>
#include <QDomElement>
#include <QDomNamedNodeMap>
#include <QStringList>
#include <QXmlStreamWriter>

#include <algorithm>

namespace orv {

namespace {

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
    return {QStringLiteral("id")};
}

void EcrireElement(QXmlStreamWriter& AEcrivain, const QDomElement& AElement)
{
    AEcrivain.writeStartElement(AElement.tagName());
    const QDomNamedNodeMap attributs = AElement.attributes();
    QStringList noms;
    for (int i = 0; i < attributs.count(); ++i)
        noms.append(attributs.item(i).nodeName());
    const QStringList ordre = OrdreAttributs(AElement.tagName());
    std::sort(noms.begin(), noms.end(), [&ordre](const QString& A, const QString& B) {
        const qsizetype a = ordre.contains(A) ? ordre.indexOf(A) : ordre.size();
        const qsizetype b = ordre.contains(B) ? ordre.indexOf(B) : ordre.size();
        return a != b ? a < b : A < B;
    });
    for (const QString& nom : noms)
        AEcrivain.writeAttribute(nom, AElement.attribute(nom));
    for (QDomNode n = AElement.firstChild(); !n.isNull(); n = n.nextSibling()) {
        if (n.isElement())
            EcrireElement(AEcrivain, n.toElement());
        else if (n.isText())
            AEcrivain.writeCharacters(n.nodeValue());
    }
    AEcrivain.writeEndElement();
}

} // namespace

QDomDocument CreerDocumentBaseXML(const QString& ARacine)
{
    QDomDocument d;
    d.appendChild(d.createElement(ARacine));
    return d;
}

QByteArray EcrireDocumentBaseXML(const QDomDocument& ADocument)
{
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    QXmlStreamWriter ecrivain(&tampon);
    ecrivain.setAutoFormatting(true);
    ecrivain.setAutoFormattingIndent(2);
    ecrivain.writeStartDocument(QStringLiteral("1.0"));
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
    if (!document.setContent(AOctets, &message, &ligne, &colonne))
        return TStatutOu<QDomDocument>::Echec(
            QStringLiteral("%1 (ligne %2, colonne %3)").arg(message).arg(ligne).arg(colonne));
    return document;
}

} // namespace orv
