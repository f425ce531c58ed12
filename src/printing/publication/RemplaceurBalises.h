#pragma once
// Replaces the tags of a text, a name between "<#" and ">", by what a function gives for each
// name (exact, case-sensitive). One pass: a replacement is not scanned again.
//
//   RemplacerBalises("a <#X> b", [](const QString& n) { return n == "X" ? "1" : ""; })  -> "a 1 b"

#include <QString>

#include <functional>

namespace orv {

QString RemplacerBalises(const QString& ATexte, const std::function<QString(const QString& ANom)>& ARemplacement);

} // namespace orv
