#pragma once
// The text rules of imported values: blanks are the control characters and the space (what a
// file's cells are trimmed of), and delimited texts are split as lists of values have always
// been written: a value that begins with a double quote runs to its closing quote, a doubled
// quote standing for one.

#include <QChar>
#include <QString>
#include <QStringList>

namespace orv {

// True for the control characters and the space.
inline bool EstBlancImportExport(QChar ACaractere) { return ACaractere.unicode() <= 0x20; }

// The text without its leading and trailing blanks.
QString RognerTexte(const QString& ATexte);

// The values of a delimited text. Strict: only the separator separates, blanks stay part of the
// values, a separator at the very end gives a last, empty value ("a;;b" gives a, "", b). Not
// strict: blanks also separate and are skipped around values. An empty text gives no value.
QStringList DecouperTexteDelimite(const QString& ATexte, QChar ASeparateur, bool AStrict);

} // namespace orv
