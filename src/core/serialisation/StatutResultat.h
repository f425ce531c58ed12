#pragma once
// A service's answer as a TStatut, for the wrappers that hand a refusal to the screen that asked:
// no answer or an answer that is not an error is a success; an error gives its reason: its own
// message, else the first message among its descendants (an array operation's account keeps
// each article's refusal as a child and has no text of its own), else AParDefaut.
//
//   return StatutDeResultat(service->SupprimerTableau(numeros, KContinuer).get(), MsgEchecSansRaison());
//
// Threads: any; the result is only read.

#include "platform/rtl/Statut.h"

namespace orv {

struct IResultat;

TStatut StatutDeResultat(IResultat* AResultat, const QString& AParDefaut);

} // namespace orv
