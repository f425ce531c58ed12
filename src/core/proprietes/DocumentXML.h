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

// Why and where the parser refused a malformed document: its line and column (from 1), its
// reason and its code (the ordinal of QXmlStreamReader::Error). Filled for a malformed document
// only; the other failures leave EstMalforme false.
struct TErreurAnalyseXML
{
    bool EstMalforme = false;
    int Ligne = 0;
    int Colonne = 0;
    QString Raison;
    int Code = 0;
};

// A failure saying why (with the parser's line) for a missing file, a file larger than
// TailleMaxDocumentXML, a document deeper than ProfondeurMaxArbres or a malformed one, whose
// parser's findings go to AErreurAnalyse when given.
// With ALignesUtf8Invalides, bytes of a UTF-8 document that are not valid UTF-8 are read as
// U+FFFD instead of making the whole document unreadable, and the lines that held them are
// given there: the caller refuses the entries that hold U+FFFD. Without it such a document is
// malformed.
TStatut ChargerDocumentXML(const QString& AChemin, QDomDocument& ADocument, QList<int>* ALignesUtf8Invalides = nullptr,
                           TErreurAnalyseXML* AErreurAnalyse = nullptr);
// The same from bytes already read.
TStatut LireDocumentXML(const QByteArray& AOctets, QDomDocument& ADocument, QList<int>* ALignesUtf8Invalides = nullptr,
                        TErreurAnalyseXML* AErreurAnalyse = nullptr);

} // namespace orv
