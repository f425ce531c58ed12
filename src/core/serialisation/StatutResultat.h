#pragma once
// A service's answer as a TStatut, for the wrappers that hand a refusal to the screen that asked:
// no answer or an answer that is not an error is a success; an error gives its reason: the
// distinct messages of its deepest descendants in error, one a line (an array operation's account
// and an article's refusal carry a general text such as "Erreur(s) lors de la modification d'un
// tableau d'articles" above each article's own reason), else its own message, else AParDefaut.
//
//   return StatutDeResultat(service->SupprimerTableau(numeros, KContinuer).get(), MsgEchecSansRaison());
//
// Threads: any; the result is only read.

#include "platform/rtl/Statut.h"

namespace orv {

struct IResultat;

TStatut StatutDeResultat(IResultat* AResultat, const QString& AParDefaut);
// The failure AResultat says, for a caller that knows it is a refusal although the answer is not
// flagged an error (an array's account that lists failed articles after a partial success): its
// reason as above.
TStatut StatutDeRefus(IResultat& AResultat, const QString& AParDefaut);

} // namespace orv
