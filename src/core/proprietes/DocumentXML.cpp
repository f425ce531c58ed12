#include "core/proprietes/DocumentXML.h"

#include "core/outils/LimitesLecture.h"
#include "platform/system/FichierEntier.h"
#include "platform/system/LectureFichierOrdinaire.h"

#include <QDomElement>
#include <QDomNamedNodeMap>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QXmlStreamReader>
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

QByteArray TexteDocumentXML(const QDomDocument& ADocument, TDeclarationXML ADeclaration)
{
    QByteArray octets;
    QXmlStreamWriter ecrivain(&octets);
    ecrivain.setAutoFormatting(true);
    ecrivain.setAutoFormattingIndent(1);
    if (ADeclaration == TDeclarationXML::Autonome)
        ecrivain.writeStartDocument(QStringLiteral("1.0"), true);
    else
        ecrivain.writeStartDocument();
    for (QDomNode n = ADocument.firstChild(); !n.isNull(); n = n.nextSibling())
        if (!n.isProcessingInstruction())
            EcrireNoeud(ecrivain, n);
    ecrivain.writeEndDocument();
    return QByteArray("\xEF\xBB\xBF") + octets;
}

TStatut EnregistrerDocumentXML(const QDomDocument& ADocument, const QString& AChemin, TDeclarationXML ADeclaration)
{
    // A settings file the program creates is its user's alone; one that exists keeps its mode.
    const unsigned mode = QFileInfo::exists(AChemin) ? 0666 : 0600;
    return EnregistrerFichierEntier(AChemin, TexteDocumentXML(ADocument, ADeclaration), mode);
}

namespace {

// True when the document's bytes are UTF-8: a UTF-8 byte-order mark, or no other one and a
// declaration that names no encoding or UTF-8.
bool DocumentEnUtf8(const QByteArray& AOctets)
{
    if (AOctets.startsWith("\xEF\xBB\xBF"))
        return true;
    if (AOctets.startsWith("\xFE\xFF") || AOctets.startsWith("\xFF\xFE"))
        return false;
    if (!AOctets.startsWith("<?xml"))
        return true;
    const qsizetype fin = AOctets.indexOf("?>");
    const QByteArray declaration = AOctets.left(fin < 0 ? 200 : fin);
    const qsizetype p = declaration.indexOf("encoding");
    if (p < 0)
        return true;
    const QByteArray reste = declaration.mid(p + 8).trimmed();
    if (!reste.startsWith('='))
        return true;
    const QByteArray valeur = reste.mid(1).trimmed();
    if (valeur.isEmpty())
        return true;
    const char guillemet = valeur[0];
    const qsizetype ferme = valeur.indexOf(guillemet, 1);
    const QByteArray nom = valeur.mid(1, ferme < 0 ? -1 : ferme - 1).toUpper();
    return nom == "UTF-8" || nom == "UTF8";
}

} // namespace

TStatut LireDocumentXML(const QByteArray& AOctets, QDomDocument& ADocument, QList<int>* ALignesUtf8Invalides,
                        TErreurAnalyseXML* AErreurAnalyse)
{
    QByteArray octets = AOctets;
    if (ALignesUtf8Invalides && DocumentEnUtf8(octets))
        octets = RemplacerUtf8Invalide(octets, ALignesUtf8Invalides);
    // A document object is freed recursively: one built from a deep document would exhaust the
    // stack. The depth is checked on the bytes first.
    // The tree's own limit is the readers' (TSauvegardeurXML); the document's envelope adds its
    // few levels, so that a tree at that limit, once written, reads again.
    if (TStatut profondeur = VerifierProfondeurXML(octets, ProfondeurMaxDocumentXML); !profondeur)
        return profondeur;
    QString message;
    int ligne = 0;
    int colonne = 0;
    // Read through a reader of our own, as setContent does with bytes, to have its error code.
    QXmlStreamReader lecteur(octets);
    lecteur.setNamespaceProcessing(false);
    if (!ADocument.setContent(&lecteur, false, &message, &ligne, &colonne)) {
        if (AErreurAnalyse != nullptr)
            *AErreurAnalyse = {true, ligne, colonne, message, static_cast<int>(lecteur.error())};
        return TStatut::Echec(QStringLiteral("%1 (ligne %2, colonne %3)").arg(message).arg(ligne).arg(colonne));
    }
    return TStatut::Succes();
}

TStatut ChargerDocumentXML(const QString& AChemin, QDomDocument& ADocument, QList<int>* ALignesUtf8Invalides,
                           TErreurAnalyseXML* AErreurAnalyse)
{
    // A device or a pipe given for a document is refused at once, and nothing past the bound is
    // read (a size of 0 for /dev/zero said nothing of what it gives).
    TStatutOu<QByteArray> octets = LireFichierOrdinaire(AChemin, TailleMaxDocumentXML);
    if (!octets)
        return octets.Statut();
    return LireDocumentXML(octets.Valeur(), ADocument, ALignesUtf8Invalides, AErreurAnalyse);
}

} // namespace orv
