#pragma once
// The process-wide event of the opening and closing of bases: the start-up and base-file layer
// fires it around the opening and the closing of a base; what is kept derived from a base (its
// computed head-counts) follows the base the event names. Made at its first use.
//
//   DonnerEvenementOuvertureFermetureBase().Add(TNotifOpenCloseBaseXi::De<&T::SurBase>(this));
//   DonnerEvenementOuvertureFermetureBase().Invoquer(base, TypeOperationOuverture::cNotifApresOuverture);
//
// Threads: the user-interface thread only.

#include "core/objet/MulticastEvent.h"
#include "core/trace/PublisherStd.h"

namespace orv {

class TBaseXi;

ORV_TYPE_EVENEMENT(TNotifOpenCloseBaseXi, TBaseXi* /*ABase*/, TypeOperationOuverture /*AOperation*/)

TMulticastEvent<TNotifOpenCloseBaseXi>& DonnerEvenementOuvertureFermetureBase();

} // namespace orv
