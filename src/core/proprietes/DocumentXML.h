#pragma once
// Puts an XML settings document on disk and back. The file begins with a UTF-8 byte-order
// mark and the XML declaration; attributes are written "nom" first, then "val", then the
// others by name, so that the same tree always gives the same bytes. The file is replaced only
// once the new content is completely written.

#include "platform/rtl/Statut.h"

#include <QDomDocument>
#include <QList>
#include <QString>

#include <cstdint>

namespace orv {

// The XML declaration written: version 1.0 and UTF-8, and with Autonome standalone="yes" (the
// saved import and export formats say their document stands alone).
enum class TDeclarationXML : uint8_t { Simple, Autonome };

// A failure (with the system's message) when the file cannot be written; the old file is then
// intact. A file created here gets mode 0600.
TStatut EnregistrerDocumentXML(const QDomDocument& ADocument, const QString& AChemin,
                               TDeclarationXML ADeclaration = TDeclarationXML::Simple);
// The document as bytes, as EnregistrerDocumentXML writes them.
QByteArray TexteDocumentXML(const QDomDocument& ADocument, TDeclarationXML ADeclaration = TDeclarationXML::Simple);
// Largest settings document read: such files hold a few kilobytes.
inline constexpr qint64 TailleMaxDocumentXML = 16 * 1024 * 1024;

// A failure saying why (with the parser's line) for a missing file, a file larger than
// TailleMaxDocumentXML, a document deeper than ProfondeurMaxArbres or a malformed one.
// With ALignesUtf8Invalides, bytes of a UTF-8 document that are not valid UTF-8 are read as
// U+FFFD instead of making the whole document unreadable, and the lines that held them are
// given there: the caller refuses the entries that hold U+FFFD. Without it such a document is
// malformed.
TStatut ChargerDocumentXML(const QString& AChemin, QDomDocument& ADocument, QList<int>* ALignesUtf8Invalides = nullptr);
// The same from bytes already read.
TStatut LireDocumentXML(const QByteArray& AOctets, QDomDocument& ADocument, QList<int>* ALignesUtf8Invalides = nullptr);

} // namespace orv
