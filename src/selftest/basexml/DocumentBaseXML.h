#pragma once
// The XML test-base document as bytes: XML 1.0, UTF-8, indented. QtXml keeps an element's
// attributes in no order, so the writer puts them in a fixed one: for the elements of the base
// information the order of their table (docs/formats.md), for every other element "id" first and
// the rest by name. The same document gives the same bytes on every machine and in every run.
//
//   QDomDocument d = CreerDocumentBaseXML(QStringLiteral("InfoOV"));
//   correspondance.EcrireXML(racine);  const QByteArray octets = EcrireDocumentBaseXML(d);

#include "platform/rtl/StatutOu.h"

#include <QByteArray>
#include <QDomDocument>
#include <QString>

namespace orv {

// An empty document with its root element.
QDomDocument CreerDocumentBaseXML(const QString& ARacine);
// Raises EConvertError, naming the element and the attribute, when a value holds a character
// that an XML 1.0 document cannot hold: such a document is not written at all.
QByteArray EcrireDocumentBaseXML(const QDomDocument& ADocument);
// The document the bytes hold; a failure with the parser's reason, line and column when they are
// no XML document, or with the depth when an element lies deeper than ProfondeurMaxDocumentXML.
TStatutOu<QDomDocument> LireDocumentBaseXML(const QByteArray& AOctets);
// Whether the document is a test base: its root named ARacine, holding the base information
// ("InfoBase"); else a failure saying what it is. Another XML document is refused by this rather
// than by the first value of the base information it lacks.
TStatut VerifierDocumentBaseXML(const QDomDocument& ADocument, const QString& ARacine);

} // namespace orv
