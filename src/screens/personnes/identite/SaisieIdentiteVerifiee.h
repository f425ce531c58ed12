#pragma once
// What the identity dialogs check on "Valider" before they send anything: the names of the copy
// trimmed and their pasted control characters blanked, then a name empty, an e-mail without its
// "@" or a date of birth outside 1900 to today refused, one line per field ("<label> : <reason>",
// the services' own reasons), so that the user corrects the field in the dialog still open. The
// services refuse the same values (services/base/ValeursSaisies.h).
//
//   if (const QStringList refus = PreparerIdentiteProfesseur(copie, Now()); !refus.isEmpty())
//       monde.Message(refus.join(u'\n'), MsgIdentite());

#include "platform/rtl/DateTime.h"

#include <QStringList>

namespace orv {

struct TypeEleve;
struct TypeRessource;

QStringList PreparerIdentiteProfesseur(TypeRessource& ACopie, TDateTime AAujourdhui);
QStringList PreparerIdentiteEleve(TypeEleve& ACopie, TDateTime AAujourdhui);

} // namespace orv
