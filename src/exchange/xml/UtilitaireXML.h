#pragma once
// The operations over XML documents that the saved import and export formats load and write
// through: a file loaded with a trace of why it could not be, a document validated against an
// XML schema, the header of a new document, nodes added and removed, nodes counted, a file URL.
// Each operation that can fail answers a TStatut whose message says what failed (the faults of
// the user's file, or the program's own use of the DOM). A tracer, when one is given, receives
// every traced text as one line.
//
//   QDomDocument document;
//   if (TStatut s = ChargerXML(chemin, document, &traceur); !s) afficher(s.Message());
//
// Loading goes through ChargerDocumentXML (core/proprietes/DocumentXML.h), with its limits of
// size and depth; validation through libxml2's XML Schema validator, which Qt lacks.
//
// Three more stand on those. `exchange/xml` is the XML document utility the saved formats load and
// write through: free functions over `QDomDocument` that answer `TStatut`, loading through the
// settings loader (`ChargerDocumentXML`, with its limits of size and depth and the parser's line,
// reason and code traced), and validating against an XML schema with libxml2 (Qt has no schema
// validator; libxml2 is included by the library's internal source alone, the network never used).

#include "platform/rtl/Statut.h"

#include <QDomDocument>
#include <QDomElement>
#include <QDomNode>
#include <QString>

#include <cstdint>

namespace orv {

class TCustomTraceur;

// Success when AFileName is an existing file; otherwise the failure "UtilitaireXMLFichierIntrouvable"
// naming it (user trace).
TStatut VerifierExistanceFichier(const QString& AFileName);

// Loads the file into AXMLDocument. A missing file traces its status and "L'initialisation du
// document a échoué"; a malformed one traces "ErreurStatut ligne %d", "Raison %s" and "Code %d "
// and answers "UtilitaireXMLErreurChargement" with the reason and the line; a file the loader
// refuses otherwise (unreadable, too large, too deep) traces and answers the loader's message.
TStatut ChargerXML(const QString& AFileName, QDomDocument& AXMLDocument, TCustomTraceur* ATraceur);

// Validates a copy of AXMLDoc, the schema declared on its document element, against the XML
// schema file ASchemaFileName; AXMLDoc itself is left as it is. A document the schema refuses
// traces "Erreur ligne %d", "Raison %s" and "Code %d " and answers "UtilitaireXMLErreurValidation"
// with the reason and the line; a valid one traces "Validé par le schéma : " and the schema's name.
TStatut ValiderXML(const QDomDocument& AXMLDoc, const QString& ASchemaFileName, TCustomTraceur* ATraceur);

// Empties AXMLDoc, gives it the XML declaration of that version and encoding and a root element
// named ANomRoot, and answers the root.
QDomElement InitialiserEnteteFichierExport(QDomDocument& AXMLDoc, const QString& ANomRoot, const QString& AVersionXML,
                                           const QString& AEncoding);

// A child element ANom appended to ANoeudXML (an element or a document), given back in
// ANoeudResultat; a failure for a null node or a name XML cannot hold.
TStatut AjouterXMLNode(QDomNode ANoeudXML, const QString& ANom, QDomElement& ANoeudResultat);
// The attribute ANom of the element ANoeudXML set to AValeur.
TStatut AjouterXMLNodeAttribut(QDomNode ANoeudXML, const QString& ANom, const QString& AValeur);
// A child element ANom whose text is AValeur appended to ANoeudXML.
TStatut AjouterXMLNodeElement(QDomNode ANoeudXML, const QString& ANom, const QString& AValeur);
// ANoeudXML removed from its parent; a failure for a node without parent.
TStatut SupprimerNode(QDomNode ANoeudXML);

// The text of the attribute of that name, empty when the node has none.
QString GetXMLAttributValue(const QDomNode& AXMLNode, const QString& AXMLNodeName);

// Adds to ANombre the attributes of AXMLNode and, unless its only child is a text, its children
// and what each of them counts the same way. The walk of a DOM cannot fail: nothing to answer.
void GetNombreTotalNoeudFils(const QDomNode& AXMLNode, int32_t& ANombre);

// "file:///" followed by the file name, its backslashes as slashes ("C:\a\b.xsd" gives
// "file:///C:/a/b.xsd", "/a/b.xsd" gives "file:///a/b.xsd").
QString Fichier2Url(const QString& AChaine);

} // namespace orv
