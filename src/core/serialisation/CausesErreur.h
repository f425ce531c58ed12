#pragma once
// The text of an error with its causes first: the messages of the errors that have no
// descendant (what actually failed), in order, then those of the errors that gather them (the
// file, the step), so that a refusal's first line says why. Kept out of Erreur.h, which nearly
// every file includes, since only the places that show a failure need it.
//
//   Alerter(MessageCausesDAbord(erreur.get(), QStringLiteral("\n")));

#include "core/serialisation/Erreur.h"

namespace orv {

QString MessageCausesDAbord(IErreur* AErreur, const QString& ASeparateur);

} // namespace orv
