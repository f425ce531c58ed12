#pragma once
// A small RTF reader: it fills a text document with paragraphs (alignment, indents, tab stops),
// the character formats (bold, italic, underline, size, colour, face), tables (rows of cells with
// their widths and borders), PNG and JPEG pictures and, when asked, the page (PageRtf.h) and the header and footer. It
// passes over everything else (style sheets, fields' instructions, unknown destinations).
// RTF files come from outside: malformed input never fails hard, nesting is bounded, and what
// could be read before a fault stays in the document.

#include <QByteArray>

class QTextDocument;

namespace orv {

struct TEntetePiedRtf;
struct TPageRtf;

struct TLimitesLecteurRtf
{
    int ProfondeurMax = 100;      // groups opened and not closed
    int LongueurMotCleMax = 32;   // letters of a control word
    int TailleMaxPoints = 1638;   // largest font size kept, in points
    int CouleursMax = 1024;       // entries of the colour table, and of the font table
    int TabulationsMax = 64;      // tab stops of one paragraph
    int TailleImageMax = 16 * 1024 * 1024; // bytes of one picture; a larger one is dropped
    int ColonnesTableMax = 64;    // cells of a table row
    int LignesTableMax = 10000;   // table rows of a document; further rows are read as paragraphs
};

// How the reading ended.
enum class EnumResultatRtf
{
    Lu,               // the whole file was read
    PasDeRtf,         // the data does not start with "{\rtf": the document is left empty
    Tronque,          // the file ends inside a group
    TropProfond,      // nesting went over the limit: the rest was dropped
};

// Replaces the document's content with the text of the RTF data. APage, when given, receives the
// page words the data holds (the others keep their values). Lengths go into the document in
// pixels of a 96-dpi screen (15 twips each), as a text document lays them out. AEntetePied, when
// given, receives the header and footer of every page (EntetePiedRtf.h), read within the same
// limits (their nesting counts with the document's).
EnumResultatRtf LireRtf(const QByteArray& ADonnees, QTextDocument& ADocument, const TLimitesLecteurRtf& ALimites = {},
                        TPageRtf* APage = nullptr, const TEntetePiedRtf* AEntetePied = nullptr);

} // namespace orv
