#pragma once
// What the users list's files share: its alert, the formatting of a message with one argument,
// and the rule that lets an input go on to the next cell.

#include "controls/listes/TypesListe.h"

#include <QString>

namespace orv::listeutilisateurs {

void Alerter(const QString& AMessage, const QString& ATitre = QString());
// AModele with its one argument; a text without a place for it is shown as it stands.
QString FormaterAvec(const QString& AModele, const QString& AArgument);
// An input goes on to the next cell only when the cell was empty before, the input was
// validated, and it did not end by leaving the cell.
bool FinSaisiePermetSuite(bool AValide, bool AVideAvant, TypeToucheDeValidation ATouche);

} // namespace orv::listeutilisateurs
