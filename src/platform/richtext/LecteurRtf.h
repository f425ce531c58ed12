#pragma once
// A small RTF reader: it fills a text document with paragraphs (alignment, indents, tab stops),
// the character formats (bold, italic, underline, size, colour, face), tables (rows of cells with
// their widths and borders), PNG and JPEG pictures and, when asked, the page (PageRtf.h) and the header and footer. It
// passes over everything else (style sheets, fields' instructions, unknown destinations).
// RTF files come from outside: malformed input never fails hard, nesting is bounded, and what
// could be read before a fault stays in the document.
//
// News, picture cache and translation editor:
// - **The news request's end is queued, not called.** The worker posts its end notice (a call queued
//   on the manager's own context object, the project having no meta-object compiler) after its last
//   use of the request's state; `SurFinThreadInfosDynamiques` then lets the state and its lock go on
//   the user-interface thread. While a request runs `InformationsDisponibles` is false, so the news
//   show only once its end was handled. A manager that goes first clears the notice under the
//   state's lock before its context object goes, so no notice reaches a freed manager.
//
// - **`AfficherNews` makes its window for the call** and frees it on every path (the window field is
//   the guard against a second call from inside the modal window); the priorities are an
//   `EnsembleInteger`, so repeated values count once. `AfficherNews` and `GererMenusDynamiques` are
//   on `IGestionInfosDynamiques` with empty default bodies, so that fakes elsewhere need not change.
//
// - **The picture cache keeps insertion order** (pictures and treatments in two vectors) with an
//   index by case-folded key for the lookups of every paint. The colour-dependent keys are the ones
//   declared with a colour-blind variant (`DeclarerVarianteDaltonien`); the purge walks the cache
//   once, last to first, and leaves the treatments. A change of language empties the cache and the
//   application registers its letter treatments again (`TNotifiableLangueImages`).
//
// - **The rounded skinned panel takes its skin at its first show or paint**, Qt having no
//   background-erase message; the link is initialised once.
//
// - **The translation editor keeps the RTF it read.** Its editor shows the text through the RTF
//   reader of `platform/richtext`; `EstRtfSimple` tells whether the text uses only the forms the
//   program writes (paragraphs, bold, italic, underline, colour table, font size). Only such a text
//   is editable, and it is written again (`EcrireRtfSimple`) only when what the editor holds differs
//   from what it showed; any other RTF is read-only and kept byte for byte. Sizes read from a text
//   form are applied again once the presentation is built, so that a presentation other than the
//   help form keeps them. Qt widgets have no stored form, so the frame's "no associated stored form"
//   marks and the owner-field renaming have no counterpart.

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
