#pragma once
// What the administration screens share: their alert, the alert naming a user, and the rule that
// lets an input of the users list go on to the next cell.

#include "controls/listes/TypesListe.h"

#include <QString>

namespace orv::listeutilisateurs {

void Alerter(const QString& AMessage, const QString& ATitre = QString());
// AMessage followed by the user's name: "<message> '<name>' !".
void AlerterPourUtilisateur(const QString& AMessage, const QString& ANomUtilisateur);
// An input goes on to the next cell only when the cell was empty before, the input was
// validated, and it did not end by leaving the cell.
bool FinSaisiePermetSuite(bool AValide, bool AVideAvant, TypeToucheDeValidation ATouche);

} // namespace orv::listeutilisateurs
