#pragma once
// The RTF the program writes itself for its formatted messages: paragraphs, bold, italic,
// underline, a colour table and font sizes. A text made only of these can be shown in the
// editor, edited and written back; any other RTF (fonts, style sheets, pictures, fields, tables,
// destinations marked "\*") is shown read-only and kept byte for byte, since writing it back
// from the editor would lose what the editor does not hold.

#include <QByteArray>

class QTextDocument;

namespace orv {

// True when the text is RTF made only of the forms above (an empty text counts as one).
bool EstRtfSimple(const QByteArray& ARtf);

// The document's text as RTF of the forms above, in Windows-1252 (other characters as \uN).
QByteArray EcrireRtfSimple(const QTextDocument& ADocument);

} // namespace orv
