/*
 * Loads, validates, builds and edits XML documents on Qt's DOM, reporting what can fail through a
 * TStatut. Loading and validation first check that the file exists, then give the reason of a
 * refusal both in the status and, when a tracer is given, in the trace. The functions that add
 * elements share one helper, which checks the parent and the name before the document is changed.
 * Qt's node handles share their data, so a node received by value still changes the caller's
 * document.
 */
#include "exchange/xml/UtilitaireXML.h"

#include "core/proprietes/DocumentXML.h"
#include "core/trace/Trace.h"
#include "exchange/xml/Messages.h"
#include "exchange/xml/internal/ValidationSchemaXML.h"
#include "platform/rtl/Format.h"
#include "runtime/traduction/TxtOuDefaut.h"

#include <QDomNamedNodeMap>
#include <QDomNodeList>
#include <QDomProcessingInstruction>
#include <QDomText>
#include <QFileInfo>

#include <utility>
#include <vector>

namespace orv {

namespace {

using namespace MessagesUtilitaireXML;

// The messages are UTF-8 literals with accents, so they are decoded as UTF-8.
QString Texte(const char* AMessage) { return QString::fromUtf8(AMessage); }

// A fault of the user's file (missing, malformed, refused by its schema).
TStatut StatutUtilisateur(const QString& AMessage)
{
    return TStatut::Echec(AMessage);
}

// A fault of the program's own use of the DOM or of its schema.
TStatut StatutInterne(const QString& AMessage)
{
    return TStatut::Echec(AMessage);
}

void Tracer(TCustomTraceur* ATraceur, const QString& ALigne)
{
    // The tracer is optional; testing it here spares the callers from doing so.
    if (ATraceur != nullptr)
        ATraceur->TracerChaine(ALigne);
}

QString ErreurChargementXML(const QString& ARaison, int ALigne)
{
    // A translated text must take its arguments in the same order as the fallback: the reason,
    // then the line.
    return Format(TxtOuDefaut(u"UtilitaireXMLErreurChargement", Texte(ErreurChargement)), {ARaison, ALigne});
}

QString ErreurValidationXML(const QString& ARaison, int ALigne)
{
    return Format(TxtOuDefaut(u"UtilitaireXMLErreurValidation", Texte(ErreurValidation)), {ARaison, ALigne});
}

// The three lines of a refused document: where, why, the parser's code.
void TracerRefus(TCustomTraceur* ATraceur, const char* ALigneFormat, int ALigne, const QString& ARaison, int ACode)
{
    Tracer(ATraceur, Format(Texte(ALigneFormat), {ALigne}));
    Tracer(ATraceur, Format(Texte(TraceRaison), {ARaison}));
    Tracer(ATraceur, Format(Texte(TraceCode), {ACode}));
}

// A name XML can hold: a letter, "_" or ":" first, then letters, digits, marks, "-", ".", "_"
// and ":". The DOM would take any text and write a document no parser reads back.
bool EstNomXML(const QString& ANom)
{
    if (ANom.isEmpty())
        return false;
    // The first character has a stricter rule than the rest: "a1" is accepted and "1a" refused,
    // although a digit passes the loop below.
    const QChar premier = ANom.front();
    if (!premier.isLetter() && premier != QLatin1Char('_') && premier != QLatin1Char(':'))
        return false;
    for (const QChar c : ANom)
        if (!c.isLetterOrNumber() && !c.isMark() && c != QLatin1Char('-') && c != QLatin1Char('.') &&
            c != QLatin1Char('_') && c != QLatin1Char(':'))
            return false;
    return true;
}

// The element named ANom appended to ANoeud, or a null element when it cannot be.
QDomElement AjouterElement(QDomNode& ANoeud, const QString& ANom)
{
    if (ANoeud.isNull() || !EstNomXML(ANom))
        return {};
    if (ANoeud.isDocument()) {
        // A document has one root element.
        if (!ANoeud.toDocument().documentElement().isNull())
            return {};
    } else if (!ANoeud.isElement()) {
        // Text, comments and the like cannot hold an element.
        return {};
    }
    // The new element is created by the very document that will hold it.
    QDomDocument document = ANoeud.isDocument() ? ANoeud.toDocument() : ANoeud.ownerDocument();
    QDomElement element = document.createElement(ANom);
    if (ANoeud.appendChild(element).isNull())
        return {};
    return element;
}

// Declares ASchemaFileName on the document element of ADocument: the schema's namespace as the
// default one (when it has one) and the "xsi" prefix of schema instances, then where the schema
// lies. Declarations already there are replaced, not repeated.
TStatut AjouterSchema(QDomDocument& ADocument, const QString& ASchemaFileName)
{
    // Loaded only to learn the schema's target namespace; the validation itself gets the schema by
    // its file name.
    QDomDocument schema;
    if (TStatut lu = ChargerDocumentXML(ASchemaFileName, schema); !lu)
        return StatutInterne(Texte(AjoutSchema) + lu.Message());
    QDomElement racine = ADocument.documentElement();
    if (racine.isNull())
        return StatutInterne(Texte(AjoutSchema) + Texte(InitialisationDocument));
    // Empty when the schema declares no namespace, which decides below how its location is
    // written.
    const QString espace = schema.documentElement().attribute(QStringLiteral("targetNamespace"));
    if (!espace.isEmpty())
        racine.setAttribute(QStringLiteral("xmlns"), espace);
    racine.setAttribute(QStringLiteral("xmlns:xsi"), QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"));
    if (!espace.isEmpty())
        racine.setAttribute(QStringLiteral("xsi:schemaLocation"), espace + QLatin1Char(' ') + Fichier2Url(ASchemaFileName));
    else
        racine.setAttribute(QStringLiteral("xsi:noNamespaceSchemaLocation"), ASchemaFileName);
    return TStatut::Succes();
}

} // namespace

TStatut VerifierExistanceFichier(const QString& AFileName)
{
    // A directory of that name counts as missing too.
    if (QFileInfo(AFileName).isFile())
        return TStatut::Succes();
    return StatutUtilisateur(
        Format(TxtOuDefaut(u"UtilitaireXMLFichierIntrouvable", Texte(FichierIntrouvable)), {AFileName}));
}

TStatut ChargerXML(const QString& AFileName, QDomDocument& AXMLDocument, TCustomTraceur* ATraceur)
{
    if (TStatut absent = VerifierExistanceFichier(AFileName); !absent) {
        Tracer(ATraceur, absent.Message());
        Tracer(ATraceur, Texte(InitialisationDocument));
        return absent;
    }
    // Tells a malformed document, for which there is a line and a code, from a failure that has
    // only a message.
    TErreurAnalyseXML analyse;
    const TStatut charge = ChargerDocumentXML(AFileName, AXMLDocument, nullptr, &analyse);
    if (charge)
        return TStatut::Succes();
    if (analyse.EstMalforme) {
        TracerRefus(ATraceur, TraceLigneChargement, analyse.Ligne, analyse.Raison, analyse.Code);
        return StatutUtilisateur(ErreurChargementXML(analyse.Raison, analyse.Ligne));
    }
    // Unreadable, too large or too deep: the loader says which.
    Tracer(ATraceur, charge.Message());
    return StatutUtilisateur(charge.Message());
}

TStatut ValiderXML(const QDomDocument& AXMLDoc, const QString& ASchemaFileName, TCustomTraceur* ATraceur)
{
    if (TStatut absent = VerifierExistanceFichier(ASchemaFileName); !absent) {
        Tracer(ATraceur, absent.Message());
        return absent;
    }
    // The schema declarations must not reach the caller's document. Assigning a QDomDocument would
    // share its nodes, so the copy is made by writing the document out and parsing it again.
    QDomDocument copie;
    if (TStatut lu = LireDocumentXML(AXMLDoc.toByteArray(), copie); !lu) {
        Tracer(ATraceur, Texte(InitialisationDocument));
        // No line is known here, so the message is filled with 0.
        return StatutInterne(ErreurChargementXML(lu.Message(), 0));
    }
    if (TStatut schema = AjouterSchema(copie, ASchemaFileName); !schema) {
        Tracer(ATraceur, Texte(SchemaNonAjoute));
        return schema;
    }
    using TEtat = TResultatValidationSchema::TEtat;
    // The validator receives the copy's text, declarations included. A line it reports therefore
    // counts in that text, which may be laid out differently from the file the document came from.
    const TResultatValidationSchema resultat = ValiderContreSchema(copie.toByteArray(), ASchemaFileName);
    switch (resultat.Etat) {
    case TEtat::Valide:
        Tracer(ATraceur, Texte(ValideParSchema) + ASchemaFileName);
        return TStatut::Succes();
    // The schema itself could not be used, so nothing has been decided about the document.
    case TEtat::SchemaRefuse:
        Tracer(ATraceur, Texte(InitialisationValidation));
        return StatutInterne(Texte(InitialisationValidation) + QStringLiteral(" : ") + resultat.Raison);
    case TEtat::Invalide:
        TracerRefus(ATraceur, TraceLigneValidation, resultat.Ligne, resultat.Raison, resultat.Code);
        return StatutUtilisateur(ErreurValidationXML(resultat.Raison, resultat.Ligne));
    // Both end in the common message after the switch, again with 0 for the line.
    case TEtat::DocumentIllisible:
    case TEtat::ErreurInterne:
        break;
    }
    const QString message = ErreurChargementXML(resultat.Raison, 0);
    Tracer(ATraceur, message);
    return StatutInterne(message);
}

QDomElement InitialiserEnteteFichierExport(QDomDocument& AXMLDoc, const QString& ANomRoot, const QString& AVersionXML,
                                           const QString& AEncoding)
{
    // Whatever the caller's document held is dropped. The XML declaration is then added before the
    // root, since it must come first in the file.
    AXMLDoc = QDomDocument();
    AXMLDoc.appendChild(AXMLDoc.createProcessingInstruction(
        QStringLiteral("xml"), QStringLiteral("version=\"%1\" encoding=\"%2\"").arg(AVersionXML, AEncoding)));
    QDomElement racine = AXMLDoc.createElement(ANomRoot);
    AXMLDoc.appendChild(racine);
    return racine;
}

TStatut AjouterXMLNode(QDomNode ANoeudXML, const QString& ANom, QDomElement& ANoeudResultat)
{
    // The result is overwritten in both outcomes: after a failure it is a null element, not its
    // former value.
    ANoeudResultat = AjouterElement(ANoeudXML, ANom);
    if (ANoeudResultat.isNull())
        return StatutInterne(Format(Texte(AjoutNoeud), {ANom}));
    return TStatut::Succes();
}

TStatut AjouterXMLNodeAttribut(QDomNode ANoeudXML, const QString& ANom, const QString& AValeur)
{
    if (!ANoeudXML.isElement() || !EstNomXML(ANom))
        return StatutInterne(Format(Texte(AjoutAttribut), {ANom}));
    // An attribute of the same name is replaced, not added twice.
    ANoeudXML.toElement().setAttribute(ANom, AValeur);
    return TStatut::Succes();
}

TStatut AjouterXMLNodeElement(QDomNode ANoeudXML, const QString& ANom, const QString& AValeur)
{
    QDomElement element = AjouterElement(ANoeudXML, ANom);
    if (element.isNull())
        return StatutInterne(Format(Texte(AjoutElement), {ANom}));
    // The value is given raw: characters such as "&" are escaped when the document is written.
    element.appendChild(element.ownerDocument().createTextNode(AValeur));
    return TStatut::Succes();
}

TStatut SupprimerNode(QDomNode ANoeudXML)
{
    // A null node, a document or a detached node has no parent, and so ends in the error status.
    QDomNode parent = ANoeudXML.parentNode();
    if (parent.isNull() || parent.removeChild(ANoeudXML).isNull())
        return StatutInterne(Format(Texte(SuppressionNoeud), {ANoeudXML.nodeName()}));
    return TStatut::Succes();
}

QString GetXMLAttributValue(const QDomNode& AXMLNode, const QString& AXMLNodeName)
{
    // An attribute that is absent and one that is empty both read as empty.
    return AXMLNode.isElement() ? AXMLNode.toElement().attribute(AXMLNodeName) : QString();
}

// Adds to ANombre without resetting it, so the caller sets it to 0 first. The starting node is not
// counted, but its attributes are. An element with one attribute and two children that each hold
// only a text gives 1 + 2 = 3.
void GetNombreTotalNoeudFils(const QDomNode& AXMLNode, int32_t& ANombre)
{
    // Walked with a list of its own: a document built in memory has no depth limit.
    std::vector<QDomNode> aVoir{AXMLNode};
    while (!aVoir.empty()) {
        const QDomNode noeud = std::move(aVoir.back());
        aVoir.pop_back();
        ANombre += static_cast<int32_t>(noeud.attributes().count());
        const QDomNodeList enfants = noeud.childNodes();
        // A lone text is its element's value and is not counted. A text beside other children is
        // counted like any of them.
        if (enfants.count() == 1 && enfants.item(0).isText())
            continue;
        ANombre += static_cast<int32_t>(enfants.count());
        // Pushed from last to first, so that the nodes are taken up in document order; the total
        // would be the same in any order.
        for (int i = enfants.count() - 1; i >= 0; --i)
            aVoir.push_back(enfants.item(i));
    }
}

QString Fichier2Url(const QString& AChaine)
{
    QString chemin = AChaine;
    chemin.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // An absolute path of this system starts with its own slash, which the three of the prefix
    // already give.
    while (chemin.startsWith(QLatin1Char('/')))
        chemin.remove(0, 1);
    return QStringLiteral("file:///") + chemin;
}

} // namespace orv
