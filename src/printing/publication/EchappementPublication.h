#pragma once
// The forms a text takes in a publication: a JavaScript string literal for the generated
// scripts (any character a memo may hold, a quote, a backslash, a line break or "</script>",
// stays inside the literal), HTML-escaped text for the pages, and the HTML entities read back.
//
//   LitteralJS(u"a\"b")            -> "\"a\\\"b\""
//   EchapperHTML(u"<b>")           -> "&lt;b&gt;"
//   DecoderEntitesHTML(u"&eacute;&#65;") -> "éA"

#include <QString>

namespace orv {

// The text between double quotes, with quotes, backslashes, control characters, "<", ">", "&"
// and the line and paragraph separators as escapes.
QString LitteralJS(const QString& ATexte);
// "&", "<", ">", the double and the single quote as entities.
QString EchapperHTML(const QString& ATexte);
// Named entities of the HTML 4 Latin-1 set and the usual symbols, decimal and hexadecimal
// references, as characters; an unknown entity stays as written.
QString DecoderEntitesHTML(const QString& ATexte);

} // namespace orv
