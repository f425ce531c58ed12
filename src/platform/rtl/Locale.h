#pragma once
// The program's fixed French locale. Sorting and case-insensitive comparison of user texts go
// through a collator built on it, never on the machine's locale: unique indexes and sorted lists
// must order the same way on every machine.

#include <QLocale>
#include <QString>
#include <QStringView>

#include <cstdint>

namespace orv {

// QLocale(French, France).
const QLocale& LocaleFrancaise();

// French collation ignoring case but not accents: "eleve" < "élève", "ELEVE" == "eleve".
// Answers <0, 0 or >0. Equal collation keys of different texts fall back to nothing: two texts
// differing only by case compare equal.
int CompareTextFr(const QString& a, const QString& b);
int AnsiCompareText(const QString& a, const QString& b);
// French collation with case taken into account (lower case first at equal letters).
int AnsiCompareStr(const QString& a, const QString& b);
bool AnsiSameText(const QString& a, const QString& b);

// The collation key of a text under CompareTextFr, for code that compares the same texts many
// times (the indexes of in-memory tables): two keys compared byte by byte, the shorter first
// when one begins the other, order their texts exactly as CompareTextFr does, and are identical
// exactly when CompareTextFr finds the texts equal. A key ends with a zero byte, its only one,
// so a key never begins another. Writes the first ACapacite bytes of the key at most into ACle
// and answers the key's whole length; 0 when the machine has no collator for the French locale
// (CompareTextFr then compares code units, and no key matches it). Raises std::bad_alloc when
// the collator cannot get the memory it needs.
int32_t CleCollationFr(QStringView ATexte, uint8_t* ACle, int32_t ACapacite);

// Upper and lower case of the French locale ("élève" -> "ÉLÈVE").
QString AnsiUpperCase(const QString& s);
QString AnsiLowerCase(const QString& s);

// Case-insensitive equality by Unicode case folding (no collation: "e" differs from "é").
bool SameText(const QString& a, const QString& b);
// The same, ordering by case-folded code units.
int CompareText(const QString& a, const QString& b);

} // namespace orv
