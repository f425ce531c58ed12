#pragma once
// A small RTF reader: it fills a text document with the paragraphs and the character formats
// the program's message texts use (bold, italic, underline, size, colour) and passes over
// everything else (fonts, style sheets, pictures, fields' instructions, unknown destinations).
// RTF files come from outside: malformed input never fails hard, nesting is bounded, and what
// could be read before a fault stays in the document.

#include <QByteArray>

class QTextDocument;

namespace orv {

struct TLimitesLecteurRtf
{
    int ProfondeurMax = 100;      // groups opened and not closed
    int LongueurMotCleMax = 32;   // letters of a control word
    int TailleMaxPoints = 1638;   // largest font size kept, in points
    int CouleursMax = 1024;       // entries of the colour table
};

// How the reading ended.
enum class EnumResultatRtf
{
    Lu,               // the whole file was read
    PasDeRtf,         // the data does not start with "{\rtf": the document is left empty
    Tronque,          // the file ends inside a group
    TropProfond,      // nesting went over the limit: the rest was dropped
};

// Replaces the document's content with the text of the RTF data.
EnumResultatRtf LireRtf(const QByteArray& ADonnees, QTextDocument& ADocument, const TLimitesLecteurRtf& ALimites = {});

} // namespace orv
