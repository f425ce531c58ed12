#pragma once
// The application's change event: one process-wide multicast event without parameters, made at
// its first use. Code that changes what the application shows of itself (the connected user,
// the open base) fires it; the layers that follow those changes (the news manager's link, the
// main window's title) subscribe to it.
//
//   TMulticastEvent<TParameterlessEvent>& e = DonnerEvenementChangementApplication();
//   e.Add(TParameterlessEvent::De<&TFenetre::RafraichirTitre>(this));
//   e.Invoquer();
//   e.Remove(TParameterlessEvent::De<&TFenetre::RafraichirTitre>(this));   // its position, or -1
//
// Threads: the user-interface thread only.

#include "core/objet/MulticastEvent.h"

namespace orv {

// A handler without parameters.
ORV_TYPE_EVENEMENT(TParameterlessEvent)

TMulticastEvent<TParameterlessEvent>& DonnerEvenementChangementApplication();

} // namespace orv
