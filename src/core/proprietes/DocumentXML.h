#pragma once
// Puts an XML settings document on disk and back. The file begins with a UTF-8 byte-order
// mark and the XML declaration; attributes are written "nom" first, then "val", then the
// others by name, so that the same tree always gives the same bytes. The file is replaced only
// once the new content is completely written.

#include <QDomDocument>
#include <QString>

namespace orv {

// False (and the message in AErreur) when the file cannot be written; the old file is intact.
bool EnregistrerDocumentXML(const QDomDocument& ADocument, const QString& AChemin,
                            QString* AErreur = nullptr);
// The document as bytes, as EnregistrerDocumentXML writes them.
QByteArray TexteDocumentXML(const QDomDocument& ADocument);
// False (and the parser's message with its line in AErreur) for a missing or malformed file.
bool ChargerDocumentXML(const QString& AChemin, QDomDocument& ADocument, QString* AErreur = nullptr);

} // namespace orv
