#pragma once
// TypeCallbackNotification: a subscriber's method bound to its object, called with the
// publisher, the part of the event's path below the subscriber's node, and the argument the
// publisher was given. Two callbacks are equal when they name the same method of the same
// object, so a subscriber unsubscribes with a callback built afresh from the same pair.
//
//   publisher.Abonner({"XICS", "COURS"}, TypeCallbackNotification::De<&TFiche::SurCours>(this));

#include "core/objet/Delegue.h"

#include <QStringList>

namespace orv {

class TPublisher;

ORV_TYPE_EVENEMENT(TypeCallbackNotification, TPublisher* /*ASender*/,
                   const QStringList& /*AEvenement*/, void* /*AArg*/)

} // namespace orv
