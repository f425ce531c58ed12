#include "core/proprietes/DocumentXML.h"

#include <QDomElement>
#include <QDomNamedNodeMap>
#include <QFile>
#include <QSaveFile>
#include <QStringList>
#include <QXmlStreamWriter>

#include <algorithm>

namespace orv {

namespace {

int RangAttribut(const QString& ANom)
{
    if (ANom == QLatin1String("nom"))
        return 0;
    if (ANom == QLatin1String("val"))
        return 1;
    return 2;
}

void EcrireNoeud(QXmlStreamWriter& AEcrivain, const QDomNode& ANoeud)
{
    if (ANoeud.isElement()) {
        const QDomElement e = ANoeud.toElement();
        AEcrivain.writeStartElement(e.tagName());
        const QDomNamedNodeMap attributs = e.attributes();
        QStringList noms;
        for (int i = 0; i < attributs.count(); ++i)
            noms.append(attributs.item(i).nodeName());
        std::sort(noms.begin(), noms.end(), [](const QString& a, const QString& b) {
            const int ra = RangAttribut(a), rb = RangAttribut(b);
            return ra != rb ? ra < rb : a < b;
        });
        for (const QString& nom : noms)
            AEcrivain.writeAttribute(nom, e.attribute(nom));
        for (QDomNode n = e.firstChild(); !n.isNull(); n = n.nextSibling())
            EcrireNoeud(AEcrivain, n);
        AEcrivain.writeEndElement();
    } else if (ANoeud.isCDATASection()) {
        AEcrivain.writeCDATA(ANoeud.nodeValue());
    } else if (ANoeud.isText()) {
        AEcrivain.writeCharacters(ANoeud.nodeValue());
    } else if (ANoeud.isComment()) {
        AEcrivain.writeComment(ANoeud.nodeValue());
    }
}

} // namespace

QByteArray TexteDocumentXML(const QDomDocument& ADocument)
{
    QByteArray octets;
    QXmlStreamWriter ecrivain(&octets);
    ecrivain.setAutoFormatting(true);
    ecrivain.setAutoFormattingIndent(1);
    ecrivain.writeStartDocument();
    for (QDomNode n = ADocument.firstChild(); !n.isNull(); n = n.nextSibling())
        if (!n.isProcessingInstruction())
            EcrireNoeud(ecrivain, n);
    ecrivain.writeEndDocument();
    return QByteArray("\xEF\xBB\xBF") + octets;
}

bool EnregistrerDocumentXML(const QDomDocument& ADocument, const QString& AChemin, QString* AErreur)
{
    QSaveFile fichier(AChemin);
    if (!fichier.open(QIODevice::WriteOnly)) {
        if (AErreur)
            *AErreur = fichier.errorString();
        return false;
    }
    const QByteArray octets = TexteDocumentXML(ADocument);
    if (fichier.write(octets) != octets.size() || !fichier.commit()) {
        if (AErreur)
            *AErreur = fichier.errorString();
        fichier.cancelWriting();
        return false;
    }
    return true;
}

bool ChargerDocumentXML(const QString& AChemin, QDomDocument& ADocument, QString* AErreur)
{
    QFile fichier(AChemin);
    if (!fichier.open(QIODevice::ReadOnly)) {
        if (AErreur)
            *AErreur = fichier.errorString();
        return false;
    }
    QString message;
    int ligne = 0;
    int colonne = 0;
    if (!ADocument.setContent(&fichier, &message, &ligne, &colonne)) {
        if (AErreur)
            *AErreur = QStringLiteral("%1 (ligne %2, colonne %3)").arg(message).arg(ligne).arg(colonne);
        return false;
    }
    return true;
}

} // namespace orv
