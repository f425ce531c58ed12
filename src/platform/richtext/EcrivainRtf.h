#pragma once
// The RTF writer of rich-text documents, the reader's counterpart (LecteurRtf.h): paragraphs
// with their alignment and indents, characters with bold, italic, underline, size, colour and
// face, tabs and line breaks, tables (one RTF row per table row, cell widths from fixed column
// widths), PNG pictures, the page, and the header and footer of every page. Text goes out in Windows-1252 with every other character
// as "\uN?", so that any RTF reader shows it.
//
//   const QByteArray rtf = EcrireRtf(document, page);
//   LireRtf(rtf, relu, {}, &pageRelue);      // the same text, formats and page

#include <QByteArray>

class QTextDocument;

namespace orv {

struct TEntetePiedRtf;
struct TPageRtf;

// Lengths of the document (indents, tab stops, fixed column widths, picture sizes) are taken in
// pixels of a 96-dpi screen, as a text document lays them out (15 twips each).
// The header and footer of AEntetePied go out when given and not empty.
QByteArray EcrireRtf(const QTextDocument& ADocument, const TPageRtf& APage);
QByteArray EcrireRtf(const QTextDocument& ADocument, const TPageRtf& APage, const TEntetePiedRtf& AEntetePied);

} // namespace orv
