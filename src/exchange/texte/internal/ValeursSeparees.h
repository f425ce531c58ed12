#pragma once
// The rules of separated text, read and written alike. A value that begins with a double quote
// runs to its closing quote, a doubled quote standing for one; it may hold separators and line
// breaks. Other values run to the next separator, spaces included.

#include <QChar>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace orv {

// The values of one line (which may hold the line breaks of quoted values). Text after a closing
// quote and before the next separator is a further value; a quote never closed runs to the end;
// a separator at the very end gives a last, empty value; an empty line gives no value.
QStringList DecouperValeursSeparees(QStringView ALigne, QChar ASeparateur);

// Whether the line ends inside a quoted value, when it starts inside one (ADansGuillemets) or at
// the start of a value.
bool FinitDansGuillemets(QStringView ALigne, QChar ASeparateur, bool ADansGuillemets);

// The values joined by the separator. A value holding the separator, the quote character, a
// carriage return or a line feed is written between quote characters, each of its quote
// characters doubled; a line of one empty value is written as two quote characters.
QString JoindreValeursSeparees(const QStringList& AValeurs, QChar ASeparateur, QChar AGuillemet);

} // namespace orv
