#pragma once
// The two steps every header line of a MIME entity goes through before it is written: folding at
// its parameter separators, then RFC 2047 encoded words for the runs that hold characters beyond
// ASCII, so that the line stays seven-bit.
//
//   PlierLigneEntete("Content-Type: text/html; charset=\"us-ascii\"")
//       -> {"Content-Type: text/html;", "\tcharset=\"us-ascii\""}
//   EncoderMotsEntete("Subject: Été à Paris")
//       -> "Subject: =?utf-8?Q?=C3=89t=C3=A9=20=C3=A0?= Paris"
//
// Threads: any.

#include <QString>
#include <QStringList>

namespace orv {

// The line cut after each "; " whose semicolon does not follow a space; every line after the
// first begins with a tab. CR and LF, which would start a header of their own, are dropped first.
QStringList PlierLigneEntete(const QString& ALigne);

// The line with its runs (blanks or words) that hold characters above 127 written as "Q" encoded
// words in UTF-8. When such a run holds a double quote, every run holding one is encoded, so that
// a quoted name is never half encoded; the runs between two encoded runs are encoded with them
// when that lengthens the line by less than 12 characters, so the two encoded words merge. An
// encoded word never exceeds the 75 characters readers accept: a longer one goes on in a further
// encoded word on a continuation line (CR LF and a space). A line without such characters comes
// out unchanged.
QString EncoderMotsEntete(const QString& ALigne);

} // namespace orv
