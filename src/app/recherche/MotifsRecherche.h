#pragma once
// The texts of the search for base files: the patterns read from the combo's text, a name
// matched against a pattern as the system's file enumeration does, the folder text of a result
// and its size text.
//
//   DecouperMotifs(QStringLiteral("*.orv;ecole"))  -> {"*.orv", "ecole*.*"}
//   TexteTaille(2048, false, QStringLiteral("Ko")) -> "3Ko"

#include <QString>
#include <QStringList>

#include <cstdint>

class QRegularExpression;

namespace orv {

// The part before the first blank: an entry made of patterns, a blank and a description leaves
// the patterns.
QString PartieMotifs(const QString& ATexte);
// The patterns of a text split at ";" and at blanks, double quotes grouping a text with blanks;
// a pattern that holds neither "." nor "*" gets "*.*" at its end. Empty items are dropped.
QStringList DecouperMotifs(const QString& ATexte);
// A pattern's wildcards ("*", "?") as a regular expression, letter case ignored. As with the
// system's enumeration, "*.*" matches every name and a final ".*" also matches a name without
// extension.
QRegularExpression ExpressionMotif(const QString& AMotif);
// The folder cut at every "/" and put back with single separators, without a final one.
QString TexteDossier(const QString& AChemin);
// Under 1024 bytes the size alone; otherwise size / 1024 + 1, followed by the unit at once or
// after one blank.
QString TexteTaille(int64_t ATaille, bool AvecBlanc, const QString& AUnite);

} // namespace orv
