#pragma once
// The two steps every header line of a MIME entity goes through before it is written: folding at
// its parameter separators, then RFC 2047 encoded words for the runs that hold characters beyond
// ASCII, so that the line stays seven-bit.
//
//   PlierLigneEntete("Content-Type: text/html; charset=\"us-ascii\"")
//       -> {"Content-Type: text/html;", "\tcharset=\"us-ascii\""}
//   EncoderMotsEntete("Subject: Été à Paris")
//       -> "Subject: =?utf-8?Q?=C3=89t=C3=A9=20=C3=A0?= Paris"
//   EncoderMotsEntete("From: \"Vie scolaire Lycée\" <vs@lycee.fr>", TypeLigneEntete::Adresses)
//       -> "From: =?utf-8?Q?Vie=20scolaire=20Lyc=C3=A9e?= <vs@lycee.fr>"
//
// Threads: any.

#include <QString>
#include <QStringList>

#include <cstdint>

namespace orv {

// What a header line holds: unstructured text (a subject), or addresses (From, To, Cc...), whose
// quoted display names are encoded whole in place of their quotes.
enum class TypeLigneEntete : uint8_t { Texte, Adresses };

// The kind of the header the line begins, by its name; a line led by a space or a tab goes on
// the header before it, of kind APrecedent.
TypeLigneEntete TypeDeLigneEntete(const QString& ALigne, TypeLigneEntete APrecedent);

// The line cut after each "; " whose semicolon does not follow a space; every line after the
// first begins with a tab. CR and LF, which would start a header of their own, are dropped first.
QStringList PlierLigneEntete(const QString& ALigne);

// The line with its runs (blanks or words) that hold characters above 127 written as "Q" encoded
// words in UTF-8. In text, when such a run holds a double quote, every run holding one is encoded
// (the quotes are part of the text). In addresses, a quoted display name that needs encoding is
// one encoded word of the name without its quotes (an encoded word never stands inside a quoted
// string), and the specials of an address ("<", "@", ","...) are never encoded. The runs between
// two encoded runs are encoded with them when that lengthens the line by less than 12 characters,
// so the two encoded words merge. An encoded word never exceeds the 75 characters readers accept:
// a longer one goes on in a further encoded word on a continuation line (CR LF and a space). A
// line without such characters comes out unchanged.
QString EncoderMotsEntete(const QString& ALigne, TypeLigneEntete AType = TypeLigneEntete::Texte);

} // namespace orv
