#pragma once
// The lines of an HTML page written 7bit in a mail: none longer than a server takes.

#include <QString>

namespace orv {

// The page with every line longer than 990 characters broken at its last blank within them (the
// blank becomes the line break: the same white space to HTML), else between two tags, else after
// a tag's end, else cut (before an entity it would halve); the text is ASCII (entities for the rest), so a character is an octet.
QString CouperLignesHtml(const QString& AHtml);

} // namespace orv
