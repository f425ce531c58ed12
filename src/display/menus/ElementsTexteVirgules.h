#pragma once
// The items of a comma text, as a command-line value lists them: items separated by commas or
// blanks (spaces, tabs, line ends), a double-quoted item grouping what it holds, blanks and
// commas included ("" inside quotes stands for one quote). Empty items between two commas are
// kept; blanks only separate.
//
//   ElementsTexteVirgules(QStringLiteral("services, \"calcul rapide\"")) -> {"services", "calcul rapide"}

#include <QString>
#include <QStringList>

namespace orv {

QStringList ElementsTexteVirgules(const QString& ATexte);

} // namespace orv
