#pragma once
// The header and the footer of every page of an RTF document ("{\header ...}", "{\footer ...}"),
// each a text document of its own beside the body: the reader fills those it is given (emptied
// first, so that a file without one leaves it empty), the writer writes those that are not empty.
// A header or footer of left, right or first pages only is passed over.

class QTextDocument;

namespace orv {

struct TEntetePiedRtf
{
    QTextDocument* Entete = nullptr;
    QTextDocument* Pied = nullptr;
};

} // namespace orv
