#pragma once
// An array operation's account as a TStatut, for the wrappers that hand a partial refusal to the
// screen that asked: success when the account is no error and lists no failed article; otherwise
// the reason of the refusal (StatutDeRefus: the distinct texts of the refused articles, one a
// line, in the order met, else the account's own message, else AParDefaut). No answer is a
// success; an answer that is not an account reads as StatutDeResultat.
//
//   return StatutDeTableau(service->ModifierTableau(numeros, KContinuer).get(), MsgEchecSansRaison());
//
// Threads: any; the result is only read.

#include "platform/rtl/Statut.h"

namespace orv {

struct IResultat;

TStatut StatutDeTableau(IResultat* AResultat, const QString& AParDefaut);

} // namespace orv
